/*
 * Holds the map's grid and answers what lies at a cell or pixel, then paints it. maps keeps the
 * tile image number of each cell and types its property bits, both row by row at ty * tmw + tx.
 * loadMapFromResource fills maps, after which loadMap derives types from the tables that
 * readTileSet has stored, so those two must come first. Lookups and painting check gridLoaded and
 * treat a missing grid as having no cells.
 */
#include "client/world/TileMap.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/net/myReader.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/Waypoint.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

bool listed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Cell of a pixel; -1 (outside) for negative pixels.
int cellOf(int p) { return p < 0 ? -1 : p / TileMap::size; }

// Division that rounds down, for a positive b: with b = 24, -1 and -24 give -1, and -25 gives -2.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void clearGrid() {
  TileMap::tmw = 0;
  TileMap::tmh = 0;
  TileMap::pxw = 0;
  TileMap::pxh = 0;
  TileMap::maps.clear();
  TileMap::types.clear();
}

}  // namespace

bool TileMap::gridLoaded() {
  const auto cells = static_cast<size_t>(tmw) * static_cast<size_t>(tmh);
  // Both lists must cover the full width times height, which is what lets the callers index them
  // without a further check.
  return tmw > 0 && tmh > 0 && maps.size() >= cells && types.size() >= cells;
}

// This overload takes pixels, while the one with two arguments takes cells. Every bit of t has to
// be set: with t = 6, a cell holding 4 does not match.
bool TileMap::tileTypeAt(int px, int py, int t) {
  const int tx = cellOf(px), ty = cellOf(py);
  if (!insideGrid(tx, ty) || !gridLoaded()) return false;
  return (types[static_cast<size_t>(ty * tmw + tx)] & t) == t;
}

int TileMap::tileTypeAt(int tx, int ty) {
  if (!insideGrid(tx, ty) || !gridLoaded()) return OUTSIDE_GRID;
  return types[static_cast<size_t>(ty * tmw + tx)];
}

int TileMap::tileTypeAtPixel(int px, int py) { return tileTypeAt(cellOf(px), cellOf(py)); }

void TileMap::setTileTypeAt(int tx, int ty, int t) {
  // Adds bits and keeps those already there; cells outside the grid are ignored.
  if (insideGrid(tx, ty) && gridLoaded()) types[static_cast<size_t>(ty * tmw + tx)] |= t;
}

void TileMap::setTileTypeAtPixel(int px, int py, int t) { setTileTypeAt(cellOf(px), cellOf(py), t); }

// Takes pixels, unlike setTileTypeAt, and clears just the bits in t.
void TileMap::killTileTypeAt(int px, int py, int t) {
  const int tx = cellOf(px), ty = cellOf(py);
  if (insideGrid(tx, ty) && gridLoaded()) types[static_cast<size_t>(ty * tmw + tx)] &= ~t;
}

int TileMap::tileAt(int tx, int ty) {
  if (!insideGrid(tx, ty) || !gridLoaded()) return 0;
  return maps[static_cast<size_t>(ty * tmw + tx)];
}

bool TileMap::isVoDaiMap() {
  return mapID == 51 || mapID == 103 || mapID == 112 || mapID == 113 || mapID == 129 || mapID == 130;
}
bool TileMap::isOfflineMap() { return listed(offlineId, mapID); }
bool TileMap::isHighterMap() { return listed(highterId, mapID); }
bool TileMap::isToOfflineMap() { return listed(toOfflineId, mapID); }

void TileMap::loadMapFromResource(int id) {
  // Cleared first, so a failed load leaves an empty grid and not the previous map.
  clearGrid();
  const std::string path = "res/mymap/" + std::to_string(id);
  try {
    myReader r(path);
    // The data is one byte for the width, one for the height, then one byte per cell. The length
    // is checked before the grid is filled, so a short resource is reported with its numbers.
    const int w = r.readUnsignedByte();
    const int h = r.readUnsignedByte();
    const int cells = w * h;
    if (r.available() < cells) {
      throw GameError("map " + std::to_string(id) + " holds " + std::to_string(r.available()) + " cells, not " +
                      std::to_string(w) + " x " + std::to_string(h));
    }
    std::vector<int> grid(static_cast<size_t>(cells));
    for (auto& cell : grid) cell = r.readUnsignedByte();
    maps = std::move(grid);
    types.assign(maps.size(), T_EMPTY);
    // The size is set only once the cells are in place, so an error before this point keeps it at
    // 0 and gridLoaded false.
    tmw = w;
    tmh = h;
    pxw = tmw * size;
    pxh = tmh * size;
  } catch (const GameError& e) {
    Cout::LogError(std::string("Error Load Map: ") + e.what());
  }
}

void TileMap::setTile(int index, const std::vector<int>& list, int type) {
  if (index < 0 || static_cast<size_t>(index) >= maps.size() || static_cast<size_t>(index) >= types.size()) return;
  if (listed(list, maps[static_cast<size_t>(index)])) types[static_cast<size_t>(index)] |= type;
}

// Sets of tiles are numbered from 1, the tables from 0. All bits are rebuilt, so changes made
// through setTileTypeAt or killTileTypeAt are lost; with no table for the set every cell stays
// T_EMPTY.
void TileMap::loadMap(int tileId) {
  pxw = tmw * size;
  pxh = tmh * size;
  types.assign(maps.size(), T_EMPTY);
  try {
    const int set = tileId - 1;
    if (set < 0 || static_cast<size_t>(set) >= tileIndex.size() || static_cast<size_t>(set) >= tileType.size()) {
      throw GameError("no property table for tile set " + std::to_string(tileId));
    }
    const auto& lists = tileIndex[static_cast<size_t>(set)];
    const auto& bits = tileType[static_cast<size_t>(set)];
    // The bits each tile image number carries: a cell gets every property
    // whose list holds its number (setTile for every entry, in one pass).
    std::array<int, 256> byImage{};
    // Bits add up over the lists: if image 7 is in a list with bit 2 and in another with bit 8,
    // its cells get 10. Looking up the sum per image saves searching the lists for each cell.
    for (size_t k = 0; k < lists.size() && k < bits.size(); ++k) {
      for (int n : lists[k]) {
        if (n >= 0 && n < static_cast<int>(byImage.size())) byImage[static_cast<size_t>(n)] |= bits[k];
      }
    }
    for (size_t i = 0; i < maps.size(); ++i) {
      const int n = maps[i];
      if (n >= 0 && n < static_cast<int>(byImage.size())) types[i] = byImage[static_cast<size_t>(n)];
    }
  } catch (const GameError& e) {
    Cout::LogError(std::string("Error Load Map: ") + e.what());
  }
}

// Reads for each set a count of entries, and for each entry its bits, a count and that many image
// numbers. bits and lists grow together, so entry k of one belongs to entry k of the other. The
// new tables replace the old at the end, so a read that throws leaves the old ones in use.
void TileMap::readTileSet(myReader& r) {
  std::vector<std::vector<int>> newTypes;
  std::vector<std::vector<std::vector<int>>> newIndex;
  const int sets = r.readUnsignedByte();
  for (int i = 0; i < sets; ++i) {
    const int entries = r.readUnsignedByte();
    auto& bits = newTypes.emplace_back();
    auto& lists = newIndex.emplace_back();
    for (int k = 0; k < entries; ++k) {
      bits.push_back(r.readInt());
      const int n = r.readUnsignedByte();
      auto& list = lists.emplace_back();
      for (int j = 0; j < n; ++j) list.push_back(r.readUnsignedByte());
    }
  }
  tileType = std::move(newTypes);
  tileIndex = std::move(newIndex);
}

void TileMap::loadMainTile() {
  // Tile images are loaded again only when the set has changed; the water images do not depend on
  // the set and are loaded when none of the three tested is present.
  if (lastTileID != tileID) {
    getTile();
    lastTileID = tileID;
  }
  if (!imgWaterfall && !imgTopWaterfall && !imgWaterflow) loadTileImage();
}

void TileMap::getTile() {
  freeTilemap();
  imgTile.assign(MAX_TILE_IMAGES, nullptr);
  const std::string folder = "/t/" + std::to_string(tileID) + "/t_";
  for (int n = 1; n <= MAX_TILE_IMAGES; ++n) {
    // Image n is stored at n - 1, and its name has two digits: t_09, then t_10.
    imgTile[static_cast<size_t>(n - 1)] = GameCanvas::loadImage(folder + (n <= 9 ? "0" : "") + std::to_string(n));
  }
}

void TileMap::loadBg() { imgLight = GameCanvas::loadImage("/bg/light.png"); }

void TileMap::loadTileImage() {
  imgWaterfall = GameCanvas::loadImage("/tWater/wts.png");
  imgWaterlowN = GameCanvas::loadImage("/tWater/wtsN.png");
  imgWaterlowN2 = GameCanvas::loadImage("/tWater/wtsN2.png");
  imgWaterflow = GameCanvas::loadImage("/tWater/wtf.png");
  imgTopWaterfall = GameCanvas::loadImage("/tWater/twtf.png");
}

void TileMap::freeTilemap() { imgTile.clear(); }

void TileMap::paintTile(mGraphics& g, int frame, int tx, int ty) {
  // Frame 0 means no tile, since images count from 1.
  if (frame < 1 || static_cast<size_t>(frame) > imgTile.size()) return;
  const auto& img = imgTile[static_cast<size_t>(frame - 1)];
  if (img) g.drawImage(img.get(), tx * size, ty * size, mGraphics::TOP | mGraphics::LEFT);
}

void TileMap::paintWater(mGraphics& g, int bits, int x, int y) {
  // Water strips are columns of size x size frames, one frame every 4 ticks.
  const auto frameOf = [](const Image* img) {
    // At least one frame, or a strip shorter than one cell would cause a division by zero below.
    // With 4 frames, tick 20 shows 20 / 4 % 4 = frame 1.
    const int frames = std::max(1, img->getHeight() / size);
    return GameCanvas::gameTick / 4 % frames;
  };
  const auto draw = [&](const std::shared_ptr<Image>& img) {
    if (img)
      g.drawRegion(img.get(), 0, frameOf(img.get()) * size, size, size, 0, x, y, mGraphics::TOP | mGraphics::LEFT);
  };
  // The bits are tested one by one, so a cell can show several kinds of water on top of each
  // other.
  if (bits & T_WATERFALL) draw(imgWaterfall);
  if (bits & T_TOPFALL) draw(imgTopWaterfall);
  if (bits & T_WATERFLOW) draw(imgWaterflow);
}

void TileMap::paintCells(mGraphics& g, bool withWater) {
  if (!gridLoaded()) return;
  // Reduced graphics paint plain stand-ins, or no tiles.
  if (GameEvents::OnTileMapPaintTile(g)) return;
  // The visible range is cut to the grid, with the upper ends excluded, so the direct indexing
  // below stays in bounds.
  const int x0 = std::max(gssx, 0), x1 = std::min(gssxe, tmw);
  const int y0 = std::max(gssy, 0), y1 = std::min(gssye, tmh);
  for (int ty = y0; ty < y1; ++ty) {
    for (int tx = x0; tx < x1; ++tx) {
      const auto cell = static_cast<size_t>(ty * tmw + tx);
      // Water goes first so that the tile is painted over it.
      if (withWater && types[cell] != T_EMPTY) paintWater(g, types[cell], tx * size, ty * size);
      paintTile(g, maps[cell], tx, ty);
    }
  }
}

void TileMap::paintTilemap(mGraphics& g) { paintCells(g, true); }

void TileMap::paintTilemapLOW(mGraphics& g) { paintCells(g, false); }

void TileMap::paintOutTilemap(mGraphics& g) {
  // Beyond the left, right and bottom edges the nearest edge cell repeats.
  if (!gridLoaded() || GameEvents::OnTileMapPaintOutTile()) return;
  // The view may start at a negative position, which needs rounding down; the + 1 takes in the
  // column that is only partly visible at the right.
  const int x0 = floorDiv(GameScr::cmx, size), x1 = floorDiv(GameScr::cmx + GameCanvas::w, size) + 1;
  const int y0 = std::max(0, floorDiv(GameScr::cmy, size)), y1 = floorDiv(GameScr::cmy + GameCanvas::h, size) + 1;
  for (int ty = y0; ty < y1; ++ty) {
    for (int tx = x0; tx < x1; ++tx) {
      if (insideGrid(tx, ty)) continue;
      // In a map 40 cells wide, column 42 borrows column 39 and column -2 borrows column 0. clamp
      // needs a width and height of at least 1, which gridLoaded has ensured.
      const int cx = std::clamp(tx, 0, tmw - 1), cy = std::clamp(ty, 0, tmh - 1);
      const int frame = maps[static_cast<size_t>(cy * tmw + cx)];
      if (frame < 1 || static_cast<size_t>(frame) > imgTile.size()) continue;
      if (const auto& img = imgTile[static_cast<size_t>(frame - 1)]) {
        g.drawImage(img.get(), tx * size, ty * size, mGraphics::TOP | mGraphics::LEFT);
      }
    }
  }
}

std::shared_ptr<BgItem> TileMap::getBIById(int id) {
  const auto t = vItemBg.elementAt(id);
  if (!t) return nullptr;
  // Returns a copy, so a caller can place or change its item without altering the template in
  // vItemBg.
  return std::make_shared<BgItem>(*t);
}

bool TileMap::isInWaypoint(int cx, int cy) {
  const bool air = isInAirMap();
  // On air maps the lowest 48 pixels count as an exit along the whole width: at a height of 480
  // this begins at 432. Without the test for pxh, an unloaded map of height 0 would match almost
  // everywhere.
  if (air && pxh > 0 && cy >= pxh - 48) return true;
  const bool strict = air || mapID == 47;
  for (const auto& w : vGo) {
    if (!w) continue;
    if (strict) {
      if (cx > w->minX && cx < w->maxX && cy <= w->minY + w->maxY) return true;
    } else if (cx >= w->minX && cx <= w->maxX && cy >= w->minY && cy <= w->maxY) {
      return true;
    }
  }
  return false;
}

}  // namespace CLIENT_NS
