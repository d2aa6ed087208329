#pragma once
// The scripted world's chest and shop for one client: the chest's contents
// on request, items moved from the bag into the chest, the shop NPC's menu
// answered with the shop page, an offer to sell a bag item answered with the
// shop's confirmation dialog and a confirmed sale taking the item out of the
// bag for gold, and an item dropped from the bag. Each change sends the bag
// (and the chest) as they are now. It starts from the character's own bag
// and chest and records every request.
#include <cstdint>
#include <set>
#include <vector>

#include "tools/world/Payload.h"
#include "tools/world/World.h"

namespace scripted {

namespace shopcmd {
constexpr int8_t GET_ITEM = -40;   // request: type 1 moves bag slot id into the chest
constexpr int8_t BOX = -35;        // request: the chest's contents; answer: the chest
constexpr int8_t OPEN_UI_MENU = 33;  // request: an NPC's menu
constexpr int8_t SHOP = -44;
constexpr int8_t ITEM_SALE = 7;    // request: action, type, slot; answer: the confirmation
constexpr int8_t USE_ITEM = -43;   // request: type 1 from the bag drops
// Request numbers.
constexpr int kBagToChest = 1, kSaleOffer = 0, kSaleConfirm = 1, kFromBag = 1, kDrop = 1;
}  // namespace shopcmd

class WorldSession;

class WorldShop {
 public:
  // The NPC whose menu is the shop.
  static constexpr int kShopNpc = 16;

  // A request of the client; true when it was one of the chest's or the
  // shop's.
  bool onFrame(WorldSession& session, const WireFrame& f);

  // Templates the shop does not buy: their offers are not answered.
  void refuse(int templateId) { refused_.insert(templateId); }

  const std::vector<ItemSpec>& bag() const { return bag_; }
  const std::vector<ItemSpec>& box() const { return box_; }
  // The requests as they came, by kind.
  const std::vector<WireFrame>& chestMoves() const { return moves_; }
  const std::vector<WireFrame>& sales() const { return sales_; }
  const std::vector<WireFrame>& drops() const { return drops_; }
  int shopOpened() const { return shopOpened_; }
  int boxRequests() const { return boxRequests_; }
  int64_t goldEarned() const { return gold_; }

 private:
  void take(WorldSession& session);
  void sendBag(WorldSession& session) const;
  void sendBox(WorldSession& session) const;
  static bool filled(const std::vector<ItemSpec>& list, int slot);

  bool taken_ = false;
  std::vector<ItemSpec> bag_, box_;
  std::set<int> refused_;
  std::vector<WireFrame> moves_, sales_, drops_;
  int shopOpened_ = 0, boxRequests_ = 0;
  int64_t gold_ = 0;
};

}  // namespace scripted
