#pragma once
// The scripted world's side of the healing beans and the clan's bean
// requests when it plays alone: it records the client's bean uses, clan
// requests, donations, NPC menu requests and map chat lines, and sends on the
// test's word the own character's HP and KI, the home tree and another
// member's bean request. A donation to a request it sent raises that
// request's count and sends it again, so a filled request shows as filled.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

namespace beancmd {
constexpr int8_t USE_ITEM = -43;
constexpr int8_t CLAN_MESSAGE = -51;
constexpr int8_t CLAN_DONATE = -54;
constexpr int8_t MAGIC_TREE = -34;
constexpr int8_t OPEN_UI_MENU = 33;
constexpr int8_t OPEN_UI_CONFIRM = 32;
constexpr int8_t CHAT_MAP = 44;
constexpr int8_t SUB_COMMAND = -30;
constexpr int8_t ME_LOAD_HP = 5;  // SUB_COMMAND sub-commands
constexpr int8_t ME_LOAD_MP = 6;
constexpr int8_t TREE_INFO = 0;   // MAGIC_TREE action
constexpr int8_t CLAN_REQUEST_PEA = 1;
}  // namespace beancmd

// The home tree as the tree message describes it.
struct TreeSpec {
  int id = 0;
  std::string name = "Cây đậu thần";
  int x = 300, y = 264, level = 1;
  int beans = 3, maxBeans = 5;
  std::string info = "Đậu đã chín";
  int32_t seconds = 0;
  std::vector<std::pair<int, int>> beanPlaces = {{-6, -20}, {4, -24}, {0, -30}};
  bool growing = false;
};

// Another member's request for beans in the clan's message list.
struct BeanRequestSpec {
  int32_t id = 0, playerId = 0;
  std::string playerName;
  int recieve = 0, maxCap = 5;
};

class WorldBeans {
 public:
  explicit WorldBeans(FrameSink& out) : out_(out) {}

  // Sees every frame the client sends; takes none away from the others.
  void onFrame(const WireFrame& f);

  void ownHp(int32_t hp);
  void ownMp(int32_t mp);
  void tree(const TreeSpec& tree);
  void beanRequest(const BeanRequestSpec& request);

  // Bean uses by template, in order.
  const std::vector<int>& beansUsed() const { return beansUsed_; }
  // The client's own bean requests in the clan channel.
  int clanRequests() const { return clanRequests_; }
  // Donations by request id, in order.
  const std::vector<int>& donations() const { return donations_; }
  // NPC menus opened, and the menu entries chosen (NPC, entry).
  const std::vector<int>& menusOpened() const { return menusOpened_; }
  const std::vector<std::pair<int, int>>& menuChoices() const { return menuChoices_; }
  // Map chat lines, in order.
  const std::vector<std::string>& chats() const { return chats_; }

 private:
  void send(int8_t command, const Bytes& payload) { out_.send(command, payload); }
  void sendRequest(const BeanRequestSpec& r);

  FrameSink& out_;
  std::vector<BeanRequestSpec> requests_;
  std::vector<int> beansUsed_;
  int clanRequests_ = 0;
  std::vector<int> donations_;
  std::vector<int> menusOpened_;
  std::vector<std::pair<int, int>> menuChoices_;
  std::vector<std::string> chats_;
};

}  // namespace scripted
