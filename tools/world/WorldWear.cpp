/*
 * Replays the client's bag-to-body moves on a private copy of the character's body and bag, so
 * that successive moves add up, and answers each completed move with both lists in full.
 */
#include "tools/world/WorldWear.h"

#include <algorithm>
#include <utility>

#include "tools/world/Payload.h"
#include "tools/world/WorldSession.h"

namespace scripted {
namespace {

constexpr int8_t kWholeBody = 0;  // BODY: the head and every worn slot follow
constexpr int8_t kWholeBag = 0;   // BAG: the whole bag follows

void items(PayloadWriter& w, const std::vector<ItemSpec>& list) {
  w.i8(static_cast<int>(list.size()));
  for (const auto& s : list) writeItem(w, s);
}

}  // namespace

WorldWear::WorldWear(WearSpec spec, const GameData& data) : spec_(std::move(spec)) {
  // The position in this list serves as the template id in later lookups.
  for (const auto& t : data.item.templates) templateTypes_.push_back(t.type);
}

void WorldWear::requested(WorldSession& session, int code, int bagSlot) {
  requests_.emplace_back(code, bagSlot);
  const auto& me = session.character();
  if (!me || code != kBagToBody) return;
  // Copied once, at the first such move; the head, by contrast, is read anew for every answer.
  if (!taken_) {
    body_ = me->body;
    bag_ = me->bag;
    taken_ = true;
  }
  if (bagSlot < 0 || static_cast<size_t>(bagSlot) >= bag_.size()) return;
  ItemSpec& moved = bag_[static_cast<size_t>(bagSlot)];
  const int id = moved.templateId;
  if (id < 0 || static_cast<size_t>(id) >= templateTypes_.size()) return;
  if (std::ranges::find(spec_.refusedTemplates, id) != spec_.refusedTemplates.end()) return;
  const auto slot = static_cast<size_t>(templateTypes_[static_cast<size_t>(id)]);
  // Type 5 on a list of 2 makes it 6 long, the gap holding default items.
  if (body_.size() <= slot) body_.resize(slot + 1);
  // A slot just added hands a default item back to the bag.
  std::swap(body_[slot], moved);

  PayloadWriter body;
  body.i8(kWholeBody).i16(me->head);
  items(body, body_);
  session.send(worldcmd::BODY, body.bytes());
  PayloadWriter bag;
  bag.i8(kWholeBag);
  items(bag, bag_);
  session.send(worldcmd::BAG, bag.bytes());
}

}  // namespace scripted
