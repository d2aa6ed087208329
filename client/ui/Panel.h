#pragma once
// Not yet built: the in-game panel. Only what start-up, the back key, the
// sound manager's lists, the menu and the canvas use.
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/TabClanIcon.h"

namespace CLIENT_NS {

class Item;
class mGraphics;

class Panel {
 public:
  static void loadBg() {}
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  // Reduced-graphics level of the record "lowGraphic".
  static inline int graphics = 0;
  static inline int WIDTH_PANEL = 176;

  void hide() { isShow = false; }
  void init() {}
  void update() {}
  void updateKey() {}
  void chatTFUpdateKey() {}
  void paint(mGraphics&) {}
  void updateScroolMouse(int) {}

  bool isShow = false;
  int X = 0, Y = 0, W = 0, H = 0;
  int currentTabIndex = 0;
  int selected = 0;
  bool isDoneCombine = true;
  bool pointerIsDowning = false;
  // The panel's own chat line, or null.
  std::shared_ptr<ChatTextField> chatTField;
  // The clan-icon chooser shown over the panel, or null.
  std::shared_ptr<TabClanIcon> tabIcon;
  MyVector<std::shared_ptr<Item>> vItemCombine;
  // The panel's speech bubble (item details and the like).
  std::shared_ptr<ChatPopup> cp;
};

}  // namespace CLIENT_NS
