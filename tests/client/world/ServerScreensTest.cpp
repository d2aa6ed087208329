// The screens the server opens over the game: its input form and the card
// radar, run by the instance in a headless engine against the scripted game
// world, typed into and tapped as a player would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ClientInput.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/RadarScr.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;
using testsupport::near;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// Drawn colours are blended: within this of the expected one per channel.
constexpr int kBlend = 6;

// Adds the clean-up of the two server screens to the in-world fixture, and the conditions that the
// tests pass to run to wait until a screen is shown.
class ServerScreens : public road::InWorldFixture {
 protected:
  // The instances and both card lists are static, so they are emptied here, before the base class
  // takes down the world they were shown over.
  void TearDown() override {
    ClientInput::instance.reset();
    RadarScr::instance.reset();
    RadarScr::list.removeAllElements();
    RadarScr::listUse.removeAllElements();
    InWorldFixture::TearDown();
  }
  // The instance is tested first because two null pointers compare equal: with no form and no
  // current screen the comparison alone would be true.
  static bool formShown() { return ClientInput::instance && GameCanvas::currentScreen == ClientInput::instance; }
  static bool radarShown() { return RadarScr::instance && GameCanvas::currentScreen == RadarScr::instance; }
};

TEST_F(ServerScreens, TheFormTakesItsFieldsTypedValuesAndAnswersWithTheTexts) {
  enterWorld();
  // A fatal assertion inside enterWorld returns only from that helper, so the test has to look for
  // it and stop itself.
  ASSERT_FALSE(HasFatalFailure());
  testsupport::LogCapture log;
  // After the title and the field count, each field is a label and a type byte: 0 is numeric, 1
  // any text, 2 a password. The 7 is no known type, and the field must then take any text.
  const Bytes fields =
      P().utf("Nhập mã quà").i8(4).utf("Số").i8(0).utf("Tên").i8(1).utf("Mật khẩu").i8(2).utf("Khác").i8(7).bytes();
  world->send(Cmd::CLIENT_INPUT, fields);
  ASSERT_TRUE(run(formShown));
  const ClientInput& form = *ClientInput::instance;
  ASSERT_EQ(form.tf.size(), 4u);
  const int types[] = {TField::INPUT_TYPE_NUMERIC, TField::INPUT_TYPE_ANY, TField::INPUT_TYPE_PASSWORD,
                       TField::INPUT_TYPE_ANY};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form.tf[i]->inputType, types[i]) << "field " << i;
  EXPECT_EQ(form.focus, 0);
  EXPECT_TRUE(form.tf[0]->isFocus);

  // Letters that move the character on the game screen only type here.
  type({K::Alpha4, K::Alpha2});
  press(K::DownArrow);
  type({K::W, K::A, K::S, K::D});
  press(K::DownArrow);
  type({K::P, K::W, K::Alpha9});
  press(K::DownArrow);
  type({K::Alpha1});
  press(K::DownArrow);  // past the last field: back to the first
  EXPECT_EQ(form.focus, 0);
  // Up from the first field goes to the last, index 3, so the focus wraps round in both
  // directions.
  press(K::UpArrow);
  EXPECT_EQ(form.focus, 3);
  EXPECT_EQ(form.tf[0]->text, "42");
  EXPECT_EQ(form.tf[1]->text, "wasd");
  EXPECT_EQ(form.tf[2]->text, "pw9");
  EXPECT_EQ(form.tf[2]->paintedText, "***") << "the password is drawn masked";
  EXPECT_TRUE(formShown()) << "typing moved nothing behind the form";

  // Counted before the key press, so that nextSent waits for the answer caused by it and not an
  // earlier one.
  const size_t answers = sent(Cmd::CLIENT_INPUT).size();
  press(K::Return);
  const auto answer = nextSent(Cmd::CLIENT_INPUT, answers);
  ASSERT_TRUE(answer);
  // The answer is the field count and then the texts in field order, with the password as typed
  // and not as its mask.
  EXPECT_EQ(answer->payload, P().i8(4).utf("42").utf("wasd").utf("pw9").utf("1").bytes());
  EXPECT_TRUE(onGameScreen());
  // The password must not reach the log on its way to the server; the capture has run since before
  // the form was opened.
  EXPECT_FALSE(log.contains("pw9")) << log.all();
}

TEST_F(ServerScreens, BackClosesTheFormWithoutAnAnswer) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::CLIENT_INPUT, P().utf("Mã").i8(1).utf("Mã").i8(1).bytes());
  ASSERT_TRUE(run(formShown));
  type({K::X, K::Y});
  // F2 is the back key here; it must drop the typed "xy" without sending it.
  press(K::F2);
  EXPECT_TRUE(onGameScreen());

  // The next form's answer is the first to arrive.
  world->send(Cmd::CLIENT_INPUT, P().utf("Mã").i8(1).utf("Mã").i8(1).bytes());
  ASSERT_TRUE(run(formShown));
  EXPECT_TRUE(ClientInput::instance->tf[0]->text.empty()) << "a new form starts empty";
  type({K::Z});
  press(K::Return);
  // Index 0 asks for the very first answer of the test. Had closing the first form sent one, it
  // would be found here in place of "z".
  const auto answer = nextSent(Cmd::CLIENT_INPUT, 0);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->payload, P().i8(1).utf("z").bytes());
}

// Two cards: the first owned and free, the second owned and in use.
Bytes twoCards() {
  P p;
  // The list message starts with kind 0 and a 16-bit number of cards, which must match the number
  // of card calls below.
  p.i8(0).i16(2);
  // The writes are in the order the client reads them, so a field cannot be moved or left out
  // without shifting all that follow. Only the id, the level, the use flag and the name, which
  // contains the id, differ between the cards.
  const auto card = [&](int id, int level, bool use) {
    p.i16(id).i16(32100).i8(3).i8(1).i8(5).i8(0).i16(-1).i16(-1).i16(-1).i16(-1).utf("Thẻ " + std::to_string(id))
        .utf("Tăng sức mạnh").i8(level).i8(use ? 1 : 0).i8(0);
  };
  card(11, 1, false);
  card(12, 2, true);
  return p.bytes();
}

TEST_F(ServerScreens, TheRadarShowsTheCardsUsesOneAndGoesBack) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::RADA_CARD, twoCards());
  ASSERT_TRUE(run(radarShown));
  ASSERT_EQ(RadarScr::list.size(), 2);
  RadarScr& radar = *RadarScr::instance;
  // Draws the screen once more, so that the pixels read below show the card list that has just
  // arrived.
  frame();
  // Samples clear of the texts and icons (and of the map's name, shown a
  // while over every screen after the map entry, top right).
  const auto at = [&](int x, int row) { return pixel(x, radar.rowY(row) + 2) & 0xFFFFFF; };
  // One pixel to the right of the mark strip, on the row's own background; markPixel samples one
  // pixel inside the strip.
  const auto rowPixel = [&](int row) { return at(RadarScr::kListX + RadarScr::kMarkW + 1, row); };
  const auto markPixel = [&](int row) { return at(RadarScr::kListX + 1, row); };
  EXPECT_TRUE(near(rowPixel(0), RadarScr::kChosenColour, kBlend)) << std::hex << rowPixel(0);
  EXPECT_TRUE(near(rowPixel(1), RadarScr::kRowColour, kBlend)) << std::hex << rowPixel(1);
  EXPECT_TRUE(near(markPixel(0), RadarScr::kChosenColour, kBlend)) << "not in use: " << std::hex << markPixel(0);
  EXPECT_TRUE(near(markPixel(1), RadarScr::kInUseColour, kBlend)) << std::hex << markPixel(1);
  // With two cards, row 2 is the first empty place, so a sample at this height meets no row.
  const int belowRows = radar.rowY(2) + 10;
  const uint32_t between = pixel(RadarScr::kListX + RadarScr::listWidth() + 4, belowRows) & 0xFFFFFF;
  EXPECT_TRUE(near(between, RadarScr::kBackColour, kBlend)) << std::hex << between;
  const uint32_t bubble = pixel(RadarScr::kListX + RadarScr::listWidth() + 4 * RadarScr::kListX, belowRows) & 0xFFFFFF;
  EXPECT_TRUE(near(bubble, 0xFFFFFF, kBlend)) << "the card's bubble: " << std::hex << bubble;
  ASSERT_TRUE(radar.left);
  EXPECT_EQ(radar.left->caption, mResources::USE);

  // Using the chosen card asks the server; its answer marks it.
  const size_t asked = sent(Cmd::RADA_CARD).size();
  press(K::Return);
  const auto use = nextSent(Cmd::RADA_CARD, asked);
  ASSERT_TRUE(use);
  EXPECT_EQ(use->payload, P().i8(RadarScr::kUseCard).i16(11).bytes());
  // The press alone must not change the card; only the server's message does, which is sent next.
  EXPECT_FALSE(RadarScr::find(11)->isUse) << "in use once the server says so";
  world->send(Cmd::RADA_CARD, P().i8(1).i16(11).i8(1).bytes());
  ASSERT_TRUE(run([] { return RadarScr::find(11)->isUse; }));
  // Card 12 was in use from the start, so card 11 makes two.
  EXPECT_EQ(RadarScr::listUse.size(), 2);
  EXPECT_EQ(radar.left->caption, mResources::CANCEL) << "a card in use offers to stop";
  frame();
  EXPECT_TRUE(near(markPixel(0), RadarScr::kInUseColour, kBlend)) << std::hex << markPixel(0);

  press(K::DownArrow);
  frame();
  EXPECT_EQ(radar.selected, 1);
  EXPECT_TRUE(near(rowPixel(1), RadarScr::kChosenColour, kBlend)) << std::hex << rowPixel(1);
  press(K::Return);
  // The request to use card 11 is at index asked, so the request to stop is the one after it.
  const auto stop = nextSent(Cmd::RADA_CARD, asked + 1);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->payload, P().i8(RadarScr::kStopCard).i16(12).bytes());

  press(K::F2);
  EXPECT_TRUE(onGameScreen());
  // The single report comes from entering the world; closing the radar must not load the map a
  // second time.
  EXPECT_EQ(world->finishLoadMaps(), 1) << "coming back is no new map";
}

// A message that breaks off must neither damage the shown list nor stop the messages after it.
TEST_F(ServerScreens, ACardListLongerThanItsBytesIsLoggedAndTheNextMessageApplies) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::RADA_CARD, twoCards());
  ASSERT_TRUE(run(radarShown));
  testsupport::LogCapture log;
  // Announces 30000 cards, but the data ends inside the first one.
  world->send(Cmd::RADA_CARD, P().i8(0).i16(30000).i16(11).i16(1).i16(2).i8(0).bytes());  // 10 bytes
  // Sent second, so its effect, amount 4 on card 12, shows that the broken message has been dealt
  // with and reading went on.
  world->send(Cmd::RADA_CARD, P().i8(3).i16(12).i8(4).i8(9).bytes());
  ASSERT_TRUE(run([] { return RadarScr::find(12) && RadarScr::find(12)->amount == 4; }));
  EXPECT_TRUE(log.contains("=====> Controller2 ") && log.contains("(command 127)")) << log.all();
  // Still the two cards from before: the list may not be replaced by one that was read only in
  // part.
  EXPECT_EQ(RadarScr::list.size(), 2) << "the shown cards stay";
  EXPECT_TRUE(radarShown());
}

}  // namespace
