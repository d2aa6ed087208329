#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// A labelled action: soft-key label, self-drawing on-screen button and menu
// entry. The listener is not owned: it is the screen, dialog or widget that
// made the command and outlives it; null means the game screen.
class Command {
 public:
  std::function<void(const std::string&)> actionChat;
  std::string caption;
  // The caption wrapped into tile lines; set by the menu.
  std::vector<std::string> subCaption;
  IActionListener* actionListener = nullptr;
  int idAction = 0;
  bool isPlaySoundButton = true;
  std::shared_ptr<Image> img, imgFocus;
  int x = 0, y = 0;
  int w = 0, h = 0;
  int hw = 0;
  int lenCaption = 0;
  bool isFocus = false;
  std::any p;
  // 0: narrow drawn button (76 wide); 1: wide drawn button (160 wide).
  int type = 0;
  std::string caption2;
  bool cmdClosePanel = false;

  // Caps and middle tile of the drawn button, normal (btn0) and pressed (btn1).
  static inline std::shared_ptr<Image> btn0left, btn0mid, btn0right, btn1left, btn1mid, btn1right;

  Command();
  Command(std::string caption, IActionListener* actionListener, int action, std::any p, int x, int y);
  Command(std::string caption, IActionListener* actionListener, int action, std::any p);
  Command(std::string caption, int action, std::any p);
  Command(std::string caption, int action);
  Command(std::string caption, int action, int x, int y);

  // Hands a typed line to the owner's callback, when there is one.
  void perform(const std::string& str);
  void performAction();
  void setType();
  // Whether a tap on the button's own box has just ended; focuses the button
  // while the pointer is held on it.
  bool isPointerPressInside();
  void paint(mGraphics& g);
  // A button stretched to size: caps img0 and img2 around tiles of img1.
  static void paintOngMau(const Image* img0, const Image* img1, const Image* img2, int x, int y, int size,
                          mGraphics& g);
};

}  // namespace CLIENT_NS
