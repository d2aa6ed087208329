#pragma once
// The characters of the current zone, listed at the right edge of the game
// screen: every player with clan tag, name, HP, race and id, each disciple
// after its master while disciples are shown, then the disciples whose
// master is not in the zone. A header names the map and zone and counts the
// players against the zone's capacity. A tap on a row focuses that
// character; a tap on the focused one's row teleports there. The list can be
// collapsed to its header and scrolls past six rows. One state per client
// instance, main thread only.
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextLayouts.h"

namespace CLIENT_NS {

class Char;
class mGraphics;
struct ModMenuItemBooleanConfig;

class ListCharsInMap {
 public:
  // The rows, rebuilt by every update. Shared: a message handled between the
  // update and the paint may take a character out of the zone.
  static inline std::vector<std::shared_ptr<Char>> listChars;
  static inline bool isEnabled = false;
  static inline bool isShowPet = false;
  static inline int x = 6;
  static inline int y = 0;
  static inline int maxLength = 0;
  static inline int MAX_CHAR = 6;
  static inline int distanceBetweenLines = 8;
  static inline int offset = 0;
  static inline bool isCollapsed = false;
  static inline int titleWidth = 0;
  static inline int offsetX = 0;

  static constexpr int SCROLL_BAR_WIDTH = 9;
  static constexpr int BUTTON_W = 9, BUTTON_H = 6;
  // The header box's height; it stands one row above the list.
  static constexpr int HEADER_H = 8;
  // The zone capacity without a capacity table entry.
  static constexpr int DEFAULT_CAPACITY = 20;
  // The PK flags that carry a letter.
  static constexpr int FLAG_K = 9, FLAG_M = 10;

  static constexpr EngineColor colorRow{0.2f, 0.2f, 0.2f, 0.4f};
  static constexpr EngineColor colorRowHover{0.2f, 0.2f, 0.2f, 0.7f};
  static constexpr EngineColor colorRowFocus{1, 0.5f, 0, 0.5f};
  static constexpr EngineColor colorBackground{0, 0, 0, 0.075f};
  static constexpr EngineColor colorThumbBorder{0.7f, 0.7f, 0, 1};
  static constexpr EngineColor colorFrame{1, 235.0f / 255, 4.0f / 255, 1};
  static constexpr EngineColor colorWhite{1, 1, 1, 1};

  // A row the last paint laid out: its character, rich text and top.
  struct PaintedRow {
    std::shared_ptr<Char> c;
    std::string text;
    int top = 0;
  };
  static inline std::vector<PaintedRow> paintedRows;
  // The header the last paint drew.
  static inline std::string headerText;
  // The rows' and the header's labels, kept from one paint to the next: a
  // label is laid out again only when its text (a row's character, the zone)
  // or its style (the zoom) changed.
  static inline TextLayouts labels;

  struct Point {
    int x = 0, y = 0;
  };
  struct ScrollBar {
    int barWidth = 0, trackHeight = 0, thumbHeight = 0;
  };

  // Every game-screen update: rows, scroll clamp, wheel, scroll-bar room.
  static void Update();
  // Collapse, row and scroll taps in touch mode.
  static void updateTouch();
  // The overlay painter: the height used.
  static int Paint(int y, mGraphics& g);
  static int getSpaceOccupied();
  static void setState(bool value);
  static void setStatePet(bool value);
  // The HP part of a row; "" for no character.
  static std::string formatHP(const std::shared_ptr<Char>& ch);
  // The header's count colour for count players of capacity.
  static std::string countColour(int count, int capacity);
  // The zone's capacity from the game screen's table, else 20.
  static int capacity();

  static ScrollBar getScrollBar();
  static Point getButtonUp();
  static Point getButtonDown();
  static Point getCollapseButton();
  // The window: the first list position shown, and one past the last.
  static int firstShown();
  static int endShown();
  // The flag square's width of a row, 0 without a flag.
  static int flagWidth(const Char& c);

  // The mod menu's on/off items ("ShowCharList_Toggle",
  // "ShowPetInCharList_Toggle", disabled while the list is off).
  static std::shared_ptr<ModMenuItemBooleanConfig> ShowCharListItem();
  static std::shared_ptr<ModMenuItemBooleanConfig> ShowPetInCharListItem();
  // Everything back to a new instance's state.
  static void Reset();

 private:
  static void clampOffset();
  static void PaintListChars(mGraphics& g);
  static void FillBackground(mGraphics& g);
  static void PaintScroll(mGraphics& g);
  static void PaintRect(mGraphics& g);
  static int listSize() { return static_cast<int>(listChars.size()); }
};

}  // namespace CLIENT_NS
