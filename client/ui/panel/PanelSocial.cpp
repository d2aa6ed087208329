// The pages on other players: friends, enemies, the private message log,
// the top lists (and the duel list), the player menu; the actions of their
// row menus and of the clan tab's.
#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoItem.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/SoundMn.h"
#include "client/world/TopInfo.h"

namespace CLIENT_NS {
namespace {

// The message log's first row switches the server chat lines.
constexpr const char* kViewChatRecord = "viewchat";

// The pointer form of any_cast gives null instead of throwing when `p` is empty or holds a type
// other than exactly int; both cases end as -1.
int playerOf(const std::any& p) {
  const int* id = std::any_cast<int>(&p);
  return id ? *id : -1;
}

int idOf(const std::shared_ptr<InfoItem>& info) { return info && info->player ? info->player->charID : -1; }

}  // namespace

// ---- openers ----------------------------------------------------------------------

void Panel::setTypeFriend() {
  // The openers here keep one order: type, setType(0), the tab's row count, then cmx and cmtoX
  // back to 0.
  type = TYPE_FRIEND;
  setType(0);
  setTabFriend();
  cmx = cmtoX = 0;
}

void Panel::setTabFriend() {
  startList(vFriend.size());
}

void Panel::setTypeEnemy() {
  type = TYPE_ENEMY;
  setType(0);
  setTabEnemy();
  cmx = cmtoX = 0;
}

void Panel::setTabEnemy() {
  startList(vEnemy.size());
}

void Panel::setTypeMessage() {
  type = TYPE_MESS;
  // -1 means nothing is stored and leaves the switch as it is; 1 turns it on, and another value
  // such as 0 turns it off.
  if (const int stored = Rms::loadRMSInt(kViewChatRecord); stored != -1) isViewChatServer = stored == 1;
  setType(0);
  setTabMessage();
  cmx = cmtoX = 0;
}

void Panel::setTabMessage() {
  // One row more than the log has entries, for the switch in row 0; entry n sits in row n + 1.
  startList(logChat.size() + 1);
}

void Panel::setTypeTop() {
  type = TYPE_TOP;
  // The tab's title is the current topName, so that has to be set before this call.
  tabName[TYPE_TOP] = {{topName}};
  setType(0);
  setTabTop();
  cmx = cmtoX = 0;
}

void Panel::setTabTop() {
  startList(vTop.size());
}

void Panel::setTypePlayerMenu(const std::shared_ptr<Char>& c) {
  type = PLAYER_MENU;
  charMenu = c;
  setType(0);
  setTabPlayerMenu();
  cmx = cmtoX = 0;
}

void Panel::setTabPlayerMenu() {
  // Counts the commands present now. addPlayerMenu does not update the row count, so commands have
  // to be added first.
  startList(vPlayerMenu.size());
}

void Panel::addChatMessage(const std::shared_ptr<InfoItem>& info) {
  if (!info) return;
  // The log's own entry, holding its writer: the bubble's line does not.
  auto entry = std::make_shared<InfoItem>(*info);
  // charInfo is a weak reference; locking it gives the log a share in the writer, so name and id
  // stay readable later. If the writer is already gone, player stays null and idOf gives -1.
  if (!entry->player) entry->player = info->charInfo.lock();
  // Newest first, so trimming from the tail drops the oldest entries.
  logChat.insertElementAt(entry, 0);
  while (logChat.size() > kMaxLogChat) logChat.removeElementAt(logChat.size() - 1);
  // The list rows belong to whichever page is open, so they are changed here just for the log
  // page.
  if (type == TYPE_MESS) setListRows(logChat.size() + 1);
}

void Panel::addPlayerMenu(const std::shared_ptr<Command>& c) { vPlayerMenu.addElement(c); }

// ---- row actions ------------------------------------------------------------------

void Panel::doFireFriend() {
  const auto info = vFriend.elementAt(selected);
  if (!info) return;
  currInfoItem = selected;
  // The commands carry the player's id, not the row, so they still name the same player if the
  // list changes while the menu is open.
  const int id = idOf(info);
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::CHAT, ACTION_CHAT_PLAYER, id));
  list.addElement(command(mResources::DELETE, ACTION_DELETE_FRIEND, id));
  list.addElement(command(mResources::den.value_or(""), ACTION_GOTO_FRIEND, id));
  startItemMenu(list);
  addFriend(*info);
}

void Panel::doFireEnemy() {
  const auto info = vEnemy.elementAt(selected);
  if (!info) return;
  currInfoItem = selected;
  const int id = idOf(info);
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::REVENGE, ACTION_REVENGE, id));
  list.addElement(command(mResources::DELETE, ACTION_DELETE_ENEMY, id));
  startItemMenu(list);
  addFriend(*info);
}

void Panel::doFireLogMessage() {
  // Row 0 is the switch. The new state is stored at once, and setTypeMessage reads it back at the
  // next opening.
  if (selected == 0) {
    isViewChatServer = !isViewChatServer;
    Rms::saveRMSInt(kViewChatRecord, isViewChatServer ? 1 : 0);
    SoundMn::gI().buttonClick();
    return;
  }
  // Rows are one ahead of the log because of the switch: row 3 is entry 2. currInfoItem keeps the
  // log index, not the row.
  const auto info = logChat.elementAt(selected - 1);
  if (!info) return;
  currInfoItem = selected - 1;
  const int id = idOf(info);
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::CHAT, ACTION_CHAT_PLAYER, id));
  list.addElement(command(mResources::make_friend, ACTION_MAKE_FRIEND, id));
  startItemMenu(list);
  addLogMessage(*info);
}

void Panel::doFireTop() {
  const auto t = vTop.elementAt(selected);
  if (!t) return;
  // Outside the duel list a row opens no menu: the request goes to the server with the list's name
  // and the row index. In the duel list the row offers a challenge to the entry's pId.
  if (!isThachDau) {
    Service::gI().sendTop(topName, selected);
    return;
  }
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::CHAR_ORDER[0], ACTION_DUEL, t->pId));
  startItemMenu(list);
  addThachDauDetail(*t);
}

// Builds the pop-up text for a friend or an enemy and changes neither list. A missing player gives
// an empty name; the other lines stay.
void Panel::addFriend(const InfoItem& info) {
  const auto& c = info.player;
  std::string text = "|0|1|" + (c ? c->cName : std::string());
  // The entry's text is the player's power as the server wrote it.
  text += "\n|1|1|" + mResources::power + ": " + info.s;
  text += info.isOnline ? "\n|4|1|" + mResources::is_online : "\n|3|1|" + mResources::is_offline;
  // Clears the parts and the icon that an earlier pop-up, such as that of addThachDauDetail, may
  // have left in these shared fields.
  partID.reset();
  idIcon = -1;
  charInfo = c;
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

void Panel::addLogMessage(const InfoItem& info) {
  std::string text = "|0|1|" + (info.player ? info.player->cName : std::string());
  // Without the font the text goes in as one line. Pieces wrapped at 160 get a prefix of their
  // own, as each line of the pop-up text starts with one.
  std::vector<std::string> lines{info.s};
  if (mFont::tahoma_7) lines = mFont::tahoma_7->splitFontArray(info.s, 160);
  for (const auto& line : lines) text += "\n|1|1|" + line;
  partID.reset();
  idIcon = -1;
  charInfo = info.player;
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

void Panel::addThachDauDetail(const TopInfo& t) {
  std::string text = "|0|1|" + t.name;
  if (!t.info.empty()) text += "\n|1|1|" + t.info;
  if (!t.info2.empty()) text += "\n|2|1|" + t.info2;
  partID = std::array<int, 3>{t.headID, t.leg, t.body};
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

// Carries out a chosen menu command. What the id names depends on the action:
// ACTION_VIEW_CLAN_MEMBER compares it with a clan's ID, while the chat and friend actions get the
// player id from idOf.
void Panel::socialAction(int idAction, const std::any& p) {
  Service& service = Service::gI();
  const int id = playerOf(p);
  switch (idAction) {
    case ACTION_JOIN_CLAN:
      GameCanvas::endDlg();
      service.clanMessage(2, "", id);
      break;
    case ACTION_VIEW_CLAN_MEMBER:
      InfoDlg::showWait();
      // The wait text replaces the old report before the request goes out. currClan keeps its
      // former value if no clan in the list has this id.
      clanReport = mResources::PLEASEWAIT;
      for (const auto& c : clans) {
        if (c && c->ID == id) currClan = c;
      }
      service.clanMember(id);
      break;
    case ACTION_ACCEPT_JOIN: service.joinClan(id, 1); break;
    case ACTION_REFUSE_JOIN: service.joinClan(id, 0); break;
    case ACTION_CLOSE_DIALOG2: GameCanvas::endDlg(); break;
    case ACTION_DONATE: service.clanDonate(id); break;
    // The second argument tells the four clan actions apart: 0 leader, 1 co-leader, 2 dismissal,
    // -1 kick.
    case ACTION_CLAN_LEADER: service.clanRemote(id, 0); break;
    case ACTION_CLAN_CO_LEADER: service.clanRemote(id, 1); break;
    case ACTION_CLAN_DISMISS: service.clanRemote(id, 2); break;
    case ACTION_CLAN_KICK: service.clanRemote(id, -1); break;
    case ACTION_MENU_CLOSE: break;
    case ACTION_CHAT_PLAYER:
      // The message is typed later, so its receiver and the prompt's purpose are stored before the
      // prompt opens.
      chatTo = id;
      promptFor = PROMPT_CHAT_PLAYER;
      openPrompt(mResources::chat_player, mResources::chat_player, TField::INPUT_TYPE_ANY, mResources::CHAT);
      break;
    // The first argument is the operation: friend_ takes 2 to delete and 1 to add, enemy takes 1
    // for revenge and 2 to delete.
    case ACTION_DELETE_FRIEND: service.friend_(2, id); break;
    case ACTION_MAKE_FRIEND: service.friend_(1, id); break;
    case ACTION_GOTO_FRIEND: service.gotoPlayer(id); break;
    case ACTION_DUEL: service.sendThachDau(id); break;
    case ACTION_REVENGE:
      service.enemy(1, id);
      if (const auto main = GameCanvas::panel) main->hideNow();
      break;
    case ACTION_DELETE_ENEMY:
      service.enemy(2, id);
      InfoDlg::showWait();
      break;
    default: break;
  }
}

// ---- painting ---------------------------------------------------------------------

void Panel::paintFriend(mGraphics& g, const MyVector<std::shared_ptr<InfoItem>>& list) {
  // A null entry still pushes a name and a line; without them later rows would show the wrong
  // entry and no longer match `selected`.
  std::vector<std::string> names, lines;
  for (const auto& info : list) {
    const auto& c = info ? info->player : nullptr;
    names.push_back(c ? c->cName : std::string());
    lines.push_back((info && info->isOnline ? mResources::is_online : mResources::is_offline) + "  " +
                    mResources::power + ": " + (info ? info->s : std::string()));
  }
  paintTextRows(g, names, lines);
}

void Panel::paintLogChat(mGraphics& g) {
  // Both vectors start with the switch's row, which keeps entry n at row n + 1. The blank second
  // line also keeps `lines` non-empty, so paintTextRows picks the two-line layout even for an
  // empty log.
  std::vector<std::string> names{isViewChatServer ? mResources::serverchat_on : mResources::serverchat_off};
  std::vector<std::string> lines{""};
  for (const auto& info : logChat) {
    names.push_back(info && info->player ? info->player->cName : std::string());
    lines.push_back(info ? info->s : std::string());
  }
  paintTextRows(g, names, lines);
}

void Panel::paintTop(mGraphics& g) {
  std::vector<std::string> names, lines;
  for (const auto& t : vTop) {
    // The number shown is the entry's own rank, not its row, so a list may start at another rank
    // than 1.
    names.push_back(t ? std::to_string(t->rank) + ". " + t->name : std::string());
    lines.push_back(t ? t->info : std::string());
  }
  paintTextRows(g, names, lines);
}

void Panel::paintPlayerMenu(mGraphics& g) {
  std::vector<std::string> names, lines;
  for (const auto& c : vPlayerMenu) {
    names.push_back(c ? c->caption : std::string());
    // A blank caption2 is pushed as well, which keeps both vectors in step with the rows.
    lines.push_back(c ? c->caption2 : std::string());
  }
  paintTextRows(g, names, lines);
}

}  // namespace CLIENT_NS
