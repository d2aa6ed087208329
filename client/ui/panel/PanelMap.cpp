// The world map of the own planet: the planet's picture (loaded once per
// planet), the own point and the task's map on it, scrolled by keys and
// drags.
#include <algorithm>
#include <string>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/StaticObj.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {
namespace {

// Pixels a key moves the view.
constexpr int kKeyStep = 5;
// Colour of the square that paintMap draws at the task's map.
constexpr int kTaskMark = 0xFF0000;
constexpr int kTaskMarkSize = 6;
// The hint steps the map's opening marks.
constexpr int kHintGoToQuest = 2;
constexpr int kHintPotential = 3;

// Index of map on planet's row of the tables, or -1.
int indexOn(int planet, int map) {
  // The planet must be checked before it is used as an index, as a negative one would turn into a
  // huge number in the cast.
  if (planet < 0 || static_cast<size_t>(planet) >= Panel::mapId.size()) return -1;
  const auto& ids = Panel::mapId[static_cast<size_t>(planet)];
  const auto it = std::find(ids.begin(), ids.end(), map);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Looks up one coordinate on the current planet's picture. An index of 0 or more also proves that
// the planet is in range, so the table access needs no further check.
int coordinate(const std::array<std::vector<int>, 3>& table, int map) {
  const int i = indexOn(TileMap::planetID, map);
  return i < 0 ? -1 : table[static_cast<size_t>(TileMap::planetID)][static_cast<size_t>(i)];
}

}  // namespace

// The three tables run in parallel: a map's place in its planet's row here is also its place in
// mapX and mapY. Map 2 on planet 0 is entry 3, so its point is (93, 96). A map added or moved in
// one table must be changed in all three, or points shift or are read past the end of a row.
const std::array<std::vector<int>, 3> Panel::mapId = {{
    {21, 0, 1, 2, 24, 3, 4, 5, 6, 27, 28, 29, 30, 42, 47, 46},
    {22, 7, 8, 9, 25, 11, 12, 13, 10, 31, 32, 33, 34, 43},
    {23, 14, 15, 16, 26, 17, 18, 20, 19, 35, 36, 37, 38, 44},
}};
const std::array<std::vector<int>, 3> Panel::mapX = {{
    {39, 42, 105, 93, 61, 93, 142, 165, 210, 100, 165, 220, 233, 10, 125, 125},
    {55, 30, 93, 80, 24, 149, 219, 220, 233, 170, 148, 195, 148, 10},
    {90, 95, 144, 234, 231, 122, 176, 158, 205, 54, 105, 159, 231, 27},
}};
const std::array<std::vector<int>, 3> Panel::mapY = {{
    {28, 60, 48, 96, 88, 131, 136, 95, 32, 200, 189, 167, 120, 110, 20, 20},
    {136, 84, 69, 34, 25, 42, 32, 110, 192, 70, 106, 156, 210, 57},
    {10, 43, 20, 36, 69, 87, 112, 167, 160, 151, 173, 207, 194, 29},
}};

// These four give -1 for a map that is not in the current planet's row, which the callers test
// before opening or drawing.
int Panel::getZIvi() { return coordinate(mapX, TileMap::mapID); }
int Panel::getYMap() { return coordinate(mapY, TileMap::mapID); }
int Panel::getZIviTask() { return coordinate(mapX, GameScr::getTaskMapId()); }
int Panel::getYMapTask() { return coordinate(mapY, GameScr::getTaskMapId()); }

// Opens the map page. The refusals come before any change, so a call from a place without a point
// on the map leaves the panel and the hint flags as they were.
void Panel::setTypeMap() {
  if (GameScr::isMapFize() || GameScr::isMapDocNhan() || !isPaintMap) return;
  if (getZIvi() == -1) return;
  if (Hint::isOnTask(kHintGoToQuest, 0)) {
    Hint::isViewMap = true;
    if (GameScr::info1) GameScr::info1->addInfo(mResources::go_to_quest, 0);
  }
  if (Hint::isOnTask(kHintPotential, 0)) Hint::isViewPotential = true;
  type = TYPE_MAP;
  setType(0);
  cmx = cmtoX = 0;
  setTabMap();
}

void Panel::setTabMap() {
  if (!isPaintMap) return;
  const int planet = TileMap::planetID;
  // The picture is loaded again just when the planet differs from the last one loaded, so
  // reopening the tab on the same planet reuses it.
  if (planet != TileMap::lastPlanetId) {
    imgMap = GameCanvas::loadImageRMS("/img/map" + std::to_string(planet) + ".png");
    TileMap::lastPlanetId = static_cast<int8_t>(planet);
  }
  zIvi = getZIvi();
  yMap = getYMap();
  // The view can move by as much as the picture exceeds it: 60 pixels wider gives a limit of 60,
  // and a smaller picture gives 0. A limit below 0 would break the clamps, which need the upper
  // bound not below the lower.
  cmxMapLim = std::max(kMapW - wScroll, 0);
  cmyMapLim = std::max(kMapH - hScroll, 0);
  // Centres the view on the own point as far as the edges allow. In a view 160 wide, x 93 gives
  // 13, while x 39 gives -41 and is held at 0.
  cmxMap = pa1 = std::clamp(zIvi - wScroll / 2, 0, cmxMapLim);
  cmyMap = pa2 = std::clamp(yMap - hScroll / 2, 0, cmyMapLim);
  // A task on a map outside this planet's row gives -1, and paintMap then draws no mark.
  zIviTask = getZIviTask();
  yMapTask = getYMapTask();
  currentListLength = 0;
  mSystem::gcc();
}

// Leaves the map for the main page and frees the picture.
void Panel::doFireMap() {
  imgMap.reset();
  // Must go with the reset above: if the planet were still remembered, setTabMap would skip
  // loading and the map would have no picture.
  TileMap::lastPlanetId = -1;
  SmallImage::loadBigRMS();
  setTypeMain();
  cmx = cmtoX = 0;
}

void Panel::updateKeyMap() {
  const auto& pressed = GameCanvas::keyHold;
  // Held keys are read, so the view keeps moving by 5 pixels on each update while a key is down.
  if (pressed[CanvasKey::left()]) cmxMap -= kKeyStep;
  if (pressed[CanvasKey::right()]) cmxMap += kKeyStep;
  if (pressed[CanvasKey::up()]) cmyMap -= kKeyStep;
  if (pressed[CanvasKey::down()]) cmyMap += kKeyStep;
  // A drag inside the list area moves the view with the pointer.
  if (GameCanvas::isPointerDown && GameCanvas::isPointerHoldIn(xScroll, yScroll, wScroll, hScroll)) {
    // The first update of a drag just records the pointer. From the second on the view moves
    // against the pointer: 10 pixels to the right lowers cmxMap by 10, so the picture follows the
    // finger.
    if (trans) {
      cmxMap -= GameCanvas::px - pointerDownLastX[0];
      cmyMap -= GameCanvas::py - pointerDownLastX[1];
    }
    trans = true;
    pointerDownLastX[0] = GameCanvas::px;
    pointerDownLastX[1] = GameCanvas::py;
  } else {
    // Without this, the next press would measure from where the last drag ended and the map would
    // jump.
    trans = false;
  }
  // Clamped once, after keys and drag have both been applied, so neither can move the view off the
  // picture.
  cmxMap = std::clamp(cmxMap, 0, cmxMapLim);
  cmyMap = std::clamp(cmyMap, 0, cmyMapLim);
}

void Panel::paintMap(mGraphics& g) {
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  // The screen position of the picture's top left corner; adding a table coordinate to it gives a
  // point's place on the screen.
  const int ox = xScroll - cmxMap, oy = yScroll - cmyMap;
  if (imgMap) g.drawImage(imgMap, ox, oy, StaticObj::TOP_LEFT);
  if (zIviTask != -1 && yMapTask != -1) {
    g.setColor(kTaskMark);
    // Half the size is taken off so that the square is centred on the task's point.
    g.fillRect(ox + zIviTask - kTaskMarkSize / 2, oy + yMapTask - kTaskMarkSize / 2, kTaskMarkSize, kTaskMarkSize);
  }
  if (zIvi != -1 && yMap != -1) {
    // Switches between 0 and 1 every 4 ticks, which makes the avatar bob by one pixel.
    yMove = GameCanvas::gameTick / 4 % 2;
    SmallImage::drawSmallImage(g, Char::myCharz()->avatarz(), ox + zIvi + xMove, oy + yMap + yMove,
                               mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER);
  }
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
}

}  // namespace CLIENT_NS
