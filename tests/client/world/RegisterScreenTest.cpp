// The personal-information form: what OK sends (bytes as the scripted server
// receives them) and refuses, the one form the server's requests reuse, its
// focus by keys and touch, its layouts and the way out.
#include "client/world/RegisterScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/world/ServerListScreen.h"
#include "tests/client/net/LoginFixture.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using namespace std::chrono_literals;
using P = testsupport::PayloadWriter;
using RS = RegisterScreen;

// Plays the personal-information form from the server's request to the bytes that come back. A
// test usually calls ask(), which delivers the request and hands over the form it brought up, then
// acts on that form by keys, pointer or its commands, and compares sentForms(), the dialog and the
// focus. The form is held in the static GameCanvas::registerScr, so it is dropped both before and
// after a test; otherwise typed values would reach the next one, since a later request reuses an
// existing form.
class PersonalForm : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    GameCanvas::registerScr.reset();
    pointer::reset();
    // Read after the base set-up, so TearDown puts back the value a test started with, whatever
    // the test chose.
    touch = GameCanvas::isTouch;
  }
  void TearDown() override {
    GameCanvas::isTouch = touch;
    GameCanvas::registerScr.reset();
    pointer::reset();
    LoginFixture::TearDown();
  }
  // The server asks for the form.
  RegisterScreen& ask(int haveName) {
    // With 0 a new form comes up empty, with 1 it comes filled with sample values. A form that
    // already exists keeps its contents either way.
    send(Cmd::USER_INFO, P().i8(haveName).bytes());
    EXPECT_TRUE(flush());
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::registerScr);
    // The result is thrown away on purpose: this empties the queue, so the next sentForms() holds
    // nothing from before the form was shown.
    requests();
    return *GameCanvas::registerScr;
  }
  // The form's requests sent since the last look.
  std::vector<Bytes> sentForms() {
    std::vector<Bytes> out;
    for (const auto& f : requests()) {
      if (f.command == Cmd::USER_INFO) out.push_back(f.payload);
    }
    return out;
  }
  // Press and release are both queued before the single update, so that one tick has to handle a
  // complete tap.
  void tap(const TField& f) {
    pointer::press(f.x + 5, f.y + f.height / 2);
    pointer::release(f.x + 5, f.y + f.height / 2);
    canvas().update();
  }
  // The values differ by index ("v0", "v1", ...), so a value landing in the wrong field shows.
  // setText also puts letters into the numeric fields.
  static void fill(RegisterScreen& form) {
    for (int i = 0; i < RS::FIELD_COUNT; ++i) form.field(i).setText("v" + std::to_string(i));
  }
  // Gathers every focused field instead of stopping at the first, so a field that failed to lose
  // its focus shows up as a second entry.
  static std::vector<int> focused(const RegisterScreen& form) {
    std::vector<int> out;
    for (int i = 0; i < RS::FIELD_COUNT; ++i) {
      if (form.field(i).isFocused()) out.push_back(i);
    }
    return out;
  }

  bool touch = true;
};

TEST_F(PersonalForm, TheNineFieldsTakeTheirTypesWidthsAndCaptions) {
  const RegisterScreen& form = ask(0);
  struct Field {
    const std::shared_ptr<TField>& f;
    int type, width;
    const char* caption;
  };
  const Field fields[] = {
      {form.tfUser, TField::INPUT_TYPE_ANY, 220, "Họ và tên"},
      {form.tfNgay, TField::INPUT_TYPE_NUMERIC, 70, "Ngày sinh"},
      {form.tfThang, TField::INPUT_TYPE_NUMERIC, 70, "Tháng sinh"},
      {form.tfNam, TField::INPUT_TYPE_NUMERIC, 70, "Năm sinh"},
      {form.tfDiachi, TField::INPUT_TYPE_ANY, 220, "Địa chỉ đăng ký thường trú"},
      {form.tfCMND, TField::INPUT_TYPE_NUMERIC, 220, "Số Chứng minh nhân dân hoặc số hộ chiếu"},
      {form.tfNgayCap, TField::INPUT_TYPE_NUMERIC, 220, "Ngày cấp"},
      {form.tfNoiCap, TField::INPUT_TYPE_ANY, 220, "Nơi cấp"},
      {form.tfSodt, TField::INPUT_TYPE_NUMERIC, 220, "Số điện thoại/ địa chỉ email"},
  };
  // The table is in focus order: row i must be the very object field(i) returns, not just one that
  // looks alike.
  for (size_t i = 0; i < std::size(fields); ++i) {
    SCOPED_TRACE(fields[i].caption);
    EXPECT_EQ(&form.field(static_cast<int>(i)), fields[i].f.get()) << "focus order";
    EXPECT_EQ(fields[i].f->inputType, fields[i].type);
    EXPECT_EQ(fields[i].f->width, fields[i].width);
    EXPECT_EQ(fields[i].f->height, mScreen::ITEM_HEIGHT + 2);
    EXPECT_EQ(fields[i].f->name, fields[i].caption);
    EXPECT_TRUE(fields[i].f->getText().empty());
  }
  EXPECT_EQ(form.center, form.cmdOK);
  EXPECT_EQ(form.left, form.cmdFogetPass);
  EXPECT_EQ(form.cmdFogetPass->caption, "Thoát");
}

// Every field is needed: with one empty the form says so and sends nothing.
TEST_F(PersonalForm, AnEmptyFieldIsReportedAndNothingIsSent) {
  RegisterScreen& form = ask(0);
  for (int empty = RS::FIELD_COUNT - 1; empty >= 0; --empty) {
    SCOPED_TRACE(form.field(empty).name);
    // Refilled in each round, so exactly one field is empty at a time.
    fill(form);
    form.field(empty).setText("");
    // Closes the dialog of the round before; its identical text would otherwise satisfy the check
    // below even if this round reported nothing.
    GameCanvas::endDlg();
    form.perform(RS::ACTION_OK, {});
    EXPECT_EQ(dialogText(), "Vui lòng điền đầy đủ thông tin");
    EXPECT_TRUE(sentForms().empty());
    EXPECT_EQ(form.field((empty + 1) % RS::FIELD_COUNT).getText(), "v" + std::to_string((empty + 1) % RS::FIELD_COUNT))
        << "the typed values stay";
  }
}

TEST_F(PersonalForm, ASampleFormIsSentAtOnceInTheRequestsOrderAndNotLogged) {
  // Capturing starts before the form is made, so both filling in the samples and sending them are
  // covered.
  testsupport::LogCapture log;
  RegisterScreen& form = ask(1);
  GameCanvas::keyPressed[CanvasKey::fire()] = true;
  canvas().update();
  // The payload follows the focus order except that the name, field 0, goes last. Its sample is
  // read from the form, and the check below that it isn't empty keeps the comparison meaningful.
  const Bytes expected = P().utf("01").utf("01").utf("1990").utf("123 đường số 1, Quận 1, TP.HCM").utf("123456789")
                             .utf("01/01/2005").utf("TP.HCM").utf("01234567890").utf(form.tfUser->getText())
                             .bytes();
  EXPECT_FALSE(form.tfUser->getText().empty());
  EXPECT_EQ(sentForms(), std::vector<Bytes>{expected});
  EXPECT_EQ(dialogText(), mResources::PLEASEWAIT);
  for (int i = 0; i < RS::FIELD_COUNT; ++i) {
    const std::string& value = form.field(i).getText();
    // Short samples such as "01" or "1990" could turn up in a log by chance. "TP.HCM", at 6 bytes,
    // is just long enough to be looked for.
    if (value.size() >= 6) {
      EXPECT_FALSE(log.contains(value)) << value;
    }
  }
}

TEST_F(PersonalForm, ALaterRequestShowsTheSameFormWithWhatWasTyped) {
  GameCanvas::isTouch = true;
  RegisterScreen& form = ask(0);
  tap(*form.tfSodt);
  for (char c : std::string("0912")) GameCanvas::mapKeyPress(c);
  EXPECT_EQ(form.tfSodt->getText(), "0912");
  // With no current screen, ask() passes only if the second request really shows the form again.
  GameCanvas::currentScreen.reset();

  RegisterScreen& again = ask(1);
  EXPECT_EQ(&again, &form);
  EXPECT_EQ(again.tfSodt->getText(), "0912");
  EXPECT_TRUE(again.tfUser->getText().empty()) << "no samples in a form made without them";
}

TEST_F(PersonalForm, OnTouchNoFieldIsFocusedUntilTapped) {
  GameCanvas::isTouch = true;
  RegisterScreen& form = ask(0);
  EXPECT_EQ(form.focus, -1);
  EXPECT_TRUE(focused(form).empty());
  // A tick without input must not give the focus to a field by itself.
  canvas().update();
  EXPECT_TRUE(focused(form).empty());
  tap(*form.tfNam);
  EXPECT_EQ(form.focus, RS::NAM);
  EXPECT_EQ(focused(form), std::vector<int>{RS::NAM});
  tap(*form.tfDiachi);
  EXPECT_EQ(focused(form), std::vector<int>{RS::DIACHI});
}

TEST_F(PersonalForm, WithoutTouchTheKeysMoveTheFocusRound) {
  GameCanvas::isTouch = false;
  RegisterScreen& form = ask(0);
  EXPECT_EQ(focused(form), std::vector<int>{RS::USER});
  const auto press = [&](CanvasKey::Index k) {
    GameCanvas::keyPressed[k] = true;
    canvas().update();
    return form.focus;
  };
  // Up from the first field wraps to the last, and down from there wraps back to the first.
  EXPECT_EQ(press(CanvasKey::up()), RS::SODT);
  EXPECT_EQ(press(CanvasKey::down()), RS::USER);
  EXPECT_EQ(press(CanvasKey::down()), RS::NGAY);
  EXPECT_EQ(focused(form), std::vector<int>{RS::NGAY});
  canvas().update();
  EXPECT_EQ(form.right, form.tfNgay->cmdClear);
  GameCanvas::mapKeyPress('7');
  EXPECT_EQ(form.tfNgay->getText(), "7");
}

TEST_F(PersonalForm, NarrowScreensCentreTheBoxAndPutTheCommandsBelow) {
  struct Case {
    int w;
    int boxX, okX, okY, leaveX, leaveY;
  };
  const int h = GameCanvas::h;
  // Expected x of the box is 5 on the wide screen and w / 2 - 120 on the others: 255 / 2 - 120 = 7
  // and 245 / 2 - 120 = 2, in whole numbers. Only the last case has both commands in one row.
  const Case cases[] = {
      {640, 5, 260, h - 60, 260, h - 30},
      {255, 7, 260, h - 60, 260, h - 30},
      {245, 2, 245 / 2 - 80, h - 25, 245 / 2 + 10, h - 25},
  };
  const int w = GameCanvas::w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    // Width and half width are separate statics and must be changed together, before the form is
    // built, because the positions are checked straight after construction.
    GameCanvas::w = c.w;
    GameCanvas::hw = c.w / 2;
    RegisterScreen form(0);
    EXPECT_EQ(form.xLog, c.boxX);
    EXPECT_EQ(form.yLog, (h - RS::kBoxH) / 2);
    EXPECT_EQ(form.tfSodt->x, c.boxX + 10);
    EXPECT_EQ(form.tfSodt->y, form.yLog + 15);
    EXPECT_EQ(form.tfNam->x, c.boxX + 160);
    EXPECT_EQ(form.tfNoiCap->y, form.yLog + 195);
    EXPECT_EQ(form.cmdOK->x, c.okX);
    EXPECT_EQ(form.cmdOK->y, c.okY);
    EXPECT_EQ(form.cmdFogetPass->x, c.leaveX);
    EXPECT_EQ(form.cmdFogetPass->y, c.leaveY);
  }
  // The loop uses only EXPECT checks, so a failed one still gets here and the statics don't stay
  // narrow for later tests.
  GameCanvas::w = w;
  GameCanvas::hw = w / 2;
}

TEST_F(PersonalForm, LeavingClosesTheMainConnectionAndShowsTheServerList) {
  RegisterScreen& form = ask(1);
  form.cmdFogetPass->performAction();
  EXPECT_FALSE(Session_ME::gI().isConnected());
  EXPECT_TRUE(client->waitForPeerClose());
  ASSERT_TRUE(GameCanvas::serverScreen);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  // The login was the first client, so a second would mean a reconnect. When all is well this
  // waits the full 300 ms.
  EXPECT_FALSE(server.waitForClients(2, 300ms)) << "the list does not connect again by itself";
  EXPECT_EQ(GameCanvas::registerScr.get(), &form) << "kept for the next request";
}

}  // namespace
}  // namespace dispatch
