// The presentation settings of the mod menu against the scripted world, as a
// player switches them: a background picture chosen in the file picker fills
// the game screen in place of the scenery, reduced graphics paint a black sky,
// plain tiles and outlined characters, the hidden interface leaves out the
// skill bar and the switch button while their keys still work, and a used
// skill shows its cooldown sweeping round its slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/GraphicsReducer.h"
#include "mod/look/HideGameUI.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/FilePicker.h"
#include "platform/Time.h"
#include "tests/mod/support/ModMenuRoad.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Pictures.h"

namespace {

namespace fs = std::filesystem;
using namespace CLIENT_NS;

constexpr int kGround = 264;  // the village's grass row
constexpr uint32_t kPicture = 0xC040A0;
// The skill bar's slot colours (the game screen's own).
constexpr uint32_t kSlotColour = 0x403830;
constexpr int kCoolDownMs = 4000;

class LookRoad : public modtest::ModMenuRoad {
 protected:
  void TearDown() override {
    CustomBackground::StopWorkers();
    CustomBackground::Reset();
    GraphicsReducer::SetLevel(0);
    HideGameUI::SetState(false);
    platform::FilePicker::instance().setStartFolder({});
    ModMenuRoad::TearDown();
  }
  // A point of the view where the sky shows: no tile under it and nothing
  // of the interface over it.
  static std::pair<int, int> skyPoint() { return {GameCanvas::w / 3, 110}; }
  bool skyIsClear() {
    const auto [x, y] = skyPoint();
    return TileMap::tileAt((x + GameScr::cmx) / TileMap::size, (y + GameScr::cmy) / TileMap::size) == 0;
  }
  uint32_t sky() {
    frame();
    const auto [x, y] = skyPoint();
    return pixel(x, y) & 0xFFFFFF;
  }
  // Logical pixels of slot i in the slot's own colour.
  int slotBackground(int i) {
    frame();
    const auto s = GameScr::skillSlot(i);
    int n = 0;
    for (int y = s.y; y < s.y + s.h; ++y) {
      for (int x = s.x; x < s.x + s.w; ++x) n += testsupport::near(pixel(x, y) & 0xFFFFFF, kSlotColour, 3) ? 1 : 0;
    }
    return n;
  }
  // The world of the skill tests: a monster in reach, the skill with a
  // cooldown.
  void enterBesideAMonster() {
    auto w = testsupport::World::sample();
    scripted::MobSpec mob;
    mob.x = w.maps[0].x + 30;
    mob.y = kGround;
    w.maps[0].mobs = {mob};
    auto data = testsupport::World::sampleData();
    ++data.skill.version;  // not the skill set a record may hold already
    for (auto& s : data.skill.classes[0].templates[0].skills) s.coolDown = kCoolDownMs;
    enterAndStand(w, data);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return me().mobFocus != nullptr; }, 300)) << "the monster in reach is not focused";
    ASSERT_TRUE(GameScr::keySkill.at(0)) << "no skill on the first key";
  }
};

TEST_F(LookRoad, ABackgroundPictureChosenInThePickerFillsTheGameScreenInPlaceOfTheScenery) {
  modtest::WorkerHarness workers;  // the picker's thread, joined at the end
  const fs::path folder = Utils::dataPath() / "look-road";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto png = testsupport::encodedPicture(testsupport::PictureFormat::Png, 8, 8, kPicture);
  std::ofstream(folder / "sky.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                            static_cast<std::streamsize>(png.size()));
  platform::FilePicker::instance().setStartFolder(folder);

  ASSERT_NO_FATAL_FAILURE(enterAndStand());
  ASSERT_TRUE(skyIsClear());
  const uint32_t scenery = sky();
  ASSERT_FALSE(testsupport::near(scenery, kPicture, 8));

  // The background menu's "add" opens the picker: the picture is marked and taken.
  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_FUNCTIONS, "OpenCustomBackgroundMenu"));
  ASSERT_NO_FATAL_FAILURE(tapMenuEntry(Strings::customBgAddNewBg));
  auto& picker = platform::FilePicker::instance();
  ASSERT_TRUE(run([&] { return picker.isOpening(); }, 200)) << "no picker";
  press(K::DownArrow);
  press(K::Space);
  press(K::Return);
  ASSERT_TRUE(run([] { return CustomBackground::customBgs.size() == 1; }, 200)) << "the picture was not added";
  EXPECT_EQ(sky(), scenery) << "listed but switched off";

  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_BOOLS, "CustomBg_Toggle"));
  ASSERT_TRUE(run([] { return CustomBackground::isEnabled; }, 20));
  ASSERT_NO_FATAL_FAILURE(closePage());
  ASSERT_TRUE(run([this] { return testsupport::near(sky(), kPicture, 8); }, 100)) << "the sky shows " << std::hex
                                                                                   << sky();
  // The world stays in front of it: the ground under the character.
  EXPECT_FALSE(testsupport::near(mapPixel(me().cx + 40, kGround + 12), kPicture, 8));

  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_BOOLS, "CustomBg_Toggle"));
  ASSERT_NO_FATAL_FAILURE(closePage());
  EXPECT_TRUE(run([&] { return sky() == scenery; }, 50)) << "the scenery did not come back";
}

TEST_F(LookRoad, ReducedGraphicsPaintABlackSkyPlainTilesAndOutlinedCharactersByLevel) {
  ASSERT_NO_FATAL_FAILURE(enterAndStand());
  ASSERT_TRUE(skyIsClear());
  const uint32_t scenery = sky();
  ASSERT_NE(scenery, 0u);
  // A surface cell beside the character; its stand-in tile lies 8 px lower.
  const int size = TileMap::size;
  const int c = (me().cx + 48) / size, r = (kGround + 2) / size;
  ASSERT_TRUE(TileMap::tileTypeAt(c * size, r * size, TileMap::T_TOP)) << "no surface beside the character";
  const int tileX = c * size + size / 2, tileY = r * size + GraphicsReducer::kTileDrop + size / 2;
  const uint32_t blue = GraphicsReducer::colorMap.toArgb() & 0xFFFFFF;
  const uint32_t ground = (frame(), mapPixel(tileX, tileY));
  ASSERT_FALSE(testsupport::near(ground, blue, 8));
  // The own character's outline at level 2: the left edge of its box.
  const auto outlineLeft = [] { return std::make_pair(me().cx - 12, me().cy - 20); };

  struct Step {
    int level;
    bool blackSky, plainTile, outlined;
  };
  // Each press of the choice row steps the level, back to off after 3.
  const Step steps[] = {{1, true, true, false}, {2, true, false, true}, {3, true, false, false}, {0, false, false, false}};
  for (const auto& s : steps) {
    ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_VALUES, "Set_ReduceGraphics"));
    ASSERT_TRUE(run([&] { return static_cast<int>(GraphicsReducer::Level()) == s.level; }, 20)) << s.level;
    ASSERT_NO_FATAL_FAILURE(closePage());
    frame();
    const uint32_t skyNow = sky();
    EXPECT_EQ(skyNow == 0, s.blackSky) << "level " << s.level << std::hex << " sky " << skyNow;
    if (!s.blackSky) {
      EXPECT_EQ(skyNow, scenery) << "level " << s.level;
    }
    const uint32_t tile = mapPixel(tileX, tileY);
    EXPECT_EQ(testsupport::near(tile, blue, 8), s.plainTile) << "level " << s.level << std::hex << " tile " << tile;
    if (s.level == 0) {
      EXPECT_EQ(tile, ground);
    }
    if (s.level == 3) {
      EXPECT_EQ(tile, 0u) << "no tiles at level 3";
    }
    const auto [ox, oy] = outlineLeft();
    EXPECT_EQ(mapPixel(ox, oy) == 0x0000FF, s.outlined) << "level " << s.level;
  }
}

TEST_F(LookRoad, TheHiddenInterfaceLeavesOutTheSkillBarWhileItsKeyStillAttacks) {
  ASSERT_NO_FATAL_FAILURE(enterBesideAMonster());
  ASSERT_GT(slotBackground(0), 100) << "the first slot is not painted";
  ASSERT_GT(slotBackground(1), 100);

  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_BOOLS, "HideGameUI_Toggle"));
  ASSERT_TRUE(run([] { return HideGameUI::isEnabled; }, 20));
  ASSERT_NO_FATAL_FAILURE(closePage());
  EXPECT_EQ(slotBackground(0), 0) << "the slot with the skill shows";
  EXPECT_EQ(slotBackground(1), 0) << "an empty slot shows";

  const size_t attacks = sent(Cmd::PLAYER_ATTACK_NPC).size();
  press(K::Alpha1);
  EXPECT_TRUE(nextSent(Cmd::PLAYER_ATTACK_NPC, attacks)) << "the hidden skill's key does nothing";

  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_BOOLS, "HideGameUI_Toggle"));
  ASSERT_TRUE(run([] { return !HideGameUI::isEnabled; }, 20));
  ASSERT_NO_FATAL_FAILURE(closePage());
  // The used skill's slot is under its cooldown now; the empty one shows plainly.
  EXPECT_GT(slotBackground(1), 100) << "the bar did not come back";
}

TEST_F(LookRoad, AUsedSkillShowsItsCooldownSweepingRoundItsSlot) {
  ASSERT_NO_FATAL_FAILURE(enterBesideAMonster());
  // The clock stands still from here; the cooldown runs as it is moved.
  testsupport::FakeClock clock(platform::Time::utcMillis(), platform::Time::steadyMillis());
  const auto slot = GameScr::skillSlot(0);
  const int cx = slot.x + slot.w / 2, cy = slot.y + slot.h / 2;
  // Four points of the box the sweep covers, clockwise from the top right.
  const std::pair<int, int> quarters[] = {{cx + 8, cy - 8}, {cx + 8, cy + 8}, {cx - 8, cy + 8}, {cx - 8, cy - 8}};
  const auto brightness = [this](std::pair<int, int> p) {
    const uint32_t v = pixel(p.first, p.second);
    return static_cast<int>((v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF));
  };
  frame();
  int ready[4];
  for (int i = 0; i < 4; ++i) ready[i] = brightness(quarters[i]);

  const size_t attacks = sent(Cmd::PLAYER_ATTACK_NPC).size();
  press(K::Alpha1);
  ASSERT_TRUE(nextSent(Cmd::PLAYER_ATTACK_NPC, attacks)) << "the skill was not used";
  ASSERT_GT(GameScr::keySkill.at(0)->coolDownLeft(), 0);
  // Just used: the whole box is shaded.
  frame();
  for (int i = 0; i < 4; ++i) EXPECT_LT(brightness(quarters[i]), ready[i] * 3 / 4) << "quarter " << i;

  // Half the wait left: the sweep covers the right half only.
  clock.advance(kCoolDownMs / 2);
  frame();
  for (int i = 0; i < 2; ++i) EXPECT_LT(brightness(quarters[i]), ready[i] * 3 / 4) << "quarter " << i;
  for (int i = 2; i < 4; ++i) EXPECT_EQ(brightness(quarters[i]), ready[i]) << "quarter " << i;

  // Ready again: nothing over the slot.
  clock.advance(kCoolDownMs);
  frame();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(brightness(quarters[i]), ready[i]) << "quarter " << i;
}

}  // namespace
