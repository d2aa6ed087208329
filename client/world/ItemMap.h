#pragma once
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/world/IMapObject.h"
#include "client/world/ItemTemplate.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// An item lying on the map, with the character that owns it.
class ItemMap : public IMapObject, public std::enable_shared_from_this<ItemMap> {
 public:
  static inline std::shared_ptr<Image> imageFlare;
  static inline std::shared_ptr<Image> imageAuraItem1, imageAuraItem2, imageAuraItem3;

  int itemMapID = 0;
  std::shared_ptr<ItemTemplate> template_;  // `template` (a keyword here)
  int x = 0, y = 0;
  int xEnd = 0, yEnd = 0;  // landing point
  int f = 0, vx = 0, vy = 0;
  int playerId = -1;       // owner
  int IdCharMove = -1;
  int8_t status = 0;       // 0 lying, 1 dropping, 2 flying to its picker
  bool isHintFocus = false;
  int countAutoPick = 0;
  int rO = 0, xO = 0, yO = 0, angle = 0, iAngle = 0, iDot = 0;
  int xArg = 0, yArg = 0, xDot = 0, yDot = 0;
  int count = 0, countAura = 0;

  ItemMap() = default;
  // An item already on the ground (the map's contents); range is the pick
  // range of an item owned by no one (owner -2).
  ItemMap(int playerId, int itemMapID, int itemTemplateID, int x, int y, int range);
  // An item dropped at (fromX, fromY) that falls to (toX, toY).
  static std::shared_ptr<ItemMap> drop(int itemMapID, int itemTemplateID, int fromX, int fromY, int toX, int toY);

  int getX() override { return x; }
  int getY() override { return y; }
  int getW() override { return 20; }
  int getH() override { return 20; }
  void stopMoving() override {}
  bool isInvisible() override { return false; }

  // Flies to (toX, toY) and leaves the map there (picked up).
  void setPoint(int toX, int toY);
  // One tick; an item that reached its picker leaves GameScr::vItemMap
  // (callers walk a copy of the list).
  void update();
  void paint(mGraphics& g);
};

}  // namespace CLIENT_NS
