/*
 * Keeps its own copy of the current map's monsters and of the bag, so hits and pick-ups last from
 * one frame to the next. An attack lowers hp in that copy, and a kill enters an item id in the
 * ground table, which a later pick-up must name. Entering a map resets monsters and ground but
 * leaves the bag and the id counter alone.
 */
#include "tools/world/WorldCombat.h"

#include <algorithm>

#include "tools/world/Payload.h"
#include "tools/world/WorldSession.h"

namespace scripted {
namespace {

constexpr int8_t kBagWhole = 0;  // BAG: the whole bag follows

}  // namespace

void WorldCombat::entered(const MapSpec& map) {
  mobs_ = map.mobs;
  ground_.clear();
}

void WorldCombat::attacked(WorldSession& session, const std::vector<int>& mobs) {
  const auto& me = session.character();
  if (!me) return;
  for (const int index : mobs) {
    if (index < 0 || static_cast<size_t>(index) >= mobs_.size()) continue;
    MobSpec& mob = mobs_[static_cast<size_t>(index)];
    if (mob.hp <= 0) continue;
    // Capped at the hp left, so a monster ends at exactly 0: with 30 hp against a damage of 50 it
    // takes 30.
    const int32_t damage = std::min(mob.hp, spec_.damage);
    mob.hp -= damage;
    PayloadWriter w;
    if (mob.hp > 0) {
      w.i8(index).i32(mob.hp).i32(damage).boolean(false).i8(0);
      session.send(worldcmd::MOB_HP, w.bytes());
      continue;
    }
    const int itemId = nextItemId_++;
    ground_[itemId] = spec_.dropTemplate;
    w.i8(index).i32(damage).boolean(false).i8(1);
    w.i16(itemId).i16(spec_.dropTemplate).i16(mob.x).i16(mob.y).i32(me->id);
    session.send(worldcmd::NPC_DIE, w.bytes());
  }
}

void WorldCombat::picked(WorldSession& session, int itemId) {
  const auto it = ground_.find(itemId);
  if (it == ground_.end() || !session.character()) return;
  const int templateId = it->second;
  // Erased before the answer, so a second request for the same id finds nothing and adds no second
  // item.
  ground_.erase(it);
  // The character's bag is copied at the first pick-up only; copying it again would lose the items
  // added since.
  if (!bagTaken_) {
    bag_ = session.character()->bag;
    bagTaken_ = true;
  }
  // A templateId of -1 marks an empty slot, which is filled before the bag grows.
  const auto slot = std::find_if(bag_.begin(), bag_.end(), [](const ItemSpec& s) { return s.templateId == -1; });
  ItemSpec picked;
  picked.templateId = templateId;
  if (slot != bag_.end()) {
    *slot = picked;
  } else {
    bag_.push_back(picked);
  }
  PayloadWriter mine;
  mine.i16(itemId).utf(spec_.pickText).i16(1);
  session.send(worldcmd::ITEMMAP_MYPICK, mine.bytes());
  PayloadWriter bag;
  bag.i8(kBagWhole).i8(static_cast<int>(bag_.size()));
  for (const auto& s : bag_) writeItem(bag, s);
  session.send(worldcmd::BAG, bag.bytes());
}

}  // namespace scripted
