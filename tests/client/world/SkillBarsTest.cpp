// The own skill bars against the scripted game world: filled by the own
// load, replaced by the layouts the server keeps and by its bar message,
// changed by the key shortcut editor, and used with the digit keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Menu.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// The template ids on the bar, -1 for an empty slot.
std::vector<int> templates(const std::vector<std::shared_ptr<Skill>>& bar) {
  std::vector<int> out;
  for (const auto& s : bar) out.push_back(s ? s->templateId() : -1);
  return out;
}

class SkillBars : public road::InWorldFixture {
 protected:
  // The sample class with a third skill (template 3, skill 4); the own
  // character has learnt skills 0, 2 and 4 (templates 0, 1 and 3) and sends
  // them in the order given.
  void enterWithThreeSkills(std::vector<int> skillIds) {
    auto data = testsupport::World::sampleData();
    data.skill.classes[0].templates.push_back(
        {3, "Bay", 1, 0, 1, 723, "", "Bay lên", {{4, 1, 0, 1, 500, 40, 40, 1, 0, 0, ""}}});
    auto w = testsupport::World::sample();
    w.me.skills = std::move(skillIds);
    enterWorld(std::move(w), std::move(data));
  }
  static Bytes storedLayout(const std::string& key, const std::vector<uint8_t>& layout) {
    return P().i8(Cmd::LOAD_RMS).utf(key).array(layout).bytes();
  }
  static std::vector<int> keys() { return templates(GameScr::keySkill); }
  static std::vector<int> touch() { return templates(GameScr::onScreenSkill); }
};

constexpr int E = -1;        // an empty slot
constexpr uint8_t N = 0xFF;  // the byte of an empty slot

TEST_F(SkillBars, AnOwnLoadFillsTheBarsInTemplateOrderAndStoredLayoutsReplaceThem) {
  enterWithThreeSkills({4, 2, 0});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(keys(), (std::vector<int>{0, 1, 3, E, E, E, E, E, E, E}));
  EXPECT_EQ(touch(), keys()) << "a desktop has ten touch slots too";
  EXPECT_EQ(me().vSkill.elementAt(0)->templateId(), 0) << "the skills in template order";

  // A byte naming no learnt skill (7), and one placed twice, leave their
  // slots empty.
  world->send(Cmd::SUB_COMMAND, storedLayout("KSkill", {3, N, 0, 1, 7, 3}));
  ASSERT_TRUE(run([] { return keys()[0] == 3; }));
  EXPECT_EQ(keys(), (std::vector<int>{3, E, 0, 1, E, E, E, E, E, E}));
  EXPECT_EQ(touch(), (std::vector<int>{0, 1, 3, E, E, E, E, E, E, E})) << "the key layout only";
  world->send(Cmd::SUB_COMMAND, storedLayout("OSkill", {N, 1}));
  ASSERT_TRUE(run([] { return touch()[0] == E; }));
  EXPECT_EQ(touch(), (std::vector<int>{E, 1, E, E, E, E, E, E, E, E}));
  world->send(Cmd::SUB_COMMAND, storedLayout("CSkill", {1}));
  world->send(Cmd::SUB_COMMAND, storedLayout("KSkill", {0}));
  ASSERT_TRUE(run([] { return keys()[0] == 0; }));
  EXPECT_EQ(keys(), (std::vector<int>{0, E, E, E, E, E, E, E, E, E})) << "a phone keypad's layout is kept, not used";
}

TEST_F(SkillBars, TheBarMessageFillsTenSlotsReadsNoMoreAndItsKeysSelect) {
  enterWithThreeSkills({0, 2, 4});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(me().myskill->templateId(), 0);
  testsupport::LogCapture log;
  P bar;
  bar.i8(12);
  for (int i = 0; i < 9; ++i) bar.i8(-1);
  bar.i8(3).i8(0).i8(1);  // the last two are beyond the bar
  world->send(Cmd::CHANGE_ONSKILL, bar.bytes());
  ASSERT_TRUE(run([] { return keys()[9] == 3; }));
  EXPECT_EQ(keys(), (std::vector<int>{E, E, E, E, E, E, E, E, E, 3}));
  EXPECT_EQ(touch(), keys());
  EXPECT_FALSE(log.contains("Controller2")) << log.all();

  const size_t selects = sent(Cmd::SELECT_SKILL).size();
  press(K::Alpha0);  // the tenth key
  const auto select = nextSent(Cmd::SELECT_SKILL, selects);
  ASSERT_TRUE(select);
  EXPECT_EQ(select->payload, P().i16(3).bytes());
  EXPECT_EQ(me().myskill->templateId(), 3);
  press(K::Alpha1);  // an empty slot
  EXPECT_EQ(me().myskill->templateId(), 3);
}

TEST_F(SkillBars, PickingAKeySlotSendsTheBarAndThatKeyThenSelectsTheSkill) {
  enterWithThreeSkills({0, 2, 4});
  ASSERT_FALSE(HasFatalFailure());
  const auto revive = me().vSkill.elementAt(1);
  ASSERT_EQ(revive->templateId(), 1);
  GameScr::gI().doSetKeySkill(revive->tmpl());
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && !GameCanvas::menu.isScrolling(); }));
  ASSERT_EQ(GameCanvas::menu.menuItems.size(), GameScr::numSkill);
  const size_t bars = sent(Cmd::CHANGE_ONSKILL).size();
  type({K::RightArrow, K::RightArrow, K::RightArrow, K::RightArrow, K::RightArrow});
  press(K::Return);
  const auto changed = nextSent(Cmd::CHANGE_ONSKILL, bars);
  ASSERT_TRUE(changed);
  // The skill moved from key 2 to key 6.
  EXPECT_EQ(changed->payload, P().i8(0).i8(-1).i8(3).i8(-1).i8(-1).i8(1).i8(-1).i8(-1).i8(-1).i8(-1).bytes());
  EXPECT_EQ(keys(), (std::vector<int>{0, E, 3, E, E, 1, E, E, E, E}));

  ASSERT_TRUE(run([] { return !GameCanvas::menu.showMenu; }));
  const size_t selects = sent(Cmd::SELECT_SKILL).size();
  press(K::Alpha6);
  const auto select = nextSent(Cmd::SELECT_SKILL, selects);
  ASSERT_TRUE(select);
  EXPECT_EQ(select->payload, P().i16(1).bytes());
  EXPECT_EQ(me().myskill, revive);
}

}  // namespace
