/*
 * Runs the account form: it edits two text fields, keeps them in the records "acc" and "pass", and
 * sends logins and registrations. Control comes in through update and updateKey on each tick,
 * through perform for the ids of its commands, and through static functions that time the server's
 * answer. doLogin reads the records and not the fields, so rememberFields has to run before newly
 * typed text counts. isRes picks the login or register commands, while isLogin2 marks a guest
 * login, for which the fields stay without focus outside register mode.
 */
#include "client/world/LoginScr.h"

#include <cctype>
#include <string>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/MyKeyMap.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// The cast matters: std::tolower is undefined for negative values, which the bytes of non-ASCII
// letters can be where char is signed.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Asks only for both characters, in any order and place: a.b@c passes, abc@d does not.
bool looksLikeEmail(std::string_view s) {
  return s.find('@') != std::string_view::npos && s.find('.') != std::string_view::npos;
}

// Guest records are kept per server: with ipSelect 3 the prefix userAo gives the key userAo3.
std::string guestKey(std::string_view prefix) { return std::string(prefix) + std::to_string(ServerListScreen::ipSelect); }

std::shared_ptr<Command> command(const std::string& caption, IActionListener* listener, int action) {
  return std::make_shared<Command>(caption, listener, action, std::any{});
}

void drawShadowed(mGraphics& g, const std::string& text, int x, int y) {
  if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, text, x, y, mFont::LEFT, mFont::tahoma_7_grey);
}

}  // namespace

void LoginScr::prepareBackground() {
  // A background id from the clock; 5 and 6 are not used here.
  const int id = static_cast<int>(mSystem::currentTimeMillis() % 9);
  // Both skipped ids fall back to 4, so the result is 0 to 4, 7 or 8.
  TileMap::bgID = id == 5 || id == 6 ? 4 : id;
  GameScr::loadCamera(true, -1, -1);
  // Placed after loadCamera, so that this start position holds whatever that call leaves behind.
  GameScr::cmx = 100;
  GameScr::cmy = 200;
}

void LoginScr::scrollBackground() {
  GameScr::cmx += 1;
  // Goes back to the start value of prepareBackground: with w 320 the camera runs from 100 to 1060
  // and then starts again.
  if (GameScr::cmx > 3 * GameCanvas::w + 100) GameScr::cmx = 100;
}

LoginScr::LoginScr() {
  prepareBackground();
  Main::closeKeyBoard();

  wC = GameCanvas::w < 200 ? 140 : 160;
  frameW = GameCanvas::w < 200 ? 160 : 180;
  defYL = GameCanvas::h < 201 ? GameCanvas::hh - 65 : GameCanvas::hh - 80;
  // The sizes have to be set before layout runs at the end of the constructor, because layout
  // centres the fields by wC and stacks them by their height.
  for (TField* f : {tfUser.get(), tfPass.get()}) {
    f->width = wC;
    f->height = mScreen::ITEM_HEIGHT + 2;
  }
  tfPass->setIputType(TField::INPUT_TYPE_PASSWORD);
  tfUser->isFocus = true;
  updateFields();

  // Any value but 2, which savePass writes when the account is not to be remembered, turns the
  // option on.
  isCheck = Rms::loadRMSInt("check") != 2;
  tfUser->setText(Rms::loadRMSString("acc").value_or(""));
  tfPass->setText(Rms::loadRMSString("pass").value_or(""));

  cmdLogin = std::make_shared<Command>(GameCanvas::w < 201 ? mResources::login2 : mResources::login,
                                       GameCanvas::instance, GameCanvas::ACTION_LOGIN, std::any{});
  cmdCheck = command(mResources::remember, this, ACTION_REMEMBER);
  cmdFogetPass = command(mResources::forgetPass, this, ACTION_FORGOT_PASSWORD);
  cmdRes = command(mResources::register_, this, ACTION_REGISTER);
  cmdMenu = command(mResources::MENU, this, ACTION_MENU);
  cmdBackFromRegister = command(mResources::CANCEL, this, ACTION_BACK_FROM_REGISTER);
  cmdOK = command(mResources::OK, this, ACTION_OK);
  const int hotlineY = mSystem::clientType == 1 && !GameCanvas::isTouch ? GameCanvas::h - 20 : 8;
  cmdCallHotline =
      std::make_shared<Command>("Gọi hotline", this, ACTION_CALL_HOTLINE, std::any{}, GameCanvas::w - 75, hotlineY);
  focus = 0;
  left = cmdFogetPass;
  center = cmdOK;
  layout();
}

// The order of the checks decides which message shows when several apply: blank texts first, then
// the length, then the form of the account.
std::optional<std::string> LoginScr::registrationProblem(const std::string& account, const std::string& password) {
  if (account.empty()) return mResources::userBlank;
  if (password.empty()) return mResources::passwordBlank;
  // Counts decoded characters, not bytes, so an accented letter counts once; five characters are
  // the least that pass.
  if (platform::utf8::decode(account).size() <= 4) return mResources::accTooShort;
  if (mResources::language == mResources::INDONESIA) {
    // In this language a phone number is no valid account: digits alone have no @ and end here.
    if (!looksLikeEmail(account)) return mResources::emailInvalid;
    return std::nullopt;
  }
  // Digits alone are taken as a phone number of 8 to 12 digits that starts with 0 or 84: 01234567
  // passes, 12345678 is refused. Everything else has to look like an email address.
  if (TextParse::isDigits(account)) {
    const bool prefix = account.starts_with("0") || account.starts_with("84");
    if (account.size() < 8 || account.size() > 12 || !prefix) return mResources::phoneInvalid;
    return std::nullopt;
  }
  if (!looksLikeEmail(account)) return mResources::emailInvalid;
  return std::nullopt;
}

// ---- Screen ----------------------------------------------------------------

void LoginScr::switchToMe() {
  // Showing the screen drops a pending registration, so the countdown in update stops.
  isRegistering = false;
  SoundMn::gI().stopAll();
  // On touch devices neither field takes the focus here; a tap handled in updateKey gives it,
  // together with the keyboard.
  if (!GameCanvas::isTouch) focusField(0, false);
  GameCanvas::loadBG(0);
  mScreen::switchToMe();
}

void LoginScr::unLoad() {
  // A hidden screen's field must not keep the keyboard focus.
  for (TField* f : {tfUser.get(), tfPass.get()}) {
    // Cleared only if it points at one of this screen's fields, since a field of another screen
    // may hold the focus by now.
    if (TField::currentTField == f) TField::currentTField = nullptr;
  }
}

// Keeps focus and the two isFocus flags in step: focus decides which field keyPress feeds and
// which clear command updateKey offers.
void LoginScr::focusField(int index, bool withKeyboard) {
  focus = index;
  TField& on = index == 0 ? *tfUser : *tfPass;
  TField& off = index == 0 ? *tfPass : *tfUser;
  off.isFocus = false;
  if (withKeyboard) {
    on.setFocusWithKb(true);
  } else {
    on.setFocus(true);
  }
}

// update calls this every tick, so the fields follow yL while the form slides. With w 320, frameW
// 180 and wC 160, xLog is 70 and the fields start at x 80.
void LoginScr::layout() {
  xLog = (GameCanvas::w - frameW) / 2;
  yLog = yL;
  tfUser->x = tfPass->x = xLog + (frameW - wC) / 2;
  tfUser->y = yLog + 10;
  tfPass->y = tfUser->y + tfUser->height + 10;
}

// ---- Login -----------------------------------------------------------------

void LoginScr::loginSent() {
  isLoggingIn = true;
  // Starts the timeout afresh; heardFromServer pushes it on and loginTimedOut measures from it, so
  // all three have to use the same steady clock.
  lastLoginAnswer = platform::Time::steadyMillis();
}

void LoginScr::heardFromServer() {
  if (isLoggingIn) lastLoginAnswer = platform::Time::steadyMillis();
}

bool LoginScr::loginTimedOut() {
  if (!isLoggingIn) return false;
  if (Session_ME::queuedMessages() > 0 || Session_ME2::queuedMessages() > 0) return false;
  return platform::Time::steadyMillis() - lastLoginAnswer >= kLoginAnswerTimeoutMs;
}

// Takes the account from the records, checks it, connects, sends the request and then chooses a
// dialog. A remembered account wins over a guest one.
void LoginScr::doLogin() {
  std::optional<std::string> user = Rms::loadRMSString("acc");
  std::optional<std::string> pass = Rms::loadRMSString("pass");
  if (user && !user->empty()) {
    isLogin2 = false;
  } else {
    const auto guest = Rms::loadRMSString(guestKey("userAo"));
    isLogin2 = guest && !guest->empty();
    // A guest is sent with an empty password; isLogin2 is what lets it through the empty-password
    // test below.
    if (isLogin2) {
      user = guest;
      pass = "";
    }
  }
  // A password record that is absent ends the login here, while one that is present but empty goes
  // on to the next test, which puts the focus on the password field.
  if (!user || !pass || GameMidlet::VERSION.empty() || user->empty()) return;
  if (pass->empty() && !isLogin2) {
    focusField(1, false);
    if (!GameCanvas::isTouch) right = tfPass->cmdClear;
    return;
  }
  GameCanvas::connect();
  Res::outz("login user=" + *user + " version=" + GameMidlet::VERSION + " guest=" + (isLogin2 ? "1" : "0"));
  Service::gI().login(*user, *pass, GameMidlet::VERSION, isLogin2 ? 1 : 0);
  // The request has been handed over either way; the state of the session now only picks between
  // the wait box and the connection message.
  if (Session_ME::gI().isConnected()) {
    GameCanvas::startWaitDlg();
  } else {
    GameCanvas::startOKDlg(mResources::maychutathoacmatsong.value_or(""));
  }
  focus = 0;
  // The guard prevents endless recursion: actRegisterLeft calls doLogin again while isLogin2 is
  // set.
  if (!isLogin2) actRegisterLeft();
}

// The password is kept exactly as typed: changing its case or blanks would
// lock out the account.
void LoginScr::savePass() {
  if (isCheck) {
    Rms::saveRMSInt("check", 1);
    // Stored trimmed and in lower case, whereas rememberFields keeps the case as typed.
    Rms::saveRMSString("acc", lower(std::string(platform::text::trim(tfUser->getText()))));
    Rms::saveRMSString("pass", tfPass->getText());
  } else {
    Rms::saveRMSInt("check", 2);
    // Empty texts stand for no account: doLogin then turns to the guest record of the chosen
    // server.
    Rms::saveRMSString("acc", "");
    Rms::saveRMSString("pass", "");
  }
}

// Runs on OK before the server list opens. It writes the records whatever isCheck says; savePass
// settles later whether they stay.
void LoginScr::rememberFields() {
  Rms::saveRMSString("acc", platform::text::trim(tfUser->getText()));
  Rms::saveRMSString("pass", tfPass->getText());
}

void LoginScr::backToRegister() {
  const auto user = Rms::loadRMSString("acc");
  const auto guest = Rms::loadRMSString(guestKey("userAo"));
  // A guest is recognised by the records alone: no remembered account, but a guest name for the
  // chosen server.
  if ((!user || user->empty()) && guest && !guest->empty()) {
    // Leaving a guest account may lose its character: the panel asks first.
    IActionListener* panel = GameCanvas::panel.get();
    GameCanvas::startYesNoDlg(mResources::note.value_or(""),
                              std::make_shared<Command>(mResources::YES, panel, Panel::ACTION_CHANGE_ACCOUNT, std::any{}),
                              std::make_shared<Command>(mResources::NO, panel, Panel::ACTION_KEEP_ACCOUNT, std::any{}));
    return;
  }
  if (GameCanvas::instance) GameCanvas::instance->resetToLoginScr = false;
  // shared_from_this needs a shared_ptr that already owns this screen; without one it throws
  // std::bad_weak_ptr.
  GameCanvas::doResetToLoginScr(shared_from_this());
  Session_ME::gI().close();
}

void LoginScr::actRegister() {
  GameCanvas::endDlg();
  // Only the mode changes here; the next update puts in the register and cancel commands.
  isRes = true;
  focusField(0, false);
}

// While isLogin2 is set this goes to doLogin, which picks the account afresh; otherwise it puts
// the form back into login mode.
void LoginScr::actRegisterLeft() {
  if (isLogin2) {
    doLogin();
    return;
  }
  isRes = false;
  focusField(0, false);
  left = cmdMenu;
}

// ---- Registration ----------------------------------------------------------

void LoginScr::checkRegister() {
  // Nothing is sent from here. The ACCEPT command of the dialog leads through perform to
  // sendRegister, which reads the fields again.
  const std::string account = tfUser->getText();
  const std::string password = tfPass->getText();
  if (const auto problem = registrationProblem(account, password)) {
    GameCanvas::startOKDlg(*problem);
    return;
  }
  // Splits accounts the same way as registrationProblem, so that the label names the kind that was
  // checked.
  const bool phone = mResources::language != mResources::INDONESIA && TextParse::isDigits(account);
  // One star for each decoded character: the dialog shows the length of the password but not its
  // text.
  const std::string masked(platform::utf8::decode(password).size(), '*');
  const std::string text = mResources::plsCheckAcc + (phone ? mResources::phone : mResources::email) + ": " +
                           account + "\n" + mResources::password + ": " + masked;
  GameCanvas::closeKeyBoard();
  if (!GameCanvas::msgdlg) GameCanvas::msgdlg = std::make_shared<MsgDlg>();
  GameCanvas::msgdlg->setInfo(text, command(mResources::ACCEPT, this, ACTION_SEND_REGISTER), nullptr,
                              command(mResources::NO, GameCanvas::instance, GameCanvas::ACTION_CLOSE_DIALOG));
  GameCanvas::msgdlg->show();
}

void LoginScr::sendRegister() {
  isFAQ = false;
  GameCanvas::startWaitDlg(mResources::CONNECTING);
  GameCanvas::connect();
  GameCanvas::startWaitDlg(mResources::REGISTERING);
  passRe = tfPass->getText();
  // The guest records of the chosen server go along with the new account; either may be absent.
  Service::gI().requestRegister(tfUser->getText(), tfPass->getText(), Rms::loadRMSString(guestKey("userAo")),
                                Rms::loadRMSString(guestKey("passAo")), GameMidlet::VERSION);
  // Restarts the countdown in update, which runs only if Main::isWindowsPhone is set. It gives up
  // below zero, so on the 21st tick.
  t = 20;
  isRegistering = true;
}

// ---- Actions ---------------------------------------------------------------

void LoginScr::perform(int idAction, const std::any& p) {
  // Handles the ids of Action; cmdLogin does not come here, as its listener is GameCanvas. Unknown
  // ids are ignored.
  switch (idAction) {
    case ACTION_OK: {
      rememberFields();
      if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
      // The local copy keeps the list alive even if GameCanvas::serverScreen is replaced during
      // the switch.
      const auto list = GameCanvas::serverScreen;
      if (ServerListScreen::loadScreen) {
        list->switchToMe();
      } else {
        list->show2();
      }
      break;
    }
    // Only the flag flips; savePass writes it to the records.
    case ACTION_REMEMBER: isCheck = !isCheck; break;
    case ACTION_REGISTER: checkRegister(); break;
    case ACTION_MENU: {
      MyVector<std::shared_ptr<Command>> items;
      items.addElement(command(mResources::registerNewAcc, this, ACTION_REGISTER_NEW));
      if (!isLogin2) items.addElement(command(mResources::selectServer, this, ACTION_SELECT_SERVER));
      items.addElement(command(mResources::forgetPass, this, ACTION_FORGOT_PASSWORD));
      items.addElement(command(mResources::website, this, ACTION_WEBSITE));
      if (Main::isPC) items.addElement(command(mResources::EXIT, GameCanvas::instance, GameCanvas::ACTION_RESTART));
      GameCanvas::menu.startAt(items, 0);
      break;
    }
    case ACTION_REGISTER_NEW: actRegister(); break;
    case ACTION_BACK_FROM_REGISTER: actRegisterLeft(); break;
    case ACTION_SEND_REGISTER: sendRegister(); break;
    case ACTION_OPEN_LINK:
      // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
      // argument opens nothing and the dialog still closes.
      if (const auto* url = std::any_cast<std::string>(&p)) GameMidlet::platformRequest(*url);
      GameCanvas::endDlg();
      break;
    case ACTION_CLOSE_REGISTER_DIALOG:
      GameCanvas::endDlg();
      isRes = false;
      break;
    case ACTION_FORGOT_PASSWORD: GameCanvas::startOKDlg(mResources::goToWebForPassword); break;
    case ACTION_SELECT_SERVER: {
      ServerListScreen::doUpdateServer();
      // Read after doUpdateServer, so that the screen shown is the one in place once the update
      // has run.
      const auto list = GameCanvas::serverScreen;
      if (list) list->switchToMe();
      break;
    }
    case ACTION_WEBSITE: GameMidlet::platformRequest(ServerListScreen::linkweb); break;
    case ACTION_CALL_HOTLINE:
      if (mSystem::clientType == mSystem::PC) GameMidlet::platformRequest(ServerListScreen::linkweb + "/");
      break;
    default: break;
  }
}

// ---- Tick ------------------------------------------------------------------

void LoginScr::updateFields() {
  if (guestOutsideRegister()) {
    tfUser->update();
    tfPass->update();
    // Switched off after the fields' own update, so that a caret it turned on is not painted.
    tfUser->isPaintCarret = false;
    tfPass->isPaintCarret = false;
    return;
  }
  // The names are set again on each tick and so follow a change of language.
  tfUser->name = mResources::language == mResources::INDONESIA ? mResources::email
                                                                 : mResources::phone + "/" + mResources::email;
  tfPass->name = mResources::password;
  tfUser->update();
  tfPass->update();
}

void LoginScr::update() {
  // Holds the screen until the tick ends, since a screen switch below may drop its last other
  // owner. Unlike shared_from_this, lock gives null instead of throwing when nothing owns it.
  const auto self = weak_from_this().lock();
  if (Main::isWindowsPhone && isRegistering) {
    t -= 1;
    if (t < 0) {
      GameCanvas::endDlg();
      Session_ME::gI().close();
      if (GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
      isRegistering = false;
    }
  }
  if (timeLogin >= 1) {
    GameCanvas::startWaitDlg();
    const int64_t now = mSystem::currentTimeMillis();
    // Takes off at most one second per tick and restarts from now, so a stall of five seconds
    // costs one count, not five. At zero the old session is closed before doLogin connects again.
    if (now - lastTimeLogin >= 1000) {
      timeLogin = static_cast<int16_t>(timeLogin - 1);
      lastTimeLogin = now;
      if (timeLogin == 0) {
        Session_ME::gI().close();
        if (const auto login = GameCanvas::loginScr) login->doLogin();
      }
    }
  }
  updateFields();
  if (platform::ScreenKeyboard::visible()) mGraphics::addYWhenOpenKeyBoard = 50;
  // Bubbles may leave the list during their update.
  for (int i = 0; i < Effect2::vEffect2.size(); ++i) {
    if (const auto e = Effect2::vEffect2.elementAt(i)) e->update();
  }
  // Reports once, when the last of the four data sets is in; clearing isUpdateAll keeps the next
  // tick from reporting again.
  if (isUpdateAll && !isUpdateData && !isUpdateMap && !isUpdateSkill && !isUpdateItem) {
    isUpdateAll = false;
    mSystem::gcc();
    Service::gI().finishUpdate();
  }
  scrollBackground();
  // Covers half of the remaining way each tick: from -50 towards 100 the first step is 75. The
  // integer division ends the slide within a pixel of defYL, and an open chat popup holds it
  // still.
  if (!ChatPopup::currChatPopup) yL += (defYL - yL) / 2;
  // A bounce: ylogo falls faster by v each tick, turns round at 1 or more and loses 2 * v of speed
  // there, so it rebounds less high. From the start values the seventh tick reaches 2 and g drops
  // from 14 to 10. A negative g ends it for good.
  if (g >= 0) {
    ylogo += dir * g;
    g += v * dir;
    if (g <= 0) dir = -dir;
    if (ylogo >= 1) {
      dir = -dir;
      g -= 2 * v;
    }
  }
  updateFields();
  // Set again on each tick, so a center or left command assigned elsewhere, such as cmdMenu in
  // actRegisterLeft, lasts only until here.
  if (isRes) {
    center = cmdRes;
    left = cmdBackFromRegister;
  } else {
    center = cmdOK;
    left = cmdFogetPass;
  }
  layout();
}

void LoginScr::updateKey() {
  const auto self = weak_from_this().lock();
  auto& pressed = GameCanvas::keyPressed;
  if ((GameCanvas::isTouch && cmdCallHotline->isPointerPressInside()) ||
      (mSystem::clientType == 1 && pressed[CanvasKey::RIGHT_SOFT])) {
    // Handled before the isContinueToLogin test, so the hotline answers even while the other keys
    // are ignored.
    cmdCallHotline->performAction();
  }
  if (isContinueToLogin) return;
  if (!GameCanvas::isTouch) right = (focus == 0 ? tfUser : tfPass)->cmdClear;
  const bool up = pressed[CanvasKey::up()];
  const bool down = pressed[CanvasKey::down()] || pressed[CanvasKey::TAB];
  if (up || down) {
    focus = focus == 0 ? 1 : 0;  // two fields: up and down both wrap to the other
    // Cleared at once, so that mScreen::updateKey below does not see the same press.
    pressed[CanvasKey::up()] = pressed[CanvasKey::down()] = pressed[CanvasKey::TAB] = false;
    // For a guest outside register mode only the number changes and the fields stay without focus.
    if (!guestOutsideRegister()) focusField(focus, false);
  }
  if (GameCanvas::isPointerJustRelease && !guestOutsideRegister()) {
    for (int i = 0; i < 2; ++i) {
      const TField& f = i == 0 ? *tfUser : *tfPass;
      if (GameCanvas::isPointerHoldIn(f.x, f.y, f.width, f.height)) focusField(i, true);
    }
  }
  if (CanvasKey::take(CanvasKey::fire())) {
    // The copy keeps the command alive while it runs, as its action may replace center.
    if (const auto c = center) c->performAction();
  }
  mScreen::updateKey();
  GameCanvas::clearKeyPressed();
}

void LoginScr::keyPress(int keyCode) {
  // Tab moves the focus in the key tick, by its key flag; moving it here
  // too would take it straight back.
  if (keyCode == MyKeyMap::TAB) return;
  (focus == 0 ? tfUser : tfPass)->keyPressed(keyCode);
  mScreen::keyPress(keyCode);
}

// ---- Paint -----------------------------------------------------------------

void LoginScr::paint(mGraphics& gr) {
  GameCanvas::paintBGGameScr(gr);
  drawShadowed(gr, ServerListScreen::linkweb, 5, 2);
  drawShadowed(gr, "v" + GameMidlet::DISPLAY_VERSION, 5, 15);
  PopUp::paintPopUp(gr, xLog, yLog - 10, frameW, 105, 0xFFFFFF, false);
  // Up to a height of 160 the title is left out; from 161 to 220 it sits 45 pixels above the
  // account field, on taller screens 50.
  if (GameCanvas::h >= 161) {
    const int above = GameCanvas::h <= 220 ? 45 : 50;
    gr.drawImage(imgTitle, GameCanvas::hw, tfUser->y - above, mGraphics::HCENTER | mGraphics::VCENTER);
  }
  tfUser->paint(gr);
  tfPass->paint(gr);
  if (GameCanvas::w <= 175 && mFont::tahoma_7b_dark) {
    const auto& font = mFont::tahoma_7b_dark;
    font->drawString(gr, mResources::acc + ":", tfUser->x - 35, tfUser->y + 7, mFont::LEFT);
    font->drawString(gr, mResources::pwd + ":", tfPass->x - 35, tfPass->y + 7, mFont::LEFT);
    font->drawString(gr, mResources::server + ": " + serverName, GameCanvas::hw, tfPass->y + 32, mFont::CENTER);
  }
  mScreen::paint(gr);
}

}  // namespace CLIENT_NS
