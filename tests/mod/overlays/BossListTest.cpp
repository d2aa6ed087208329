// The boss list: announcement lines read in three languages, the maps shared
// by several bosses, what the zone shows, and the row texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "tests/mod/overlays/BossFixture.h"
#include "tests/mod/support/CommandFixture.h"

namespace {

using namespace CLIENT_NS;
using bosstest::BossFixture;
using Lines = std::vector<std::string>;

// A kill line is put together as killer, this text, boss name, kKillVi's partner below. The
// leading colon ends the killer's name, so a line with no killer starts with ": ".
constexpr const char* kKillVi = ": Đã tiêu diệt được ";
constexpr const char* kAdmiredVi = " mọi người đều ngưỡng mộ.";

// The client's map names: "map i", with the maps the lines below name.
void boardMaps() {
  // The table is static, so it is emptied first: appending to old entries would shift the indexes.
  // The index is the map id, which is why "Núi Arlo" at index 5 gives the 5 in the expected rows.
  TileMap::mapNames.clear();
  for (int i = 0; i < 80; ++i) TileMap::mapNames.push_back("map " + std::to_string(i));
  TileMap::mapNames[5] = "Núi Arlo";
  TileMap::mapNames[6] = "Đấu trường";
  TileMap::mapNames[7] = "Thành phố Vegeta";
  TileMap::mapNames[20] = "Trạm tàu vũ trụ";
}

// An entry as "name|map|mapId|zone|alive or killer".
std::string summary(const Boss& b) {
  // In the result -1 stands for a map id or zone that is not known, and an empty killer leaves
  // "dead:" with nothing behind it. "Kogo|Đấu trường|6|-1|dead:Ken" is a Kogo killed by Ken on map
  // 6 in an unknown zone.
  std::ostringstream os;
  os << b.name << "|" << b.map << "|" << b.mapId << "|" << b.zoneId << "|" << (b.isDied ? "dead:" + b.killer : "alive");
  return os.str();
}
Lines listSummary() {
  // The list order is kept, oldest entry first, so a comparison also checks which of two entries
  // with the same name was changed.
  Lines out;
  for (const auto& b : Boss::listBosses) out.push_back(summary(*b));
  return out;
}

// The board names are put in after the base set-up, so they hold whatever map table the base
// leaves behind.
class BossListTest : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    boardMaps();
  }
};

// The lines of a case are fed in order to one list, and expected is the whole list after the last
// of them. An empty expected means that no line made an entry.
struct LinesCase {
  const char* what;
  Lines lines;
  Lines expected;
};

TEST_F(BossListTest, AnnouncementLinesMakeFillAndKillEntries) {
  // With the words around it this name makes a line of more than 300 characters; the expected
  // entry holds all 280 letters, so nothing may be cut.
  const std::string longName(280, 'X');
  // Map and zone are judged apart: "khu vực 2a" still gives map 5 but zone -1, and an unknown map
  // keeps its text and zone with id -1. The map lookup ignores case and outer blanks, while the
  // entry keeps the line's spelling, as "núi ARLO" with id 5 shows. A kill goes to the latest
  // living entry of that exact name, and if there is none it adds a dead entry without a map.
  const std::vector<LinesCase> cases = {
      {"Vietnamese appearance with a zone", {"BOSS Vorax đại ca vừa xuất hiện tại Núi Arlo khu vực 1"},
       {"Vorax đại ca|Núi Arlo|5|1|alive"}},
      {"English", {"BOSS Kogo appear at Đấu trường zone 4"}, {"Kogo|Đấu trường|6|4|alive"}},
      {"Indonesian", {"BOSS Kogo muncul di Đấu trường zona 12"}, {"Kogo|Đấu trường|6|12|alive"}},
      {"no zone part", {"BOSS Kogo vừa xuất hiện tại Núi Arlo"}, {"Kogo|Núi Arlo|5|-1|alive"}},
      {"zone not a whole number", {"BOSS Kogo vừa xuất hiện tại Núi Arlo khu vực 2a"}, {"Kogo|Núi Arlo|5|-1|alive"}},
      {"no map", {"BOSS Kogo vừa xuất hiện tại "}, {"Kogo||-1|-1|alive"}},
      {"unknown map", {"BOSS Kogo vừa xuất hiện tại Hành tinh lạ khu vực 3"}, {"Kogo|Hành tinh lạ|-1|3|alive"}},
      {"a map differing by case and blanks", {"BOSS Kogo vừa xuất hiện tại   núi ARLO  "}, {"Kogo|núi ARLO|5|-1|alive"}},
      {"BOSS not at the start", {"Tin: BOSS Kogo vừa xuất hiện tại Núi Arlo"}, {}},
      {"too few pieces", {"BOSS Kogo đi dạo"}, {}},
      {"empty boss name", {"BOSS  vừa xuất hiện tại Núi Arlo"}, {}},
      {"empty line", {""}, {}},
      {"a 300-character line", {"BOSS " + longName + " vừa xuất hiện tại Núi Arlo khu vực 1"},
       {longName + "|Núi Arlo|5|1|alive"}},
      {"kill of an unlisted boss", {std::string("Ken") + kKillVi + "Kogo" + kAdmiredVi}, {"Kogo||-1|-1|dead:Ken"}},
      {"a kill line that begins with BOSS",
       {"BOSS Kogo vừa xuất hiện tại Núi Arlo", std::string("BOSS Ken") + kKillVi + "Kogo" + kAdmiredVi},
       {"Kogo|Núi Arlo|5|-1|dead:BOSS Ken"}},
      {"English kill", {"BOSS Kogo appear at Đấu trường", "Ken: defeated Kogo everyone admired."},
       {"Kogo|Đấu trường|6|-1|dead:Ken"}},
      {"disguise kill", {"BOSS Kogo appear at Đấu trường", "Ken killed and receive disguise of Kogo"},
       {"Kogo|Đấu trường|6|-1|dead:Ken"}},
      {"two living entries: the later dies first",
       {"BOSS Kogo vừa xuất hiện tại Núi Arlo", "BOSS Kogo vừa xuất hiện tại Đấu trường",
        std::string("Ken") + kKillVi + "Kogo" + kAdmiredVi},
       {"Kogo|Núi Arlo|5|-1|alive", "Kogo|Đấu trường|6|-1|dead:Ken"}},
      {"a second kill takes the earlier one",
       {"BOSS Kogo vừa xuất hiện tại Núi Arlo", "BOSS Kogo vừa xuất hiện tại Đấu trường",
        std::string("Ken") + kKillVi + "Kogo" + kAdmiredVi, std::string("Lan") + kKillVi + "Kogo" + kAdmiredVi},
       {"Kogo|Núi Arlo|5|-1|dead:Lan", "Kogo|Đấu trường|6|-1|dead:Ken"}},
      {"an entry without a map is filled by the next appearance",
       {"BOSS Kogo vừa xuất hiện tại ", "BOSS Kogo vừa xuất hiện tại Núi Arlo khu vực 3"},
       {"Kogo|Núi Arlo|5|3|alive"}},
      {"a killed boss appearing again gets a new entry",
       {std::string("Ken") + kKillVi + "Kogo" + kAdmiredVi, "BOSS Kogo vừa xuất hiện tại Núi Arlo"},
       {"Kogo||-1|-1|dead:Ken", "Kogo|Núi Arlo|5|-1|alive"}},
      {"the names are case-sensitive",
       {"BOSS Kogo vừa xuất hiện tại Núi Arlo", std::string("Ken") + kKillVi + "kogo" + kAdmiredVi},
       {"Kogo|Núi Arlo|5|-1|alive", "kogo||-1|-1|dead:Ken"}},
  };
  for (const auto& c : cases) {
    // The list is static and AddBoss adds to it, so entries of the previous case would show up in
    // this one.
    Boss::listBosses.clear();
    for (const auto& line : c.lines) Boss::AddBoss(line);
    EXPECT_EQ(listSummary(), c.expected) << c.what;
  }
}

TEST_F(BossListTest, MapsSharedByBossesResolveByTheBossName) {
  struct Case {
    const char* boss;
    const char* map;
    int id;
  };
  // The same map text gives different ids: "Rừng đá" is 77 for Rombo and 36 for Kogo. The board
  // has "Trạm tàu vũ trụ" at index 20, yet only Vorax gets 20 here, so the boss name comes before
  // the table. "Tiểu Rombo 2" shows that a name need not be exactly "Rombo" to be matched.
  const std::vector<Case> cases = {
      {"Rombo", "Rừng đá", 77},          {"Tiểu Rombo 2", "Rừng đá", 77},     {"Kogo", "Rừng đá", 36},
      {"Số 1", "Trạm tàu vũ trụ", 25},   {"Tiểu đội trưởng", "Trạm tàu vũ trụ", 25},
      {"Bozar", "Trạm tàu vũ trụ", 24},  {"Bulin 2", "Trạm tàu vũ trụ", 24}, {"Zanna", "Trạm tàu vũ trụ", 24},
      {"Kogo", "Trạm tàu vũ trụ", 24},   {"Vorax", "Trạm tàu vũ trụ", 20},  {"Vorax", "Vách núi Aru", 42},
      {"Vorax", "Vách núi Morin", 43},   {"Vorax", "", -1},
  };
  for (const auto& c : cases) {
    Boss b(c.boss, c.map);
    EXPECT_EQ(b.mapId, c.id) << c.boss << " in " << c.map;
  }
  // "Núi Arlo" was id 5 until here. With the table empty the lookup has to answer -1 rather than
  // read an index that is not there.
  TileMap::mapNames.clear();
  EXPECT_EQ(Boss::GetMapID("Núi Arlo"), -1) << "no map table loaded";
}

TEST_F(BossListTest, The101stEntryDropsTheOldestAndMovesTheScrollAndThePress) {
  // The first pair is set before the extra entry arrives, the second is expected after it.
  struct Case {
    int offset, pressed, offsetAfter, pressedAfter;
  };
  // Dropping the front entry moves the others down by one index, so both values go down by one to
  // stay on the same entries: 5 becomes 4 and 3 becomes 2. A press on index 0 was on the dropped
  // entry and becomes -1, meaning no row. Offset 0 and press -1 are the lowest values and stay.
  for (const Case c : {Case{5, 0, 4, -1}, Case{5, 3, 4, 2}, Case{0, -1, 0, -1}}) {
    Boss::listBosses.clear();
    // Fills the list exactly to its limit with B0 to B99, so the next line is the first that
    // pushes an entry out.
    for (int i = 0; i < Boss::MAX_BOSS; ++i) Boss::AddBoss("BOSS B" + std::to_string(i) + " appear at Núi Arlo");
    Boss::offset = c.offset;
    Boss::pressedRowIndex = c.pressed;
    // A copy of the pointer, not a reference to the front: after the drop the front is B1, while
    // this still means B0.
    const auto hunted = Boss::listBosses.front();
    Boss::targetAutoBoss = hunted;
    Boss::AddBoss("BOSS Newest appear at Núi Arlo");
    // An assertion that ends the test, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(Boss::listBosses.size(), 100u);
    EXPECT_EQ(Boss::listBosses.front()->name, "B1");
    EXPECT_EQ(Boss::listBosses.back()->name, "Newest");
    EXPECT_EQ(Boss::offset, c.offsetAfter);
    EXPECT_EQ(Boss::pressedRowIndex, c.pressedAfter);
    EXPECT_EQ(Boss::targetAutoBoss->name, "B0") << "the hunted entry outlives its place in the list";
    Boss::ResetAutoBossState(false);
  }
}

TEST_F(BossListTest, RowTextsShowTheElapsedTimeAndTheKiller) {
  // Map 0 is not the entry's map 5, so the row gets the plain yellow colours and not the red of
  // the current map.
  TileMap::mapID = 0;
  auto vorax = listed("BOSS Vorax vừa xuất hiện tại Núi Arlo khu vực 1");
  // 3600 + 300 + 3 seconds are 3903 seconds, given in milliseconds, and read back as 1h5m3s.
  clock.advance((3600 + 5 * 60 + 3) * 1000);
  EXPECT_EQ(vorax->ToString(), "Vorax - Núi Arlo [5] - khu 1 - 1h5m3s");
  // Moving the appearance time instead of the clock sets the age exactly. At 59 seconds neither
  // hours nor minutes are written.
  vorax->AppearTime = clock.utcMillis() - 59'000;
  EXPECT_EQ(vorax->ToString(), "Vorax - Núi Arlo [5] - khu 1 - 59s");
  // At exactly one hour the zero minutes are left out but the zero seconds stay: "1h0s". The zone
  // of -1 set next removes the whole "khu" part.
  vorax->AppearTime = clock.utcMillis() - 3'600'000;
  vorax->zoneId = -1;
  EXPECT_EQ(vorax->ToString(), "Vorax - Núi Arlo [5] - 1h0s");
  // Only the values are wrapped in colour tags; brackets, dashes and the time units stay outside
  // them.
  EXPECT_EQ(vorax->ToString(true),
            "<color=yellow>Vorax</color> - <color=yellow>Núi Arlo</color> [<color=yellow>5</color>] - "
            "<color=orange>1</color>h<color=orange>0</color>s");
  EXPECT_EQ(vorax->ToString(false), vorax->ToString());

  // Nothing listed Kogo before, so this kill adds an entry without a map. Its row shows "chưa
  // biết" in the map's place and the killer in place of the elapsed time.
  Boss::AddBoss(std::string("Ken") + kKillVi + "Kogo" + kAdmiredVi);
  const auto& killed = *Boss::listBosses.back();
  EXPECT_EQ(killed.ToString(), "Kogo - chưa biết - Bị Ken tiêu diệt");
  EXPECT_EQ(killed.ToString(true), "<color=yellow>Kogo</color> - chưa biết - Bị <color=orange>Ken</color> tiêu diệt");
  // Vorax is still listed as living, so this line marks that entry dead instead of adding one.
  // Without a killer the row ends with "Đã chết".
  Boss::AddBoss(std::string(": Đã tiêu diệt được ") + "Vorax" + kAdmiredVi);
  EXPECT_EQ(vorax->ToString(), "Vorax - Núi Arlo [5] - Đã chết") << "a kill without a killer's name";
}

TEST_F(BossListTest, InTheBossMapTheRowTurnsRedAndTheZoneShowsWhereItIs) {
  // Map and zone both equal the entry's, which turns both red. The name is orange as long as no
  // such boss stands in the zone, and the clock has not moved, hence 0 seconds.
  TileMap::mapID = 5;
  TileMap::zoneID = 1;
  auto vorax = listed("BOSS Vorax vừa xuất hiện tại Núi Arlo khu vực 1");
  EXPECT_EQ(vorax->ToString(true),
            "<color=orange>Vorax</color> - <color=red>Núi Arlo</color> [<color=red>5</color>] - "
            "<color=yellow>khu</color> <color=red>1</color> - <color=orange>0</color>s")
      << "current map and zone, boss not seen";
  // With the boss among the zone's characters its name turns red. Zone 2 differs from the entry's
  // zone 1, so "khu 1" becomes one yellow piece instead of a yellow word and a red number.
  addChar("Vorax", -7);
  TileMap::zoneID = 2;
  EXPECT_EQ(vorax->ToString(true),
            "<color=red>Vorax</color> - <color=red>Núi Arlo</color> [<color=red>5</color>] - "
            "<color=yellow>khu 1</color> - <color=orange>0</color>s")
      << "boss seen, another zone";
  TileMap::mapID = 6;
  // The tagged name and dash take 30 bytes and the tagged map name 31, as ú is two bytes. The
  // first 60 bytes therefore cover the colours of name and map and stop before the id.
  EXPECT_EQ(vorax->ToString(true).substr(0, 60),
            std::string("<color=yellow>Vorax</color> - <color=yellow>Núi Arlo</color> [").substr(0, 60));
  // Away from the boss's map only the zone number is coloured and the word "khu" is plain.
  EXPECT_NE(vorax->ToString(true).find("khu <color=yellow>1</color> - "), std::string::npos);
}

TEST_F(BossListTest, TheZoneTeachesTheBossZoneAndItsDeath) {
  TileMap::mapID = 5;
  TileMap::zoneID = 3;
  // All three lines leave out the zone, so the entries start at -1 and a changed value can only
  // come from Update.
  auto vorax = listed("BOSS Vorax vừa xuất hiện tại Núi Arlo");
  auto kogo = listed("BOSS Kogo vừa xuất hiện tại Núi Arlo");
  auto elsewhere = listed("BOSS Lado vừa xuất hiện tại Đấu trường");
  // A pet named like the boss (not a boss, positive id) stands first: it
  // matches by name but does not end the search.
  auto namesake = addChar("$Vorax", 77);
  // The namesake has no health left, so a search that stopped at it would miss the living boss
  // behind it.
  namesake->cHP = 0;
  auto boss = addChar("Vorax", -5);
  // Lado stands in this zone, but its entry names map 6 while the player is on map 5, so the entry
  // must learn nothing.
  addChar("Lado", -6);
  Boss::Update();
  EXPECT_EQ(vorax->zoneId, 3);
  EXPECT_EQ(kogo->zoneId, -1) << "not in the zone";
  EXPECT_EQ(elsewhere->zoneId, -1) << "another map's entry";
  EXPECT_EQ(Boss::FindBossInCurrentMap("Vorax"), boss);
  // The death is seen from the health alone. No kill line came, so the killer stays empty.
  boss->cHP = 0;
  Boss::Update();
  EXPECT_TRUE(vorax->isDied);
  EXPECT_EQ(vorax->killer, "");
  EXPECT_EQ(Boss::FindBossInCurrentMap("Vorax"), nullptr) << "the dead are not found";
  boss->cHP = 100;
  // Kogo now gets a character on its own map 5, which would teach its entry zone 3 if the loading
  // flag did not hold Update back.
  Char::isLoadingMap = true;
  kogo->zoneId = -1;
  addChar("Kogo", -9);
  Boss::Update();
  EXPECT_EQ(kogo->zoneId, -1) << "nothing is learnt while a map loads";
}

TEST_F(BossListTest, FindingPrefersTheBossOverANamesakeAndSkipsMe) {
  // The player's own character is in the list with the wanted name and a negative id, so it would
  // be found first if the search did not skip it.
  GameScr::vCharInMap.addElement(Char::myCharz());
  me().cName = "Kogo";
  me().charID = -1;
  auto pet = addChar("$Kogo", 40);
  EXPECT_EQ(Boss::FindBossInCurrentMap("Kogo"), pet) << "only a namesake: it is found";
  // The tagged character comes after the pet and has a positive id too, so neither order nor id
  // decides here: the name without its tag equals the wanted one.
  auto boss = addChar("[AB]Kogo", 41);
  EXPECT_EQ(Boss::FindBossInCurrentMap("Kogo"), boss) << "a boss by its name without the clan tag wins";
  boss->cHP = 0;
  EXPECT_EQ(Boss::FindBossInCurrentMap("Kogo"), pet) << "a dead boss is skipped";
  EXPECT_EQ(Boss::FindBossInCurrentMap(""), nullptr);
}

TEST_F(BossListTest, TheSwitchTheSamplesAndTheMenuItem) {
  // The switch is still off here; it governs showing, not collecting. This entry takes index 0, so
  // the samples below are found at 1 and 2.
  Boss::AddBoss("BOSS Kogo vừa xuất hiện tại Núi Arlo");
  EXPECT_EQ(Boss::listBosses.size(), 1u) << "collected while off";
  Boss::ToggleBoss();
  EXPECT_TRUE(Boss::isEnabled);
  EXPECT_EQ(lastInfo(), "Thông báo boss: " + Strings::OnOffStatus(true));
  Boss::ToggleBoss();
  EXPECT_FALSE(Boss::isEnabled);
  EXPECT_EQ(lastInfo(), "Thông báo boss: " + Strings::OnOffStatus(false));
  // Test switches the panel on and adds two entries. Their ids 5 and 6 come from the names in
  // boardMaps.
  Boss::Test();
  EXPECT_TRUE(Boss::isEnabled);
  EXPECT_EQ(lastInfo(), "Đã thêm Boss mẫu vào danh sách thông báo!");
  ASSERT_EQ(Boss::listBosses.size(), 3u);
  EXPECT_EQ(summary(*Boss::listBosses[1]), "Vorax đại ca|Núi Arlo|5|1|alive");
  EXPECT_EQ(summary(*Boss::listBosses[2]), "Siêu bọ hung|Đấu trường|6|2|alive");

  const auto item = Boss::NotifyBossItem();
  EXPECT_EQ(item->ID, "NotifyBoss_Toggle");
  EXPECT_EQ(item->RMSName, "notify_boss");
  EXPECT_TRUE(item->GetValueFunc());
  // Both are set to something other than their resting values, so that the checks after the
  // switch-off can see them cleared.
  Boss::targetAutoBoss = Boss::listBosses.front();
  Boss::activeTouchTarget = Boss::TouchTarget::ListBody;
  item->SetValueAction(false);
  EXPECT_FALSE(Boss::isEnabled);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr) << "switching off ends the hunt";
  EXPECT_EQ(Boss::activeTouchTarget, Boss::TouchTarget::None) << "and the gesture";
}

// The chat keywords, in a started instance.
class BossCommandsTest : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // The boss state is static and outlives a test. It is reset after the base set-up and again
    // before the base tear-down, while the started instance still stands.
    Boss::Reset();
  }
  void TearDown() override {
    Boss::Reset();
    CommandFixture::TearDown();
  }
};

TEST_F(BossCommandsTest, TwoKeywordsSwitchAndTwoAddTheSamples) {
  struct Case {
    const char* keyword;
    bool on;
    size_t listed;
    const char* info;
  };
  // The cases run on one continuing state. "sb" and "boss" toggle, so the first switches on and
  // the second off. "tboss" and "testboss" each add two samples, making 2 and then 4, and leave
  // the panel on instead of toggling it.
  for (const Case c : {Case{"sb", true, 0, "Thông báo boss: Bật"}, Case{"boss", false, 0, "Thông báo boss: Tắt"},
                       Case{"tboss", true, 2, "Đã thêm Boss mẫu vào danh sách thông báo!"},
                       Case{"testboss", true, 4, "Đã thêm Boss mẫu vào danh sách thông báo!"}}) {
    EXPECT_TRUE(ChatCommandHandler::handleChatText(c.keyword)) << c.keyword;
    EXPECT_EQ(Boss::isEnabled, c.on) << c.keyword;
    EXPECT_EQ(Boss::listBosses.size(), c.listed) << c.keyword;
    EXPECT_EQ(lastInfo(), c.info) << c.keyword;
  }
}

}  // namespace
