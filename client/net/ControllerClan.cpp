// Clan messages: the own clan with its members and messages, member
// changes, searches, the offered emblems and their pictures, a character's
// clan and clan invitations. Each message is read whole before anything it
// shows changes: a short payload or a count beyond it leaves the lists as
// they were.
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/RovinUtil.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/ClanImage.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/GameScr.h"
#include "client/world/Member.h"
#include "platform/GameError.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Least bytes of one record on the wire.
constexpr int kMemberBytes = 33;
constexpr int kClanMessageBytes = 16;
constexpr int kFoundClanBytes = 19;
constexpr int kEmblemBytes = 11;
constexpr int kFrameBytes = 2;
// The clan id of a character without a clan.
constexpr int kNoClan = -1;
// CLAN_UPDATE actions.
constexpr int kMemberAdded = 0;
constexpr int kMemberChanged = 1;
constexpr int kMemberRemoved = 2;
// CLAN_CREATE_INFO actions: the emblems offered for a creation or a change;
// the own clan's new emblem and slogan.
constexpr int kEmblemsToCreate = 1;
constexpr int kEmblemsToChange = 3;
constexpr int kEmblemChanged = 4;
// The answer of an accepted invitation (Service::clanInvite).
constexpr int kAcceptInvite = 1;
// Chat lines of a clan message are split a little inside the list.
constexpr int kChatMargin = 6;
// A docked panel's list is this much narrower than the panel.
constexpr int kListInset = 4;

struct Invitation {
  int clanID = 0;
  int code = 0;
};

// Yes of a clan invitation: the acceptance goes to the server.
class InviteAnswer : public IActionListener {
 public:
  void perform(int, const std::any& p) override {
    GameCanvas::endDlg();
    if (const auto* inv = std::any_cast<Invitation>(&p)) Service::gI().clanInvite(kAcceptInvite, -1, inv->clanID, inv->code);
  }
};
InviteAnswer inviteAnswer;

// What the own clan and a found clan both write after the clan id: UTF
// name, UTF slogan, ubyte emblem, UTF power, UTF leader, ubyte members,
// ubyte maximum.
void readClanHead(myReader& r, Clan& clan) {
  clan.name = r.readUTF();
  clan.slogan = r.readUTF();
  clan.imgID = r.readUnsignedByte();
  clan.powerPoint = r.readUTF();
  clan.leaderName = r.readUTF();
  clan.currMember = r.readUnsignedByte();
  clan.maxMember = r.readUnsignedByte();
}

std::shared_ptr<Member> readMember(myReader& r) {
  auto m = std::make_shared<Member>();
  m->ID = r.readInt();
  m->head = r.readShort();
  m->leg = r.readShort();
  m->body = r.readShort();
  m->imgID = r.readShort();
  m->name = r.readUTF();
  m->role = r.readSByte();
  m->powerPoint = r.readUTF();
  m->donate = r.readInt();
  m->receive_donate = r.readInt();
  m->clanPoint = r.readInt();
  m->joinTime = RovinUtil::getDate(r.readInt());
  return m;
}

MyVector<std::shared_ptr<Member>> readMembers(myReader& r, int n) {
  r.checkCount(n, kMemberBytes, "clan members");
  MyVector<std::shared_ptr<Member>> list;
  for (int i = 0; i < n; ++i) list.addElement(readMember(r));
  return list;
}

std::vector<std::string> splitChat(const std::string& text) {
  // A panel not laid out yet has no list width: the width it will have.
  const auto& panel = GameCanvas::panel;
  const int list = panel && panel->wScroll > 0 ? panel->wScroll : Panel::WIDTH_PANEL - kListInset;
  const int width = list - kChatMargin;
  if (!mFont::tahoma_7) return {text};
  return mFont::tahoma_7->splitFontArray(text, width);
}

// One clan message as readClanMsg reads it.
std::shared_ptr<ClanMessage> readClanMsg(myReader& r) {
  auto m = std::make_shared<ClanMessage>();
  m->type = r.readSByte();
  m->id = r.readInt();
  m->playerId = r.readInt();
  m->playerName = r.readUTF();
  m->role = r.readSByte();
  m->time = r.readInt();
  switch (m->type) {
    case ClanMessage::TYPE_CHAT:
      m->chat = splitChat(r.readUTF());
      m->color = r.readSByte();
      break;
    case ClanMessage::TYPE_REQUEST_PEA:
      m->recieve = r.readSByte();
      m->maxCap = r.readSByte();
      r.readSByte();  // 1 for the own request: the sender id tells that too
      break;
    case ClanMessage::TYPE_REQUEST_JOIN:
      m->headId = r.readShort();
      m->body = r.readShort();
      m->leg = r.readShort();
      break;
    default: throw GameError("clan message type " + std::to_string(m->type));
  }
  m->update();
  return m;
}

// A message enters the list; requests of others light the clan tab.
void addClanMsg(const std::shared_ptr<ClanMessage>& m, int index) {
  ClanMessage::addMessage(m, index, index != -1 && m->type != ClanMessage::TYPE_REQUEST_PEA);
  if (m->type != ClanMessage::TYPE_CHAT && m->playerId != Char::myCharz()->charID) GameScr::isNewClanMessage = true;
}

void refreshClanTab() {
  if (const auto& panel = GameCanvas::panel) panel->initTabClans();
}

// The own back item shows the clan's emblem; its frames are asked for once.
void wearEmblem(int imgID) {
  Char& me = *Char::myCharz();
  me.bag = imgID;
  if (!ClanImage::idImages.containsKey(imgID)) Service::gI().requestBagImage(imgID);
}

void onClanInfo(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  Char& me = *Char::myCharz();
  if (id == kNoClan) {
    me.clan.reset();
    if (const auto& panel = GameCanvas::panel) {
      panel->myMember.removeAllElements();
      panel->isViewMember = panel->isMessage = false;
    }
    refreshClanTab();
    return;
  }
  auto clan = std::make_shared<Clan>();
  clan->ID = id;
  readClanHead(r, *clan);
  const int role = r.readSByte();
  clan->clanPoint = r.readInt();
  clan->level = r.readSByte();
  auto members = readMembers(r, r.readUnsignedByte());
  const int m = r.readUnsignedByte();
  r.checkCount(m, kClanMessageBytes, "clan messages");
  std::vector<std::shared_ptr<ClanMessage>> messages;
  for (int i = 0; i < m; ++i) messages.push_back(readClanMsg(r));

  me.clan = clan;
  me.clanID = id;
  me.role = static_cast<int8_t>(role);
  ClanMessage::vMessage.removeAllElements();
  for (const auto& cm : messages) addClanMsg(cm, -1);
  if (const auto& panel = GameCanvas::panel) {
    panel->myMember = std::move(members);
    panel->isSearchClan = false;
  }
  wearEmblem(clan->imgID);
  refreshClanTab();
}

void onClanUpdate(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  auto& list = panel->myMember;
  switch (action) {
    case kMemberAdded: list.addElement(readMember(r)); break;
    case kMemberChanged: {
      const auto m = readMember(r);
      for (int i = 0; i < list.size(); ++i) {
        if (const auto old = list.elementAt(i); old && old->ID == m->ID) list.setElementAt(m, i);
      }
      Char& me = *Char::myCharz();
      if (m->ID == me.charID) me.role = static_cast<int8_t>(m->role);
      break;
    }
    case kMemberRemoved: {
      const int index = r.readSByte();
      if (index < 0 || index >= list.size()) throw GameError("clan member index " + std::to_string(index));
      list.removeElementAt(index);
      break;
    }
    default: return;
  }
  refreshClanTab();
}

void onClanMessage(Message& msg) {
  addClanMsg(readClanMsg(msg.reader()), 0);
  refreshClanTab();
}

void onClanMember(Message& msg) {
  myReader& r = msg.reader();
  auto members = readMembers(r, r.readSByte());
  InfoDlg::hide();
  if (const auto& panel = GameCanvas::panel) {
    panel->member = std::move(members);
    panel->isViewMember = true;
    panel->clanReport.clear();
    panel->initTabClans();
  }
}

void onClanSearch(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, kFoundClanBytes, "found clans");
  std::vector<std::shared_ptr<Clan>> found;
  for (int i = 0; i < n; ++i) {
    auto c = std::make_shared<Clan>();
    c->ID = r.readInt();
    readClanHead(r, *c);
    c->date = r.readInt();
    found.push_back(std::move(c));
  }
  InfoDlg::hide();
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  panel->clans = std::move(found);
  panel->isSearchClan = true;
  panel->isViewMember = false;
  panel->clanReport = panel->clans.empty() ? mResources::clan_list + ": 0" : std::string();
  panel->initTabClans();
}

void onClanCreateInfo(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  if (action == kEmblemsToCreate || action == kEmblemsToChange) {
    const int n = r.readUnsignedByte();
    r.checkCount(n, kEmblemBytes, "clan emblems");
    std::vector<std::shared_ptr<ClanImage>> offered;
    for (int i = 0; i < n; ++i) {
      auto ci = std::make_shared<ClanImage>();
      ci->ID = r.readUnsignedByte();
      ci->name = r.readUTF();
      ci->xu = r.readInt();
      ci->luong = r.readInt();
      offered.push_back(std::move(ci));
    }
    for (const auto& ci : offered) {
      if (!ClanImage::isExistClanImage(ci->ID)) ClanImage::addClanImage(ci);
    }
    // A chooser already open lists them.
    if (const auto& panel = GameCanvas::panel; panel && panel->tabIcon && panel->tabIcon->isShow) {
      panel->tabIcon->init();
    }
  } else if (action == kEmblemChanged) {
    const int img = r.readUnsignedByte();
    const std::string slogan = r.readUTF();
    if (const auto& clan = Char::myCharz()->clan) {
      clan->imgID = img;
      clan->slogan = slogan;
      wearEmblem(img);
    }
    refreshClanTab();
  }
}

// ubyte image id, byte n, n × short frame.
std::pair<int, std::vector<int16_t>> readFrames(myReader& r) {
  const int id = r.readUnsignedByte();
  const int n = r.readSByte();
  r.checkCount(n, kFrameBytes, "emblem frames");
  std::vector<int16_t> frames;
  for (int i = 0; i < n; ++i) frames.push_back(r.readShort());
  return {id, std::move(frames)};
}

void onClanImage(Message& msg) {
  auto [id, frames] = readFrames(msg.reader());
  if (const auto ci = ClanImage::getClanImage(id)) ci->idImage = frames;
  ClanImage::idImages.put(id, std::move(frames));
}

void onGetBag(Message& msg) {
  auto [id, frames] = readFrames(msg.reader());
  ClanImage::idImages.put(id, std::move(frames));
}

void onUpdateClanid(Message& msg) {
  myReader& r = msg.reader();
  const int charId = r.readInt();
  const int clanId = r.readInt();
  r.readInt();  // not used
  const auto& me = Char::myCharz();
  const auto c = charId == me->charID ? me : GameScr::findCharInMap(charId);
  if (!c) return;
  c->clanID = clanId;
  if (c == me && clanId == kNoClan) {
    me->clan.reset();
    refreshClanTab();
  }
}

void onClanInvite(Message& msg) {
  myReader& r = msg.reader();
  const std::string text = r.readUTF();
  Invitation inv;
  inv.clanID = r.readInt();
  inv.code = r.readInt();
  GameCanvas::startYesNoDlg(text, std::make_shared<Command>(mResources::YES, &inviteAnswer, kAcceptInvite, inv),
                            std::make_shared<Command>(mResources::NO, GameCanvas::instance,
                                                      GameCanvas::ACTION_CLOSE_DIALOG, std::any{}));
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::GET_BAG, &onGetBag, nullptr},
    {Table::First, Cmd::CLAN_IMAGE, &onClanImage, nullptr},
    {Table::First, Cmd::UPDATE_CLANID, &onUpdateClanid, nullptr},
    {Table::First, Cmd::CLAN_INVITE, &onClanInvite, nullptr},
    {Table::First, Cmd::CLAN_INFO, &onClanInfo, nullptr},
    {Table::First, Cmd::CLAN_UPDATE, &onClanUpdate, nullptr},
    {Table::First, Cmd::CLAN_MESSAGE, &onClanMessage, nullptr},
    {Table::First, Cmd::CLAN_MEMBER, &onClanMember, nullptr},
    {Table::First, Cmd::CLAN_SEARCH, &onClanSearch, nullptr},
    {Table::First, Cmd::CLAN_CREATE_INFO, &onClanCreateInfo, nullptr},
};

}  // namespace

std::span<const MessageRoute> clanRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
