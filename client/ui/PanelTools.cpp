// The utility pages of the panel: the tool list (the main page's last tab),
// options, the account page, the flag choice, the game news and the
// automatic functions; their row actions, the commands their menus and
// dialogs carry and the answers of the panel's prompt they open.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/TopUpPage.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Panel.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameInfo.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/LoginScr.h"
#include "client/world/MoneyCharge.h"
#include "client/world/SoundMn.h"
#include "client/world/Task.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Row height shared by the lists here, except the text of a news entry, which follows the font's
// height.
constexpr int kToolRow = 24;
// Tool rows as counted with a disciple; without one the rows after the news
// move up by one.
enum ToolRow {
  TOOL_RADAR = 0,
  TOOL_SPIN = 1,
  TOOL_NEWS = 2,
  TOOL_PET = 3,
  TOOL_FLAG = 4,
  TOOL_ZONE = 5,
  TOOL_WORLD_CHAT = 6,
  TOOL_ACCOUNT = 7,
  TOOL_OPTION = 8,
  TOOL_CHANGE_ACCOUNT = 9,
  TOOL_PROTECT = 10,
};
// The NPC menu of the spin tool.
constexpr int kSpinMenu = 54;
// World chat needs more gems than this.
constexpr int kWorldChatGems = 4;
// These values are row indexes into strAccount, so their order must match the list built in
// setTabAccount. A row added in one place only would make every later row fire the wrong action.
enum AccountRow { ACCOUNT_LOCK = 0, ACCOUNT_FRIEND, ACCOUNT_ENEMY, ACCOUNT_MESSAGE, ACCOUNT_TOP_UP, ACCOUNT_AUTO };
// The main task after which the top-up screen opens.
constexpr int kTopUpTask = 10;
// Option rows past the option entries.
constexpr int kScreenSizeRow = 6;
constexpr int kButtonLayoutRow = 7;
// The tool strip's third line, under the name and the power.
constexpr int kToolInfoThirdLineY = 28;
// A bag-lock code is this many digits.
constexpr size_t kLockDigits = 6;
// Tags of the panel prompt's answers.
constexpr const char* kPromptWorldChat = "worldChat";
// openPrompt stores the tag in the field's strChat, and pageChat compares it to learn which
// question was answered.
constexpr const char* kPromptBagLock = "bagLock";
// The records the screen-size change keeps: texts and numbers.
constexpr const char* kKeptTexts[] = {"acc", "pass", "userapk", "server"};
constexpr const char* kKeptNumbers[] = {"isPlaySound", "isPaintAura", "isPaintAura2", "isPaintHoPhap"};

// Accepts exactly six ASCII digits, so an empty, shorter or signed text fails. pageChat relies on
// this before it converts the text: six digits always fit an int, and the conversion cannot throw.
bool isLockCode(const std::string& text) {
  return text.size() == kLockDigits && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- loaders ---------------------------------------------------------------------

void Panel::setTabTool() {
  // Called before strTool is counted, so that the row count given to openList matches the list as
  // it stands after this call.
  SoundMn::gI().getSoundOption();
  openList(static_cast<int>(strTool.size()), kToolRow);
}

// Switches an already open panel to another page. The type is set first, so setType and the loader
// both work on the new page. Setting cmx and cmtoX alike puts the panel at rest without a slide,
// which also lets paint show the close button at once.
void Panel::openInPlace(int pageType, void (Panel::*loader)()) {
  type = pageType;
  setType(0);
  (this->*loader)();
  cmx = cmtoX = 0;
}

void Panel::setTypeOption() { openInPlace(TYPE_OPTION, &Panel::setTabOption); }

void Panel::setTabOption() {
  // As with the tool list, the texts are refreshed before they are counted.
  SoundMn::gI().getStrOption();
  openList(static_cast<int>(strCauhinh.size()), kToolRow);
}

void Panel::setTypeAccount() { openInPlace(TYPE_ACCOUNT, &Panel::setTabAccount); }

void Panel::setTabAccount() {
  // In the order of AccountRow. A text that is not set becomes an empty row instead of being
  // dropped, so the rows after it keep their index.
  strAccount = {mResources::inventory_Pass.value_or(""), mResources::friend_, mResources::enemy, mResources::msg,
                mResources::charger.value_or(""), mResources::autoFunction.value_or("")};
  openList(static_cast<int>(strAccount.size()), kToolRow);
}

void Panel::setTypeFlag() { openInPlace(TYPE_FLAG, &Panel::setTabFlag); }

void Panel::setTabFlag() { openList(vFlag.size(), kToolRow); }

void Panel::setTypeGameInfo() { openInPlace(TYPE_GAMEINFO, &Panel::setTabGameInfo); }

void Panel::setTabGameInfo() { openList(vGameInfo.size(), kToolRow); }

void Panel::setTypeGameSubInfo() { openInPlace(TYPE_GAMEINFOSUB, &Panel::setTabGameSubInfo); }

void Panel::setTabGameSubInfo() {
  // Cleared first, so that without a chosen entry or a font the page is empty instead of showing
  // the previous text. The wrap width leaves 5 pixels on either side, which matches the indent in
  // paintGameSubInfo.
  contenInfo.clear();
  if (infoSelect && mFont::tahoma_7) contenInfo = mFont::tahoma_7->splitFontArray(infoSelect->content, wScroll - 10);
  openList(static_cast<int>(contenInfo.size()), mFont::tahoma_7 ? mFont::tahoma_7->getHeight() + 2 : 12);
}

void Panel::setTypeAuto() { openInPlace(TYPE_AUTO, &Panel::setTabAuto); }

void Panel::setTabAuto() { openList(static_cast<int>(strAuto.size()), kToolRow); }

// ---- row actions -------------------------------------------------------------------

void Panel::doFireTool() {
  if (selected < 0 || static_cast<size_t>(selected) >= strTool.size()) return;
  Service& service = Service::gI();
  // While account deletion is offered it is the last row, wherever that falls. It must be tested
  // before the fixed numbers: in a list of 11 rows it is index 10, which the switch below could
  // take for TOOL_PROTECT.
  if (SoundMn::IsDelAcc && static_cast<size_t>(selected) == strTool.size() - 1) {
    service.sendDelAcc();
    return;
  }
  Char& me = *Char::myCharz();
  int row = selected;
  // Turns the visible row into the numbering of ToolRow. Without a disciple the list has no
  // TOOL_PET row, so a click on row 3 becomes 4, TOOL_FLAG, while rows 0 to 2 stay as they are.
  if (!me.havePet && row >= TOOL_PET) ++row;
  switch (row) {
    case TOOL_RADAR:
      hideNow();
      service.SendRada(0, -1);
      break;
    case TOOL_SPIN:
      hideNow();
      service.openMenu(kSpinMenu);
      break;
    case TOOL_NEWS: setTypeGameInfo(); break;
    case TOOL_PET:
      service.petInfo();
      InfoDlg::showWait();
      break;
    case TOOL_FLAG:
      // Asks for the list of flags; the choice itself is sent later with 1 as the first argument,
      // from toolAction.
      service.getFlag(0, -1);
      InfoDlg::showWait();
      break;
    case TOOL_ZONE:
      if (me.statusMe == Char::A_DEAD) {
        GameCanvas::startOKDlg(mResources::can_not_do_when_die);
      } else {
        service.openUIZone();
      }
      break;
    case TOOL_WORLD_CHAT:
      // Strictly more than the constant: 4 gems are refused, 5 are enough. Nothing is sent here;
      // the message goes out from pageChat once the prompt is answered.
      if (me.checkLuong() > kWorldChatGems) {
        openPrompt(mResources::world_channel_5_luong, kPromptWorldChat, TField::INPUT_TYPE_ANY, mResources::CHAT);
      } else {
        GameCanvas::startOKDlg(mResources::not_enough_luong_world_channel);
      }
      break;
    case TOOL_ACCOUNT: setTypeAccount(); break;
    case TOOL_OPTION: setTypeOption(); break;
    case TOOL_CHANGE_ACCOUNT:
      GameCanvas::loginScr = std::make_shared<LoginScr>();
      GameCanvas::loginScr->backToRegister();
      break;
    case TOOL_PROTECT:
      // Once the email is verified the row does nothing, and the panel stays open.
      if (!GameCanvas::isEmailVerified) {
        hideNow();
        service.requestProtectAccountEmail();
      }
      break;
    default: break;
  }
}

void Panel::doFireOption() {
  if (selected < 0) return;
  auto& sound = SoundMn::gI();
  if (static_cast<size_t>(selected) < sound.optionItems.size()) {
    // The entry's action may rebuild the entries.
    const OptionItem entry = sound.optionItems[static_cast<size_t>(selected)];
    if (entry.action) entry.action();
    // The action may have changed captions or the number of rows, so the page is loaded again
    // before it is painted or clicked next.
    setTabOption();
    return;
  }
  // Reached only by rows that optionItems does not cover. With no entries at all, row 0 runs
  // AuraToolOption; with six entries, the first row to arrive here is kScreenSizeRow.
  switch (selected) {
    case 0: sound.AuraToolOption(); break;
    case 1: sound.AuraToolOption2(); break;
    case 2: sound.HoPhapToolOption(); break;
    case 3: sound.WingToolOption(); break;
    case 4: sound.soundToolOption(); break;
    case 5: sound.CaseSizeScr(); break;
    case kScreenSizeRow:
      // One row with two meanings: the screen size on a PC, behind a question because it ends the
      // program, and CaseAnalog elsewhere.
      if (Main::isPC) {
        askChangeScreenSize();
      } else {
        sound.CaseAnalog();
      }
      break;
    case kButtonLayoutRow:
      hide();
      TouchConfig::gI().StartEdit();
      break;
    default: break;
  }
}

void Panel::doFireAccount() {
  Service& service = Service::gI();
  switch (selected) {
    case ACCOUNT_LOCK:
      openPrompt(mResources::input_Inventory_Pass.value_or(""), kPromptBagLock, TField::INPUT_TYPE_PASSWORD,
                 mResources::CHAT);
      break;
    case ACCOUNT_FRIEND:
      service.friend_(0, -1);
      InfoDlg::showWait();
      break;
    case ACCOUNT_ENEMY:
      service.enemy(0, -1);
      InfoDlg::showWait();
      break;
    case ACCOUNT_MESSAGE: setTypeMessage(); break;
    case ACCOUNT_TOP_UP: {
      // The name is percent-encoded because it becomes part of a query: a name such as "a&b" would
      // otherwise end at the "&". Without a stored name the parameter is left empty.
      if (topUpMode == kTopUpWeb) {
        hideNow();
        const std::string user = Rms::loadRMSString("acc").value_or("");
        GameMidlet::platformRequest(std::string(kTopUpPage) + "?username=" + platform::text::percentEncode(user));
        break;
      }
      hideNow();
      const auto& task = Char::myCharz()->taskMaint;
      // The task must lie beyond the constant: task 10 still gets the message, task 11 opens the
      // screen. A character without a main task counts as not far enough.
      if (task && task->taskId > kTopUpTask) {
        MoneyCharge::gI().switchToMe();
      } else {
        GameCanvas::startOKDlg(mResources::finishBomong.value_or(""));
      }
      break;
    }
    case ACCOUNT_AUTO: setTypeAuto(); break;
    default: break;
  }
}

// Only opens the menu. The selected row must stay unchanged until its command runs, because
// ACTION_CHANGE_FLAG sends whatever is selected at that moment.
void Panel::doFireChangeFlag() {
  if (selected < 0 || selected >= currentListLength) return;
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::change_flag, ACTION_CHANGE_FLAG));
  list.addElement(command(mResources::BACK, ACTION_FLAG_BACK));
  startItemMenu(list);
}

void Panel::doFireGameInfo() {
  const auto info = vGameInfo.elementAt(selected);
  if (!info) return;
  // Has to be set before setTypeGameSubInfo at the end, whose loader wraps the text of infoSelect.
  infoSelect = info;
  currInfoItem = selected;
  // The flag removes the "* " mark from the list at once, and the stored record keeps the fact
  // beyond this run.
  info->hasRead = true;
  Rms::saveRMSInt(gameInfoKey(info->id), 1);
  setTypeGameSubInfo();
}

// Entry 7 gives "gameInfo7". Changing the form would cut entries off from the read marks already
// stored.
std::string Panel::gameInfoKey(int id) { return "gameInfo" + std::to_string(id); }

// ---- prompts, commands -----------------------------------------------------------------

void Panel::openPrompt(const std::string& title, const std::string& kind, int inputType,
                       const std::string& okCaption) {
  // One field serves all prompts, so the kind, title, text and input type are set anew each time;
  // a leftover password type would otherwise hide the next prompt's text.
  if (!chatTField) chatTField = std::make_shared<ChatTextField>();
  chatTField->strChat = kind;
  chatTField->tfChat->name = title;
  chatTField->tfChat->strInfo = title;
  chatTField->tfChat->setText("");
  chatTField->tfChat->setIputType(inputType);
  chatTField->startChat(this, "");
  // Set after startChat, so that the wanted caption stands whatever startChat does to the command.
  if (chatTField->left) chatTField->left->caption = okCaption;
}

// Returns true when the answer belonged to one of the two prompts here, even if it was refused,
// and false when the caller has to deal with the text.
bool Panel::pageChat(const std::string& text) {
  if (!chatTField) return false;
  if (chatTField->strChat == kPromptWorldChat) {
    // An empty message is dropped without a word, yet still counts as handled.
    if (!text.empty()) Service::gI().chatGlobal(text);
    return true;
  }
  if (chatTField->strChat != kPromptBagLock) return false;
  // The code is never logged.
  if (!isLockCode(text)) {
    GameCanvas::startOKDlg(mResources::input_Inventory_Pass_wrong);
    return true;
  }
  // The code travels as a number, so leading zeros are lost: "004217" is sent as 4217.
  Service::gI().setLockInventory(std::stoi(text));
  chatTField->close();
  // The field is shared, so the password type is taken off again once the code has been sent.
  chatTField->tfChat->setIputType(TField::INPUT_TYPE_ANY);
  hideNow();
  return true;
}

// True means the action was one of those handled here; any other id gives false. The second
// argument is not used.
bool Panel::toolAction(int idAction, const std::any&) {
  switch (idAction) {
    case ACTION_CHANGE_ACCOUNT: {
      Session_ME::gI().close();
      Rms::saveRMSString("acc", "");
      Rms::saveRMSString("pass", "");
      if (!GameCanvas::loginScr) GameCanvas::loginScr = std::make_shared<LoginScr>();
      GameCanvas::loginScr->tfUser->setText("");
      GameCanvas::loginScr->tfPass->setText("");
      GameCanvas::endDlg();
      hideNow();
      // The connection is gone: the player goes on at the login screen, as
      // an account's change of account does, not on a game screen that no
      // longer hears the server.
      GameCanvas::doResetToLoginScr(GameCanvas::loginScr);
      return true;
    }
    case ACTION_KEEP_ACCOUNT: GameCanvas::endDlg(); return true;
    case ACTION_CHANGE_FLAG:
      // The first argument 1 chooses a flag, where doFireTool passes 0 to ask for the list. The
      // row number is the flag's index in vFlag.
      Service::gI().getFlag(1, selected);
      if (const auto main = GameCanvas::panel) main->hideNow();
      return true;
    // Backing out of the flag menu only closes the menu (the menu has
    // closed before its command runs); it keeps the connection.
    case ACTION_FLAG_BACK: return true;
    case ACTION_RESIZE_SCREEN: resizeScreen(); return true;
    default: return false;
  }
}

void Panel::askChangeScreenSize() {
  GameCanvas::startYesNoDlg(mResources::changeSizeScreen, command(mResources::YES, ACTION_RESIZE_SCREEN),
                            command(mResources::NO, ACTION_CLOSE_DIALOG));
}

void Panel::resizeScreen() {
  // The guest accounts stay as stored; the other kept records are read
  // first and written back through the store's own paths (a protected record
  // such as "pass" through its protected one).
  std::vector<std::pair<std::string, std::string>> texts;
  // All reading must happen before clearAllExcept, which removes these records as well. A missing
  // text is read as an empty string.
  for (const char* key : kKeptTexts) texts.emplace_back(key, Rms::loadRMSString(key).value_or(""));
  std::vector<std::pair<std::string, int>> numbers;
  for (const char* key : kKeptNumbers) numbers.emplace_back(key, Rms::loadRMSInt(key));
  Rms::clearAllExcept(Rms::isGuestRecord);
  for (const auto& [key, text] : texts) {
    // Empty texts are not written back, so a record that did not exist is not created as an empty
    // one. The value -1 plays the same part for the numbers below.
    if (!text.empty()) Rms::saveRMSString(key, text);
  }
  for (const auto& [key, value] : numbers) {
    if (value != -1) Rms::saveRMSInt(key, value);
  }
  // Written after the clearing, which would otherwise remove it, and before the exit. Any zoom
  // above 1 stores 1, and a zoom of 1 stores 0.
  Rms::saveRMSInt("levelScreenKN", mGraphics::zoomLevel > 1 ? 1 : 0);
  GameMidlet::exit();
}

// ---- painting -------------------------------------------------------------------------

void Panel::paintTools(mGraphics& g) { paintTextRows(g, strTool); }

void Panel::paintOption(mGraphics& g) { paintTextRows(g, strCauhinh); }

void Panel::paintAccount(mGraphics& g) { paintTextRows(g, strAccount); }

void Panel::paintFlagChange(mGraphics& g) {
  std::vector<std::string> rows;
  // A flag without an item or template still gets a row, with the text for no, so that row numbers
  // keep matching vFlag.
  for (const auto& flag : vFlag) rows.push_back(flag && flag->template_ ? flag->template_->name : mResources::NO);
  paintTextRows(g, rows);
}

void Panel::paintGameInfo(mGraphics& g) {
  std::vector<std::string> rows;
  // Unread entries carry a "* " in front. A null entry becomes a blank row, which keeps the index
  // that doFireGameInfo looks up.
  for (const auto& info : vGameInfo) rows.push_back(info ? (info->hasRead ? "" : "* ") + info->main : "");
  paintTextRows(g, rows);
}

void Panel::paintGameSubInfo(mGraphics& g) {
  paintRows(g, [&](int i, int y) {
    if (static_cast<size_t>(i) < contenInfo.size()) {
      drawText(mFont::tahoma_7, g, contenInfo[static_cast<size_t>(i)], xScroll + 5, y, mFont::LEFT);
    }
  });
}

void Panel::paintToolInfo(mGraphics& g) {
  const Char& me = *Char::myCharz();
  drawText(mFont::tahoma_7_yellow, g, me.cName, X + 60, 4, mFont::LEFT);
  drawText(mFont::tahoma_7_yellow, g, mResources::power + ": " + std::to_string(me.cPower), X + 60, 16, mFont::LEFT);
  // The hook gets the third line of the strip: the lines stand 12 apart, at 4, 16 and 28.
  GameEvents::OnPanelPaintToolInfo(g, X + 60, kToolInfoThirdLineY);
}

}  // namespace CLIENT_NS
