// The local world (tools/localworld): its realm played through world
// sessions as the server runs them, with the client's requests written as
// the client sends them (monsters fought, their drops picked up, characters
// made, the map shared, every link of the shipped map graph taken), and
// twintab_world as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "tools/localworld/DemoWorld.h"
#include "tools/localworld/GraphLayout.h"
#include "tools/localworld/Realm.h"
#include "tools/world/FrameSink.h"
#include "tools/world/MapGraph.h"
#include "tools/world/Payload.h"
#include "tools/world/WorldSession.h"

namespace {

using localworld::Realm;
using scripted::Bytes;
using scripted::PayloadReader;
using scripted::PayloadWriter;
using scripted::WireFrame;
namespace cmd = scripted::worldcmd;

constexpr int8_t kNotMap = -28, kClientOk = 13, kMapInfo = -24;
// Map 0's first monster (demoWorld): 200 HP at x 420 on the ground at y 264.
constexpr int kMobX = 420, kGround = 264, kMobHp = 200;

struct Recorder final : scripted::FrameSink {
  std::vector<WireFrame> frames;
  void send(int8_t command, std::span<const uint8_t> payload) override {
    frames.push_back({command, Bytes(payload.begin(), payload.end())});
  }
  // The frames with this command, taken out of those recorded.
  std::vector<WireFrame> take(int8_t command) {
    std::vector<WireFrame> out;
    std::erase_if(frames, [&](const WireFrame& f) {
      if (f.command != command) return false;
      out.push_back(f);
      return true;
    });
    return out;
  }
};

WireFrame frame(int8_t command, const PayloadWriter& w) { return {command, w.bytes()}; }
WireFrame login(const std::string& account, const std::string& password, bool guest) {
  return frame(cmd::NOT_LOGIN, PayloadWriter().i8(cmd::LOGIN).utf(account).utf(password).utf("2.3.0").i8(guest ? 1 : 0));
}
WireFrame attack(int mob) { return frame(cmd::PLAYER_ATTACK_NPC, PayloadWriter().i8(mob)); }
WireFrame pick(int item) { return frame(cmd::ITEMMAP_MYPICK, PayloadWriter().i16(item)); }

class LocalWorld : public testing::Test {
 protected:
  struct Player {
    Recorder out;
    std::shared_ptr<scripted::WorldSession> session;
    int id() const { return session->character()->id; }
  };

  std::unique_ptr<Player> join() {
    auto p = std::make_unique<Player>();
    p->session = std::make_shared<scripted::WorldSession>(p->out, localworld::demoData(), localworld::demoWorld(), &realm);
    realm.join(p->session);
    return p;
  }
  // Logs in and says the data is there: the world answers with the map.
  void logIn(Player& p, const std::string& account, const std::string& password, bool guest) {
    p.session->onFrame(login(account, password, guest));
    p.session->onFrame(frame(kNotMap, PayloadWriter().i8(kClientOk)));
  }
  // The exit of the map captioned with this name, as the realm shows it.
  std::optional<scripted::WaypointSpec> exitTo(int mapId, const std::string& name) {
    std::optional<scripted::WaypointSpec> found;
    for (const auto& e : realm.mapAsSeen(mapId).exits) {
      if (e.name != name) continue;
      EXPECT_FALSE(found) << "two exits to " << name;
      found = e;
    }
    return found;
  }
  std::unique_ptr<Player> guestInVillage(const std::string& name) {
    auto p = join();
    logIn(*p, name, "", true);
    EXPECT_EQ(p->session->mapId(), 0);
    p->out.frames.clear();
    return p;
  }

  Realm::Clock::time_point start = Realm::Clock::now();
  Realm realm{localworld::demoWorld(), localworld::demoWalkers(), localworld::demoDrops(), 7};
};

TEST_F(LocalWorld, AMonsterFoughtDiesDropsAnItemThatIsPickedUpAndComesBack) {
  realm.tick(start);
  auto a = guestInVillage("guest1");
  auto b = guestInVillage("guest2");

  // Each hit's HP goes to everyone in the map; the others also see the attack.
  int hp = kMobHp, hits = 0;
  std::vector<WireFrame> died;
  while (died.empty() && hits < 20) {
    a->session->onFrame(attack(0));
    ++hits;
    const auto seen = b->out.take(cmd::PLAYER_ATTACK_NPC);
    ASSERT_EQ(seen.size(), 1u);
    PayloadReader shown(seen[0].payload);
    EXPECT_EQ(shown.i32(), a->id());
    died = a->out.take(cmd::NPC_DIE);
    if (!died.empty()) break;
    const auto hurt = a->out.take(cmd::MOB_HP);
    ASSERT_EQ(hurt.size(), 1u) << "hit " << hits;
    PayloadReader r(hurt[0].payload);
    EXPECT_EQ(r.u8(), 0);
    const int now = r.i32(), damage = r.i32();
    EXPECT_EQ(now, hp - damage);
    EXPECT_GE(damage, 20);
    hp = now;
  }
  ASSERT_EQ(died.size(), 1u) << "a 200 HP monster outlived " << hits << " hits";
  PayloadReader r(died[0].payload);
  EXPECT_EQ(r.u8(), 0);
  EXPECT_GE(r.i32(), hp) << "the last hit takes what was left";
  r.boolean();
  ASSERT_EQ(r.i8(), 1) << "one drop";
  const int itemId = r.i16(), templateId = r.i16(), x = r.i16(), y = r.i16();
  EXPECT_EQ(r.i32(), -1) << "anyone may take it";
  EXPECT_TRUE(templateId == localworld::kBeanTemplate || templateId == localworld::kGoldTemplate) << templateId;
  EXPECT_NEAR(x, kMobX, 20);
  EXPECT_EQ(y, kGround) << "on the ground";
  EXPECT_EQ(b->out.take(cmd::NPC_DIE).size(), 1u) << "the other saw it die too";

  // Dead, it takes no more hits; a character entering now sees it gone and
  // the item on the ground.
  a->session->onFrame(attack(0));
  EXPECT_TRUE(a->out.take(cmd::MOB_HP).empty());
  const auto seen = realm.mapAsSeen(0);
  EXPECT_EQ(seen.mobs[0].hp, 0);
  ASSERT_EQ(seen.items.size(), 1u);
  EXPECT_EQ(seen.items[0].itemId, itemId);

  // The first to pick it up has it; the others see it go to that character.
  a->session->onFrame(pick(itemId));
  const auto mine = a->out.take(cmd::ITEMMAP_MYPICK);
  ASSERT_EQ(mine.size(), 1u);
  PayloadReader got(mine[0].payload);
  EXPECT_EQ(got.i16(), itemId);
  got.utf();
  EXPECT_GE(got.i16(), 1) << "the quantity";
  const auto theirs = b->out.take(cmd::ITEMMAP_PLAYERPICK);
  ASSERT_EQ(theirs.size(), 1u);
  PayloadReader taken(theirs[0].payload);
  EXPECT_EQ(taken.i16(), itemId);
  EXPECT_EQ(taken.i32(), a->id());
  b->session->onFrame(pick(itemId));
  EXPECT_TRUE(b->out.take(cmd::ITEMMAP_MYPICK).empty()) << "gone already";
  EXPECT_TRUE(realm.items(0).empty());

  // A while later it is back at full HP, for everyone in the map.
  realm.tick(start + std::chrono::seconds(4));
  EXPECT_TRUE(a->out.take(cmd::NPC_LIVE).empty()) << "too soon";
  realm.tick(start + std::chrono::seconds(9));
  for (Player* p : {a.get(), b.get()}) {
    const auto back = p->out.take(cmd::NPC_LIVE);
    ASSERT_EQ(back.size(), 1u);
    PayloadReader live(back[0].payload);
    EXPECT_EQ(live.u8(), 0);
    live.i8();
    live.i8();
    EXPECT_EQ(live.i32(), kMobHp);
  }
}

TEST_F(LocalWorld, AnAccountWithAPasswordMakesItsCharacterFirstAndKeepsIt) {
  auto p = join();
  logIn(*p, "probeuser", "secret1", false);
  ASSERT_GE(p->out.frames.size(), 2u);
  const auto& last = p->out.frames.back();
  EXPECT_EQ(last.command, cmd::NO_CHARACTER);
  EXPECT_EQ(p->out.frames[p->out.frames.size() - 2].command, cmd::TILE_SET)
      << "the creation screen's maps get their tile properties first";
  EXPECT_EQ(p->out.take(cmd::NO_CHARACTER).size(), 1u);
  EXPECT_EQ(p->session->mapId(), -1) << "no map before the character";

  p->session->onFrame(frame(kNotMap, PayloadWriter().i8(cmd::CREATE_CHAR).utf("Hero").i8(1).i8(32)));
  const auto loaded = p->out.take(cmd::SUB_COMMAND);
  ASSERT_EQ(loaded.size(), 1u);
  PayloadReader me(loaded[0].payload);
  EXPECT_EQ(me.i8(), cmd::ME_LOAD_ALL);
  me.i32();
  me.i8();
  EXPECT_EQ(me.i8(), 1) << "the gender chosen";
  me.i16();
  EXPECT_EQ(me.utf(), "Hero");
  const auto map = p->out.take(kMapInfo);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(PayloadReader(map[0].payload).i8(), 0) << "the village";

  // The next login plays the character at once.
  auto again = join();
  logIn(*again, "probeuser", "secret1", false);
  EXPECT_TRUE(again->out.take(cmd::NO_CHARACTER).empty());
  ASSERT_TRUE(again->session->character());
  EXPECT_EQ(again->session->character()->name, "Hero");
  EXPECT_EQ(again->session->mapId(), 0);
}

TEST_F(LocalWorld, TheMapIsSharedChatMovesWalkersAndLeaving) {
  realm.tick(start);
  auto a = guestInVillage("guest1");
  auto b = join();
  logIn(*b, "guest2", "", true);
  // The newcomer sees who is there (a and Bulma walking); a sees it come.
  std::vector<int> added;
  for (const auto& f : b->out.take(cmd::PLAYER_ADD)) added.push_back(PayloadReader(f.payload).i32());
  EXPECT_EQ(added, (std::vector<int>{a->id(), 1001}));
  const auto came = a->out.take(cmd::PLAYER_ADD);
  ASSERT_EQ(came.size(), 1u);
  EXPECT_EQ(PayloadReader(came[0].payload).i32(), b->id());

  // Chat goes to the whole map, the speaker too.
  a->session->onFrame(frame(cmd::CHAT_MAP, PayloadWriter().utf("xin chào")));
  for (Player* p : {a.get(), b.get()}) {
    const auto said = p->out.take(cmd::CHAT_MAP);
    ASSERT_EQ(said.size(), 1u);
    PayloadReader r(said[0].payload);
    EXPECT_EQ(r.i32(), a->id());
    EXPECT_EQ(r.utf(), "xin chào");
  }

  // A move goes to the others; the walkers step as the clock goes on.
  a->session->onFrame(frame(cmd::CHAR_MOVE, PayloadWriter().i8(0).i16(100).i16(kGround)));
  EXPECT_TRUE(a->out.take(cmd::PLAYER_MOVE).empty());
  const auto moved = b->out.take(cmd::PLAYER_MOVE);
  ASSERT_EQ(moved.size(), 1u);
  PayloadReader m(moved[0].payload);
  EXPECT_EQ(m.i32(), a->id());
  EXPECT_EQ(m.i16(), 100);
  realm.tick(start + std::chrono::seconds(1));
  const auto walked = b->out.take(cmd::PLAYER_MOVE);
  ASSERT_EQ(walked.size(), 1u);
  EXPECT_EQ(PayloadReader(walked[0].payload).i32(), 1001);

  // Through the exit to the hill: the others see a go, and a enters map 39,
  // where Yamcha walks.
  const auto hill = exitTo(0, "Đồi hoa cúc");
  ASSERT_TRUE(hill);
  a->session->onFrame(frame(cmd::CHAR_MOVE, PayloadWriter().i8(0).i16((hill->minX + hill->maxX) / 2).i16(kGround)));
  b->out.frames.clear();
  a->out.frames.clear();
  a->session->onFrame(frame(cmd::REQUEST_CHANGE_MAP, PayloadWriter()));
  EXPECT_EQ(a->session->mapId(), 39);
  const auto gone = b->out.take(cmd::PLAYER_REMOVE);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(PayloadReader(gone[0].payload).i32(), a->id());
  const auto there = a->out.take(cmd::PLAYER_ADD);
  ASSERT_EQ(there.size(), 1u);
  EXPECT_EQ(PayloadReader(there[0].payload).i32(), 1002);

  // A connection that closes leaves its map for the others.
  realm.gone(*b->session);
  EXPECT_TRUE(a->out.take(cmd::PLAYER_REMOVE).empty()) << "not in a's map";
}

// ---- the map graph the client ships, as the local world lays it out

class LocalWorldGraph : public LocalWorld {
 protected:
  // A new account's character of this race, in the village.
  std::unique_ptr<Player> characterOfRace(int race) {
    auto p = join();
    logIn(*p, "traveller" + std::to_string(++accounts_), "secret1", false);
    p->session->onFrame(frame(kNotMap, PayloadWriter().i8(cmd::CREATE_CHAR).utf("Traveller").i8(race).i8(0)));
    EXPECT_TRUE(p->session->character());
    return p;
  }
  static void moveTo(Player& p, int x, int y) {
    p.session->onFrame(frame(cmd::CHAR_MOVE, PayloadWriter().i8(0).i16(x).i16(y)));
  }
  bool npcStandsIn(int mapId, int npc) {
    const auto npcs = realm.mapAsSeen(mapId).npcs;
    return std::any_of(npcs.begin(), npcs.end(), [npc](const scripted::NpcSpec& n) { return n.templateId == npc; });
  }
  // After an arrival through an exit: the place the map gave, moved right
  // up to 80 pixels by the client, stands in no exit there.
  void expectClearOfExits(const Player& p) {
    constexpr int kClientShift = 80;
    const int x = p.session->x();
    for (const auto& e : realm.mapAsSeen(p.session->mapId()).exits) {
      EXPECT_TRUE(x + kClientShift < e.minX || x > e.maxX)
          << "entered at " << x << ", the exit to " << e.name << " spans " << e.minX << "-" << e.maxX;
    }
  }

  const std::vector<std::string> names = localworld::demoData().map.mapNames;
  const scripted::MapGraph graph = scripted::MapGraph::shipped();
  int accounts_ = 0;
};

// A character of every race takes every link of the shipped graph with the
// requests the client's travel sends for it, and comes out where the link
// leads: through the exit captioned with the target's name, by an NPC's menu
// entries, by a destination list's row, and by a gate at a position (whose
// offline request after the change goes nowhere). Every map of the travel
// menu's groups is reached from the village by these links.
TEST_F(LocalWorldGraph, EveryLinkOfTheShippedGraphTakesACharacterOfEveryRaceWhereItLeads) {
  using Type = scripted::MapGraph::LinkType;
  constexpr int kMarket = 84, kMarketKeeper = 10, kFirstStation = 24;
  constexpr int8_t kOpenMenu = 33, kConfirm = 32, kMapSelect = -91;
  for (int race = 0; race < 3; ++race) {
    SCOPED_TRACE("race " + std::to_string(race));
    auto p = characterOfRace(race);
    std::vector<scripted::MapGraph::Link> links = graph.links;
    for (const int m : graph.maps()) {
      for (const auto& n : graph.neighbours(m)) links.push_back({m, n.map, Type::Exit, {}});
    }
    // The client's own link: the market keeper's first entry flies to the
    // own race's station.
    links.push_back({kMarket, kFirstStation + race, Type::NpcMenu, {kMarketKeeper, 0}});

    std::map<int, std::set<int>> reached;
    for (const auto& link : links) {
      SCOPED_TRACE(std::to_string(link.from) + " -> " + std::to_string(link.to) + " type " +
                   std::to_string(static_cast<int>(link.type)));
      p->session->changeMap(link.from, 0, std::nullopt);
      ASSERT_EQ(p->session->mapId(), link.from);
      p->out.frames.clear();
      switch (link.type) {
        case Type::Exit: {
          const auto exit = exitTo(link.from, names[static_cast<size_t>(link.to)]);
          ASSERT_TRUE(exit) << "no exit captioned " << names[static_cast<size_t>(link.to)];
          moveTo(*p, (exit->minX + exit->maxX) / 2, (exit->minY + exit->maxY) / 2);
          // On the training maps the client asks with the offline request.
          const bool training = link.from >= 39 && link.from <= 41;
          p->session->onFrame(frame(training ? cmd::GET_MAP_OFFLINE : cmd::REQUEST_CHANGE_MAP, PayloadWriter()));
          break;
        }
        case Type::NpcMenu: {
          ASSERT_FALSE(link.info.empty());
          const int npc = link.info[0];
          EXPECT_TRUE(npcStandsIn(link.from, npc)) << "NPC " << npc;
          p->session->onFrame(frame(kOpenMenu, PayloadWriter().i16(npc)));
          for (size_t i = 1; i < link.info.size(); ++i) {
            p->session->onFrame(frame(kConfirm, PayloadWriter().i16(npc).i8(link.info[i])));
          }
          break;
        }
        case Type::NpcList: {
          ASSERT_EQ(link.info.size(), 3u);
          const int npc = link.info[0], entry = link.info[1], row = link.info[2];
          EXPECT_TRUE(npcStandsIn(link.from, npc)) << "NPC " << npc;
          p->session->onFrame(frame(kOpenMenu, PayloadWriter().i16(npc)));
          p->session->onFrame(frame(kConfirm, PayloadWriter().i16(npc).i8(entry)));
          EXPECT_EQ(p->session->mapId(), link.from) << "the list alone goes nowhere";
          p->session->onFrame(frame(kMapSelect, PayloadWriter().i8(row)));
          break;
        }
        case Type::Position: {
          ASSERT_EQ(link.info.size(), 2u);
          moveTo(*p, link.info[0], link.info[1]);
          // The client asks with both requests at once.
          p->session->onFrame(frame(cmd::REQUEST_CHANGE_MAP, PayloadWriter()));
          p->session->onFrame(frame(cmd::GET_MAP_OFFLINE, PayloadWriter()));
          break;
        }
      }
      EXPECT_EQ(p->session->mapId(), link.to);
      if (p->session->mapId() != link.to) continue;
      reached[link.from].insert(link.to);
      if (link.type == Type::Exit) expectClearOfExits(*p);
    }

    std::set<int> seen{0};
    std::vector<int> todo{0};
    while (!todo.empty()) {
      const int m = todo.back();
      todo.pop_back();
      for (const int to : reached[m]) {
        if (seen.insert(to).second) todo.push_back(to);
      }
    }
    for (const auto& group : graph.groups) {
      for (const int m : group) EXPECT_TRUE(seen.contains(m)) << "map " << m << " is not reached from the village";
    }
  }
}

// Where a character comes in stands clear of the exits there: every map's
// own place (a flight's and the spaceship's arrival) and every walk's; and
// what stands in a map stands on its ground.
TEST_F(LocalWorldGraph, EveryPlaceACharacterEntersAtStandsClearOfTheExits) {
  constexpr int kClientShift = 80;
  const auto world = localworld::demoWorld();
  const auto clear = [](const scripted::MapSpec& m, int x) {
    for (const auto& e : m.exits) {
      if (!(x + kClientShift < e.minX || x > e.maxX)) return false;
    }
    return true;
  };
  ASSERT_EQ(world.maps.size(), graph.maps().size()) << "one map for every map of the graph, no others";
  for (const auto& m : world.maps) {
    EXPECT_TRUE(clear(m, m.x)) << "map " << m.id << " at " << m.x;
    EXPECT_EQ(m.y, localworld::GraphLayout::groundAt(m.id, m.x)) << "map " << m.id << " on the ground";
  }
  for (const auto& r : world.routes) {
    const auto* to = world.map(r.toMap);
    ASSERT_TRUE(to);
    ASSERT_TRUE(r.at);
    EXPECT_TRUE(clear(*to, r.at->first)) << r.fromMap << " -> " << r.toMap << " at " << r.at->first;
  }
  // In the village, whose ledges hang over the grass row, everyone stands on
  // the grass.
  const auto* village = world.map(0);
  ASSERT_TRUE(village);
  EXPECT_EQ(village->y, kGround);
  for (const auto& n : village->npcs) EXPECT_EQ(n.y, kGround) << "NPC " << n.templateId << " at " << n.x;
  for (const auto& m : village->mobs) EXPECT_EQ(m.y, kGround) << "monster at " << m.x;
  for (const auto& w : localworld::demoWalkers()) {
    if (w.mapId == 0) {
      EXPECT_EQ(w.look.y, kGround) << w.look.name;
    }
  }
}

}  // namespace

namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// twintab_world as a user runs it: `script` is run by sh with $W the
// program and $D a folder of its own; its exit code and output.
struct Ran {
  int exitCode;
  std::string out, err;
  std::filesystem::path dir;
};
Ran runWorld(const std::string& script) {
  const std::filesystem::path dir = std::filesystem::path(std::getenv("TWINTAB_HOME")) / "world-run";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string command = "W='" TWINTAB_WORLD "' D='" + dir.string() + "' sh -c '" + script + "' >'" +
                              (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"), slurp(dir / "err"), dir};
}

TEST(TwintabWorld, StopsCleanlyOnItsTimeLimitAndOnSigterm) {
  const Ran limited = runWorld("$W --seconds 1");
  EXPECT_EQ(limited.exitCode, 0) << limited.err;
  EXPECT_NE(limited.out.find("world: listening on 127.0.0.1:"), std::string::npos);
  EXPECT_NE(limited.out.find("world: stopped"), std::string::npos);

  // Started for a long run, it ends at once on SIGTERM, port file written.
  const Ran stopped = runWorld(
      "$W --seconds 600 --port-file $D/port & pid=$!; "
      "i=0; while [ ! -s $D/port ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
      "kill -TERM $pid; wait $pid");
  EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
  EXPECT_NE(stopped.out.find("world: stopped"), std::string::npos) << stopped.out;
  const std::string written = slurp(stopped.dir / "port");
  const auto port = platform::text::parseInt<int>(platform::text::trim(written));
  ASSERT_TRUE(port) << written;
  EXPECT_NE(stopped.out.find("127.0.0.1:" + written), std::string::npos) << "the port it listens on";
  EXPECT_GE(*port, 20000);
  EXPECT_LE(*port, 32767) << "a port the server list can name";
}

TEST(TwintabWorld, BadArgumentsGetOneLineAndExitCode2) {
  for (const std::string args : {"--port 40000", "--port x", "--seconds 0", "--seconds", "--bogus"}) {
    const Ran r = runWorld("$W " + args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_EQ(r.err.rfind("twintab_world: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "") << args;
  }
}

}  // namespace
