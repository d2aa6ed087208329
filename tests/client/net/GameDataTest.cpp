// The game-data check against the scripted server: versions, the four data
// sets, their records and the ready message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/ui/SmallImage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplates.h"
#include "client/world/LoginScr.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SkillTemplate.h"
#include "client/world/Skills.h"
#include "client/world/TileMap.h"
#include "tests/client/net/DispatchFixture.h"
#include "tests/support/GameData.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using testsupport::GameData;
using testsupport::GameDataServer;
using P = testsupport::PayloadWriter;
using Requests = std::vector<std::string>;

// These tests drive a keyed client session through the game-data version check and compare what it
// requested, stored and loaded with the sample that was served. A test builds a GameData, hands it
// to check(), and gets back the ordered list of requests, while expectTables() and expectRecords()
// compare memory and storage with the same object. Tables and records are static state shared by
// the whole process, so forgetRun() empties memory to imitate a restart, and SetUp() also empties
// the records. The names in this array follow the index order of GameData's data arrays, so both
// must be reordered together.
const char* const kDataArrays[] = {"ZQ_dart", "ZQ_arrow", "ZQ_effect", "ZQ_image", "ZQ_part", "ZQ_skill"};

// Records are read back as signed bytes while payloads are built from unsigned ones, so expected
// bytes are converted before comparing. A payload byte 0xFF becomes -1 here and matches the stored
// one.
std::vector<int8_t> signedOf(const Bytes& b) { return {b.begin(), b.end()}; }
// Takes its own copy, so the caller's full payload stays usable for other cases. The length to
// keep must not exceed the size, because resize would then pad with zeros instead of shortening.
Bytes cut(Bytes b, size_t keep) {
  b.resize(keep);
  return b;
}

// What one run of the client holds in memory; a restart starts without it.
void forgetRun() {
  // With this flag still set, the next check would count the sets as being in memory and pass
  // without reading a record. The records themselves are left alone, since they are what survives
  // a restart.
  GameScr::isLoadAllData = false;
  // The tables and the version numbers are reset together. A version left behind would describe a
  // table that has just been emptied.
  GameScr::vcData = GameScr::vcMap = GameScr::vcSkill = GameScr::vcItem = 0;
  GameScr::vsData = GameScr::vsMap = GameScr::vsSkill = GameScr::vsItem = 0;
  TileMap::mapNames.clear();
  Npc::arrNpcTemplate.clear();
  Mob::arrMobTemplate.clear();
  GameScr::sOptionTemplates.clear();
  GameScr::iOptionTemplates.clear();
  GameScr::nClasss.clear();
  GameScr::exps.clear();
  Skills::skills.clear();
  ItemTemplates::itemTemplates.clear();
  Char::Arr_Head_2Fr.clear();
  SmallImage::smallImg.clear();
  LoginScr::isUpdateData = LoginScr::isUpdateMap = LoginScr::isUpdateSkill = LoginScr::isUpdateItem = false;
}

// Adds the data-check helpers to the connected session of the base fixture. Each test starts with
// no records, empty tables and no login screen, so whatever check() requests follows from what the
// test itself set up.
class GameDataCheck : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    // Records outlive a test, so a set stored by an earlier one would suppress the requests that
    // this one expects.
    Rms::clearAll();
    forgetRun();
    // The login screen influences which account record is forgotten when the client gets ready, so
    // it starts absent and is made only by the test that needs it.
    GameCanvas::loginScr.reset();
  }
  void TearDown() override {
    GameCanvas::loginScr.reset();
    DispatchFixture::TearDown();
  }

  // One version check answered by the scripted server until the client is
  // ready; the requests it made.
  Requests check(const GameData& data) {
    // The server object works on the fixture's connection and on the caller's data. Its step() is
    // the wait condition, so each round first lets the client dispatch and then lets the server
    // react, until step() reports the client ready.
    GameDataServer srv(*client, data);
    srv.sendVersionCheck();
    EXPECT_TRUE(pumpUntil([&] { return srv.step(); })) << "no ready message";
    EXPECT_TRUE(flush());
    // The flush guarantees that requests made before it have arrived, and this extra step lets the
    // server object see them. The tests compare the whole list, so a superfluous request behind
    // the ready message would show up as a mismatch.
    srv.step();
    return srv.requests();
  }

  // Every table holds what the sample sent.
  static void expectTables(const GameData& d) {
    // Many expected values below are literals of the sample, so a test may change versions in its
    // GameData before calling this, but not the templates. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    EXPECT_EQ(TileMap::mapNames, d.map.mapNames);
    ASSERT_EQ(Npc::arrNpcTemplate.size(), 2u);
    const auto& npc = *Npc::arrNpcTemplate[0];
    EXPECT_EQ(npc.npcTemplateId, 0);
    EXPECT_EQ(npc.name, "Ông Gohan");
    EXPECT_EQ(npc.legId, 3);
    EXPECT_EQ(npc.menu, d.map.npcs[0].menu);
    EXPECT_EQ(Npc::arrNpcTemplate[1]->npcTemplateId, 1);
    ASSERT_EQ(Mob::arrMobTemplate.size(), 2u);
    const auto& mob = *Mob::arrMobTemplate[1];
    EXPECT_EQ(mob.mobTemplateId, 1);
    EXPECT_EQ(mob.type, 4);
    EXPECT_EQ(mob.name, "Thằn lằn bay");
    EXPECT_EQ(mob.hp, 550);
    EXPECT_EQ(mob.rangeMove, 3);
    EXPECT_EQ(mob.speed, 2);
    EXPECT_EQ(mob.dartType, 1);

    ASSERT_EQ(GameScr::sOptionTemplates.size(), 2u);
    EXPECT_EQ(GameScr::sOptionTemplates[1]->id, 1);
    EXPECT_EQ(GameScr::sOptionTemplates[1]->name, "Giảm # hồi chiêu");
    ASSERT_EQ(GameScr::nClasss.size(), 2u);
    EXPECT_EQ(GameScr::nClasss[1]->classId, 1);
    ASSERT_EQ(GameScr::nClasss[0]->skillTemplates.size(), 2u);
    const auto tmpl = GameScr::nClasss[0]->skillTemplates[1];
    EXPECT_EQ(tmpl->id, 1);
    EXPECT_EQ(tmpl->name, "Hồi sinh");
    EXPECT_EQ(tmpl->type, 4);
    EXPECT_EQ(tmpl->iconId, 721);
    EXPECT_FALSE(tmpl->description.empty());
    ASSERT_EQ(tmpl->skills.size(), 1u);
    // The skill refers to its template through a weak pointer. Locking it must give the very
    // object held by the class, not an equal copy.
    EXPECT_EQ(tmpl->skills[0]->template_.lock(), tmpl);
    EXPECT_EQ(tmpl->skills[0]->powRequire, 100'000);
    EXPECT_EQ(tmpl->skills[0]->coolDown, 60'000);
    // Looks the skill up by id in the global table, which has to be filled along with the class
    // tree. The sample yields 4 entries there.
    const auto skill = Skills::get(1);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->point, 2);
    EXPECT_EQ(skill->powRequire, 5000);
    EXPECT_EQ(skill->price, 10);
    EXPECT_EQ(skill->moreInfo, "cấp 2");
    EXPECT_EQ(Skills::skills.size(), 4);

    ASSERT_EQ(GameScr::iOptionTemplates.size(), 3u);
    EXPECT_EQ(GameScr::iOptionTemplates[2]->type, 2);
    EXPECT_EQ(GameScr::iOptionTemplates[2]->name, "$Sao pha lê$");
    EXPECT_EQ(ItemTemplates::itemTemplates.size(), 4);
    const auto bean = ItemTemplates::get(2);
    ASSERT_TRUE(bean);  // from the part of type 2
    EXPECT_EQ(bean->id, 2);
    EXPECT_EQ(bean->type, 6);
    EXPECT_EQ(bean->gender, 3);
    EXPECT_EQ(bean->name, "Đậu thần");
    EXPECT_EQ(bean->iconID, 595);
    EXPECT_EQ(bean->part, -1);
    EXPECT_TRUE(bean->isUpToUp);
    EXPECT_EQ(ItemTemplates::get(3)->strRequire, 10);
    EXPECT_EQ(ItemTemplates::get(0)->description, "Áo thường");
    EXPECT_EQ(Char::Arr_Head_2Fr, d.item.heads);

    EXPECT_EQ(GameScr::exps, d.exps);
    // The versions in memory must equal those sent, because a later check in the same run compares
    // against them without needing the records.
    EXPECT_EQ(GameScr::vcData, d.data.version);
    EXPECT_EQ(GameScr::vcMap, d.map.version);
    EXPECT_EQ(GameScr::vcSkill, d.skill.version);
    EXPECT_EQ(GameScr::vcItem, d.item.version);
  }

  static void expectRecords(const GameData& d) {
    // The map and skill sets are each stored as one record, byte for byte as sent. A missing
    // record also fails here, since an empty optional never equals a vector.
    EXPECT_EQ(Rms::loadRMS("ZQmap"), signedOf(d.map.bytes()));
    EXPECT_EQ(Rms::loadRMS("ZQskill"), signedOf(d.skill.bytes()));
    // The item set arrives in four parts and each has its own record, named by the part's type.
    // Type 2 thus ends up in ZQitem2.
    for (int type : {0, 1, 2, 100}) {
      EXPECT_EQ(Rms::loadRMS("ZQitem" + std::to_string(type)), signedOf(d.item.part(type))) << type;
    }
    // The data set is split into six records without its version, which is why ZQdataVersion is
    // indispensable for this set.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Rms::loadRMS(kDataArrays[i]), signedOf(d.data.arrays[i])) << i;
    EXPECT_EQ(Rms::loadRMS("ZQdataVersion"), std::vector<int8_t>{d.data.version});
    EXPECT_EQ(Rms::loadRMS("ZQmapVersion"), std::vector<int8_t>{d.map.version});
    EXPECT_EQ(Rms::loadRMS("ZQskillVersion"), std::vector<int8_t>{d.skill.version});
    EXPECT_EQ(Rms::loadRMS("ZQitemVersion"), std::vector<int8_t>{d.item.version});
  }
};

TEST_F(GameDataCheck, AFreshClientFetchesAllFourSetsStoresThemAndSaysReady) {
  const int8_t oldData[] = {1, 2, 3};
  // Plants a record under the undivided name ZQdata. The check has to remove it as it stores the
  // six separate arrays, which the test verifies further down.
  Rms::saveRMS("ZQdata", oldData);
  const GameData d = GameData::sample();
  EXPECT_EQ(check(d), (Requests{"data", "map", "skill", "item", "clientOk"}));
  // Counts over the whole session, so it also proves that completing four sets produced one ready
  // message and not one per set.
  EXPECT_EQ(sent(Cmd::NOT_MAP, Cmd::CLIENT_OK).size(), 1u);
  expectRecords(d);
  EXPECT_FALSE(Rms::loadRMS("ZQdata"));
  expectTables(d);
  EXPECT_FALSE(LoginScr::isUpdateData || LoginScr::isUpdateMap || LoginScr::isUpdateSkill || LoginScr::isUpdateItem);
}

TEST_F(GameDataCheck, ASecondStartWithTheSameVersionsRequestsNothing) {
  const GameData d = GameData::sample();
  check(d);
  // Memory is emptied but the records of the first check remain, so the tables compared below can
  // only have come from storage.
  forgetRun();
  EXPECT_EQ(check(d), Requests{"clientOk"});
  expectTables(d);  // read back from the records
  EXPECT_TRUE(GameScr::isLoadAllData);

  // Within the same run the sets are in memory: no record is needed.
  Rms::DeleteStorage("ZQmap");
  Rms::DeleteStorage("ZQskill");
  // No forgetRun() before this call. Two records are gone, yet nothing is requested, because the
  // versions in memory already match.
  EXPECT_EQ(check(d), Requests{"clientOk"});
  EXPECT_EQ(TileMap::mapNames, d.map.mapNames);
}

TEST_F(GameDataCheck, AChangedVersionRequestsOnlyThatSet) {
  GameData d = GameData::sample();
  check(d);
  // The pointers lead into d itself, so raising a version through them changes what check() serves
  // next. The raises add up over the rounds, but the records follow each time, leaving just one
  // set out of date per round.
  const std::pair<const char*, int8_t*> cases[] = {
      {"data", &d.data.version}, {"map", &d.map.version}, {"skill", &d.skill.version}, {"item", &d.item.version}};
  for (const auto& [set, version] : cases) {
    *version += 1;
    forgetRun();
    EXPECT_EQ(check(d), (Requests{set, "clientOk"})) << set;
    expectRecords(d);
    if (std::string(set) == "data") {
      // The package came last: the icon table is read again from it.
      ASSERT_EQ(SmallImage::smallImg.size(), 2u);
      // The icon table was emptied by forgetRun(), so its two entries show that it was rebuilt
      // even though the data package was the last thing to arrive.
      EXPECT_EQ(SmallImage::smallImg[1], (std::array<int, 5>{1, 16, 0, 16, 16}));
    }
  }
  // In the same run too, with the sets in memory.
  EXPECT_EQ(check(d), Requests{"clientOk"});
  ASSERT_TRUE(GameScr::isLoadAllData);
  // Now the comparison runs against the versions in memory: raising the map version alone must
  // request the map alone, although all tables are loaded.
  d.map.version += 1;
  EXPECT_EQ(check(d), (Requests{"map", "clientOk"}));
}

TEST_F(GameDataCheck, ThePartTableIsReadWhicheverMessageFinishesTheCheck) {
  GameData d = GameData::sample();
  // Index 4 is the array stored as ZQ_part. It is replaced with a single part so that the size of
  // the loaded table is easy to check.
  d.data.arrays[4] = {0, 1, 0, 1, 0x7D, 0x00, 0, 0};  // one head part: icon 32000
  // forgetRun() does not touch the part table, so it has to be cleared by hand here and again
  // before the second run. Otherwise a leftover entry would satisfy the size check.
  GameScr::parts.clear();
  EXPECT_EQ(check(d), (Requests{"data", "map", "skill", "item", "clientOk"}));
  ASSERT_EQ(GameScr::parts.size(), 1u) << "the item set came last";
  // A new run whose records are all current reads them as well.
  forgetRun();
  GameScr::parts.clear();
  // Nothing is requested this time, so the version check itself finishes the loading and must read
  // the part table too.
  EXPECT_EQ(check(d), Requests{"clientOk"});
  EXPECT_EQ(GameScr::parts.size(), 1u);
}

TEST_F(GameDataCheck, AMissingOrUnreadableRecordIsRequestedAgain) {
  const GameData d = GameData::sample();
  check(d);
  struct Case {
    const char* record;
    bool truncate;     // else deleted
    const char* set;   // the set asked for again; null: none
  };
  const Case cases[] = {
      {"ZQmap", false, "map"},       {"ZQskill", true, "skill"},     {"ZQitem100", false, "item"},
      {"ZQitem1", true, "item"},     {"ZQ_part", false, "data"},     {"ZQdataVersion", false, "data"},
      {"ZQmapVersion", false, nullptr},  // the set itself says its version
  };
  // The rounds share one storage, so each has to leave the records complete for the next. That is
  // why both expectations at the end compare everything and not just the damaged record.
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    if (c.truncate) {
      auto data = *Rms::loadRMS(c.record);
      // Half a record still exists but runs out while being read. This takes the path that logs an
      // error, whereas a deleted record is simply requested again without a log check.
      data.resize(data.size() / 2);
      Rms::saveRMS(c.record, data);
    } else {
      Rms::DeleteStorage(c.record);
    }
    forgetRun();
    const Requests expected = c.set ? Requests{c.set, "clientOk"} : Requests{"clientOk"};
    EXPECT_EQ(check(d), expected) << c.record;
    if (c.truncate) {
      EXPECT_TRUE(log.contains(std::string("Loi onUpdateVersion ") + c.record)) << log.all();
    }
    // When no set is requested, nothing rewrites the deleted version record, so the test puts it
    // back before the full comparison.
    if (!c.set) Rms::saveRMS(c.record, std::vector<int8_t>{d.map.version});
    expectRecords(d);
    expectTables(d);
  }
}

TEST_F(GameDataCheck, OnlyTheItemSetDiffersAndItsPartOfType2CompletesIt) {
  GameData d = GameData::sample();
  check(d);
  forgetRun();
  d.item.version += 1;
  // Moves the fixture's read position past the first check's requests, so that the count taken
  // below covers only the answer to the new version check.
  requests();
  send(Cmd::NOT_MAP, d.versionCheck());
  // The count is 2 because sent() looks at the whole session, and the first check already made one
  // item request.
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::NOT_MAP, Cmd::UPDATE_ITEM).size() == 2; }));
  ASSERT_EQ(requests().size(), 1u);  // the item request only

  // The parts are sent by hand to control their order. Three of the four are delivered and
  // flushed, and the client must not report ready yet.
  for (int type : {0, 1, 100}) send(Cmd::NOT_MAP, testsupport::notMap(Cmd::UPDATE_ITEM, d.item.part(type)));
  ASSERT_TRUE(flush());
  const size_t readyBefore = sent(Cmd::NOT_MAP, Cmd::CLIENT_OK).size();
  EXPECT_EQ(readyBefore, 1u);  // the first check's only

  // A part of type 2 with no templates (first = end) still completes the set.
  const Bytes empty2 = P().i8(d.item.version).i8(2).i16(10).i16(10).bytes();
  send(Cmd::NOT_MAP, testsupport::notMap(Cmd::UPDATE_ITEM, empty2));
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::NOT_MAP, Cmd::CLIENT_OK).size() == 2; }));
  EXPECT_EQ(Rms::loadRMS("ZQitem2"), signedOf(empty2));
  EXPECT_EQ(Rms::loadRMS("ZQitemVersion"), std::vector<int8_t>{d.item.version});
  // The full sample gives 4 templates. The empty part contributes none, and forgetRun() removed
  // the old ones, so 2 remain.
  EXPECT_EQ(ItemTemplates::itemTemplates.size(), 2);  // those of the part of type 1
}

TEST_F(GameDataCheck, TheAccountJustUsedDecidesWhichLoginRecordIsForgotten) {
  const GameData d = GameData::sample();
  // The guest record's name ends in the selected server's index, so 3 makes it userAo3.
  ServerListScreen::ipSelect = 3;
  const auto seed = [] {
    Rms::saveRMSString("userAo3", "guest123");
    Rms::saveRMSString("acc", "player");
    Rms::saveRMSString("pass", "secret");
  };
  seed();
  check(d);  // no login screen: nothing forgotten
  EXPECT_EQ(Rms::loadRMSString("userAo3"), "guest123");
  EXPECT_EQ(Rms::loadRMSString("acc"), "player");

  GameCanvas::loginScr = std::make_shared<LoginScr>();
  // The sets are already in memory, so this check fetches nothing. The account record is still
  // dealt with, which ties it to becoming ready and not to a download.
  check(d);
  EXPECT_EQ(Rms::loadRMSString("userAo3"), "");
  EXPECT_EQ(Rms::loadRMSString("acc"), "player");

  // The previous check removed the guest name, so the records are filled again before trying the
  // opposite case.
  seed();
  GameCanvas::loginScr->isLogin2 = true;
  check(d);
  EXPECT_EQ(Rms::loadRMSString("userAo3"), "guest123");
  EXPECT_EQ(Rms::loadRMSString("acc"), "");
  EXPECT_EQ(Rms::loadRMSString("pass"), "");
  // The selection is static and no TearDown() in this class resets it.
  ServerListScreen::ipSelect = 0;
}

TEST_F(GameDataCheck, MalformedSetsAreLoggedStoreNothingAndTheClientRunsOn) {
  const GameData d = GameData::sample();
  const auto notMap = [](int8_t sub, const Bytes& rest) { return testsupport::notMap(sub, rest); };
  struct Case {
    const char* name;
    int8_t command;
    Bytes payload;
    const char* record;  // must stay unwritten
  };
  const Bytes map = d.map.bytes();
  const Bytes skill = d.skill.bytes();
  const Bytes item1 = d.item.part(1);
  const Bytes data = d.data.bytes();
  // The payloads are cut or built by hand to break one field each. In the negative NPC case the
  // bytes mean version 1, no map names, then -1 NPCs. For items the version is followed by the
  // part type, then a count for type 1, a first and end id for type 2, or a head count for type
  // 100.
  const Case cases[] = {
      {"map, short", Cmd::NOT_MAP, notMap(Cmd::UPDATE_MAP, cut(map, map.size() - 3)), "ZQmap"},
      {"map, negative NPC count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_MAP, P().i8(1).i8(0).i8(-1).bytes()), "ZQmap"},
      {"map, huge name count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_MAP, P().i8(1).i8(255).bytes()), "ZQmap"},
      {"map, huge monster count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_MAP, P().i8(1).i8(0).i8(0).i8(127).i8(1).bytes()),
       "ZQmap"},
      {"skill, short", Cmd::NOT_MAP, notMap(Cmd::UPDATE_SKILL, cut(skill, skill.size() / 2)), "ZQskill"},
      {"skill, negative option count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_SKILL, P().i8(1).i8(-3).bytes()), "ZQskill"},
      {"skill, huge skill count", Cmd::NOT_MAP,
       notMap(Cmd::UPDATE_SKILL, P().i8(1).i8(0).i8(1).utf("c").i8(1).i8(0).utf("t").i8(1).i8(0).i8(1).i16(1)
                                     .utf("").utf("").i8(127).bytes()),
       "ZQskill"},
      {"item, short", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, cut(item1, item1.size() - 1)), "ZQitem1"},
      {"item, negative count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, P().i8(1).i8(1).i16(-5).bytes()), "ZQitem1"},
      {"item, huge count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, P().i8(1).i8(1).i16(30000).bytes()), "ZQitem1"},
      {"item, negative first id", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, P().i8(1).i8(2).i16(-4).i16(2).bytes()),
       "ZQitem2"},
      {"item, negative head frames", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, P().i8(1).i8(100).i16(1).i8(-2).bytes()),
       "ZQitem100"},
      {"item, huge head count", Cmd::NOT_MAP, notMap(Cmd::UPDATE_ITEM, P().i8(1).i8(100).i16(32000).bytes()),
       "ZQitem100"},
      {"data, short", Cmd::UPDATE_DATA, cut(data, data.size() - 1), "ZQ_dart"},
      {"data, negative length", Cmd::UPDATE_DATA, P().i8(1).i32(-1).bytes(), "ZQ_dart"},
      {"data, huge length", Cmd::UPDATE_DATA, P().i8(1).i32(0x7fffffff).i8(0).bytes(), "ZQ_dart"},
      {"version check, short", Cmd::NOT_MAP, P().i8(Cmd::UPDATE_VERSION).i8(1).i8(1).bytes(), "ZQmapVersion"},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    send(c.command, c.payload);
    // A flush succeeds only if the dispatcher still handles messages, so this shows that the
    // malformed one did not stop it.
    ASSERT_TRUE(flush()) << c.name;
    EXPECT_TRUE(log.contains("Controller = ")) << c.name << "\n" << log.all();
    EXPECT_TRUE(log.contains("(command " + std::to_string(c.command) + ")")) << c.name;
    EXPECT_FALSE(Rms::loadRMS(c.record)) << c.name;
  }
  EXPECT_TRUE(sent(Cmd::NOT_MAP, Cmd::CLIENT_OK).empty());
  // Checked once after all cases, since nothing is reset between them: a partly read set must not
  // leave entries in any of these tables.
  EXPECT_TRUE(TileMap::mapNames.empty());
  EXPECT_TRUE(Npc::arrNpcTemplate.empty());
  EXPECT_TRUE(GameScr::nClasss.empty());
  EXPECT_EQ(ItemTemplates::itemTemplates.size(), 0);
  EXPECT_TRUE(Char::Arr_Head_2Fr.empty());

  // The same client then takes the whole data as usual.
  EXPECT_EQ(check(d), (Requests{"data", "map", "skill", "item", "clientOk"}));
}

}  // namespace
}  // namespace dispatch
