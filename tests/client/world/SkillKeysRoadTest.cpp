// The own skills on the desktop skill bar against the scripted world at zoom
// 1, driven by taps and keys: a learnt skill shows in its slot (by its
// name's initials while the world sends no icon), and the Skill page of the
// panel puts a skill on another key, which the slot shows and the key uses.
#include <gtest/gtest.h>

#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "platform/Input.h"
#include "tests/client/world/ZoomOneFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

constexpr int kGround = 264;  // the village's grass row
// The skill tab's rows before the class's skills: five stats and the
// special skills.
constexpr int kFirstSkillRow = 6;
constexpr int kSkillTab = 2;
// The bar's slots: five rows in each of two columns, the first column at
// the right (slots 0 to 4).
constexpr int kRows = 5;

class SkillKeysRoad : public road::ZoomOneFixture {
 protected:
  // In the village with a monster in reach, standing, the name box gone.
  void enterBesideAMonster() {
    auto w = testsupport::World::sample();
    scripted::MobSpec mob;
    mob.x = w.maps[0].x + 30;
    mob.y = kGround;
    w.maps[0].mobs = {mob};
    enterWorld(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND && !InfoDlg::isShow && me().mobFocus; }, 300));
    ASSERT_TRUE(testsupport::flush(world->client()));
  }
  // Pixels inside slot i (its frame left out) that differ from the same
  // place in the slot beside it, which the tests keep empty.
  int slotShows(int i) {
    frame();
    const auto a = GameScr::skillSlot(i);
    const auto b = GameScr::skillSlot(i < kRows ? i + kRows : i - kRows);
    int n = 0;
    for (int y = 2; y < a.h - 2; ++y) {
      for (int x = 2; x < a.w - 2; ++x) n += pixel(a.x + x, a.y + y) != pixel(b.x + x, b.y + y) ? 1 : 0;
    }
    return n;
  }
  // Taps entry i of the open menu once its tiles have slid in.
  void tapMenuEntry(int i) {
    ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && !GameCanvas::menu.isScrolling(); }, 50)) << "no menu";
    frames(15);
    const Menu& m = GameCanvas::menu;
    tap(m.menuX + i * m.menuW + m.menuW / 2 - m.cmx, m.menuY + m.menuH / 2);
  }
};

TEST_F(SkillKeysRoad, ALearntSkillShowsInItsSlotAndAnEmptySlotShowsNothing) {
  enterBesideAMonster();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(me().vSkill.size(), 1);
  ASSERT_EQ(GameScr::keySkill.at(0), me().vSkill.elementAt(0)) << "the first key holds the skill";
  EXPECT_GT(slotShows(0), 10) << "the skill's slot looks empty";
  EXPECT_EQ(slotShows(1), 0) << "an empty slot";
  EXPECT_EQ(slotShows(kRows + 1), 0);
}

TEST_F(SkillKeysRoad, TheSkillPagePutsASkillOnAKeyWhichItsSlotShowsAndTheKeyUses) {
  enterBesideAMonster();
  ASSERT_FALSE(HasFatalFailure());
  const auto skill = me().vSkill.elementAt(0);
  openPanelTab(kSkillTab);
  ASSERT_FALSE(HasFatalFailure());
  frames(10);
  Panel& p = *GameCanvas::panel;
  // The class's first skill, learnt, below its top level: upgrade or a
  // shortcut; the shortcut offers the ten keys.
  tap(p.xScroll + 60, p.yScroll + kFirstSkillRow * p.ITEM_HEIGHT + p.ITEM_HEIGHT / 2 - p.cmy);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 30)) << "no menu on the skill's row";
  ASSERT_EQ(GameCanvas::menu.menuItems.size(), 2);
  EXPECT_EQ(GameCanvas::menu.menuItems.elementAt(1)->caption, mResources::make_shortcut);
  tapMenuEntry(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && GameCanvas::menu.menuItems.size() == GameScr::numSkill; },
                  30))
      << "no key menu";
  const size_t bars = sent(Cmd::CHANGE_ONSKILL).size();
  tapMenuEntry(2);  // the third key
  ASSERT_FALSE(HasFatalFailure());
  const auto changed = nextSent(Cmd::CHANGE_ONSKILL, bars);
  ASSERT_TRUE(changed) << "the bar was not sent";
  EXPECT_EQ(changed->payload, (Bytes{0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

  // Back on the game screen the third slot shows it, the first is empty.
  press(K::F2);
  ASSERT_TRUE(run([] { return !GameCanvas::panel->isShow && !GameCanvas::menu.showMenu; }, 60)) << "the panel stays";
  EXPECT_GT(slotShows(2), 10);
  EXPECT_EQ(slotShows(0), 0);

  // The first key is empty now; the third attacks with the skill.
  const size_t attacks = sent(Cmd::PLAYER_ATTACK_NPC).size();
  press(K::Alpha1);
  frames(5);
  ASSERT_TRUE(testsupport::flush(world->client()));
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC).size(), attacks) << "the first key still holds a skill";
  press(K::Alpha3);
  const auto attack = nextSent(Cmd::PLAYER_ATTACK_NPC, attacks);
  ASSERT_TRUE(attack) << "the third key used nothing";
  EXPECT_EQ(attack->payload, (Bytes{0}));
  EXPECT_EQ(me().myskill, skill);
}

}  // namespace
