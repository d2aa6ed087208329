#pragma once
// The clan-emblem chooser shown over the panel: a sliding box with the own
// character wearing the confirmed emblem and a scrolling list of the offered
// emblems (ClanImage::vClanImage) with their prices. Choosing applies the
// emblem to the own clan, or creates the clan named `text` with it.
#include <any>
#include <memory>
#include <string>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"
#include "client/ui/Scroll.h"
#include "client/ui/ScrollResult.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

class TabClanIcon : public IActionListener {
 public:
  static constexpr int ACTION_SELECT = 1;
  static constexpr int ACTION_CLOSE = 2;

  int x = 0, y = 0, w = 0, h = 0;
  std::shared_ptr<Command> left, right, center;
  int WIDTH = 24;
  int nItem = 0;
  int disStart = 50;
  int cmtoX = 0, cmx = 0, cmvx = 0, cmdx = 0;
  bool isShow = false;
  bool isGetName = false;
  std::string text;
  bool isRequest = false;
  bool isUpdate = false;
  MyVector<std::any> vItems;
  int msgID = 0;
  int select = -1, lastSelect = -1;
  ScrollResult sr;

  static inline Scroll scrMain;

  TabClanIcon();
  void show(bool isGetName);
  void showRequest(int msgID);
  void init();
  void hide();
  void paint(mGraphics& g);
  void paintIcon(mGraphics& g);
  void paintPeans(mGraphics&) {}
  void update();
  void updateKey();
  void perform(int idAction, const std::any& p) override;
};

}  // namespace CLIENT_NS
