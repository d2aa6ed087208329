#pragma once
// The scripted world's answers to the client's item requests when it plays
// alone (no rules) and its World asks for them (World::wear): a request to
// move a bag slot onto the own body puts the item in the body slot of its
// kind (the template's type), the item worn there before into that bag slot,
// and sends the body and the whole bag. Items of a refused template never
// move and get no answer; other transfer codes get none either.
#include <cstdint>
#include <vector>

#include "tools/world/GameData.h"
#include "tools/world/World.h"

namespace scripted {

class WorldSession;

class WorldWear {
 public:
  static constexpr int kBagToBody = 4;  // the client's transfer code

  WorldWear(WearSpec spec, const GameData& data);

  void requested(WorldSession& session, int code, int bagSlot);

  // Every request as (code, slot), in order.
  const std::vector<std::pair<int, int>>& requests() const { return requests_; }

 private:
  WearSpec spec_;
  std::vector<int> templateTypes_;  // by template id
  std::vector<ItemSpec> body_, bag_;
  bool taken_ = false;
  std::vector<std::pair<int, int>> requests_;
};

}  // namespace scripted
