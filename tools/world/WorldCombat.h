#pragma once
// The scripted world's answers to fighting when it plays alone (no rules)
// and its World asks for them (World::fight): each attack lowers the
// monster's hp by a fixed damage; at 0 the monster dies and drops one item
// owned by the attacker; picking that item up gives the own pick-up message
// and the bag with the item added.
#include <cstdint>
#include <map>
#include <vector>

#include "tools/world/World.h"

namespace scripted {

class WorldSession;

class WorldCombat {
 public:
  explicit WorldCombat(FightSpec spec) : spec_(spec) {}

  // The monsters of the map just entered, at their full hp.
  void entered(const MapSpec& map);
  void attacked(WorldSession& session, const std::vector<int>& mobs);
  void picked(WorldSession& session, int itemId);

  // The items lying on the ground (id to template) and the bag as sent last.
  const std::map<int, int>& ground() const { return ground_; }
  const std::vector<ItemSpec>& bag() const { return bag_; }

 private:
  FightSpec spec_;
  std::vector<MobSpec> mobs_;
  std::map<int, int> ground_;
  std::vector<ItemSpec> bag_;
  bool bagTaken_ = false;
  int nextItemId_ = 1;
};

}  // namespace scripted
