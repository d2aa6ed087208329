// The mod menu's catalogue and its stored settings, over a fresh data folder.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/ServerListScreen.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/Task.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/overlays/ListCharsInMap.h"
#include "mod/travel/VexaZivi.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "tests/mod/menu/MenuFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

namespace menutest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using testsupport::readFile;
using testsupport::writeFile;

// Builds the mod menu over an emptied data folder and checks its rows, titles, disabled reasons
// and settings files. The fixture notes the process-wide timing, zoom and speed values, clears the
// shared character, and puts both right again afterwards. Tests call build to make the rows and
// read the stored settings, or LoadModMenuItems when rows alone will do, then pick rows by ID. The
// byte helpers write numbers in the eight-byte form of the settings files, both to plant stored
// values and to check saved ones.
Bytes littleEndian(uint64_t bits) {
  Bytes out(8);
  // Byte i takes the eight bits from position 8 * i, lowest first: 30 becomes 1E followed by seven
  // zero bytes.
  for (size_t i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
  return out;
}
// The cast keeps the bit pattern, so a negative number comes out in two's complement: -1 would be
// eight FF bytes.
Bytes wholeBytes(int64_t v) { return littleEndian(std::bit_cast<uint64_t>(v)); }
// Gives the bits of the double itself, not a converted number. 2.0 is seven zero bytes and then
// 40, whereas wholeBytes(2) is 02 and seven zeros, so the two forms cannot stand in for each
// other.
Bytes decimalBytes(double v) { return littleEndian(std::bit_cast<uint64_t>(v)); }

// A list that is not built gives no IDs, so a comparison fails with a readable difference instead
// of reading an unset optional.
template <class Item>
std::vector<std::string> idsOf(const std::optional<std::vector<std::shared_ptr<Item>>>& list) {
  std::vector<std::string> out;
  if (list) {
    for (const auto& item : *list) out.push_back(item->ID());
  }
  return out;
}

// Returns null both for a list that is not built and for an unknown ID, so a caller should check
// the result before using it.
template <class Item>
std::shared_ptr<Item> find(const std::optional<std::vector<std::shared_ptr<Item>>>& list, const std::string& id) {
  if (list) {
    for (const auto& item : *list) {
      if (item->ID() == id) return item;
    }
  }
  return nullptr;
}

class ModMenuCatalogue : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure()) return;
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing out of SetUp.
    fs::remove_all(Utils::dataPath(), ec);
    // Noted before a test builds the menu, since loading stored settings writes straight into
    // these values.
    savedFps = platform::Time::targetFrameRate();
    savedVSync = platform::Time::vSyncCount();
    savedScale = platform::Time::timeScale();
    savedStep = platform::Time::fixedDeltaTime();
    savedZoom = mGraphics::zoomLevel;
    savedSpeed = Utils::myCharSpeed;
    resetMe();
  }
  void TearDown() override {
    platform::Time::setTargetFrameRate(savedFps);
    platform::Time::setVSyncCount(savedVSync);
    platform::Time::setTimeScale(savedScale);
    platform::Time::setFixedDeltaTime(savedStep);
    mGraphics::zoomLevel = savedZoom;
    Utils::myCharSpeed = savedSpeed;
    // The rows act on static feature state that outlives the fixture, so the switches the tests
    // flip are set back here by hand.
    AutoTrainNewAccount::isEnabled = false;
    VexaPickMob::IsTanSat = false;
    AutoPean::hpThreshold = AutoPean::kStartHp;
    GameEvents::isShowFPS = true;
    ListCharsInMap::setState(false);
    AutoTrainPet::SetState(0);
    resetMe();
    std::error_code ec;
    // Owner rights are added back first, because a folder without write permission cannot be
    // emptied.
    fs::permissions(Utils::dataPath(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Utils::dataPath(), ec);
    MenuFixture::TearDown();
  }
  // Leaves the shared character with no quest, clan, disciple or fight skills, the state in which
  // most rows that depend on it refuse. A test then adds just what its case needs.
  static void resetMe() {
    Char& me = *Char::myCharz();
    me.taskMaint.reset();
    me.clan.reset();
    me.havePet = false;
    // The cases below treat 0 as an Earthling, who is refused the rescue row, and 1 as a Sylvan.
    me.cgender = 0;
    me.vSkillFight.removeAllElements();
  }
  // Makes the rows, then reads the stored settings. Afterwards a feature holds its accepted stored
  // value, or what it held before if the number was refused.
  static void build() {
    ModMenuMain::LoadModMenuItems();
    ModMenuMain::LoadData();
  }
  // Goes through the same key escaping as the client's storage, so tests name settings by key and
  // not by file name.
  static fs::path fileOf(const std::string& key) { return Utils::dataPath() / Rms::escapeKey(key); }

  // These starting values count when SetUp returns early: GoogleTest still calls TearDown, which
  // writes them back.
  int savedFps = 0, savedVSync = 0, savedZoom = 1, savedSpeed = 4;
  float savedScale = 1, savedStep = 0.02f;
};

// The full lists are compared in order, so adding, dropping or moving a row means changing the
// list here as well.
TEST_F(ModMenuCatalogue, FourTabsHoldTheirRowsInPageOrder) {
  ModMenuMain::LoadModMenuItems();
  EXPECT_EQ(idsOf(ModMenuMain::modMenuItemBools),
            (std::vector<std::string>{
                "VSync_Toggle", "Show_FPS_Toggle", "PickMob_Toggle", "PickMob_AutoPickItem_Toggle",
                "AutoTrainForNewbie_Toggle", "AutoSellTrashItems_Toggle", "AutoSendAttack_Toggle", "AutoLogin_Toggle",
                "ShowTargetInfo_Toggle", "SkipSpaceship_Toggle", "AutoAskForPeans_Toggle", "AutoDonatePeans_Toggle",
                "AutoHarvestPeans_Toggle", "AutoEatPean_Toggle", "AutoEatPeanForPet_Toggle", "CustomBg_Toggle",
                "HideGameUI_Toggle", "Intro_Toggle", "Zivi_UseNormalCapsule_Toggle", "Zivi_UseCapsuleVIP_Toggle",
                "Zivi_UseAStar_Toggle", "PickMob_AvoidSuperMob_Toggle", "PickMob_VDH_Toggle",
                "PickMob_AttackMonsterBySendCommand_Toggle", "PickMob_PickMyItemOnly_Toggle",
                "PickMob_LimitPickTimes_Toggle", "NotifyBoss_Toggle", "ShowCharList_Toggle",
                "ShowPetInCharList_Toggle"}));
  EXPECT_EQ(idsOf(ModMenuMain::modMenuItemValues),
            (std::vector<std::string>{"Set_FPS", "Set_GameSpeed", "Set_GameDelay", "Set_ReduceGraphics",
                                      "Set_MyCharSpeed", "Set_ZoomLevel", "Set_AutoEatHP", "Set_AutoEatKI",
                                      "Set_GoBack", "Set_AutoTrainPet", "Set_AutoAttackWhenDiscipleNeed",
                                      "Set_AutoRescue", "Set_ZiviTimeout", "Set_BgScaleMode", "Set_TimeChangeBg",
                                      "Set_IntroVolume"}));
  EXPECT_EQ(idsOf(ModMenuMain::modMenuItemFunctions),
            (std::vector<std::string>{"OpenMercenaryMenu", "OpenZiviMenu", "OpenPickMobMenu", "OpenTeleportMenu",
                                      "OpenCustomBackgroundMenu", "OpenIntroMenu", "OpenVietnameseInputMenu",
                                      "CustomTouchControls", "OpenSetsMenu", "AddUserAoToAccountManager"}));
  EXPECT_EQ(idsOf(ModMenuMain::modMenuItemDeveloperFunctions), std::vector<std::string>{"GetGameData"});

  // A copy of the shared_ptr, not a reference. It keeps the old row alive through the rebuild, so
  // a new row cannot land on the same address and look like the old one.
  const auto first = (*ModMenuMain::modMenuItemBools)[0];
  ModMenuMain::LoadModMenuItems();
  EXPECT_NE((*ModMenuMain::modMenuItemBools)[0], first) << "each build makes new rows";
}

// The language hook: the built rows take the new texts, the features keep
// their values and nothing is read back from the settings.
TEST_F(ModMenuCatalogue, ALanguageChangeRetitlesTheBuiltRowsAndKeepsTheirValues) {
  build();
  // Looks the row up again on every call, so the checks hold whether the language hook retitles
  // rows in place or replaces them.
  const auto fight = [] { return find(ModMenuMain::modMenuItemBools, "PickMob_Toggle"); };
  ASSERT_TRUE(fight());
  EXPECT_EQ(fight()->Title(), "Tự động đánh quái");
  // Off in memory while the file below says on: if the language change read the settings again,
  // the row would turn on and the Value check would fail.
  GameEvents::isShowFPS = false;
  writeFile(fileOf("enable_show_fps"), Bytes{1});  // a stored value that is not read again
  const auto zoom = [] { return find(ModMenuMain::modMenuItemValues, "Set_ZoomLevel"); };
  ASSERT_TRUE(zoom());
  const std::string zoomInVietnamese = zoom()->Title();
  GameEvents::OnLoadLanguage(1);
  EXPECT_EQ(fight()->Title(), "Auto fight");
  EXPECT_NE(zoom()->Title(), zoomInVietnamese) << "the value rows are retitled too";
  EXPECT_EQ(ModMenuMain::GetModMenuTabs().at(0).at(0), "Toggle");
  EXPECT_FALSE(find(ModMenuMain::modMenuItemBools, "Show_FPS_Toggle")->Value());
  GameEvents::OnLoadLanguage(0);
  EXPECT_EQ(fight()->Title(), "Tự động đánh quái");
  EXPECT_EQ(zoom()->Title(), zoomInVietnamese);
}

// Flags are stored as one byte, 0 or 1, and numbers as eight bytes. Both the widths and a few
// exact values are checked, since a file saved in another form would be misread on the next load.
TEST_F(ModMenuCatalogue, APauseWritesEveryKeyedSettingInItsEncoding) {
  build();
  ASSERT_FALSE(fs::exists(Utils::dataPath() / Rms::escapeKey("enable_vsync"))) << "building stores nothing";
  // Set on the platform and the features directly, not through the rows, so saving has to pick up
  // the values in force.
  platform::Time::setVSyncCount(0);
  platform::Time::setTargetFrameRate(30);
  platform::Time::setTimeScale(2.5f);
  platform::Time::setFixedDeltaTime(0.03f);
  GameEvents::isShowFPS = false;
  Utils::myCharSpeed = 7;
  AutoPean::hpThreshold = 41;
  VexaZivi::aStarTimeout = 90;

  // The first pause and one a second or less after the last store nothing.
  GameEvents::isFirstPause = true;
  GameEvents::OnGamePause(true);
  EXPECT_FALSE(fs::exists(fileOf("enable_show_fps")));
  // Puts the last pause 2000 ms back, past the one-second limit, so the next call is allowed to
  // write.
  GameEvents::lastTimeGamePause = mSystem::currentTimeMillis() - 2000;
  // This call passes false and is still expected to write the files.
  GameEvents::OnGamePause(false);

  const std::vector<std::string> flags = {
      "enable_vsync", "enable_show_fps", "pickmob_auto_pick", "show_target_info", "skip_spaceship",
      "auto_ask_for_peans", "auto_donate_peans", "auto_harvest_peans", "auto_eat_pean", "auto_eat_pean_pet",
      "custom_bg", "hide_game_ui", "intro_enabled", "zivi_use_normal_capsule", "zivi_use_capsule_vip",
      "zivi_use_astar", "pickmob_avoid_super_mob", "pickmob_cross_terrain",
      "pickmob_attack_monster_by_send_command", "pickmob_pick_my_item_only", "pickmob_limit_pick_item_times",
      "notify_boss", "show_char_list", "show_pets_in_char_list"};
  const std::vector<std::string> numbers = {"target_fps",      "game_speed",   "game_delay",
                                            "reduce_graphics", "my_char_speed", "custom_zoom",
                                            "auto_eat_hp_threshold", "auto_eat_ki_threshold", "auto_pet_mode",
                                            "zivi_astar_timeout", "intro_volume"};
  // 24 flags and 11 numbers. The count guards the two lists against a key lost in an edit, which
  // would otherwise just go unchecked.
  ASSERT_EQ(flags.size() + numbers.size(), 35u);
  for (const auto& key : flags) {
    const Bytes bytes = readFile(fileOf(key));
    // Asserted, not expected, because bytes[0] on the next line would read past the end of an
    // empty vector.
    ASSERT_EQ(bytes.size(), 1u) << key;
    EXPECT_LE(bytes[0], 1) << key;
  }
  for (const auto& key : numbers) EXPECT_EQ(readFile(fileOf(key)).size(), 8u) << key;

  // The step of 0.03 set above is stored as 3.0, a hundred times as much. The bytes must match
  // exactly, so the rounding error of the float 0.03f may not reach the file: multiplied as it
  // stands, it gives slightly less than 3.
  const struct {
    std::string key;
    Bytes bytes;
  } exact[] = {
      {"enable_vsync", {0}},
      {"enable_show_fps", {0}},
      {"target_fps", wholeBytes(30)},
      {"game_speed", decimalBytes(2.5)},
      {"game_delay", decimalBytes(3.0)},
      {"my_char_speed", wholeBytes(7)},
      {"auto_eat_hp_threshold", wholeBytes(41)},
      {"zivi_astar_timeout", wholeBytes(90)},
  };
  for (const auto& c : exact) EXPECT_EQ(readFile(fileOf(c.key)), c.bytes) << c.key;
}

// Each case stores one file, builds the menu and looks at the feature behind the key. A refused
// number leaves the feature as it was and logs the key; an accepted one is applied without a line.
TEST_F(ModMenuCatalogue, StoredValuesReachTheFeaturesThroughTheRangeCheck) {
  struct Case {
    std::string what;
    std::string key;
    Bytes stored;
    // Asks the feature and not the row, so a value that was shown but not applied would still
    // fail.
    std::function<bool()> applied;
    std::string logged;  // "" for none
  };
  // A number saved in the wrong form is caught by its size. The whole number 2 read as a double is
  // about 1e-323, far too small for a speed, and 30.0 read as a whole number is about 4.6e18, far
  // too large for a frame rate. A file cut to three bytes reads as 0, not 7, and that 0 is applied
  // and logged.
  const Case cases[] = {
      {"a decimal speed", "game_speed", decimalBytes(2.5), [] { return platform::Time::timeScale() == 2.5f; }, ""},
      {"a speed over 20", "game_speed", decimalBytes(30), [] { return platform::Time::timeScale() == 1.0f; },
       "game_speed"},
      {"a speed stored as a whole number", "game_speed", wholeBytes(2),
       [] { return platform::Time::timeScale() == 1.0f; }, "game_speed"},
      {"a frame rate stored as a decimal", "target_fps", decimalBytes(30.0),
       [] { return platform::Time::targetFrameRate() == 60; }, "target_fps"},
      {"a threshold of 100", "auto_eat_hp_threshold", wholeBytes(100),
       [] { return AutoPean::hpThreshold == AutoPean::kStartHp; }, "auto_eat_hp_threshold"},
      {"a short number file reads 0", "my_char_speed", Bytes{7, 0, 0}, [] { return Utils::myCharSpeed == 0; },
       "my_char_speed"},
      {"a flag byte of 2 reads off", "enable_show_fps", Bytes{2}, [] { return !GameEvents::isShowFPS; },
       "enable_show_fps"},
      {"an empty flag file reads off", "enable_show_fps", Bytes{}, [] { return !GameEvents::isShowFPS; }, ""},
      {"a flag byte of 1 reads on", "pickmob_limit_pick_item_times", Bytes{1},
       [] { return VexaPickMob::IsLimitTimesPickItem; }, ""},
  };
  for (const auto& c : cases) {
    // The refused cases expect exactly these values to survive, such as speed 1 and 60 frames. The
    // flags start opposite to the result their cases expect, so a load that did nothing would
    // show.
    platform::Time::setTimeScale(1.0f);
    platform::Time::setTargetFrameRate(60);
    platform::Time::setVSyncCount(0);
    AutoPean::hpThreshold = AutoPean::kStartHp;
    Utils::myCharSpeed = 4;
    GameEvents::isShowFPS = true;
    VexaPickMob::IsLimitTimesPickItem = false;
    std::error_code ec;
    // Without this the file of an earlier case would be loaded along with the one under test.
    fs::remove_all(Utils::dataPath(), ec);
    writeFile(fileOf(c.key), c.stored);
    // Opened anew for each case, so a line logged for an earlier case with the same key cannot
    // satisfy this one.
    testsupport::LogCapture log;
    build();
    EXPECT_TRUE(c.applied()) << c.what;
    if (!c.logged.empty()) {
      EXPECT_TRUE(log.contains("settings file " + c.logged)) << c.what << ": no line naming the key";
    }
  }
  // TearDown does not touch this flag, and the loop switched it off at each pass.
  VexaPickMob::IsLimitTimesPickItem = true;
}

TEST_F(ModMenuCatalogue, AStoredZoomIsRecordedForTheClientAndAnnounced) {
  writeFile(fileOf("custom_zoom"), wholeBytes(3));
  build();
  // The re-layout derives the level in force from the record, keeping only
  // 1 and 2.
  EXPECT_EQ(mGraphics::zoomLevel, 2);
  // The record keeps the stored 3 even though the level in force is 2, so limiting the level must
  // not overwrite the player's choice.
  EXPECT_EQ(Rms::loadRMSInt("custom_zoom"), 3);
  const auto lines = infoLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ĐÃ CHUYỂN SANG CHẾ ĐỘ: PC"), lines.end());
  mGraphics::zoomLevel = savedZoom;
  Main::ApplyPlatformMode(Main::isPC, false);
  // Deleted by name, so that a later layout does not derive its level from a leftover record of 3.
  Rms::DeleteStorage("custom_zoom");
}

// One key that cannot be written must not cost the player the others. The last key can only reach
// its file if saving goes on past skip_spaceship.
TEST_F(ModMenuCatalogue, AFailedWriteIsLoggedWithItsKeyAndTheOtherKeysAreStillWritten) {
  build();
  // A folder where the file should be: the write cannot replace it.
  fs::create_directories(fileOf("skip_spaceship") / "in-the-way");
  // Starts after build, so a line logged while loading cannot pass for the failed write.
  testsupport::LogCapture log;
  // Called directly, which leaves out the pause hook and its time limit.
  ModMenuMain::SaveData();
  EXPECT_TRUE(log.contains("skip_spaceship"));
  EXPECT_EQ(readFile(fileOf("intro_volume")).size(), 8u) << "the last key is still written";
  EXPECT_EQ(readFile(fileOf("notify_boss")).size(), 1u);
}

// Each case arranges the state behind one row and compares the reason given. Where several
// conditions fail at once the order counts: with no disciple and the newbie training on, the
// disciple reason must win, and only with a disciple does the training reason appear.
TEST_F(ModMenuCatalogue, DisabledRowsGiveTheirReasonsInTheOrderTheyAreTested) {
  ModMenuMain::LoadModMenuItems();
  Char& me = *Char::myCharz();
  const auto task = [](int id) {
    auto t = std::make_shared<Task>();
    t->taskId = id;
    return t;
  };
  // Hands back the template together with the skill, so the template stays alive as long as the
  // test holds the pair, whether or not template_ owns it.
  const auto skill = [](int type) {
    auto tmpl = std::make_shared<SkillTemplate>();
    tmpl->type = type;
    auto s = std::make_shared<Skill>();
    s->template_ = tmpl;
    return std::make_pair(tmpl, s);
  };
  // Type 2 is what the rescue row accepts in the third slot; type 1 is refused there as not being
  // a buff.
  const auto buff = skill(2), attack = skill(1);
  // The reasons are the client's own texts with the row's title put in.
  const auto off = [](const std::string& title) {
    return platform::text::format(Strings::functionShouldBeDisabled, {title});
  };
  const auto on = [](const std::string& title) {
    return platform::text::format(Strings::functionShouldBeEnabled, {title});
  };
  struct Case {
    std::string what;
    std::string id;
    // Runs after the reset in the loop, so a case sets only what differs from the bare character.
    // The lambdas capture locals of this test by reference and must not outlive it.
    std::function<void()> arrange;
    std::string reason;  // "" when the row may be used
  };
  // The reasons are put together here, when the array is built, so the texts have to be loaded by
  // now; the base SetUp does that. Quest 11 is the last one that still counts as a new account: 12
  // is refused, and so is having no quest at all.
  const Case cases[] = {
      {"no quest record", "AutoTrainForNewbie_Toggle", [] {}, Strings::noLongerNewAccount + "!"},
      {"quest 11", "AutoTrainForNewbie_Toggle", [&] { me.taskMaint = task(11); }, ""},
      {"quest 12", "AutoTrainForNewbie_Toggle", [&] { me.taskMaint = task(12); }, Strings::noLongerNewAccount + "!"},
      {"slaughter while training", "PickMob_Toggle", [] { AutoTrainNewAccount::isEnabled = true; },
       off(Strings::autoTrainForNewbieTitle)},
      {"attack sending while slaughtering", "AutoSendAttack_Toggle", [] { VexaPickMob::IsTanSat = true; },
       off(Strings::pickMobTitle)},
      {"beans without a clan", "AutoAskForPeans_Toggle", [] {}, Strings::youAreNotInAClan + "!"},
      {"beans in a clan", "AutoDonatePeans_Toggle", [&] { me.clan = std::make_shared<Clan>(); }, ""},
      {"feeding without a disciple", "AutoEatPeanForPet_Toggle", [] {}, Strings::youDontHaveDisciple + "!"},
      {"disciples while the list is off", "ShowPetInCharList_Toggle", [] {},
       on(Strings::showCharListTitle)},
      {"disciples in the list", "ShowPetInCharList_Toggle", [] { ListCharsInMap::setState(true); }, ""},
      {"frame rate under vsync", "Set_FPS", [] { platform::Time::setVSyncCount(1); },
       off("Đồng bộ VSync")},
      {"frame rate without vsync", "Set_FPS", [] { platform::Time::setVSyncCount(0); }, ""},
      {"disciple training without one", "Set_AutoTrainPet", [] { AutoTrainNewAccount::isEnabled = true; },
       Strings::youDontHaveDisciple + "!"},
      {"disciple training while training", "Set_AutoTrainPet",
       [&] {
         // The same training switch as in the case before, but now with a disciple, so the first
         // check passes and the second one gives the reason.
         me.havePet = true;
         AutoTrainNewAccount::isEnabled = true;
       },
       off(Strings::autoTrainForNewbieTitle)},
      {"asked attacks while the training is off", "Set_AutoAttackWhenDiscipleNeed", [] {},
       on(Strings::setAutoTrainPetTitle)},
      {"asked attacks while it trains", "Set_AutoAttackWhenDiscipleNeed", [] { AutoTrainPet::SetState(1); }, ""},
      {"rescue by an Earthling", "Set_AutoRescue", [] {}, Strings::youAreNotSylvan + "!"},
      {"rescue without a third skill", "Set_AutoRescue", [&] { me.cgender = 1; }, Strings::setAutoRescueSkill3Null + "!"},
      {"rescue with an attack skill", "Set_AutoRescue",
       [&] {
         me.cgender = 1;
         // Fills slots 0 and 1, so the skill added next is the third, the one the rescue row looks
         // at.
         for (int i = 0; i < 2; ++i) me.vSkillFight.addElement(attack.second);
         me.vSkillFight.addElement(attack.second);
       },
       Strings::setAutoRescueSkill3BuffInvalid + "!"},
      {"rescue with the heal", "Set_AutoRescue",
       [&] {
         me.cgender = 1;
         // With two attack skills in front, the heal lands at index 2, and the row can be used
         // although the first two are no buffs.
         for (int i = 0; i < 2; ++i) me.vSkillFight.addElement(attack.second);
         me.vSkillFight.addElement(buff.second);
       },
       ""},
      {"the sets menu", "OpenSetsMenu", [] {}, "Tính năng này đang được phát triển"},
      {"adding an unregistered account", "AddUserAoToAccountManager",
       [] { Rms::saveRMSString("userAo" + std::to_string(ServerListScreen::ipSelect), ""); },
       Strings::accountAlreadyRegistered + "!"},
      {"adding a guest account", "AddUserAoToAccountManager",
       [] { Rms::saveRMSString("userAo" + std::to_string(ServerListScreen::ipSelect), "guest123"); }, ""},
  };
  for (const auto& c : cases) {
    // The rows were built once before the loop, so IsDisabled has to read the state at the time of
    // the call. VSync and the stored account are not reset here, because the cases that depend on
    // them set them each time.
    resetMe();
    AutoTrainNewAccount::isEnabled = false;
    VexaPickMob::IsTanSat = false;
    ListCharsInMap::setState(false);
    AutoTrainPet::SetState(0);
    c.arrange();
    // The three lists hold different row types, so the result is kept as a pointer to their common
    // base and the tabs are tried in turn.
    std::shared_ptr<const ModMenuItem> item = find(ModMenuMain::modMenuItemBools, c.id);
    if (!item) item = find(ModMenuMain::modMenuItemValues, c.id);
    if (!item) item = find(ModMenuMain::modMenuItemFunctions, c.id);
    // Stops at a mistyped or renamed ID, since the lines below use the pointer.
    ASSERT_TRUE(item) << c.id;
    EXPECT_EQ(item->IsDisabled(), !c.reason.empty()) << c.what;
    if (!c.reason.empty()) {
      EXPECT_EQ(item->DisabledReason(), c.reason) << c.what;
    }
  }
  // The last two cases wrote this record, and the fixture does not remove it by name.
  Rms::DeleteStorage("userAo" + std::to_string(ServerListScreen::ipSelect));
}

// A row with three choices should show 0, 1, 2 and then 0 again: each pass checks the current
// choice and steps once, and the check after the loop sees the wrap.
TEST_F(ModMenuCatalogue, ChoiceRowsShowTheCurrentChoiceAndStepToTheNextWrapping) {
  // Rescue and disciple training are refused without the matching character, so the character is
  // made to qualify before the rows are stepped.
  Char::myCharz()->havePet = true;
  Char::myCharz()->cgender = 1;  // only a Sylva keeps a rescue choice
  ModMenuMain::LoadModMenuItems();
  for (const char* id : {"Set_ReduceGraphics", "Set_GoBack", "Set_AutoTrainPet", "Set_AutoAttackWhenDiscipleNeed",
                         "Set_AutoRescue", "Set_BgScaleMode"}) {
    const auto item = find(ModMenuMain::modMenuItemValues, id);
    ASSERT_TRUE(item) << id;
    ASSERT_TRUE(item->IsChoice()) << id;
    const auto& choices = item->Values();
    // The first pass expects choices[0], so every row here has to start on its first choice. Only
    // LoadModMenuItems was called, so no stored setting has moved it.
    for (size_t i = 0; i < choices.size(); ++i) {
      EXPECT_EQ(item->getSelectedValue(), choices[i]) << id << " choice " << i;
      item->SwitchSelection();
    }
    EXPECT_EQ(item->getSelectedValue(), choices[0]) << id << ": the last choice wraps to the first";
  }
}

}  // namespace
}  // namespace menutest
