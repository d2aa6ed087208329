/*
 * Turns what one instance shows into plain data, so a test can walk its menus and pages without
 * touching client types. A caller asks what is open through layers and page, taps or presses what
 * they return, then compares notices against the last markInfo. Functions that read the client's
 * screens take the world lock, while the helpers in the unnamed namespace take none and rely on
 * the caller holding it. The marker functions follow one message through the session and the
 * message route.
 */
#include "tests/app/probes/SweepProbe.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/MessageRoute.h"
#include "client/net/Session_ME.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Panel.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/CommandUtils.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/FilePicker.h"
#include "platform/Text.h"
#include "tests/support/TestServer.h"

namespace CLIENT_NS::sweepprobe {
namespace {

using sweep::Box;
using sweep::Close;
using K = platform::KeyCode;

// The panel's tab bar: its buttons' top and height.
constexpr int kTabY = 52, kTabH = 25;
// The main page's tool list is its last tab, the fourth or fifth.
constexpr int kFirstToolTab = 3;
// The touch-button editor's cancel button: from the right edge, its top, size.
constexpr int kEditorCancelFromRight = 42, kEditorCancelY = 4, kEditorCancelW = 32, kEditorCancelH = 26;

// Gives the class name of the object's real type without its namespaces: Game1::GameScr becomes
// GameScr. If demangling fails, the raw name is used.
std::string typeName(const auto& object) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(object).name();
  // The demangled buffer comes from malloc and belongs to the caller; freeing null after a failure
  // does nothing.
  std::free(name);
  const auto colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}

// Where a command takes a tap: its own place, or its soft-key slot.
Box commandBox(const Command& c, int slot) {
  // A y of 0 or a negative x means that the command has no place of its own. Sizes are raised to
  // at least 1, so the box always holds a point to tap.
  if (c.x >= 0 && c.y != 0) return {c.x, c.y, std::max(c.w, 1), std::max(c.h, 1)};
  // Slots 0, 1 and 2 are left, centre and right: on a canvas 320 wide with commands 70 wide they
  // start at 0, 125 and 250.
  const int x = slot == 0 ? 0 : slot == 1 ? (GameCanvas::w - mScreen::cmdW) / 2 : GameCanvas::w - mScreen::cmdW;
  return {x, GameCanvas::h - mScreen::cmdH, mScreen::cmdW, mScreen::cmdH};
}

// A prompt closes on a tap outside its box (its right button deletes the
// text first while there is one): a point just above the box, or below it.
Box besideBox(const ChatTextField& f) {
  // A box at y 13 is tapped at 5; one at y 12 with height 40 is tapped at 60, as there is too
  // little room above.
  const int y = f.y > 12 ? f.y - 8 : f.y + f.h + 8;
  return {f.x + f.w / 2, y, 1, 1};
}

Close tap(Box at) { return {Close::Kind::Tap, at, K::None}; }
Close key(K k) { return {Close::Kind::Key, {}, k}; }
// The default Close stands for waiting: nothing to press yet.
Close wait() { return {}; }

std::string joined(const std::vector<std::string>& parts, const char* sep = " ") {
  std::string out;
  // The separator depends on the text so far, so empty parts at the front leave no gap, while an
  // empty part in the middle leaves two separators.
  for (const auto& p : parts) out += (out.empty() ? "" : sep) + p;
  return out;
}

// Dialogs other than the two known kinds are described by their class name.
std::string dialogText(const Dialog& d) {
  if (const auto* m = dynamic_cast<const MsgDlg*>(&d)) return joined(m->info);
  if (const auto* i = dynamic_cast<const InputDlg*>(&d)) return joined(i->info);
  return typeName(d);
}

// The dialog's button a player leaves it by: the right one (close, no),
// else the centre one (OK), else the left one.
Close leaveDialog(const Dialog& d) {
  if (d.right) return tap(commandBox(*d.right, 2));
  if (d.center) return tap(commandBox(*d.center, 1));
  if (d.left) return tap(commandBox(*d.left, 0));
  // A dialog without buttons cannot be left by the player, so the caller has to wait.
  return wait();
}

bool isModMenu(const Panel& p) {
  if (p.type != CustomPanelMenu::TYPE) return false;
  const auto config = CustomPanelMenu::customPanel2.Config();
  // The custom type alone does not prove the mod menu: it must also be the second panel, with its
  // tabs set by the mod menu's own function.
  return &p == GameCanvas::panel2.get() && config && config->setsTabsWith(&ModMenuMain::SetTabModMenu);
}

// Open, with its show delay over and its slide at the target; before that its positions are still
// moving.
bool isReady(const Panel& p) { return p.isShow && p.timeShow <= 0 && p.cmx == p.cmtoX; }

// Weak references, so that marking a notice does not keep it alive.
std::vector<std::weak_ptr<InfoItem>> marked;
// Atomic because markers reads it without the world lock. It is never set back, so a test compares
// two readings.
std::atomic<int> markersTaken{0};

// Visits the waiting notices of both tickers and then the one on show, skipping empty entries, so
// f never gets null.
template <class F>
void eachInfo(F f) {
  for (const auto& ticker : {GameScr::info1, GameScr::info2}) {
    if (!ticker || !ticker->info) continue;
    for (const auto& i : ticker->info->infoWaitToShow) {
      if (i) f(i);
    }
    if (ticker->info->info) f(ticker->info->info);
  }
}

std::string parameterName(const ParameterInfo& p) {
  std::string out;
  switch (p.type) {
    case ParameterType::Int: out = "int"; break;
    case ParameterType::Short: out = "short"; break;
    case ParameterType::SByte: out = "sbyte"; break;
    case ParameterType::Float: out = "float"; break;
    case ParameterType::String: out = "text"; break;
    case ParameterType::Other: out = "other"; break;
  }
  // A parameter that takes many values is marked with dots: int becomes int...
  return p.isParams ? out + "..." : out;
}

}  // namespace

bool onGameScreen() {
  std::lock_guard lock(worldLock());
  // The screen is current during a map change too, so loading is ruled out separately.
  return GameScr::instance && GameCanvas::currentScreen == GameScr::instance && !Char::isLoadingMap;
}

Box modMenuButton() {
  std::lock_guard lock(worldLock());
  const auto& b = ModMenuMain::cmdOpenModMenu;
  if (!b) return {};
  return {b->x, b->y, b->w, b->h};
}

// One list per menu tab in a fixed order: switches, values, functions and, for an admin only,
// developer functions.
std::vector<std::vector<sweep::MenuRow>> modMenuTabs() {
  std::lock_guard lock(worldLock());
  std::vector<std::vector<sweep::MenuRow>> out;
  const auto add = [&](const auto& list, auto fill) {
    // The tab is added before the list is tested, so a missing list gives an empty tab and the
    // later ones keep their index.
    auto& tab = out.emplace_back();
    if (!list) return;
    for (const auto& item : *list) {
      // Value, choice count and number flag start out empty; fill sets them for the kinds of item
      // that have them.
      sweep::MenuRow row{item->ID(), item->Title(), "", 0, false, item->IsDisabled()};
      fill(*item, row);
      tab.push_back(row);
    }
  };
  const auto plain = [](const auto&, sweep::MenuRow&) {};
  add(ModMenuMain::modMenuItemBools,
      [](const ModMenuItemBoolean& item, sweep::MenuRow& row) { row.value = item.Value() ? "on" : "off"; });
  add(ModMenuMain::modMenuItemValues, [](const ModMenuItemValues& item, sweep::MenuRow& row) {
    row.choices = static_cast<int>(item.Values().size());
    // An item that is not a choice holds a number, shown with a decimal comma; a choice shows its
    // selected text.
    row.number = !item.IsChoice();
    row.value = item.IsChoice() ? item.getSelectedValue() : platform::text::formatDecimalComma(item.SelectedValue());
  });
  add(ModMenuMain::modMenuItemFunctions, plain);
  // Asks ModMenuMain directly instead of the probe's isAdmin, because the world lock is already
  // held here.
  if (ModMenuMain::IsAdmin()) add(ModMenuMain::modMenuItemDeveloperFunctions, plain);
  return out;
}

bool isAdmin() {
  std::lock_guard lock(worldLock());
  return ModMenuMain::IsAdmin();
}

// Slot 0 is the main panel and any other value the second. A missing or hidden panel gives the
// default page, with shown left unset by this code.
sweep::Page page(int slot) {
  std::lock_guard lock(worldLock());
  const auto p = slot == 0 ? GameCanvas::panel : GameCanvas::panel2;
  sweep::Page out;
  if (!p || !p->isShow) return out;
  out.shown = true;
  out.ready = isReady(*p);
  out.type = p->type;
  out.modMenu = isModMenu(*p);
  out.tab = p->currentTabIndex;
  for (size_t i = 0; i < p->currentTabName.size(); ++i) {
    // Tabs stand side by side, one pixel short of their step: with a start of 10 and a step of 40,
    // tab 1 covers x 50 to 88.
    out.tabs.push_back({p->startTabPos + static_cast<int>(i) * p->TAB_W, kTabY, p->TAB_W - 1, kTabH});
  }
  out.rows = p->currentListLength;
  out.list = {p->xScroll, p->yScroll, p->wScroll, p->hScroll};
  out.itemHeight = p->ITEM_HEIGHT;
  out.scroll = p->cmy;
  out.scrollLimit = p->cmyLim;
  // The list is at rest only when it has reached its target, has no run left and no pointer holds
  // it; until then row positions may shift.
  out.scrolling = p->cmy != p->cmtoY || p->cmRun != 0 || p->pointerIsDowning;
  if (p->cmdClose) out.close = {p->cmdClose->x, p->cmdClose->y, p->cmdClose->w, p->cmdClose->h};
  out.prompt = p->chatTField && p->chatTField->isShow;
  out.waiting = p->waitToPerform > 0;
  const std::vector<std::string>* texts = nullptr;
  if (p->type == Panel::TYPE_OPTION) texts = &Panel::strCauhinh;
  if (p->type == Panel::TYPE_ACCOUNT) texts = &Panel::strAccount;
  if (p->type == Panel::TYPE_AUTO) texts = &Panel::strAuto;
  // The fourth tab can also be the clan's, so the index alone is not enough to pick the tool
  // texts.
  if (p->type == Panel::TYPE_MAIN && p->currentTabIndex >= kFirstToolTab && !p->isTabClans()) texts = &Panel::strTool;
  if (texts) out.rowTexts = *texts;
  // A negative row count is taken as 0, since the cast would turn it into a huge size.
  out.blank.assign(static_cast<size_t>(std::max(out.rows, 0)), false);
  if (p->isTabInven() && (p->type == Panel::TYPE_MAIN || p->type == Panel::TYPE_BODY)) {
    const Char& me = *Char::myCharz();
    const int worn = static_cast<int>(me.arrItemBody.size()), total = worn + static_cast<int>(me.arrItemBag.size());
    // Row 0 picks the bag's page of rows; with one page it picks nothing.
    out.blank[0] = total <= Panel::numItem;
    for (int row = 1; row < out.rows; ++row) {
      // Maps the visible row to an index over worn items and bag together, worn ones first.
      const int k = Panel::GetInventorySelect_body(row, p->newSelected);
      const auto& list = p->newSelected == 0 && k < worn ? me.arrItemBody : me.arrItemBag;
      // With 10 worn slots, index 12 is bag slot 2. On later pages the bag is always meant, so an
      // index below the worn count turns negative and the row counts as blank.
      const int at = p->newSelected == 0 && k < worn ? k : k - worn;
      out.blank[static_cast<size_t>(row)] = at < 0 || at >= static_cast<int>(list.size()) || !list[static_cast<size_t>(at)];
    }
  }
  return out;
}

Box softKey(int slot) {
  std::lock_guard lock(worldLock());
  const auto screen = GameCanvas::currentScreen;
  if (!screen) return {};
  const auto& c = slot == 0 ? screen->left : slot == 1 ? screen->center : screen->right;
  // An empty box means that the screen has no command in that slot.
  return c ? commandBox(*c, slot) : Box{};
}

// Lists what lies over the game screen, each entry with a description and the tap, key or wait
// that leaves it. The order matters to a caller that closes the first entry and asks again:
// dialogs and popups come before the panels, and the panels before a foreign screen. An empty list
// means that none of these is open.
std::vector<sweep::Layer> layers() {
  std::lock_guard lock(worldLock());
  std::vector<sweep::Layer> out;
  if (platform::FilePicker::instance().isOpening()) out.push_back({"file picker", key(K::Escape)});
  if (TouchConfig::isEditing) {
    out.push_back({"touch-button editor", tap({GameCanvas::w - kEditorCancelFromRight, kEditorCancelY,
                                               kEditorCancelW, kEditorCancelH})});
  }
  if (const auto d = GameCanvas::currentDialog) out.push_back({"dialog \"" + dialogText(*d) + "\"", leaveDialog(*d)});
  if (const auto popup = ChatPopup::serverChatPopUp) {
    out.push_back({"notice \"" + joined(popup->says) + "\"", key(K::F2)});
  }
  if (const auto popup = ChatPopup::currChatPopup) {
    out.push_back({"speech \"" + joined(popup->says) + "\"", key(K::Return)});
  }
  if (GameCanvas::menu.showMenu) {
    std::vector<std::string> captions;
    for (const auto& c : GameCanvas::menu.menuItems) captions.push_back(c ? c->caption : "");
    // Keys wait until its tiles have slid in.
    out.push_back({"menu [" + joined(captions, " | ") + "]", GameCanvas::menu.isScrolling() ? wait() : key(K::F2)});
  }
  if (auto& chat = ChatTextField::gI(); chat.isShow) {
    const std::string title = chat.tfChat ? chat.tfChat->name : "";
    out.push_back({"prompt \"" + chat.strChat + "\" (" + title + ")", tap(besideBox(chat))});
  }
  // The second panel comes before the main one, and a panel's prompt before the panel itself, so
  // the prompt can be closed first.
  for (const auto& p : {GameCanvas::panel2, GameCanvas::panel}) {
    if (!p || !p->isShow) continue;
    const std::string which = p == GameCanvas::panel ? "main panel" : "second panel";
    if (p->chatTField && p->chatTField->isShow) {
      const auto& field = *p->chatTField;
      out.push_back({which + " prompt \"" + (field.tfChat ? field.tfChat->name : "") + "\"", tap(besideBox(field))});
    }
    std::string what = which + " page " + std::to_string(p->type);
    if (isModMenu(*p)) what = "mod menu page";
    if (p->cp) what += " with detail \"" + joined(p->cp->says) + "\"";
    // While the panel slides, or when it has no close command, the entry says to wait.
    out.push_back({what, isReady(*p) && p->cmdClose ? tap({p->cmdClose->x, p->cmdClose->y, p->cmdClose->w,
                                                            p->cmdClose->h})
                                                      : wait()});
  }
  // The game screen is where closing should end, so it is not listed.
  if (const auto screen = GameCanvas::currentScreen; screen && screen != GameScr::instance) {
    out.push_back({"screen " + typeName(*screen), key(K::F2)});
  }
  // The wait box offers the player nothing to press.
  if (InfoDlg::isShow) out.push_back({"wait box", wait()});
  return out;
}

void markInfo() {
  std::lock_guard lock(worldLock());
  for (const auto& ticker : {GameScr::info1, GameScr::info2}) {
    // Hiding comes first, so that only what is still held afterwards is marked as old.
    if (ticker && ticker->info) ticker->info->hide();
  }
  marked.clear();
  eachInfo([](const std::shared_ptr<InfoItem>& i) { marked.push_back(i); });
}

std::vector<std::string> infoSinceMark() {
  std::lock_guard lock(worldLock());
  std::vector<std::string> out;
  eachInfo([&](const std::shared_ptr<InfoItem>& i) {
    // Notices are compared by object and not by text, so a repeat of an old message still counts
    // as new. A marked notice that is gone locks to null and matches nothing.
    const bool seen = std::any_of(marked.begin(), marked.end(), [&](const auto& m) { return m.lock() == i; });
    // Each text is reported once, even if several new notices carry it.
    if (!seen && !i->s.empty() && std::find(out.begin(), out.end(), i->s) == out.end()) out.push_back(i->s);
  });
  return out;
}

std::vector<sweep::Command> commands() {
  std::vector<sweep::Command> out;
  for (const auto& m : CommandUtils::GetMethods()) {
    sweep::Command c;
    c.fullName = CommandUtils::fullName(m);
    c.name = m.classPath + "." + m.name;
    c.keywords = m.keywords;
    // A hotkey of 0 means none, and the field stays at its default.
    if (m.hotkey != 0) c.hotkey = CommandUtils::characterText(m.hotkey);
    for (const auto& p : m.parameters) c.parameters.push_back(parameterName(p));
    out.push_back(std::move(c));
  }
  return out;
}

std::string modText() {
  std::lock_guard lock(worldLock());
  return Strings::settings;
}

bool chatLineShown() {
  std::lock_guard lock(worldLock());
  return ChatTextField::gI().isShow;
}

std::string chatLineText() {
  std::lock_guard lock(worldLock());
  const auto& field = ChatTextField::gI().tfChat;
  return field ? field->getText() : "";
}

// Swaps the handler of the marker message for a counter, and puts the former one back when
// switched off. Calls must come in pairs, on and then off: a second on would store the counter
// itself as the former handler.
void countMarkers(bool on) {
  std::lock_guard lock(worldLock());
  // Static, because the handler has to survive from the call that switches on to the one that
  // switches off.
  static MessageRoute::Handler old;
  if (on) {
    old = Controller::replaceRoute(MessageRoute::Table::First, testsupport::kMarker,
                                   [](Message&) { markersTaken.fetch_add(1); });
  } else {
    Controller::replaceRoute(MessageRoute::Table::First, testsupport::kMarker, old);
  }
}

int markers() { return markersTaken.load(); }

bool sendMarker() {
  std::lock_guard lock(worldLock());
  auto& session = Session_ME::gI();
  if (!session.isConnected()) return false;
  session.sendMessage(Message(testsupport::kMarker));
  // True says only that the message was given to a connected session; its arrival back shows in
  // markers.
  return true;
}

void cancelWorkers() {
  std::lock_guard lock(worldLock());
  WorkerThreads::cancelAll();
}

// Read without the world lock, so a test can poll it after cancelWorkers without holding up the
// instance.
int workersRunning() { return WorkerThreads::running(); }

}  // namespace CLIENT_NS::sweepprobe
