#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Command;
class Image;
class mGraphics;

// A framed label placed in the world (map exits, the magic tree), and the
// framed-box painters every widget uses.
class PopUp {
 public:
  int sayWidth = 100;
  int sayRun = 0;
  std::vector<std::string> says;
  int cx = 0, cy = 0, cw = 0, ch = 0;
  bool isWayPoint = false;
  int tDelay = 0;
  int timeDelay = 0;
  std::shared_ptr<Command> command;
  bool isPaint = true;
  bool isHide = false;
  std::shared_ptr<Image> imgFocus, imgUnFocus;

  static inline MyVector<std::shared_ptr<PopUp>> vPopups;
  static inline int f = 0, tF = 0, dir = 0;
  static inline std::shared_ptr<Image> goc, imgPopUp, imgPopUp2;

  // A label for the text at the world point (x, y).
  PopUp(const std::string& info, int x, int y);

  // Lays the label out again from ready lines.
  void updateXYWH(const std::vector<std::string>& lines, int x, int y);
  static void addPopUp(int x, int y, const std::string& info);
  static void addPopUp(std::shared_ptr<PopUp> p);
  static void removePopUp(const std::shared_ptr<PopUp>& p);
  static void paintAll(mGraphics& g);
  static void updateAll();
  void paint(mGraphics& g);
  void update();
  // Shows the label pressed; its command runs when the delay has run out.
  void doClick(int timeDelay);

  static void loadBg();
  // Tiled frame (isButton; colour 1 the green one) or a flat box of colour.
  static void paintPopUp(mGraphics& g, int x, int y, int w, int h, int color, bool isButton);
  // A see-through rectangle, light when focused; color is not used.
  static void paintClipPopUp(mGraphics& g, int x, int y, int w, int h, int color, bool isFocus);

 private:
  void layout(int x, int y);
};

}  // namespace CLIENT_NS
