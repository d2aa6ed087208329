/*
 * Works on its own copy of the character's bag and chest: take() fills it once, and from then on
 * the handlers edit the copy, not the character. onFrame returns true for a frame it claims, even
 * when it answers nothing, and false for one it leaves to the caller. Moves, sales and drops are
 * stored before their slot is checked, so refused ones are in the records too.
 */
#include "tools/world/WorldShop.h"

#include <algorithm>
#include <string>

#include "tools/world/WorldSession.h"

namespace scripted {
namespace {

constexpr int8_t kWhole = 0;  // BAG and BOX: the whole list follows
constexpr int kShopNormal = 0;
constexpr int kSalePrice = 1;  // gold a sold item brings
const ItemSpec kEmpty{};

}  // namespace

// The slot comes from the client's signed numbers, so both bounds are tested before indexing;
// templateId -1 marks an empty place.
bool WorldShop::filled(const std::vector<ItemSpec>& list, int slot) {
  return slot >= 0 && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)].templateId != -1;
}

// Must run before a handler reads bag_ or box_. The taken_ flag keeps a later call from undoing
// the moves and sales made so far.
void WorldShop::take(WorldSession& session) {
  if (taken_ || !session.character()) return;
  bag_ = session.character()->bag;
  box_ = session.character()->box;
  taken_ = true;
}

void WorldShop::sendBag(WorldSession& session) const {
  PayloadWriter w;
  w.i8(kWhole).i8(static_cast<int>(bag_.size()));
  for (const auto& s : bag_) writeItem(w, s);
  session.send(worldcmd::BAG, w.bytes());
}

void WorldShop::sendBox(WorldSession& session) const {
  PayloadWriter w;
  w.i8(kWhole).i8(static_cast<int>(box_.size()));
  for (const auto& s : box_) writeItem(w, s);
  session.send(shopcmd::BOX, w.bytes());
}

bool WorldShop::onFrame(WorldSession& session, const WireFrame& f) {
  if (!session.character()) return false;
  PayloadReader r(f.payload);
  switch (f.command) {
    case shopcmd::BOX:
      take(session);
      ++boxRequests_;
      sendBox(session);
      return true;
    case shopcmd::GET_ITEM: {
      take(session);
      moves_.push_back(f);
      const int type = r.i8(), slot = r.i8();
      if (!r.ok() || type != shopcmd::kBagToChest || !filled(bag_, slot)) return true;
      const auto room = std::find_if(box_.begin(), box_.end(), [](const ItemSpec& s) { return s.templateId == -1; });
      // A full chest leaves the item in the bag. With chest places 0 and 1 filled and 2 empty, the
      // item lands in 2.
      if (room == box_.end()) return true;
      *room = bag_[static_cast<size_t>(slot)];
      bag_[static_cast<size_t>(slot)] = kEmpty;
      sendBag(session);
      sendBox(session);
      return true;
    }
    case shopcmd::OPEN_UI_MENU: {
      const int npc = r.i16();
      if (!r.ok() || npc != kShopNpc) return false;
      ++shopOpened_;
      // One tab without wares: the client adds the bag's tab to sell from.
      PayloadWriter w;
      w.i8(kShopNormal).i8(1).utf("Cửa hàng").i8(0);
      session.send(shopcmd::SHOP, w.bytes());
      return true;
    }
    case shopcmd::ITEM_SALE: {
      take(session);
      sales_.push_back(f);
      const int action = r.i8(), type = r.i8(), slot = r.i16();
      if (!r.ok() || type != shopcmd::kFromBag || !filled(bag_, slot)) return true;
      ItemSpec& item = bag_[static_cast<size_t>(slot)];
      if (refused_.contains(item.templateId)) return true;
      // An offer only asks and leaves the bag as it is; the confirmation carries the slot again,
      // so no pending sale is kept between the two.
      if (action == shopcmd::kSaleOffer) {
        PayloadWriter w;
        w.i8(type).i16(slot).utf("Bán vật phẩm này với giá " + std::to_string(kSalePrice) + " vàng?");
        session.send(shopcmd::ITEM_SALE, w.bytes());
      } else if (action == shopcmd::kSaleConfirm) {
        item = kEmpty;
        gold_ += kSalePrice;
        sendBag(session);
      }
      return true;
    }
    case shopcmd::USE_ITEM: {
      const int type = r.i8(), where = r.i8(), slot = r.i8();
      // Tested before take() and the recording, so other uses of an item pass through without a
      // trace here.
      if (!r.ok() || type != shopcmd::kDrop || where != shopcmd::kFromBag) return false;
      take(session);
      drops_.push_back(f);
      if (!filled(bag_, slot)) return true;
      bag_[static_cast<size_t>(slot)] = kEmpty;
      sendBag(session);
      return true;
    }
    default: return false;
  }
}

}  // namespace scripted
