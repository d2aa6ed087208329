#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"
#include "client/ui/TextStyle.h"
#include "mod/look/ScrollableMenuItems.h"

namespace CLIENT_NS {

class Command;
class Image;
class mGraphics;

// A drop-down choice drawn in the look of the game's text fields: a one-line
// box showing the chosen entry (or a hint), an expand button at its right end
// while it has the focus, and below it a four-row scrolling list of the
// entries that the button or the fire key opens. The owner places it, calls
// Update every logic tick, UpdateKey while it takes input and Paint last, so
// that the open list covers the rest. Main thread only.
class ComboBox {
 public:
  enum ComboBoxAction { ShowListItems = 1 };
  static constexpr int TEXT_GAP_X = 4;
  // The text-field tiles: three across, unfocused rows first.
  static constexpr int kTileWidth = 29;
  static constexpr int kTileHeight = 27;
  static constexpr int kFocusedTileRow = 81;
  static constexpr int kVisibleRows = 4;

  // The expand button's listener: action 1 toggles the list of the box its
  // command carries.
  class ActionListener : public IActionListener {
   public:
    void perform(int idAction, const std::any& p) override;
  };

  ComboBox(std::string hint, std::shared_ptr<std::vector<std::string>> items);
  ComboBox(const ComboBox&) = delete;
  ComboBox& operator=(const ComboBox&) = delete;

  std::string Hint;
  int SelectedIndex = 0;
  bool IsFocus = false;

  bool IsShowingListItems() const { return isShowingListItems; }
  void IsShowingListItems(bool open) { isShowingListItems = open; }
  int X() const { return x; }
  void X(int v);
  int Y() const { return y; }
  void Y(int v);
  int Width() const { return w; }
  void Width(int v);
  int Height() const { return h; }
  int ListItemsWidth() const { return scrollableMenuItems.Width(); }
  void ListItemsWidth(int v) { scrollableMenuItems.Width(v); }
  int ListItemsHeight() const { return scrollableMenuItems.Height(); }
  void ListItemsHeight(int v) { scrollableMenuItems.Height(v); }
  const std::shared_ptr<std::vector<std::string>>& Items() const { return items; }
  const ScrollableMenuItems<std::string>& ListItems() const { return scrollableMenuItems; }
  const std::shared_ptr<Command>& ExpandButton() const { return expandListItems; }

  // The entry at SelectedIndex; a GameError outside the list.
  const std::string& GetSelectedValue() const;
  void Update();
  void UpdateKey();
  void Paint(mGraphics& g);
  void PaintItem(mGraphics& g, int i, int x, int y, int w, int h) const;

  // The hint label style and the two button images, each made once.
  static void InitGraphics();
  // Forgets the shared look; the next paint makes it again (a new client
  // session, whose renderer holds none of the old pictures).
  static void ResetGraphics();
  static bool IsPointerIn(int x, int y, int w, int h);

  static inline TextStyle style;
  static inline std::shared_ptr<Image> imgExpand, imgCollapse;

 private:
  void UpdateScrollableMenuItemsPos();
  // A press and release without movement inside the area, not ending a drag
  // that began elsewhere in the list.
  bool IsTapIn(int ax, int ay, int aw, int ah) const;
  bool IsPointerInList() const;

  static inline ActionListener actionListener;
  static inline bool styleMade = false, imagesMade = false;
  static inline std::shared_ptr<Image> imgTf;

  std::shared_ptr<std::vector<std::string>> items;
  bool isShowingListItems = false;
  int x = 0, y = 0, w = 0;
  int h = 0;
  int lastMouseY = -1;
  ScrollableMenuItems<std::string> scrollableMenuItems;
  std::shared_ptr<Command> expandListItems;
};

}  // namespace CLIENT_NS
