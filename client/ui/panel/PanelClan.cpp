// The clan tab of the main page: the option row over the found clans, the
// members of a clan, or the own clan's messages and members; their row menus,
// details and prompts.
#include <algorithm>
#include <utility>
#include <vector>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClanImage.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/GameScr.h"
#include "client/world/Member.h"

namespace CLIENT_NS {
namespace {

// The options the clan tab's option row can offer.
enum class ClanOption { Find, Create, Chat, RequestPea, Messages, Members, Slogan, Icon, Leave, ClanList };

// The option row of the tab's mode, by the own role: an ordinary member
// chats, asks for beans, switches messages and members and may leave; a
// co-leader also sets the slogan; the leader sets the slogan and the emblem
// and cannot leave (the leadership passes first). Without a clan: find and
// create, and back to the clan list from a clan's members.
std::vector<ClanOption> clanOptions(const Panel& p) {
  // The order matters: initTabClans builds the captions from this list and doFireClanOption looks
  // up the same index in it, so currClanOption means the same option in both. A leader gets five
  // options, a co-leader five and an ordinary member four.
  const Char& me = *Char::myCharz();
  if (me.clan && !p.isSearchClan) {
    // The third place holds whichever view is not shown. Switching swaps the entry in place, so
    // the chosen index stays on the switch.
    std::vector<ClanOption> o{ClanOption::Chat, ClanOption::RequestPea,
                              p.isViewMember ? ClanOption::Messages : ClanOption::Members};
    if (me.role == Member::ROLE_LEADER || me.role == Member::ROLE_CO_LEADER) o.push_back(ClanOption::Slogan);
    o.push_back(me.role == Member::ROLE_LEADER ? ClanOption::Icon : ClanOption::Leave);
    return o;
  }
  std::vector<ClanOption> o{ClanOption::Find, ClanOption::Create};
  if (p.isViewMember) o.push_back(ClanOption::ClanList);
  return o;
}

// Each string is one line of the caption, and paintClans draws the first two. A new option needs a
// case here, or its cell stays blank.
std::vector<std::string> caption(ClanOption o) {
  switch (o) {
    case ClanOption::Find: return mResources::findClan;
    case ClanOption::Create: return mResources::createClan;
    case ClanOption::Chat: return mResources::chatClan;
    case ClanOption::RequestPea: return mResources::request_pea2;
    case ClanOption::Messages: return mResources::msgg;
    case ClanOption::Members: return mResources::memberr;
    case ClanOption::Slogan: return mResources::khau_hieuu;
    case ClanOption::Icon: return mResources::bieu_tuongg;
    case ClanOption::Leave: return mResources::leaveClan;
    case ClanOption::ClanList: return {mResources::clan_list};
  }
  return {};
}

// Being in a clan is not enough: a member who browses other clans has isSearchClan set and sees
// the found clans. A true result also means that the own clan is not null, which initTabClans and
// paintClanInfo count on when they dereference it.
bool ownClanMode(const Panel& p) { return Char::myCharz()->clan && !p.isSearchClan; }

// Any role other than the two leading ones reads as an ordinary member.
std::string roleName(int role) {
  switch (role) {
    case Member::ROLE_LEADER: return mResources::create_clan_leader;
    case Member::ROLE_CO_LEADER: return mResources::create_clan_co_leader;
    default: return mResources::member;
  }
}

// The clan tab is tab 3 of a main page of five tabs.
constexpr int kClanTab = 3;
constexpr size_t kMainTabsWithClan = 5;
// The rows of the social and zone lists.
constexpr int kRowHeight = 24;

}  // namespace

bool Panel::isTabClans() const {
  // The index alone does not settle it, since with another number of tabs index 3 can be a
  // different tab.
  return type == TYPE_MAIN && currentTabIndex == kClanTab && mainTabName.size() == kMainTabsWithClan;
}

void Panel::setTabClans() {
  GameScr::isNewClanMessage = false;
  const Char& me = *Char::myCharz();
  // The request goes out on the switch into search mode. Opening the tab again with isSearchClan
  // already set sends nothing and keeps the clans found so far.
  if (!me.clan && !isSearchClan) {
    isSearchClan = true;
    isViewMember = false;
    clanReport = mResources::findingClan;
    Service::gI().searchClan("");
  }
  if (me.clan && !isSearchClan && !isViewMember) isMessage = true;
  // Sets the row count and limits first; the scroll position and selection are then reset to the
  // top, whatever initTabClans kept of them.
  initTabClans();
  cmy = cmtoY = 0;
  selected = noSelection();
}

// Counts the list rows without the option row, so callers add 1 for the total. The branches must
// match those in paintClans, which uses this count to index the same lists.
int Panel::clanRows() const {
  if (ownClanMode(*this)) return isViewMember ? myMember.size() : ClanMessage::vMessage.size();
  if (isViewMember) return member.size();
  return static_cast<int>(clans.size());
}

void Panel::initTabClans() {
  clansOption.clear();
  for (const auto o : clanOptions(*this)) clansOption.push_back(caption(o));
  // The new mode may offer fewer options: index 4 of a leader's five becomes 1 when just find and
  // create are left. The inner max keeps the upper bound from dropping below 0, which std::clamp
  // does not allow.
  currClanOption = std::clamp(currClanOption, 0, std::max(static_cast<int>(clansOption.size()) - 1, 0));
  const Char& me = *Char::myCharz();
  if (ownClanMode(*this)) {
    clanInfo = me.clan->name;
    clanReport.clear();
  } else if (isViewMember && currClan) {
    clanInfo = currClan->name;
  } else {
    clanInfo.clear();
  }
  // The options and texts are refreshed even when another tab is open, but the row height, scroll
  // limits and selection then belong to that tab's list and must be left alone.
  if (!isTabClans()) return;
  setListRows(clanRows() + 1);
}

// Keeps the scroll position as far as the new length allows, so a list can be refreshed in place.
// Ten rows of 24 in a view of 150 give a limit of 90; a list shorter than the view gives 0. A
// selection past the end is dropped.
void Panel::setListRows(int rows) {
  ITEM_HEIGHT = kRowHeight;
  currentListLength = rows;
  cmyLim = std::max(rows * ITEM_HEIGHT - hScroll, 0);
  cmy = std::clamp(cmy, 0, cmyLim);
  cmtoY = std::clamp(cmtoY, 0, cmyLim);
  if (selected >= rows) selected = noSelection();
}

// For a list shown afresh: unlike setListRows alone, it goes back to the top and clears the
// selection.
void Panel::startList(int rows) {
  setListRows(rows);
  cmy = cmtoY = 0;
  selected = noSelection();
}

// Maps a pointer x to an option in proportion to the row's width. With xScroll 10, wScroll 170 and
// 4 options, x = 100 gives 90 * 4 / 170 = 2. Returns -1 outside the row or when there are no
// options.
int Panel::getCurrClanOtion(int px) const {
  const int n = static_cast<int>(clansOption.size());
  if (n == 0 || px < xScroll || px >= xScroll + wScroll) return -1;
  return std::min((px - xScroll) * n / wScroll, n - 1);
}

// Row 0 is the option row, so list index k sits in row k + 1. This getter and the next two cover
// modes that exclude one another, so at most one of them returns something for a given selection.
std::shared_ptr<Clan> Panel::getCurrClan() const {
  if (ownClanMode(*this) || isViewMember || selected < 1) return nullptr;
  const size_t k = static_cast<size_t>(selected - 1);
  return k < clans.size() ? clans[k] : nullptr;
}

// The own clan's members and those of a viewed clan are separate lists, and the mode decides which
// one the row refers to.
std::shared_ptr<Member> Panel::getCurrMember() const {
  if (!isViewMember || selected < 1) return nullptr;
  return (ownClanMode(*this) ? myMember : member).elementAt(selected - 1);
}

std::shared_ptr<ClanMessage> Panel::getCurrMessage() const {
  if (!ownClanMode(*this) || isViewMember || selected < 1) return nullptr;
  return ClanMessage::vMessage.elementAt(selected - 1);
}

void Panel::updateKeyClans() {
  // The option row takes the left and right keys once the up and down keys
  // brought the selection onto it; the pointer picks an option by its x.
  const auto& pressed = GameCanvas::keyPressed;
  if (isClanOption && selected == 0 && !clansOption.empty()) {
    const int n = static_cast<int>(clansOption.size());
    // Adding n before the remainder keeps it from going negative: with 5 options, left from 0
    // gives 4.
    if (pressed[CanvasKey::left()]) currClanOption = (currClanOption + n - 1) % n;
    if (pressed[CanvasKey::right()]) currClanOption = (currClanOption + 1) % n;
  }
  // Taken before updateKeyScrollView runs, so the test below uses the keys as they were when this
  // update began.
  const bool keyMove = pressed[CanvasKey::up()] || pressed[CanvasKey::down()];
  const bool pointer = GameCanvas::isPointerDown || GameCanvas::isPointerJustRelease;
  updateKeyScrollView();
  // A pointer action or leaving row 0 ends key control of the options. With neither a pointer nor
  // an up or down key, the flag keeps its value, so left and right go on working in later frames.
  if (pointer || selected != 0) {
    isClanOption = false;
  } else if (keyMove) {
    isClanOption = true;
  }
}

void Panel::doFireClans() {
  if (selected < 0 || selected >= currentListLength) return;
  if (selected == 0) {
    // A tap on the row picks by its x; the keys fire the option they chose.
    const bool tapped = !isClanOption && GameCanvas::isPointerHoldIn(xScroll, yScroll - cmy, wScroll, ITEM_HEIGHT);
    const int o = tapped ? getCurrClanOtion(GameCanvas::px) : currClanOption;
    // The tap hit no option, so the earlier choice stays and nothing is fired.
    if (o < 0) return;
    currClanOption = o;
    doFireClanOption();
    return;
  }
  // Clears what the last detail left behind. The detail methods set just the picture they need, so
  // without this a clan's emblem or another member's portrait could remain beside the new text.
  cp.reset();
  partID.reset();
  charInfo.reset();
  idIcon = -1;
  MyVector<std::shared_ptr<Command>> list;
  if (const auto clan = getCurrClan()) {
    list.addElement(command(mResources::request_join_clan, ACTION_JOIN_CLAN, clan->ID));
    list.addElement(command(mResources::view_clan_member, ACTION_VIEW_CLAN_MEMBER, clan->ID));
    startItemMenu(list);
    addClanDetail(*clan);
    return;
  }
  if (const auto m = getCurrMember()) {
    list.addElement(command(mResources::CLOSE, ACTION_MENU_CLOSE));
    const Char& me = *Char::myCharz();
    // Only the own clan's leaders act on members, never on themselves.
    if (ownClanMode(*this) && m->ID != me.charID) {
      if (me.role == Member::ROLE_LEADER) {
        list.addElement(command(mResources::create_clan_leader, ACTION_CLAN_LEADER, m->ID));
        if (m->role == Member::ROLE_MEMBER) {
          list.addElement(command(mResources::create_clan_co_leader, ACTION_CLAN_CO_LEADER, m->ID));
        }
        if (m->role == Member::ROLE_CO_LEADER) {
          list.addElement(command(mResources::disable_clan_mastership, ACTION_CLAN_DISMISS, m->ID));
        }
        list.addElement(command(mResources::kick_clan_mem, ACTION_CLAN_KICK, m->ID));
      } else if (me.role == Member::ROLE_CO_LEADER && m->role == Member::ROLE_MEMBER) {
        list.addElement(command(mResources::kick_clan_mem, ACTION_CLAN_KICK, m->ID));
      }
    }
    startItemMenu(list);
    addClanMemberDetail(*m);
    return;
  }
  if (const auto m = getCurrMessage()) {
    switch (m->type) {
      case ClanMessage::TYPE_REQUEST_PEA:
        // A bean request is answered at once, without a menu. It is sent for another player's
        // request that still has room: 4 of 5 donates, 5 of 5 does nothing.
        if (m->playerId != Char::myCharz()->charID && m->recieve < m->maxCap) Service::gI().clanDonate(m->id);
        return;
      case ClanMessage::TYPE_REQUEST_JOIN:
        list.addElement(command(mResources::YES, ACTION_ACCEPT_JOIN, m->id));
        list.addElement(command(mResources::NO, ACTION_REFUSE_JOIN, m->id));
        break;
      default: list.addElement(command(mResources::CLOSE, ACTION_MENU_CLOSE)); break;
    }
    startItemMenu(list);
    addMessageDetail(*m);
  }
}

void Panel::doFireClanOption() {
  // Works from the options themselves, as clansOption holds captions alone. The list is built
  // anew, so the index is checked against its present size.
  const auto options = clanOptions(*this);
  if (currClanOption < 0 || static_cast<size_t>(currClanOption) >= options.size()) return;
  switch (options[static_cast<size_t>(currClanOption)]) {
    case ClanOption::Find: searchClan(); break;
    case ClanOption::Create: creatClan(); break;
    case ClanOption::Chat: chatClan(); break;
    case ClanOption::RequestPea: Service::gI().clanMessage(ClanMessage::TYPE_REQUEST_PEA, "", -1); break;
    // The view flags change first and initTabClans follows, because the options and the row count
    // are both derived from those flags.
    case ClanOption::Messages:
      isViewMember = false;
      isMessage = true;
      initTabClans();
      break;
    case ClanOption::Members:
      isViewMember = true;
      isMessage = false;
      initTabClans();
      break;
    case ClanOption::Slogan: chagenSlogan(); break;
    case ClanOption::Icon: changeIcon(); break;
    case ClanOption::Leave: Service::gI().leaveClan(); break;
    case ClanOption::ClanList:
      // Clearing isViewMember turns the rows from the viewed clan's members back into the found
      // clans.
      isViewMember = false;
      isSearchClan = true;
      initTabClans();
      break;
  }
}

void Panel::searchClan() {
  // Records what the text is for; chatAnswer reads it when the answer arrives. The other prompts
  // below work the same way, so each has to set its own value.
  promptFor = PROMPT_SEARCH_CLAN;
  openPrompt(mResources::input_clan_name, mResources::input_clan_name, TField::INPUT_TYPE_ANY, mResources::OK);
}

void Panel::chatClan() {
  promptFor = PROMPT_CHAT_CLAN;
  openPrompt(mResources::chat_clan, mResources::chat_clan, TField::INPUT_TYPE_ANY, mResources::CHAT);
}

void Panel::creatClan() {
  promptFor = PROMPT_CREATE_CLAN;
  openPrompt(mResources::input_clan_name_to_create, mResources::input_clan_name_to_create, TField::INPUT_TYPE_ANY, mResources::OK);
}

void Panel::chagenSlogan() {
  promptFor = PROMPT_SLOGAN;
  openPrompt(mResources::input_clan_slogan, mResources::input_clan_slogan, TField::INPUT_TYPE_ANY, mResources::OK);
}

void Panel::changeIcon() {
  if (!tabIcon) tabIcon = std::make_shared<TabClanIcon>();
  // The same tabIcon serves clan creation, where chatAnswer stores the new clan's name in it.
  // Clearing the text keeps such a name out of an emblem change.
  tabIcon->text.clear();
  tabIcon->isRequest = false;
  tabIcon->show(false);
  // The offered emblems come with the server's answer.
  if (ClanImage::vClanImage.size() == 0) Service::gI().getClan(3, -1, "");
}

// Returns true if the text answered one of the panel's prompts, even when it was rejected or
// nothing was sent, and false if no known prompt was pending.
bool Panel::chatAnswer(const std::string& text) {
  // Reading and resetting in one step means a prompt is answered once; a second call finds
  // PROMPT_NONE and returns false.
  const int prompt = std::exchange(promptFor, PROMPT_NONE);
  if (chatTField) chatTField->isShow = false;
  Service& service = Service::gI();
  switch (prompt) {
    case PROMPT_SEARCH_CLAN:
      InfoDlg::showWait();
      clanReport = mResources::PLEASEWAIT;
      // An empty name is passed on here, whereas the cases below stop at empty text.
      service.searchClan(text);
      return true;
    case PROMPT_CHAT_CLAN:
      if (text.empty()) return true;
      InfoDlg::showWait();
      service.clanMessage(ClanMessage::TYPE_CHAT, text, -1);
      return true;
    case PROMPT_CREATE_CLAN:
      if (text.empty()) {
        if (GameScr::info1) GameScr::info1->addInfo(mResources::clan_name_blank, 0);
        return true;
      }
      if (!tabIcon) tabIcon = std::make_shared<TabClanIcon>();
      // The name is not sent yet. It waits in tabIcon while the emblem choice is shown, and the
      // emblems are requested if none are loaded.
      tabIcon->text = text;
      tabIcon->isRequest = false;
      tabIcon->show(false);
      if (ClanImage::vClanImage.size() == 0) service.getClan(1, -1, "");
      return true;
    case PROMPT_SLOGAN:
      if (text.empty()) {
        if (GameScr::info1) GameScr::info1->addInfo(mResources::clan_slogan_blank, 0);
        return true;
      }
      // The clan is looked up when the answer comes, since the player may have lost it while the
      // prompt was open. The present emblem id goes along with the new slogan.
      if (const auto& clan = Char::myCharz()->clan) service.getClan(4, clan->imgID, text);
      return true;
    case PROMPT_CHAT_PLAYER:
      // Nothing is sent without a recipient (-1) or when the recipient is the player.
      if (!text.empty() && chatTo != -1 && chatTo != Char::myCharz()->charID) service.chatPlayer(text, chatTo);
      return true;
    default: return false;
  }
}

void Panel::addClanDetail(const Clan& clan) {
  std::string text = "|0|1|" + clan.name;
  if (!clan.slogan.empty()) text += "\n|2|1|" + clan.slogan;
  text += "\n--";
  text += "\n|1|1|" + mResources::create_clan_leader + ": " + clan.leaderName;
  text += "\n|1|1|" + mResources::member + ": " + std::to_string(clan.currMember) + "/" +
          std::to_string(clan.maxMember);
  text += "\n|1|1|" + mResources::power + ": " + clan.powerPoint;
  // If the emblem or its pictures are not loaded, idIcon keeps the -1 set in doFireClans.
  // Otherwise the first picture of the emblem is used.
  if (const auto img = ClanImage::getClanImage(clan.imgID); img && img->idImage && !img->idImage->empty()) {
    idIcon = (*img->idImage)[0];
  }
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

void Panel::addClanMemberDetail(const Member& m) {
  std::string text = "|0|1|" + m.name;
  text += "\n|2|1|" + roleName(m.role);
  text += "\n--";
  text += "\n|1|1|" + mResources::power + ": " + m.powerPoint;
  text += "\n|1|1|" + mResources::request_pea + ": " + std::to_string(m.donate) + " / " +
          std::to_string(m.receive_donate);
  if (!m.joinTime.empty()) text += "\n|1|1|" + m.joinTime;
  // The order is head, leg, body, the same as in addMessageDetail; whatever reads partID depends
  // on it.
  partID = std::array<int, 3>{m.head, m.leg, m.body};
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

void Panel::addMessageDetail(const ClanMessage& m) {
  std::string text = "|0|1|" + m.playerName;
  for (const auto& line : m.chat) text += "\n|1|1|" + line;
  if (m.type == ClanMessage::TYPE_REQUEST_JOIN) text += "\n|2|1|" + mResources::request_join_clan;
  // Just a join request shows the sender's portrait; for other messages partID stays empty after
  // the reset in doFireClans.
  if (m.type == ClanMessage::TYPE_REQUEST_JOIN) partID = std::array<int, 3>{m.headId, m.leg, m.body};
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

// Updates every bean request of the player's own in the list and leaves those of other players as
// they are.
void Panel::updateRequest(int recieve, int maxCap) {
  for (const auto& m : ClanMessage::vMessage) {
    if (m && m->type == ClanMessage::TYPE_REQUEST_PEA && m->playerId == Char::myCharz()->charID) {
      m->recieve = recieve;
      m->maxCap = maxCap;
    }
  }
}

// ---- painting ---------------------------------------------------------------------

void Panel::paintClans(mGraphics& g) {
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  // The option row is painted after this shift, so it scrolls away with the list; doFireClans
  // subtracts cmy from its tap area for that reason.
  g.translate(0, -cmy);
  const int n = static_cast<int>(clansOption.size());
  // Without options the full width is used, which avoids a division by zero.
  const int optionW = n > 0 ? wScroll / n : wScroll;
  for (int i = 0; i < n; ++i) {
    const int x = xScroll + i * optionW;
    const bool current = selected == 0 && i == currClanOption;
    g.setColor(current ? 0xF9FF4A : 0xE7DFD2);
    g.fillRect(x, yScroll, optionW - 1, ITEM_HEIGHT - 1);
    const auto& lines = clansOption[static_cast<size_t>(i)];
    const std::string first = lines.empty() ? std::string() : lines[0];
    const std::string second = lines.size() > 1 ? lines[1] : std::string();
    const int centre = x + optionW / 2;
    // A single line is centred in the row at 6, while two lines sit at 1 and 11. Lines beyond the
    // second are not drawn.
    if (second.empty()) {
      drawText(mFont::tahoma_7_grey, g, first, centre, yScroll + 6, mFont::CENTER);
    } else {
      drawText(mFont::tahoma_7_grey, g, first, centre, yScroll + 1, mFont::CENTER);
      drawText(mFont::tahoma_7_grey, g, second, centre, yScroll + 11, mFont::CENTER);
    }
  }
  const int rows = clanRows();
  // The report stands where the first list row would be, so it is shown just while the list is
  // empty.
  if (rows == 0 && !clanReport.empty()) {
    drawText(mFont::tahoma_7_grey, g, clanReport, xScroll + wScroll / 2, yScroll + ITEM_HEIGHT + 6, mFont::CENTER);
  }
  for (int r = 0; r < rows; ++r) {
    const int y = yScroll + (r + 1) * ITEM_HEIGHT;
    // Rows fully above or below the view are skipped. Both bounds include cmy because y is in
    // unscrolled list coordinates.
    if (y + ITEM_HEIGHT < yScroll + cmy || y > yScroll + cmy + hScroll) continue;
    g.setColor(selected == r + 1 ? 0xF9FF4A : 0xE7DFD2);
    g.fillRect(xScroll, y, wScroll, ITEM_HEIGHT - 1);
    if (ownClanMode(*this) && !isViewMember) {
      if (const auto m = ClanMessage::vMessage.elementAt(r)) m->paint(g, xScroll, y);
      continue;
    }
    if (isViewMember) {
      const auto m = (ownClanMode(*this) ? myMember : member).elementAt(r);
      if (!m) continue;
      drawText(m->role == Member::ROLE_LEADER ? mFont::tahoma_7b_red : mFont::tahoma_7b_dark, g, m->name,
               xScroll + 5, y + 1, mFont::LEFT);
      drawText(mFont::tahoma_7_grey, g, mResources::power + ": " + m->powerPoint, xScroll + 5, y + 11, mFont::LEFT);
      continue;
    }
    // This point is reached in neither own clan mode nor a member view, where clanRows returned
    // clans.size(), so r is within the vector.
    const auto& clan = clans[static_cast<size_t>(r)];
    if (!clan) continue;
    drawText(mFont::tahoma_7b_dark, g, clan->name, xScroll + 5, y + 1, mFont::LEFT);
    drawText(mFont::tahoma_7_grey, g, clan->slogan, xScroll + 5, y + 11, mFont::LEFT);
    drawText(mFont::tahoma_7_grey, g, std::to_string(clan->currMember) + "/" + std::to_string(clan->maxMember),
             xScroll + wScroll - 5, y + 1, mFont::RIGHT);
  }
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
}

void Panel::paintClanInfo(mGraphics& g) {
  const Char& me = *Char::myCharz();
  const int x = X + 60;
  if (ownClanMode(*this)) {
    const Clan& clan = *me.clan;
    drawText(mFont::tahoma_7b_white, g, clan.name, x, 4, mFont::LEFT);
    drawText(mFont::tahoma_7_yellow, g, clan.slogan, x, 16, mFont::LEFT);
    drawText(mFont::tahoma_7_yellow,
             g, mResources::member + ": " + std::to_string(clan.currMember) + "/" + std::to_string(clan.maxMember),
             x, 28, mFont::LEFT);
    return;
  }
  // Without a clan name to show, the player's own name takes its place. initTabClans fills
  // clanInfo when a viewed clan is known and clears it for the clan list.
  drawText(mFont::tahoma_7b_white, g, clanInfo.empty() ? me.cName : clanInfo, x, 4, mFont::LEFT);
  if (!clanReport.empty()) drawText(mFont::tahoma_7_yellow, g, clanReport, x, 16, mFont::LEFT);
}

}  // namespace CLIENT_NS
