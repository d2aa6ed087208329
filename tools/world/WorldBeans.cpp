/*
 * Turns the client's frames into lists that can be read back, and writes the payloads that go the
 * other way. Incoming frames only add to those records, except a donation, which also raises the
 * count of a stored request and sends it again. That works only for requests that went out through
 * beanRequest, because it fills the list in which donations are looked up. The last function
 * builds a sample world whose character starts in its home map.
 */
#include "tools/world/WorldBeans.h"

#include "tools/world/World.h"

namespace scripted {
namespace {

// A bean use from the bag by template: use, from the bag, "from the list".
constexpr int kUse = 0, kFromBag = 1, kByTemplate = -1;
constexpr int kMemberRole = 2;
// The map the sample world's (Earth) character calls home.
constexpr int kHomeMap = 21;

}  // namespace

void WorldBeans::onFrame(const WireFrame& f) {
  PayloadReader r(f.payload);
  switch (f.command) {
    case beancmd::USE_ITEM: {
      const int type = r.i8(), where = r.i8(), index = r.i8();
      // Only the bytes 0, 1, -1 lead on to a template id; another triple, such as 0, 1, 4, leaves
      // no record.
      if (type == kUse && where == kFromBag && index == kByTemplate) {
        const int templateId = r.i16();
        if (r.ok()) beansUsed_.push_back(templateId);
      }
      break;
    }
    case beancmd::CLAN_MESSAGE:
      if (r.i8() == beancmd::CLAN_REQUEST_PEA && r.ok()) ++clanRequests_;
      break;
    case beancmd::CLAN_DONATE: {
      const int id = r.i32();
      if (!r.ok()) break;
      donations_.push_back(id);
      // The donation is already recorded, whether or not a request matches. At 4 of 5 the count
      // becomes 5 and the request goes out again; one more donation finds it full and sends
      // nothing. The loop runs on after a match, so stored requests that share an id all rise.
      for (auto& req : requests_) {
        if (req.id == id && req.recieve < req.maxCap) {
          ++req.recieve;
          sendRequest(req);
        }
      }
      break;
    }
    case beancmd::OPEN_UI_MENU: {
      const int npc = r.i16();
      if (r.ok()) menusOpened_.push_back(npc);
      break;
    }
    case beancmd::OPEN_UI_CONFIRM: {
      const int npc = r.i16(), entry = r.i8();
      if (r.ok()) menuChoices_.emplace_back(npc, entry);
      break;
    }
    case beancmd::CHAT_MAP: {
      const std::string text = r.utf();
      if (r.ok()) chats_.push_back(text);
      break;
    }
    default: break;
  }
}

void WorldBeans::ownHp(int32_t hp) {
  PayloadWriter w;
  w.i8(beancmd::ME_LOAD_HP).i32(hp);
  send(beancmd::SUB_COMMAND, w.bytes());
}

void WorldBeans::ownMp(int32_t mp) {
  PayloadWriter w;
  w.i8(beancmd::ME_LOAD_MP).i32(mp);
  send(beancmd::SUB_COMMAND, w.bytes());
}

void WorldBeans::tree(const TreeSpec& t) {
  PayloadWriter w;
  w.i8(beancmd::TREE_INFO).i16(t.id).utf(t.name).i16(t.x).i16(t.y).i8(t.level).i16(t.beans).i16(t.maxBeans);
  // The count byte tells how many x, y pairs follow: the default tree writes 3 and then six bytes.
  w.utf(t.info).i32(t.seconds).i8(static_cast<int>(t.beanPlaces.size()));
  for (const auto& [x, y] : t.beanPlaces) w.i8(x).i8(y);
  w.boolean(t.growing);
  send(beancmd::MAGIC_TREE, w.bytes());
}

void WorldBeans::beanRequest(const BeanRequestSpec& request) {
  // Later donations count on this stored copy; the caller's spec keeps its own numbers.
  requests_.push_back(request);
  sendRequest(request);
}

void WorldBeans::sendRequest(const BeanRequestSpec& r) {
  PayloadWriter w;
  w.i8(beancmd::CLAN_REQUEST_PEA).i32(r.id).i32(r.playerId).utf(r.playerName).i8(kMemberRole).i32(0);
  w.i8(r.recieve).i8(r.maxCap).i8(0);
  send(beancmd::CLAN_MESSAGE, w.bytes());
}

namespace {
// The top of the ground row of the generated town maps (21 to 26).
constexpr int kTownGround = 336;
}  // namespace

World World::beansSample() {
  World w = sample();
  MapSpec home = w.maps.front();
  home.id = kHomeMap;
  home.name = "Nhà";
  home.exits.clear();
  home.y = kTownGround;  // the generated town maps' ground
  // questSample takes maps.back() as the home, so this map has to stay the last one added.
  w.maps.push_back(home);
  w.firstMap = kHomeMap;
  return w;
}

}  // namespace scripted
