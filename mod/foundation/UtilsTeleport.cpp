#include <cmath>

#include "client/core/Res.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/Npc.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// The mod's own grid, whatever tile size the map declares.
constexpr int kGrid = 24;
// How far the character is kept inside the map's edges.
constexpr int kMargin = 24;
// A side of the map no larger than this is not clamped along.
constexpr int kNoClampSide = 2 * kMargin;
// Where the ground scan starts, and how far it goes on an unknown map.
constexpr int kScanStart = 50;
constexpr int kScanLimitUnknownMap = 2000;
constexpr int kNudge = 50;

int clampToSide(int v, int side) {
  if (side <= kNoClampSide) return v;
  if (v < kMargin) return kMargin;
  if (v > side - kMargin) return side - kMargin;
  return v;
}

void nudge(int dx, int dy) {
  Char& me = *Char::myCharz();
  me.cx += dx;
  me.cy += dy;
  Service::gI().charMove();
}

}  // namespace

void Utils::TeleportMyChar(int x, int y) {
  x = clampToSide(x, TileMap::pxw);
  if (y <= 0) y = GetYGround(x);
  y = clampToSide(y, TileMap::pxh);
  Char& me = *Char::myCharz();
  me.currentMovePoint.reset();
  me.cx = x;
  me.cy = y;
  Service::gI().charMove();
  if (isUsingTDLT()) return;
  // One pixel lower and back, so that the server hears the target even when
  // the character stood on it already.
  me.cx = x;
  me.cy = y + 1;
  Service::gI().charMove();
  me.cx = x;
  me.cy = y;
  Service::gI().charMove();
}

void Utils::TeleportMyChar(int x) { TeleportMyChar(x, GetYGround(x)); }

void Utils::TeleportMyChar(const std::shared_ptr<IMapObject>& obj) {
  if (!obj) throw GameError("teleport to no object");
  TeleportMyChar(obj->getX(), obj->getY());
}

int Utils::GetYGround(int x) {
  x = clampToSide(x, TileMap::pxw);
  const int limit = TileMap::pxh >= 1 ? TileMap::pxh : kScanLimitUnknownMap;
  int y = kScanStart;
  while (y < limit) {
    y += kGrid;
    if (TileMap::tileTypeAt(x, y, TileMap::T_TOP)) {
      y = y / kGrid * kGrid;
      break;
    }
  }
  if (TileMap::pxh > kNoClampSide && y > TileMap::pxh - kMargin) y = TileMap::pxh - kMargin;
  return y;
}

void Utils::teleToNpc(const std::shared_ptr<Npc>& npc) {
  if (!npc) throw GameError("teleport to no NPC");
  TeleportMyChar(npc->cx, npc->ySd / kGrid * kGrid);
  Char::myCharz()->npcFocus = npc;
}

bool Utils::isUsingTDLT() { return ItemTime::isExistItem(ID_ICON_ITEM_TDLT); }

int Utils::Distance(const std::shared_ptr<IMapObject>& a, const std::shared_ptr<IMapObject>& b) {
  if (!a || !b) throw GameError("distance to no object");
  return Res::distance(a->getX(), a->getY(), b->getX(), b->getY());
}

double Utils::Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

void Utils::DoDoubleClickToObj(const std::shared_ptr<IMapObject>& obj) {
  if (!obj) throw GameError("double tap on no object");
  GameScr::gI().doDoubleClickToObj(obj);
}

void Utils::KhinhCong() { nudge(0, -kNudge); }
void Utils::DonTho() { nudge(0, kNudge); }
void Utils::DichTrai() { nudge(-kNudge, 0); }
void Utils::DichPhai() { nudge(kNudge, 0); }

}  // namespace CLIENT_NS
