#pragma once
// The scripted world's main quest for one client: on the test's word it
// gives the own character its quest (id and index), moves it to the next
// index and updates its count; it answers an NPC's menu request with the
// speech and captions scripted for that NPC, and moves the quest on when the
// client takes the entry scripted for it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

namespace questcmd {
constexpr int8_t TASK_GET = 40;
constexpr int8_t TASK_NEXT = 41;
constexpr int8_t TASK_UPDATE = 43;
constexpr int8_t OPEN_UI_MENU = 33;     // request: an NPC's menu
constexpr int8_t OPEN_UI_CONFIRM = 32;  // request: an entry taken; answer: an NPC's menu
}  // namespace questcmd

// An NPC's menu as the world shows it; the avatar speaks for an NPC the
// client does not have on its map.
struct NpcMenuSpec {
  std::string speech;
  std::vector<std::string> captions;
  int avatar = 0;
};

class WorldQuest {
 public:
  explicit WorldQuest(FrameSink& out) : out_(out) {}

  // Sees every frame the client sends; takes none away from the others.
  void onFrame(const WireFrame& f);

  // The main quest the character is on now.
  void give(int taskId, int index, const std::string& name = "Nhiệm vụ tân thủ");
  // The quest's next index.
  void next();
  // The count of the quest's current index.
  void update(int count);
  // The menu NPC npc answers a menu request with; none: not answered.
  void menu(int npc, NpcMenuSpec spec) { menus_[npc] = std::move(spec); }
  // Taking this entry of this NPC's menu moves the quest to its next index.
  void nextOnChoice(int npc, int entry) { nextOn_ = std::make_pair(npc, entry); }

  int taskId() const { return taskId_; }
  int index() const { return index_; }
  int menusAnswered() const { return menusAnswered_; }

 private:
  void send(int8_t command, const Bytes& payload) { out_.send(command, payload); }

  FrameSink& out_;
  int taskId_ = -1, index_ = 0;
  std::map<int, NpcMenuSpec> menus_;
  std::optional<std::pair<int, int>> nextOn_;
  int menusAnswered_ = 0;
};

}  // namespace scripted
