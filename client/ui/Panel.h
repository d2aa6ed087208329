#pragma once
// Not yet built: the in-game panel. Only what start-up, the back key, the
// sound manager's lists, the menu, the canvas, the dialogs, the bubbles and
// the game screen use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/TabClanIcon.h"

namespace CLIENT_NS {

class Command;
class Item;
class mGraphics;
class Image;
class InfoItem;

class Panel {
 public:
  static void loadBg() {}
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  // Reduced-graphics level of the record "lowGraphic".
  static inline int graphics = 0;
  static inline int WIDTH_PANEL = 176;
  // The top-up entry is offered.
  static inline bool CanNapTien = false;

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
  // Star pictures of the item detail.
  static inline std::shared_ptr<Image> imgStar, imgMaxStar, imgStar8;
  // Spoken lines also show in the chat bubbles.
  static inline bool isViewChatServer = true;
  int8_t combineSuccess = -1;
  bool isCompleteEffCombine = false;
  void addChatMessage(const std::shared_ptr<InfoItem>&) {}
  void setTypeMessage() {}
  // The zone page of GameScr's zone table.
  void setTypeZone() {}
  void show() {}
  // The storage box page; the box is the clan's.
  void setTypeBox() {}
  bool isBoxClan = false;
  // Filled box slots.
  int hasUse = 0;
  // The player menu's entries and its tab.
  MyVector<std::shared_ptr<Command>> vPlayerMenu;
  void setTabPlayerMenu() {}
  // The disciple page (the second panel of a split screen: its body only).
  void setTypePetMain() {}
  // An item's comparison with the worn one (0: none yet).
  static int getCompare(const std::shared_ptr<Item>&) { return 0; }
  // The shop strip's second greeting line.
  static inline std::string strWantToBuy;
  // The consignment shop's page and its page count.
  int currPageShop = 0, maxPageShop = 0;
  // Not yet built: the shop and consignment tabs (the panel's pages).
  void setTabShop() {}
  void setTabKiGui() {}
  // The list's scroll offset and its target.
  int cmy = 0, cmtoY = 0;
  // The flag page and its list (a null slot is no flag).
  MyVector<std::shared_ptr<Item>> vFlag;
  void setTypeFlag() {}
  // The panel's speech bubble (item details and the like).
  std::shared_ptr<ChatPopup> cp;
};

}  // namespace CLIENT_NS
