// The zone character list: the rows, the scroll state and wheel, the fixed
// geometry, the HP and count texts and the mod menu's items.
#include "mod/overlays/ListCharsInMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "client/core/GameCanvas.h"
#include "client/core/RovinUtil.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The scroll track is this much shorter than the rows it runs beside.
constexpr int kTrackShortening = 13;
// The wheel zone's height per row.
constexpr int kWheelRowH = 8;

// "#rrggbbff" of a red and green share (each clamped to 0..1).
std::string redGreen(float red, float green) {
  const auto channel = [](float v) { return static_cast<int>(255.0f * std::clamp(v, 0.0f, 1.0f)); };
  char out[16];
  std::snprintf(out, sizeof out, "#%02x%02x%02x%02x", channel(red), channel(green), 0, 255);
  return out;
}

}  // namespace

void ListCharsInMap::setState(bool value) { isEnabled = value; }
void ListCharsInMap::setStatePet(bool value) { isShowPet = value; }

int ListCharsInMap::flagWidth(const Char& c) { return c.cFlag != 0 ? distanceBetweenLines + 1 : 0; }

int ListCharsInMap::firstShown() { return listSize() > MAX_CHAR ? listSize() - MAX_CHAR : 0; }
int ListCharsInMap::endShown() { return listSize() - offset; }

void ListCharsInMap::clampOffset() {
  const int n = listSize();
  if (offset >= n - MAX_CHAR) offset = std::max(n - MAX_CHAR, 0);
}

void ListCharsInMap::Update() {
  if (!isEnabled) return;
  listChars.clear();
  // A master's row brings its disciple's: the character with minus its id.
  const auto listsWithMaster = [](const std::shared_ptr<Char>& master) {
    return master && master->charID > 0 && ExtensionMethods::IsNormalChar(master, true, false);
  };
  for (const auto& c : GameScr::vCharInMap) {
    if (!ExtensionMethods::IsNormalChar(c, true, false)) continue;
    listChars.push_back(c);
    if (isShowPet && c->charID > 0) {
      if (auto pet = GameScr::findCharInMap(-c->charID)) listChars.push_back(std::move(pet));
    }
  }
  if (isShowPet) {
    // Then the disciples not listed yet. Every other character these rows
    // take is listed by the first pass already, and a disciple is listed
    // there exactly when the zone's character with minus its id is a master
    // whose disciple it is: a look-up by id each, not a search of the list.
    for (const auto& c : GameScr::vCharInMap) {
      if (!ExtensionMethods::IsPet(c) || !ExtensionMethods::IsNormalChar(c, false, true)) continue;
      const auto master = GameScr::findCharInMap(ExtensionMethods::GetPetId(c));
      if (listsWithMaster(master) && GameScr::findCharInMap(-master->charID) == c) continue;
      listChars.push_back(c);
    }
  }
  clampOffset();
  const int n = listSize();
  if (GameCanvas::isMouseFocus(GameCanvas::w - x - offsetX - maxLength, y + 1, maxLength, MAX_CHAR * kWheelRowH)) {
    if (GameCanvas::pXYScrollMouse > 0 && offset < n - MAX_CHAR) ++offset;
    if (GameCanvas::pXYScrollMouse < 0 && offset > 0) --offset;
  }
  offsetX = n > MAX_CHAR ? SCROLL_BAR_WIDTH : 0;
}

int ListCharsInMap::getSpaceOccupied() {
  if (!isEnabled) return 0;
  if (isCollapsed) return distanceBetweenLines;
  return std::min(std::max(listSize(), 0), MAX_CHAR) * distanceBetweenLines + 12;
}

std::string ListCharsInMap::formatHP(const std::shared_ptr<Char>& ch) {
  if (!ch) return "";
  // The maxima come from the server: one of 0 or below never divides.
  const float f = static_cast<float>(ch->cHP) / static_cast<float>(ch->cHPFull > 0 ? ch->cHPFull : 1);
  const std::string colour = ch->cHP == 0 ? "black" : redGreen(2 - 2 * f, 2 * f);
  return "<color=white>[<color=" + colour + ">" + RovinUtil::getMoneys(ch->cHP) + "</color>/<color=lime>" +
         RovinUtil::getMoneys(ch->cHPFull) + "</color>]</color>";
}

std::string ListCharsInMap::countColour(int count, int capacity) {
  const float d = capacity > 0 ? 2.0f * static_cast<float>(count) / static_cast<float>(capacity) : 2.0f;
  return redGreen(d, 2 - d);
}

int ListCharsInMap::capacity() {
  const auto& table = GameScr::gI().maxPlayer;
  const int zone = TileMap::zoneID;
  if (zone >= 0 && static_cast<size_t>(zone) < table.size() && table[static_cast<size_t>(zone)] > 0) {
    return table[static_cast<size_t>(zone)];
  }
  return DEFAULT_CAPACITY;
}

ListCharsInMap::ScrollBar ListCharsInMap::getScrollBar() {
  ScrollBar b;
  b.barWidth = SCROLL_BAR_WIDTH;
  b.trackHeight = MAX_CHAR * distanceBetweenLines - kTrackShortening;
  const float h = std::ceil(static_cast<float>(MAX_CHAR) / static_cast<float>(listSize()) *
                            static_cast<float>(b.trackHeight));
  b.thumbHeight = std::isfinite(h) ? static_cast<int>(h) : std::numeric_limits<int>::min();
  return b;
}

ListCharsInMap::Point ListCharsInMap::getButtonUp() { return {GameCanvas::w - x - offsetX + 2, y + 1}; }

ListCharsInMap::Point ListCharsInMap::getButtonDown() {
  return {GameCanvas::w - x - offsetX + 2, y + distanceBetweenLines * (MAX_CHAR - 1) + 2};
}

ListCharsInMap::Point ListCharsInMap::getCollapseButton() {
  const int s = listSize() > MAX_CHAR ? SCROLL_BAR_WIDTH : 0;
  return {GameCanvas::w + s - x - offsetX - titleWidth - 8, y - distanceBetweenLines + 1};
}

std::shared_ptr<ModMenuItemBooleanConfig> ListCharsInMap::ShowCharListItem() {
  return ModMenuItemBooleanConfig::Make(
      "ShowCharList_Toggle", Strings::showCharListTitle, Strings::showCharListDescription, "show_char_list",
      [] { return isEnabled; }, [](bool value) { setState(value); });
}

std::shared_ptr<ModMenuItemBooleanConfig> ListCharsInMap::ShowPetInCharListItem() {
  auto item = ModMenuItemBooleanConfig::Make(
      "ShowPetInCharList_Toggle", Strings::showPetInCharListTitle, Strings::showPetInCharListDescription,
      "show_pets_in_char_list", [] { return isShowPet; }, [](bool value) { setStatePet(value); });
  item->GetIsDisabled = [] { return !isEnabled; };
  item->GetDisabledReason = [] {
    return platform::text::format(Strings::functionShouldBeEnabled, {Strings::showCharListTitle});
  };
  return item;
}

void ListCharsInMap::Reset() {
  listChars.clear();
  paintedRows.clear();
  headerText.clear();
  labels.clear();
  isEnabled = isShowPet = false;
  x = 6;
  y = 0;
  maxLength = 0;
  MAX_CHAR = 6;
  distanceBetweenLines = 8;
  offset = 0;
  isCollapsed = false;
  titleWidth = 0;
  offsetX = 0;
}

}  // namespace CLIENT_NS
