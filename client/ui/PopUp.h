#pragma once
// Partly built: framed pop-up labels. Only what start-up and the map exits
// use; layout and painting come with the speech bubbles.
#include <memory>
#include <string>
#include <utility>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class PopUp {
 public:
  PopUp(std::string info, int x, int y) : says(std::move(info)), cx(x), cy(y) {}

  std::string says;
  int cx = 0, cy = 0;
  bool isWayPoint = false;

  static inline MyVector<std::shared_ptr<PopUp>> vPopups;
  static void addPopUp(std::shared_ptr<PopUp> p) { vPopups.addElement(std::move(p)); }
  static void loadBg() {}
  // The framed box of the widgets; filled in with the speech bubbles.
  static void paintPopUp(mGraphics&, int, int, int, int, int, bool) {}
};

}  // namespace CLIENT_NS
