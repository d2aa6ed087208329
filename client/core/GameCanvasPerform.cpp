// The canvas as the listener of the standard dialogs and of the server
// menus it opens: one action per id (GameCanvas::Action).
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InputDlg.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/Npc.h"
#include "client/world/SplashScr.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// With no input dialog made yet this gives an empty text, so callers treat a missing dialog and an
// empty field alike.
std::string inputText() { return GameCanvas::inputDlg ? GameCanvas::inputDlg->tfInput->getText() : std::string(); }

// Arguments of perform: whole numbers of any width, texts.
std::optional<int> intArg(const std::any& p) {
  // The pointer form of any_cast matches the stored type exactly and gives null instead of
  // throwing. A value stored as int16_t is not found by asking for int, so each width needs its
  // own try.
  if (const auto* v = std::any_cast<int>(&p)) return *v;
  if (const auto* v = std::any_cast<int16_t>(&p)) return *v;
  if (const auto* v = std::any_cast<int8_t>(&p)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&p)) return static_cast<int>(*v);
  return std::nullopt;
}
// Gives nullopt when the argument is empty or holds another type; callers then skip their request
// instead of sending a blank text.
std::optional<std::string> textArg(const std::any& p) {
  if (const auto* v = std::any_cast<std::string>(&p)) return *v;
  // A string literal put into std::any is held as const char*, not std::string, so it is looked
  // for separately. The pointer must not be null.
  if (const auto* v = std::any_cast<const char*>(&p)) return std::string(*v);
  return std::nullopt;
}

// The input dialog, made on first use when initGame has not run.
InputDlg& inputDialog() {
  // The reference returned stays good only while GameCanvas::inputDlg keeps this object.
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
  return *GameCanvas::inputDlg;
}

// A protection code: a whole number, one leading '+' allowed, no blanks.
std::optional<int> protectionCode(std::string_view text) {
  return platform::text::parseInt<int>(text, platform::text::kTyped);
}

// An empty bubble on the focused NPC, then its menu answer.
void answerNpcMenu(int outer, int inner) {
  // The focus is read once, so the bubble and the menu answer concern the same NPC. Without a
  // focused NPC nothing is sent.
  const auto npc = Char::myCharz()->npcFocus;
  if (!npc) return;
  ChatPopup::addChatPopup("", 1, npc);
  Service::gI().menu(npc->templateId(), outer, inner);
}

}  // namespace

// An argument of an unexpected type is no error: the cases test what intArg, textArg or any_cast
// gives back and leave out the request. Where a case opens a new dialog after endDlg, that order
// matters, since a later endDlg would close the new one.
void GameCanvas::perform(int idAction, const std::any& p) {
  switch (idAction) {
    case ACTION_CLOSE_BANNER:
      mSystem::closeBanner();
      endDlg();
      break;
    case ACTION_OPEN_WEB:
      // Only a web address reaches the browser (the platform refuses others).
      if (const auto url = textArg(p)) GameMidlet::platformRequest(*url);
      endDlg();
      break;
    case ACTION_CLOSE_DIALOG:
      InfoDlg::hide();
      endDlg();
      break;
    case ACTION_SHOW_LOGIN:
      endDlg();
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->switchToMe();
      break;
    case ACTION_RESTART:
      endDlg();
      GameMidlet::restartGame();
      break;
    case ACTION_ADD_FRIEND:
      endDlg();
      if (const auto name = textArg(p)) Service::gI().addFriend(*name);
      break;
    case ACTION_ACCEPT_PARTY:
      endDlg();
      if (const auto id = intArg(p)) Service::gI().addPartyAccept(*id);
      break;
    case ACTION_CANCEL_PARTY:
      if (const auto id = intArg(p)) Service::gI().addPartyCancel(*id);
      endDlg();
      break;
    case ACTION_ACCEPT_PARTY_PLEA:
      endDlg();
      if (const auto text = textArg(p)) Service::gI().acceptPleaseParty(*text);
      break;
    case ACTION_LOAD_GAME_DATA:
      endDlg();
      SplashScr::imgLogo.reset();
      SmallImage::loadBigRMS();
      mSystem::gcc();
      ServerListScreen::bigOk = true;
      ServerListScreen::loadScreen = true;
      GameScr::gI().loadGameScr();
      // A player already on the login screen stays there; otherwise the server list is shown, if
      // it has been made.
      if (!isCurrent(loginScr) && serverScreen) serverScreen->switchToMe2();
      break;
    case ACTION_CONNECT_AND_LOGIN:
      endDlg();
      // connect returns at once when the main session is already up, so this action serves both a
      // first connection and a repeated login.
      connect();
      Service::gI().setClientType();
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->doLogin();
      break;
    case ACTION_ACCEPT_TRADE:
      endDlg();
      if (const auto id = intArg(p)) Service::gI().acceptInviteTrade(*id);
      break;
    case ACTION_CANCEL_TRADE:
      endDlg();
      Service::gI().cancelInviteTrade();
      break;
    case ACTION_CRYSTAL_COLLECT_LOCK:
      endDlg();
      if (const auto* items = std::any_cast<std::vector<std::shared_ptr<Item>>>(&p)) {
        Service::gI().crystalCollectLock(*items);
      }
      break;
    case ACTION_NPC_MENU_ANSWER:
    case ACTION_NEW_MENU_ANSWER:
      // The chosen row goes out as the outer index; 0 stands as the inner index because no submenu
      // was opened.
      answerNpcMenu(menu.menuSelectedItem, 0);
      break;
    case ACTION_TEXT_BOX_ANSWER:
      if (const auto id = intArg(p)) Service::gI().textBoxId(*id, inputText());
      endDlg();
      break;
    case ACTION_MENU_ID:
      if (const auto id = intArg(p)) Service::gI().menuId(*id);
      break;
    case ACTION_NPC_SUBMENU: {
      // Element 0 never becomes a row; the submenu is built from index 1 on. With fewer than two
      // elements there is nothing to open, so the row is answered directly with inner index 0.
      const auto* items = std::any_cast<std::vector<std::string>>(&p);
      if (!items || !Char::myCharz()->npcFocus) break;
      if (items->size() < 2) {
        answerNpcMenu(menu.menuSelectedItem, 0);
        break;
      }
      MyVector<std::shared_ptr<Command>> entries;
      for (size_t i = 1; i < items->size(); ++i) {
        // Each entry carries the outer row, because menuSelectedItem will refer to the submenu
        // once that is open. For {"A", "B", "C"} chosen at row 2, the entries are B and C, both
        // carrying 2; picking C, at index 1, answers with outer 2 and inner 1.
        entries.addElement(command((*items)[i], ACTION_NPC_SUBMENU_ANSWER, menu.menuSelectedItem));
      }
      menu.startAt(entries, 3);
      break;
    }
    case ACTION_NPC_SUBMENU_ANSWER:
      // The outer row comes from the argument stored when the submenu was built, the inner one
      // from the menu now showing. answerNpcMenu checks the focus again, as it may have gone
      // since.
      if (const auto outer = intArg(p)) answerNpcMenu(*outer, menu.menuSelectedItem);
      break;
    case ACTION_SENT_MESSAGE: startOKDlg(mResources::SENTMSG); break;
    case ACTION_NOT_SENT_MESSAGE: startOKDlg(mResources::NOSENDMSG); break;
    case ACTION_SEND_SUCCESS: startOKDlg(mResources::sendMsgSuccess, false); break;
    case ACTION_CANNOT_SEND: startOKDlg(mResources::cannotSendMsg, false); break;
    case ACTION_GUESS_MESSAGE_SENT: startOKDlg(mResources::sendGuessMsgSuccess); break;
    case ACTION_SEND_FAILED: startOKDlg(mResources::sendMsgFail); break;
    case ACTION_CHANGE_NAME:
      // An empty name sends nothing and shows no wait notice.
      if (const std::string text = inputText(); !text.empty()) {
        if (const auto id = intArg(p)) Service::gI().changeName(text, *id);
        InfoDlg::showWait();
      }
      break;
    case ACTION_ASK_PROTECTION_CODE: {
      InputDlg& dlg = inputDialog();
      // The accept command carries no code; ACTION_ACTIVATE_PROTECTION reads it from the field
      // when it runs.
      dlg.show(mResources::INPUT_PRIVATE_PASS, command(mResources::ACCEPT, ACTION_ACTIVATE_PROTECTION),
               TField::INPUT_TYPE_NUMERIC);
      // After show, which resets the limit of the field.
      dlg.tfInput->setMaxTextLenght(6);
      break;
    }
    case ACTION_UNLOCK_PROTECTION: {
      const std::string text = inputText();
      endDlg();
      // Blanks around the code are trimmed first because protectionCode refuses them. Text that is
      // still not a number sends nothing.
      if (const auto pass = protectionCode(platform::text::trim(text))) Service::gI().openLockAccProtect(*pass);
      break;
    }
    case ACTION_ASK_CANCEL_PROTECTION: {
      const std::string text = inputText();
      endDlg();
      if (text.size() < 6) {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_1);
      } else {
        // The typed text travels as the argument of the yes answer, so ACTION_CANCEL_PROTECTION
        // does not depend on the input field. It is turned into a number only there.
        startYesNoDlg(mResources::cancelAccountProtection, ACTION_CANCEL_PROTECTION, text, ACTION_CLOSE_DIALOG, {});
      }
      break;
    }
    case ACTION_RESET_QUIT_COUNT: Main::numberQuit = 0; break;
    case ACTION_DEBUG_LINE_1: Res::outz("output 101024"); break;
    case ACTION_DEBUG_LINE_2: Res::outz("output 101025"); break;
    case ACTION_ACTIVATE_PROTECTION: {
      const std::string text = inputText();
      endDlg();
      // Length is tested before content, each with its own message: "12345" gets the first alert,
      // "12a456" the second, and "123456" is sent as a number.
      if (text.size() < 6) {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_1);
      } else if (const auto pass = protectionCode(text)) {
        Service::gI().activeAccProtect(*pass);
      } else {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_2);
      }
      break;
    }
    case ACTION_CANCEL_PROTECTION:
      endDlg();
      if (const auto code = textArg(p)) {
        if (const auto pass = protectionCode(*code)) Service::gI().clearAccProtect(*pass);
      }
      break;
    // Goes straight to the service with the fixed first argument 4, where answerNpcMenu passes the
    // focused NPC's template id, so no focus is needed.
    case ACTION_MENU_4: Service::gI().menu(4, menu.menuSelectedItem, 0); break;
    case ACTION_LOGIN:
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->doLogin();
      Main::closeKeyBoard();
      break;
    case ACTION_END_DIALOG:
    case ACTION_LOST_CONNECTION_OK:
    // Acknowledging a lost connection only closes the message; no new connection is started from
    // here.
    case ACTION_END_DIALOG_2: endDlg(); break;
    default: break;
  }
}

}  // namespace CLIENT_NS
