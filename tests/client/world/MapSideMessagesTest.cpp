// The last map-side messages against the scripted game world: dashes, the
// dungeon display, the purchase question, the level captions, the kill
// count and the timed texts; and what a short payload of each does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Dialog.h"
#include "client/ui/Info.h"
#include "client/ui/MsgDlg.h"
#include "client/world/ItemTime.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// The id the added character is given. The own character has id 1, so the dash rows name either
// one by id.
constexpr int32_t kOther = 7;
constexpr int kGround = 264;  // the village's grass row

class MapSideMessages : public road::InWorldFixture {
 protected:
  // In the village with another character standing at x 100.
  void enterWithOther() {
    // An ASSERT_ that fails in a helper returns from that helper alone, so the failure is checked
    // for here, and again by each test that calls enterWithOther.
    enterWorld();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::PlayerSpec bulma;
    bulma.id = kOther;
    bulma.name = "Bulma";
    bulma.x = 100;
    bulma.y = kGround;
    world->addPlayer(bulma);
    ASSERT_TRUE(run([] { return GameScr::findCharInMap(kOther) != nullptr; }));
    // The dash rows place characters relative to the own one and expect them on the grass row, so
    // it must have landed first.
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND; }, 200));
  }
  // Null while that character is not in the zone. Tests that keep the returned pointer can still
  // read the character later.
  static std::shared_ptr<Char> other() { return GameScr::findCharInMap(kOther); }
  // In the rows below, type 0 goes to x, y, while types 1 and 2 go beside the target and ignore x,
  // y. A target of -1 stands for none. The whole payload is 13 bytes: 4 + 2 + 2 + 1 + 4.
  static Bytes dash(int32_t id, int x, int y, int type, int32_t target) {
    return P().i32(id).i16(x).i16(y).i8(type).i32(target).bytes();
  }
  // The position alone is not enough: a character still dashing may pass through x, y, so the dash
  // must be over and the character standing again.
  static bool standsAt(const Char& c, int x, int y) {
    return c.cx == x && c.cy == y && !c.isMoveFast && c.statusMe == Char::A_STAND;
  }
  // The dialog holds its text as separate lines. Joining them with spaces finds a text that was
  // wrapped: "Mua 100" and "ngọc?" become "Mua 100 ngọc? ", which contains the question.
  static bool dialogSays(const std::string& text) {
    const auto& dlg = GameCanvas::msgdlg;
    if (!dlg || GameCanvas::currentDialog != dlg) return false;
    std::string shown;
    for (const auto& line : dlg->info) shown += line + " ";
    return shown.find(text) != std::string::npos;
  }
  // A tap on the dialog's left button.
  void tapDialogLeft() { tap(*GameCanvas::msgdlg->left); }
};

// A row that sets then must set after too, because the loop runs after whenever then is present.
struct Row {
  const char* what;
  int8_t command;
  Bytes payload;
  std::function<bool()> applied;          // the frames run until it holds
  std::function<void()> then = nullptr;   // what the player does next
  std::function<bool()> after = nullptr;  // and what that leaves
};

TEST_F(MapSideMessages, EachMessageReachesWhatItFeeds) {
  enterWithOther();
  ASSERT_FALSE(HasFatalFailure());
  const auto c = other();
  GameScr& scr = GameScr::gI();
  // The entry may or may not have reported the character's place, so the end of the test compares
  // with this count and not with a fixed number.
  const size_t reports = world->moves().size();
  // Filled in by the third row, because the expected place is known only once the other character
  // has dashed. With the own character at 200, the other lands at 180 and the own one then at 160.
  // The next row moves the other away, so the value is kept for the check at the end.
  int ownX = 0;
  const std::vector<std::string> captions{"Tân thủ", "Tập sự", "Chiến binh"};
  // The rows share one world and their order matters: later ones build on the places and points
  // left by earlier ones. A row whose condition is simply true has nothing to wait for; its lack
  // of effect shows later, as when the end of the battle still finds 30 points and not 99.
  const Row rows[] = {
      {"a dash to x, y", Cmd::MOVE_FAST, dash(kOther, 60, kGround, 0, -1),
       [&] { return standsAt(*c, 60, kGround) && c->cdir == -1; }},
      {"a dash in front of the own character", Cmd::MOVE_FAST, dash(kOther, 0, 0, 1, 1),
       [&] { return standsAt(*c, me().cx - 20, kGround) && c->cdir == 1; }},
      {"the own character dashes behind the other", Cmd::MOVE_FAST, dash(1, 0, 0, 2, kOther),
       [&] {
         // The previous row left the other character facing right, so behind it means 20 pixels to
         // its left.
         ownX = c->cx - 20;
         return standsAt(me(), ownX, kGround) && me().cdir == 1;
       }},
      {"a dash toward a target not in the zone goes to x, y", Cmd::MOVE_FAST, dash(kOther, 30, kGround, 1, 99),
       [&] { return standsAt(*c, 30, kGround); }},
      {"a dash of a character not in the zone", Cmd::MOVE_FAST, dash(99, 300, kGround, 0, -1), [] { return true; }},
      {"the battle starts", Cmd::PHUBANG_INFO,
       P().i8(0).i8(0).utf("Xanh").utf("Đỏ").i32(3).i32(5).i32(100).i32(300).bytes(),
       [&] {
         return scr.isPaintPhuBan && scr.phuBanName1 == "Xanh" && scr.phuBanName2 == "Đỏ" && scr.phuBanPoint2 == 5 &&
                scr.phuBanMaxPoint == 100;
       }},
      {"its points", Cmd::PHUBANG_INFO, P().i8(0).i8(1).i32(30).i32(45).bytes(),
       [&] { return scr.phuBanPoint1 == 30 && scr.phuBanPoint2 == 45; }},
      {"its lives", Cmd::PHUBANG_INFO, P().i8(0).i8(4).i8(2).bytes(), [&] { return scr.phuBanLife == 2; }},
      {"its line of text", Cmd::PHUBANG_INFO, P().i8(0).i8(5).utf("Giữ cờ").bytes(),
       [&] { return scr.phuBanInfo == "Giữ cờ"; }},
      {"another dungeon's points", Cmd::PHUBANG_INFO, P().i8(1).i8(1).i32(99).i32(99).bytes(), [] { return true; }},
      {"its end", Cmd::PHUBANG_INFO, P().i8(0).i8(2).utf("Đỏ thắng").bytes(),
       [&] { return scr.phuBanResult == "Đỏ thắng" && scr.isPaintPhuBan && scr.phuBanPoint1 == 30; }},
      {"a purchase question, answered yes", Cmd::ANDROID_IAP, P().i8(1).utf("Mua 100 ngọc?").utf("gem100").bytes(),
       [] { return dialogSays("Mua 100 ngọc?"); }, [&] { tapDialogLeft(); }, [] { return !GameCanvas::currentDialog; }},
      {"a purchase question, answered no", Cmd::ANDROID_IAP, P().i8(1).utf("Mua thẻ?").utf("card").bytes(),
       [] { return dialogSays("Mua thẻ?"); }, [&] { press(K::F2); }, [] { return !GameCanvas::currentDialog; }},
      {"the level captions", Cmd::UPDATE_CAPTION, P().i8(3).utf(captions[0]).utf(captions[1]).utf(captions[2]).bytes(),
       [&] { return me().strLevel == captions; }},
      {"the kill count", Cmd::UPDATE_ACHIEVEMENT, P().i16(12).i16(40000).bytes(),
       [] { return me().countKill == 12 && me().countKillMax == 40000; }},
  };
  testsupport::LogCapture log;
  for (const Row& row : rows) {
    world->send(row.command, row.payload);
    // A row that fails is reported by its name and the remaining rows still run.
    EXPECT_TRUE(run(row.applied, 300)) << row.what;
    if (!row.then) continue;
    row.then();
    EXPECT_TRUE(run(row.after, 100)) << row.what;
  }
  // This also covers the rows that wait for nothing, where a message that was refused would
  // otherwise go unnoticed.
  EXPECT_FALSE(log.contains("Controller")) << log.all();
  EXPECT_EQ(c->cx, 30) << "the dash of someone absent moved nobody";
  EXPECT_EQ(me().cx, ownX);
  EXPECT_EQ(world->moves().size(), reports) << "a dash the server made is not reported back";
  const std::string level = me().getStrLevel();
  // rfind with position 0 tests for a prefix. The clamp keeps the index within the three captions:
  // level 1 expects "Tập sự+", and level 7 would expect "Chiến binh+".
  EXPECT_EQ(level.rfind(captions[static_cast<size_t>(std::clamp(me().clevel, 0, 2))] + "+", 0), 0u) << level;
}

// Another character's line of the map chat is a bubble over its head that
// the player can read: a white box, and in its text row the ink of the text.
TEST_F(MapSideMessages, AnotherCharactersChatShowsItsTextInTheBubbleOverIt) {
  enterWithOther();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::CHAT_MAP, P().i32(kOther).utf("hello all").bytes());
  ASSERT_TRUE(run([] { return other()->chatInfo && other()->chatInfo->info; }, 100)) << "no bubble";
  // The geometry read below must belong to the frame whose pixels are sampled, so no further frame
  // may run before the scans end.
  frame();
  const Char& c = *other();
  const Info& bubble = *c.chatInfo;
  // The box as the game screen paints it: at the character's x and its
  // height above its feet, less 15, in map pixels.
  const int left = c.cx + bubble.X, top = c.cy - c.ch - 15 + bubble.Y;
  ASSERT_GT(bubble.W, 20);
  ASSERT_GT(bubble.H, 12);
  // White means 0xF0 or more in each channel: 0xF8F8F8 passes, 0xEFFFFF does not. Ink means a
  // channel sum below 384, an average under 128, so 0x404040 with its sum of 192 counts.
  const auto white = [](uint32_t p) { return (p & 0xF0F0F0u) == 0xF0F0F0u; };
  const auto ink = [](uint32_t p) { return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 0x80; };
  int box = 0, area = 0;
  // Two pixels on every side are left out to keep the border from counting. A bubble of 60 by 30
  // gives an area of 56 * 26 = 1456, of which more than 728 must be white; the text takes up some
  // of the rest.
  for (int y = top + 2; y < top + bubble.H - 2; ++y) {
    for (int x = left + 2; x < left + bubble.W - 2; ++x, ++area) box += white(mapPixel(x, y)) ? 1 : 0;
  }
  EXPECT_GT(box, area / 2) << "no white box over the character";
  // The text row, 12 pixels from the row's top (drawn centred on the character).
  const int rowTop = c.cy - c.ch - 15 + bubble.sayRun - 12 - 24;
  int inked = 0;
  for (int y = rowTop; y < rowTop + 12; ++y) {
    for (int x = left + 2; x < left + bubble.W - 2; ++x) inked += ink(mapPixel(x, y)) ? 1 : 0;
  }
  EXPECT_GT(inked, 15) << "the box holds no text";
}

TEST_F(MapSideMessages, TimedTextsCountDownAndGo) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  // Finds a text by the id it was sent with, or gives null. The list can hold empty slots, hence
  // the test of t.
  const auto entry = [](int id) -> std::shared_ptr<ItemTime> {
    for (const auto& t : GameScr::textTime) {
      if (t && t->idIcon == id) return t;
    }
    return nullptr;
  };
  world->send(Cmd::MESSAGE_TIME, P().i8(3).utf("Sự kiện").i16(2).bytes());
  world->send(Cmd::MESSAGE_TIME, P().i8(4).utf("Bảo trì").i16(600).bytes());
  ASSERT_TRUE(run([&] { return entry(3) && entry(4); }));
  // Holding the pointer keeps the entry readable after the list drops it, which the countdown
  // check below relies on.
  const auto first = entry(3);
  EXPECT_EQ(first->coutTime, 2);
  EXPECT_TRUE(run([&] { return first->coutTime == 1; }, 1500)) << "counts down by the second";
  EXPECT_TRUE(run([&] { return !entry(3); }, 1500)) << "gone when it runs out";
  ASSERT_TRUE(entry(4));
  // The second text runs on its own clock: it has lost only the few seconds the first one took,
  // with some leeway.
  EXPECT_GT(entry(4)->coutTime, 590);
  // The same id with a time of 0 removes the running text and adds no second one. The first has
  // already expired, so the list ends up empty.
  world->send(Cmd::MESSAGE_TIME, P().i8(4).utf("").i16(0).bytes());
  EXPECT_TRUE(run([] { return GameScr::textTime.size() == 0; }));
}

struct Short {
  const char* what;
  int8_t command;
  Bytes payload;
};

// Each is logged with its command; what was shown stays, and the messages
// after it are dispatched.
TEST_F(MapSideMessages, AShortPayloadIsLoggedWithItsCommandAndChangesNothing) {
  enterWithOther();
  ASSERT_FALSE(HasFatalFailure());
  const auto c = other();
  GameScr& scr = GameScr::gI();
  // Gives the battle and the captions known values, so that a partly applied short payload would
  // show as a difference.
  world->send(Cmd::PHUBANG_INFO, P().i8(0).i8(0).utf("Xanh").utf("Đỏ").i32(3).i32(5).i32(100).i32(300).bytes());
  world->send(Cmd::UPDATE_CAPTION, P().i8(1).utf("Tân thủ").bytes());
  ASSERT_TRUE(run([&] { return scr.isPaintPhuBan && me().strLevel.size() == 1; }));
  // A copy, not a reference, so the comparison at the end is with the keys as they were before the
  // cases.
  const auto keysBefore = GameScr::keySkill;
  // Each payload begins like a real one and ends early or promises more than it carries. The two
  // dashes stop after 6 and 9 of their 13 bytes.
  const Short cases[] = {
      {"a dash cut short", Cmd::MOVE_FAST, P().i32(kOther).i16(300).bytes()},
      {"a dash without its target", Cmd::MOVE_FAST, P().i32(kOther).i16(300).i16(kGround).i8(0).bytes()},
      {"a battle start cut short", Cmd::PHUBANG_INFO, P().i8(0).i8(0).utf("Vàng").bytes()},
      {"points cut short", Cmd::PHUBANG_INFO, P().i8(0).i8(1).i32(80).bytes()},
      {"more captions than bytes", Cmd::UPDATE_CAPTION, P().i8(100).utf("a").bytes()},
      {"a kill count cut short", Cmd::UPDATE_ACHIEVEMENT, P().i16(5).bytes()},
      {"a purchase question cut short", Cmd::ANDROID_IAP, P().i8(0).utf("Mua?").bytes()},
      {"more skill bytes than sent", Cmd::CHANGE_ONSKILL, P().i8(12).i8(0).i8(1).bytes()},
  };
  for (const Short& k : cases) {
    // A new capture for each case, because some commands occur twice and the tag from the earlier
    // case would satisfy the later one.
    testsupport::LogCapture log;
    world->send(k.command, k.payload);
    // The int8_t is promoted to int here, so the tag holds the command as a number and not as a
    // character.
    const std::string tag = "(command " + std::to_string(k.command) + ")";
    EXPECT_TRUE(run([&] { return log.contains(tag); }, 300)) << k.what << "\n" << log.all();
  }
  EXPECT_EQ(c->cx, 100);
  EXPECT_FALSE(c->isMoveFast);
  EXPECT_EQ(scr.phuBanName1, "Xanh");
  // The short points message did carry a first value, 80. Finding 3 here shows that nothing is
  // stored until the whole payload has been read; the kill count below shows the same with its 5.
  EXPECT_EQ(scr.phuBanPoint1, 3);
  EXPECT_EQ(me().strLevel, std::vector<std::string>{"Tân thủ"});
  EXPECT_EQ(me().countKill, 0);
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(GameScr::keySkill, keysBefore);

  world->send(Cmd::UPDATE_ACHIEVEMENT, P().i16(5).i16(9).bytes());
  EXPECT_TRUE(run([] { return me().countKillMax == 9; })) << "the next message applies";
}

}  // namespace
