/*
 * Runs a form of personal details that is sent to the server in one request. Two tables, indexed
 * alike, describe the fields and their places; the constructor builds the fields from the first
 * and layout positions them from the second. Keys and taps move a single focus index, where -1
 * means no field, and typed keys go to the field it names. OK sends the form only when every field
 * has text, and leaving closes the connection and returns to the server list.
 */
#include "client/world/RegisterScreen.h"

#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Effect2.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {
namespace {

// The pointer to member lets one loop in the constructor create and configure every field of the
// form.
struct FieldRow {
  std::shared_ptr<TField> RegisterScreen::*member;
  int inputType;
  int width;
  const char* caption;
  const char* sample;  // the value a form made with haveName 1 starts with
};

// In focus order (RegisterScreen::Field).
const FieldRow kFields[] = {
    {&RegisterScreen::tfUser, TField::INPUT_TYPE_ANY, 220, "Họ và tên", "Nguyễn Văn An"},
    {&RegisterScreen::tfNgay, TField::INPUT_TYPE_NUMERIC, 70, "Ngày sinh", "01"},
    {&RegisterScreen::tfThang, TField::INPUT_TYPE_NUMERIC, 70, "Tháng sinh", "01"},
    {&RegisterScreen::tfNam, TField::INPUT_TYPE_NUMERIC, 70, "Năm sinh", "1990"},
    {&RegisterScreen::tfDiachi, TField::INPUT_TYPE_ANY, 220, "Địa chỉ đăng ký thường trú",
     "123 đường số 1, Quận 1, TP.HCM"},
    {&RegisterScreen::tfCMND, TField::INPUT_TYPE_NUMERIC, 220, "Số Chứng minh nhân dân hoặc số hộ chiếu",
     "123456789"},
    {&RegisterScreen::tfNgayCap, TField::INPUT_TYPE_NUMERIC, 220, "Ngày cấp", "01/01/2005"},
    {&RegisterScreen::tfNoiCap, TField::INPUT_TYPE_ANY, 220, "Nơi cấp", "TP.HCM"},
    {&RegisterScreen::tfSodt, TField::INPUT_TYPE_NUMERIC, 220, "Số điện thoại/ địa chỉ email", "01234567890"},
};
// Only the length is checked here. The order must be kept by hand, since a row's index is also its
// focus index and its index in kPlaces.
static_assert(std::size(kFields) == RegisterScreen::FIELD_COUNT);

// Where each field sits in the box, from its top-left corner: the contact
// first, then the name, the date of birth in one row and the rest below.
struct Place {
  int dx, dy;
};
// The three date fields are 70 wide with gaps of 5, so they span 10 to 230, just like a single
// field of width 220.
constexpr Place kPlaces[] = {
    {10, 45},   // tfUser
    {10, 75},   // tfNgay
    {85, 75},   // tfThang
    {160, 75},  // tfNam
    {10, 105},  // tfDiachi
    {10, 135},  // tfCMND
    {10, 165},  // tfNgayCap
    {10, 195},  // tfNoiCap
    {10, 15},   // tfSodt
};
static_assert(std::size(kPlaces) == RegisterScreen::FIELD_COUNT);

// Narrower screens put the box in the middle and the commands below it.
constexpr int kNarrowBox = 260;
constexpr int kNarrowCommands = 250;
constexpr int kWideNotice = 250;
// The commands' column and the notice's on a wide screen.
constexpr int kSideX = 260;
// The version box at the top right.
constexpr int kVersionW = 36, kVersionH = 11, kVersionRight = 22, kVersionY = 4;

constexpr const char* kLeave = "Thoát";
constexpr const char* kAgeLines[] = {"Dưới 18 tuổi", "chỉ có thể chơi", "180p 1 ngày"};
constexpr const char* kAgeShort = "Dưới 18 tuổi chỉ có thể chơi";

}  // namespace

RegisterScreen::RegisterScreen(int8_t haveName) : haveName(haveName) {
  // Prepares the backdrop that update scrolls for as long as the form is shown.
  LoginScr::prepareBackground();
  for (size_t i = 0; i < std::size(kFields); ++i) {
    const FieldRow& row = kFields[i];
    auto& f = this->*row.member;
    f = std::make_shared<TField>(this);
    f->setIputType(row.inputType);
    f->width = row.width;
    f->height = mScreen::ITEM_HEIGHT + 2;
    f->name = row.caption;
    if (haveName == 1) f->setText(row.sample);
    // fields_ keeps plain pointers while the tf members own the fields, so giving a member a new
    // field later would leave a dangling entry here.
    fields_[i] = f.get();
  }
  tfUser->isFocus = true;
  const int w = GameCanvas::w, h = GameCanvas::h;
  const bool narrow = w < kNarrowCommands;
  cmdOK = std::make_shared<Command>(mResources::OK, this, ACTION_OK, std::any{}, narrow ? w / 2 - 80 : kSideX,
                                    narrow ? h - 25 : h - 60);
  cmdFogetPass = std::make_shared<Command>(kLeave, this, ACTION_LEAVE, std::any{}, narrow ? w / 2 + 10 : kSideX,
                                           narrow ? h - 25 : h - 30);
  center = cmdOK;
  left = cmdFogetPass;
  // Has to come after the loop, because it writes through the pointers in fields_.
  layout();
}

void RegisterScreen::layout() {
  // A narrow screen centres the box; otherwise it sits 5 pixels from the left, leaving the right
  // side for the commands and notice.
  xLog = GameCanvas::w < kNarrowBox ? (GameCanvas::w - kBoxW) / 2 : 5;
  yLog = (GameCanvas::h - kBoxH) / 2;
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->x = xLog + kPlaces[i].dx;
    fields_[i]->y = yLog + kPlaces[i].dy;
  }
}

void RegisterScreen::focusField(int index, bool withKeyboard) {
  focus = index;
  // All flags are cleared first so that at most one field has the focus; a negative index then
  // stops here, before field(index) could be reached with it.
  for (TField* f : fields_) f->isFocus = false;
  if (index < 0) return;
  if (withKeyboard) {
    field(index).setFocusWithKb(true);
  } else {
    field(index).setFocus(true);
  }
}

void RegisterScreen::switchToMe() {
  SoundMn::gI().stopAll();
  // Touch devices start with no field in focus and wait for a tap; others start at the name so
  // that typing works at once.
  focusField(GameCanvas::isTouch ? -1 : USER, false);
  mScreen::switchToMe();
}

void RegisterScreen::unLoad() {
  for (TField* f : fields_) {
    // currentTField is a shared plain pointer that could outlive this form's fields, so it is
    // cleared, but only if it points at one of them.
    if (TField::currentTField == f) TField::currentTField = nullptr;
  }
}

void RegisterScreen::update() {
  for (TField* f : fields_) f->update();
  // Bubbles may leave the list during their update.
  for (int i = 0; i < Effect2::vEffect2.size(); ++i) {
    if (const auto e = Effect2::vEffect2.elementAt(i)) e->update();
  }
  LoginScr::scrollBackground();
  // Both commands are set again on each update, so a replacement made elsewhere does not last.
  center = cmdOK;
  left = cmdFogetPass;
  // Laying out on each update lets the box follow a change of screen size.
  layout();
}

void RegisterScreen::updateKey() {
  // Keeps the form alive to the end of this call, since a command run from here may switch to
  // another screen and release it.
  const auto self = weak_from_this().lock();
  // Without touch, the right command clears whichever field has the focus, so it must change along
  // with the focus.
  if (!GameCanvas::isTouch) right = focus >= 0 ? field(focus).cmdClear : nullptr;
  // Up wraps from the first field to the last, and down from the last to the first. With no focus
  // (-1), up goes to the last field and down to the first.
  if (CanvasKey::take(CanvasKey::up())) focusField(focus <= 0 ? FIELD_COUNT - 1 : focus - 1, false);
  if (CanvasKey::take(CanvasKey::down())) focusField(focus < 0 || focus >= FIELD_COUNT - 1 ? 0 : focus + 1, false);
  if (GameCanvas::isPointerJustRelease) {
    for (int i = 0; i < FIELD_COUNT; ++i) {
      const TField& f = field(i);
      if (GameCanvas::isPointerHoldIn(f.x, f.y, f.width, f.height)) {
        // A tap asks for the keyboard as well, unlike moving with the keys.
        focusField(i, true);
        break;
      }
    }
  }
  mScreen::updateKey();
  GameCanvas::clearKeyPressed();
}

void RegisterScreen::keyPress(int keyCode) {
  // The check matters because focus may be -1, which is no valid index.
  if (focus >= 0) field(focus).keyPressed(keyCode);
  mScreen::keyPress(keyCode);
}

void RegisterScreen::perform(int idAction, const std::any&) {
  switch (idAction) {
    case ACTION_OK: {
      for (TField* f : fields_) {
        // The first empty field shows the message and returns, so nothing is sent from an
        // incomplete form.
        if (f->getText().empty()) {
          GameCanvas::startOKDlg(kFillAll);
          return;
        }
      }
      GameCanvas::startOKDlg(mResources::PLEASEWAIT);
      // The arguments start with the date of birth and end with the name, unlike the focus order.
      // They are all texts, so two swapped ones would be hard to notice.
      Service::gI().charInfo(tfNgay->getText(), tfThang->getText(), tfNam->getText(), tfDiachi->getText(),
                             tfCMND->getText(), tfNgayCap->getText(), tfNoiCap->getText(), tfSodt->getText(),
                             tfUser->getText());
      break;
    }
    case ACTION_LEAVE: {
      Session_ME::gI().close();
      // The server list is created on demand, as the form may be left before one exists.
      if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
      // Shown without connecting again: leaving the form drops the connection.
      const auto list = GameCanvas::serverScreen;
      list->switchToMe2();
      break;
    }
    default: break;
  }
}

// ---- Paint -----------------------------------------------------------------

void RegisterScreen::paintVersion(mGraphics& g) const {
  // x is the middle of the box: 22 from the right edge with a width of 36, it covers w - 40 to w -
  // 4.
  const int x = GameCanvas::w - kVersionRight;
  g.setColor(GameCanvas::skyColor);
  g.fillRect(x - kVersionW / 2, kVersionY, kVersionW, kVersionH);
  if (mFont::tahoma_7_grey) {
    mFont::tahoma_7_grey->drawString(g, "v" + GameMidlet::DISPLAY_VERSION, x, kVersionY, mFont::CENTER);
  }
}

void RegisterScreen::paintAgeNotice(mGraphics& g) const {
  const auto& font = mFont::tahoma_7b_white;
  if (!font) return;
  if (GameCanvas::w > kWideNotice) {
    // The three lines stand at heights 10, 25 and 40, beside the box.
    for (int i = 0; i < 3; ++i) {
      font->drawStringBorder(g, kAgeLines[i], kSideX, 10 + 15 * i, mFont::LEFT, mFont::tahoma_7b_dark);
    }
    return;
  }
  // A narrow screen has no side column, so the first two lines are joined into one and the third
  // goes below it, centred at the top.
  font->drawStringBorder(g, kAgeShort, GameCanvas::hw, 5, mFont::CENTER, mFont::tahoma_7b_dark);
  font->drawStringBorder(g, kAgeLines[2], GameCanvas::hw, 15, mFont::CENTER, mFont::tahoma_7b_dark);
}

void RegisterScreen::paint(mGraphics& g) {
  GameCanvas::paintBGGameScr(g);
  // While a chat popup is open only the background is drawn here, without the form or its
  // commands.
  if (ChatPopup::currChatPopup) return;
  const bool dialog = GameCanvas::currentDialog != nullptr;
  // An open dialog hides the box, the fields and the age notice, while the version and the base
  // screen are still painted.
  if (!dialog) {
    PopUp::paintPopUp(g, xLog, yLog, kBoxW, kBoxH, -1, true);
    for (TField* f : fields_) f->paint(g);
  }
  paintVersion(g);
  if (!dialog) paintAgeNotice(g);
  mScreen::paint(g);
}

}  // namespace CLIENT_NS
