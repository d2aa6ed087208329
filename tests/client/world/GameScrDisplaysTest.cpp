// The game screen's number draw, dungeon display, PK flag pictures and the
// darkness that holds the skill choice, driven through the screen's tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/world/PKFlag.h"
#include "tests/client/world/GameScrFixture.h"

namespace world {
namespace {

// Puts the own character on flat ground and moves time on through GameScr::update, one call to a
// tick.
class GameScrDisplays : public GameScrFixture {
 protected:
  void SetUp() override {
    GameScrFixture::SetUp();
    flatMap(40, 12, 10);
    me(100, groundY(10));
  }
  static void ticks(int n) {
    for (int i = 0; i < n; ++i) GameScr::gI().update();
  }
};

TEST_F(GameScrDisplays, TheDrawRevealsOneCharacterAStepThenHoldsAndCloses) {
  GameScr& scr = GameScr::gI();
  scr.showWinNumber("4711", "Kết quả");
  scr.showYourNumber("4712");
  ASSERT_TRUE(scr.isPaintLottery);
  EXPECT_EQ(scr.yourNumber, "4712");
  struct Step {
    int after;  // ticks since the draw began
    int shown;
    bool open;
  };
  const int s = GameScr::kLotteryStep;
  // One character appears every kLotteryStep ticks, so all four are out at 4 * s. The hold is
  // counted from the last of them, and the box closes on the hold's final tick, with the number
  // still complete.
  const Step steps[] = {{s - 1, 0, true}, {s, 1, true}, {4 * s, 4, true}, {4 * s + GameScr::kLotteryHold - 1, 4, true},
                        {4 * s + GameScr::kLotteryHold, 4, false}};
  int done = 0;
  for (const Step& st : steps) {
    // The table counts from the start of the draw, so just the ticks since the previous row are
    // run.
    ticks(st.after - done);
    done = st.after;
    EXPECT_EQ(scr.lotteryShown, st.shown) << "after " << st.after << " ticks";
    EXPECT_EQ(scr.isPaintLottery, st.open) << "after " << st.after << " ticks";
  }
}

TEST_F(GameScrDisplays, OwnNumbersAloneShowForTheHoldAndANewDrawStartsOver) {
  GameScr& scr = GameScr::gI();
  scr.showYourNumber("12");
  EXPECT_TRUE(scr.isPaintLottery);
  EXPECT_TRUE(scr.winNumber.empty());
  // With no winning number there is nothing to reveal, and the hold begins at once.
  ticks(GameScr::kLotteryHold);
  EXPECT_FALSE(scr.isPaintLottery);

  scr.showWinNumber("99", "");
  ticks(GameScr::kLotteryStep);
  scr.showWinNumber("Ví 1", "again");  // several bytes to a character
  EXPECT_EQ(scr.lotteryShown, 0);
  EXPECT_TRUE(scr.yourNumber.empty()) << "the last draw's own numbers go";
  // "Ví 1" has four characters but five bytes in UTF-8. Counting bytes would give 5 shown and a
  // later close.
  ticks(4 * GameScr::kLotteryStep + GameScr::kLotteryHold - 1);
  EXPECT_EQ(scr.lotteryShown, 4) << "counted in characters";
  EXPECT_TRUE(scr.isPaintLottery);
}

TEST_F(GameScrDisplays, TheDungeonDisplayFollowsItsMessagesAndItsMap) {
  GameScr& scr = GameScr::gI();
  TileMap::mapID = 53;
  // Ending without a start must not open the display, even though a result text is given.
  scr.endPhuBan("nobody");
  EXPECT_FALSE(scr.isPaintPhuBan) << "no result without a battle";

  scr.startPhuBan("Xanh", "Đỏ", 0, 0, 100, 300);
  ASSERT_TRUE(scr.isPaintPhuBan);
  // -1 stands until setPhuBanLife gives a count.
  EXPECT_EQ(scr.phuBanLife, -1);
  EXPECT_GT(scr.phuBanTimeEnd, 0);
  scr.updatePhuBanPoint(30, 45);
  scr.setPhuBanLife(2);
  scr.setPhuBanInfo("Giữ cờ");
  ticks(500);
  EXPECT_TRUE(scr.isPaintPhuBan) << "the battle stays until it ends";
  EXPECT_EQ(scr.phuBanPoint1, 30);
  EXPECT_EQ(scr.phuBanPoint2, 45);
  EXPECT_EQ(scr.phuBanLife, 2);
  EXPECT_EQ(scr.phuBanInfo, "Giữ cờ");

  scr.endPhuBan("Đỏ thắng");
  // The result stays for kPhuBanResultTicks: one tick short it is still there, and the next tick
  // closes it.
  ticks(GameScr::kPhuBanResultTicks - 1);
  EXPECT_TRUE(scr.isPaintPhuBan) << "the result is shown a while";
  ticks(1);
  EXPECT_FALSE(scr.isPaintPhuBan);

  scr.startPhuBan("A", "B", 1, 2, 10, 60);
  // A new battle clears the result of the last one.
  EXPECT_TRUE(scr.phuBanResult.empty());
  TileMap::mapID = 54;
  // The display belongs to the map it was started on, 53, and the first tick on another map closes
  // it.
  ticks(1);
  EXPECT_FALSE(scr.isPaintPhuBan) << "leaving the battle's map ends the display";
}

TEST_F(GameScrDisplays, AFlagsPictureReachesEveryCharacterCarryingIt) {
  Char& m = *Char::myCharz();
  m.cFlag = 3;
  const auto red = addChar(7, 180, groundY(10));
  red->cFlag = 3;
  const auto blue = addChar(8, 200, groundY(10));
  blue->cFlag = 4;
  // Flag 4 with a picture of its own shows that setting flag 3 leaves other flags alone.
  blue->flagImage = 55;
  EXPECT_EQ(GameScr::getFlagImage(3), -1) << "not known yet";

  GameScr::setFlagImage(3, 2331);
  EXPECT_EQ(m.flagImage, 2331);
  EXPECT_EQ(red->flagImage, 2331);
  EXPECT_EQ(blue->flagImage, 55);
  EXPECT_EQ(GameScr::getFlagImage(3), 2331);

  // A second picture for a known flag replaces the first instead of adding an entry.
  GameScr::setFlagImage(3, 2332);
  EXPECT_EQ(GameScr::vFlag.size(), 1) << "a flag is listed once";
  EXPECT_EQ(GameScr::getFlagImage(3), 2332);
  // Neither 0 nor -1 is a flag with a picture, so both give the same -1 as an unknown flag.
  for (int none : {0, -1}) {
    EXPECT_EQ(GameScr::getFlagImage(none), -1);
  }

  GameScr::clearGameScr();
  EXPECT_EQ(GameScr::vFlag.size(), 0);
}

TEST_F(GameScrDisplays, NoSkillIsChosenWhileDarknessIsBeingMade) {
  GameScr& scr = GameScr::gI();
  Char& m = *Char::myCharz();
  const auto first = m.myskill;
  const auto other = skill(1, 1);
  GameScr::isCreateDark = true;
  scr.doSelectSkill(other, false);
  // The choice made in darkness is dropped, not kept for later; the same call has to be made again
  // afterwards.
  EXPECT_EQ(m.myskill, first);
  GameScr::isCreateDark = false;
  scr.doSelectSkill(other, false);
  EXPECT_EQ(m.myskill, other);
}

}  // namespace
}  // namespace world
