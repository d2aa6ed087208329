// The new-character questing frame's last steps: the two character fights of
// the tower and the gift code the gift menu asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClientInput.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/automation/QuestStepFixture.h"
#include "tests/mod/automation/TrainFrameFixture.h"

namespace {

using namespace CLIENT_NS;
using modtest::CountingListener;
using Train = AutoTrainNewAccount;

// The quest step gates every 30 ticks and the gift code every 60.
using modtest::kEveryGateTick;
using modtest::kNoGateTick;

// Tests place characters with other(), raise one of Train's static flags and run frame(). Each
// frame's requests are recorded afresh, so attacked() and inputs() count that frame alone, not the
// whole test.
class AutoTrainChallengeTest : public modtest::TrainFrameFixture {
 protected:
  void SetUp() override {
    TrainFrameFixture::SetUp();
    mapSize(2000, 1000);
    me().charID = 42;
    me().cx = 100;
    me().cy = 300;
    me().cHP = me().cHPFull = 1000;
    me().cMP = me().cMPFull = 1000;
    me().myskill = std::make_shared<Skill>();
    me().taskMaint = std::make_shared<Task>();
    me().taskMaint->taskId = 10;
    TileMap::mapID = 46;
    // The code is stored on disk and would outlive an aborted run, and the test that expects no
    // code would then find one.
    removeGiftCode();
    Train::SetState(true);
  }
  void TearDown() override {
    removeGiftCode();
    // The input form and the chat popup are global, so one left open would be carried into the
    // next test.
    ClientInput::instance.reset();
    Char::chatPopup.reset();
    TrainFrameFixture::TearDown();
  }
  static void removeGiftCode() {
    std::error_code ec;
    // The path has to match the one Utils::SaveData() writes for this setting, escaping included.
    // The error code overload keeps a file that is not there from throwing.
    std::filesystem::remove(Utils::dataPath() / Rms::escapeKey(Train::kGiftCodeSetting), ec);
  }
  static std::shared_ptr<Char> other(int id, const std::string& name, int pk, int x, int y) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cName = name;
    c->cTypePk = static_cast<int8_t>(pk);
    c->cx = x;
    c->cy = y;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  int inputs() const {
    const auto sent = commands();
    return static_cast<int>(std::count(sent.begin(), sent.end(), Cmd::CLIENT_INPUT));
  }
  // The characters attacked, by id, in order.
  std::vector<int> attacked() const {
    std::vector<int> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      if (session.sent[i].command != Cmd::PLAYER_ATTACK_PLAYER) continue;
      const auto p = payload(i);
      // Rebuilds the id from four bytes, highest first: 0, 0, 0, 10 gives 10.
      out.push_back(p.at(0) << 24 | p.at(1) << 16 | p.at(2) << 8 | p.at(3));
    }
    return out;
  }
};

TEST_F(AutoTrainChallengeTest, TheMirinFightAttacksEveryChallengingMirinAndNoOneElse) {
  // Only ids 7 and 10 qualify: 8 has the right name but a cTypePk of 0, and 9 differs in the case
  // of its first letter.
  other(7, "Mirin", 3, 400, 300);
  other(8, "Mirin", 0, 600, 300);
  other(9, "mirin", 3, 700, 300);
  other(10, "Mirin", 3, 900, 320);
  // Both fights are switched on to show which goes first: the limits checked below, 60 and 20, are
  // those of the Mirin fight, where the mercenary fight sets 100 and 20.
  Train::isPKMirinSama = true;
  Train::isPKT77 = true;
  frame();
  EXPECT_EQ(attacked(), (std::vector<int>{7, 10})) << "the Mirin fight comes first, the scan goes on";
  EXPECT_EQ(Train::myMinHP, 60);
  EXPECT_EQ(Train::myMinMP, 20);
  // Beside the last one attacked, on its ground.
  EXPECT_GE(me().cx, 895);
  EXPECT_LE(me().cx, 904);
  EXPECT_EQ(me().cy, 320);
  // Index 3 is id 10: the focus moves with each attack and stays on the last.
  EXPECT_EQ(me().charFocus.lock(), GameScr::vCharInMap.elementAt(3));
  // The skill was just used: no attack until it is ready again.
  me().myskill->coolDown = 1000;
  frame();
  EXPECT_TRUE(attacked().empty());
  clock.advance(1101);
  frame();
  EXPECT_EQ(attacked().size(), 2u);
}

TEST_F(AutoTrainChallengeTest, TheMercenaryFightAttacksTheFirstMercenaryOnly) {
  // Id 7 has the name but a cTypePk of 0, so it is skipped. Id 8 matches by the spelling without
  // accents and ends the scan, which is why 9 is left alone although it qualifies too.
  other(7, "Lão Pảo", 0, 400, 300);
  other(8, "Laopao", 3, 500, 300);
  other(9, "Lão Pảo", 3, 600, 300);
  Train::isPKT77 = true;
  frame();
  EXPECT_EQ(attacked(), (std::vector<int>{8}));
  EXPECT_EQ(Train::myMinHP, 100);
  EXPECT_EQ(Train::myMinMP, 20);
}

TEST_F(AutoTrainChallengeTest, TheCharacterFightsWaitLikeTheMonsterFight) {
  other(7, "Mirin", 3, 400, 300);
  Train::isPKMirinSama = true;
  struct Case {
    const char* what;
    bool picking, travelling;
    int minPeans;
  };
  // Each case sets one obstacle and clears the other two. The bean limit is pinned from both
  // sides: 11 holds the fight back here, and 10 lets it start at the end of the test.
  for (const Case& c : {Case{"picking", true, false, 0}, Case{"travelling", false, true, 0},
                        Case{"short of the beans kept", false, false, 11}}) {
    Train::isPicking = c.picking;
    travel.acting = c.travelling;
    Train::minPeans = c.minPeans;
    frame();
    EXPECT_TRUE(attacked().empty()) << c.what;
  }
  // With the obstacles gone the same target is attacked, which proves that the empty results above
  // came from them and not from an unsuitable target.
  Train::isPicking = false;
  travel.acting = false;
  Train::minPeans = 10;
  frame();
  EXPECT_EQ(attacked(), (std::vector<int>{7}));
}

TEST_F(AutoTrainChallengeTest, TheGiftMenuIsTakenThenTheSetCodeIsSentOnceAndTheFormsDropped) {
  CountingListener listener;
  MyVector<std::shared_ptr<Command>> items;
  items.addElement(std::make_shared<Command>("Nhận quà", &listener, 1, std::any()));
  items.addElement(std::make_shared<Command>("Từ chối", &listener, 2, std::any()));
  // Starts on the other entry, so the 0 checked below shows that the gift entry was really
  // selected.
  GameCanvas::menu.menuSelectedItem = 1;
  ASSERT_TRUE(Train::OnMenuStartAt(items));
  EXPECT_EQ(listener.runs, 1);
  EXPECT_EQ(GameCanvas::menu.menuSelectedItem, 0);
  EXPECT_TRUE(Train::isNhapCodeTanThu);
  Utils::SaveData(Train::kGiftCodeSetting, "ma tan thu");
  // Brings the input form into being, so that there is something to drop once the code is sent.
  ClientInput::gI();
  Char::chatPopup = std::make_shared<ChatPopup>();
  // The code waits for its 60-tick gate; the quest step meanwhile waits too.
  me().taskMaint->taskId = 0;
  // A multiple of 30 but not of 60: the quest step's gate is open and the code's is shut, so an
  // empty record shows that the quest step holds back for the code.
  frame(kEveryGateTick + 30);
  EXPECT_TRUE(session.sent.empty());
  frame(kEveryGateTick);
  ASSERT_EQ(inputs(), 1);
  const auto sent = commands();
  // The request is searched for because the same frame may send others around it.
  const size_t at = static_cast<size_t>(std::find(sent.begin(), sent.end(), Cmd::CLIENT_INPUT) - sent.begin());
  // After the leading 1 comes the text's length in two bytes, 0 and 10, and then the ten
  // characters of "ma tan thu".
  EXPECT_EQ(payload(at), (testsupport::Bytes{1, 0, 10, 'm', 'a', ' ', 't', 'a', 'n', ' ', 't', 'h', 'u'}));
  EXPECT_FALSE(Train::isNhapCodeTanThu);
  EXPECT_FALSE(ClientInput::instance);
  EXPECT_FALSE(Char::chatPopup);
  // The 60-tick gate is open again here, so nothing but the cleared flag keeps the code from going
  // out twice.
  frame(kEveryGateTick + 60);
  EXPECT_EQ(inputs(), 0) << "sent once";
}

TEST_F(AutoTrainChallengeTest, WithoutASetCodeNothingIsSentAndTheQuestingGoesOn) {
  Train::isNhapCodeTanThu = true;
  ClientInput::gI();
  frame(kEveryGateTick);
  EXPECT_EQ(inputs(), 0);
  // The flag has to fall even with no code to send, because the quest step waits for as long as it
  // is up.
  EXPECT_FALSE(Train::isNhapCodeTanThu);
  EXPECT_FALSE(ClientInput::instance);
  // An empty code counts as none.
  Utils::SaveData(Train::kGiftCodeSetting, "");
  // The frame above cleared the flag, so it must be raised again or this frame would not look at
  // the code at all.
  Train::isNhapCodeTanThu = true;
  frame(kEveryGateTick);
  EXPECT_EQ(inputs(), 0);
}

TEST_F(AutoTrainChallengeTest, OnlyTheTwoEntryGiftMenuIsTakenAndOnlyWhileOn) {
  CountingListener listener;
  const auto menu = [&](std::initializer_list<std::string> captions) {
    MyVector<std::shared_ptr<Command>> items;
    // Every entry reports to the same listener, so listener.runs counts a choice of any entry in
    // any of the menus.
    for (const auto& c : captions) items.addElement(std::make_shared<Command>(c, &listener, 1, std::any()));
    return items;
  };
  auto english = menu({"Get Gift", "Reject"});
  // The first two captions are right, so only the number of entries can rule this menu out. The
  // swapped one below has the right number and captions but the wrong order.
  auto three = menu({"Nhận quà", "Từ chối", "Đóng"});
  auto swapped = menu({"Từ chối", "Nhận quà"});
  EXPECT_FALSE(Train::OnMenuStartAt(three));
  EXPECT_FALSE(Train::OnMenuStartAt(swapped));
  // The English menu is refused now and accepted once the questing is on again, so the switch
  // alone makes the difference.
  Train::SetState(false);
  EXPECT_FALSE(Train::OnMenuStartAt(english));
  EXPECT_EQ(listener.runs, 0);
  EXPECT_FALSE(Train::isNhapCodeTanThu);
  Train::SetState(true);
  EXPECT_TRUE(Train::OnMenuStartAt(english));
  EXPECT_EQ(listener.runs, 1);
}

}  // namespace
