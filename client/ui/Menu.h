#pragma once
#include <any>
#include <array>
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// The pop-up menu: a row of square tiles near the bottom of the screen that
// slide in one after another, scroll sideways by keys or by dragging, and
// run the chosen command. The canvas runs updateMenu, updateMenuKey and
// paintMenu once per tick while showMenu is set.
class Menu : public IActionListener {
 public:
  bool showMenu = false;
  MyVector<std::shared_ptr<Command>> menuItems;
  int menuSelectedItem = 0;
  int menuX = 0, menuY = 0;
  int menuW = 0, menuH = 0;
  // Soft keys while the menu is open; made by startAt.
  std::shared_ptr<Command> left, right, center;
  bool disableClose = false;
  // How many tiles have started to move.
  int tDelay = 0;
  // Width of the row's hit rectangle.
  int w = 0;
  int pointerDownTime = 0;
  // Pointer x at the press; -1000 once used up.
  int pointerDownFirstX = 0;
  // The last three pointer x values, newest first.
  std::array<int, 3> pointerDownLastX{};
  bool pointerIsDowning = false;
  bool isDownWhenRunning = false;
  // Ticks until the selected entry runs; 0 = nothing pending.
  int waitToPerform = 0;
  // Coasting speed of the row (+-1000 after a flick).
  int cmRun = 0;
  // Closing because an entry was chosen / without a choice.
  bool touch = false;
  bool close = false;
  int cmvx = 0, cmdx = 0;
  bool isClose = false;
  // Per entry: run it without closing the menu.
  std::vector<bool> isNotClose;

  // Each tile's current top.
  static inline std::vector<int> menuTemY;
  static inline int cmtoX = 0, cmx = 0, cmxLim = 0;
  static inline std::shared_ptr<Image> imgMenu1, imgMenu2;

  void perform(int, const std::any&) override {}

  // Opens the menu on the standard bottom row; pos is not used.
  void startAt(const MyVector<std::shared_ptr<Command>>& items, int pos);
  void startAt(const MyVector<std::shared_ptr<Command>>& items, int x, int y);
  void startWithoutCloseButton(const MyVector<std::shared_ptr<Command>>& items, int pos);
  // The tiles are still sliding in, or out while closing.
  bool isScrolling() const;
  void updateMenu();
  void updateMenuKey();
  void paintMenu(mGraphics& g);
  void performSelect();
  void doCloseMenu();
  static void loadBg();

 private:
  void moveCamera();
};

}  // namespace CLIENT_NS
