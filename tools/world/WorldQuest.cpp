#include "tools/world/WorldQuest.h"

#include "tools/world/World.h"

namespace scripted {
namespace {

// The home maps' quest giver (race 0's) stands here, on the ground.
constexpr int kQuestGiver = 0;
constexpr int kGiverX = 400, kGiverY = 336;
// A field of the race's quest 11, with the ground and size of a home.
constexpr int kQuestElevenMap = 5;
constexpr size_t kBagSlots = 10;

}  // namespace

void WorldQuest::onFrame(const WireFrame& f) {
  PayloadReader r(f.payload);
  switch (f.command) {
    case questcmd::OPEN_UI_MENU: {
      const int npc = r.i16();
      const auto m = menus_.find(npc);
      if (!r.ok() || m == menus_.end()) break;
      PayloadWriter w;
      w.i16(npc).utf(m->second.speech).i8(static_cast<int>(m->second.captions.size()));
      for (const auto& c : m->second.captions) w.utf(c);
      w.i16(m->second.avatar);
      send(questcmd::OPEN_UI_CONFIRM, w.bytes());
      ++menusAnswered_;
      break;
    }
    case questcmd::OPEN_UI_CONFIRM: {
      const int npc = r.i16(), entry = r.i8();
      if (r.ok() && nextOn_ == std::make_pair(npc, entry)) next();
      break;
    }
    default: break;
  }
}

void WorldQuest::give(int taskId, int index, const std::string& name) {
  taskId_ = taskId;
  index_ = index;
  PayloadWriter w;
  // No steps listed: the client keeps the id, the index and the count.
  w.i16(taskId).i8(index).utf(name).utf("").i8(0).i16(0);
  send(questcmd::TASK_GET, w.bytes());
}

void WorldQuest::next() {
  ++index_;
  send(questcmd::TASK_NEXT, {});
}

void WorldQuest::update(int count) {
  PayloadWriter w;
  w.i16(count).i16(0).i16(0);
  send(questcmd::TASK_UPDATE, w.bytes());
}

World World::questSample() {
  World w = beansSample();
  // Room in the bag: a full bag holds the quest steps back.
  w.me.bag.assign(kBagSlots, ItemSpec{});
  MapSpec& home = w.maps.back();
  home.npcs.push_back(NpcSpec{0, kGiverX, kGiverY, kQuestGiver, 0});
  MapSpec field = home;
  field.id = kQuestElevenMap;
  field.name = "Rừng thông";
  field.npcs.clear();
  w.maps.push_back(field);
  return w;
}

}  // namespace scripted
