// The panel's life: layout, opening and closing, the tick with its slides,
// the page openers of the frame and the dispatch of row actions and commands.
#include "client/ui/Panel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Command.h"
#include "client/ui/EffectPanel.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Scroll.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/Item.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CustomPanelMenu.h"

namespace CLIENT_NS {
namespace {

// Runs a command on the panel that holds a canvas slot when the command
// runs; nothing once the slot is empty.
class SlotListener final : public IActionListener {
 public:
  explicit SlotListener(std::shared_ptr<Panel>& slot) : slot_(slot) {}
  void perform(int idAction, const std::any& p) override {
    // The copied pointer keeps the panel alive for the whole call, even when the command empties
    // the slot.
    if (const auto panel = slot_) panel->perform(idAction, p);
  }

 private:
  // A reference to the slot, not a copy of its pointer: the lookup happens when the command runs,
  // so a panel put there later is the one that gets it.
  std::shared_ptr<Panel>& slot_;
};

// Listeners are handed out as raw pointers, so these two live as long as the program and outlast
// the commands that point at them.
SlotListener mainSlot{GameCanvas::panel};
SlotListener secondSlot{GameCanvas::panel2};

// Ticks a new panel cannot be closed in.
constexpr int kOpeningDelay = 20;
// A horizontal slide snaps to its target from this close.
constexpr int kSnap = 9;
// A docked-left panel is out of view from this close to its slide-out end.
constexpr int kSlidOut = 10;

const std::vector<std::vector<std::string>> kOneEmptyTab{{""}};

}  // namespace

Panel::Panel() {
  left = std::make_shared<Command>(mResources::SELECT, this, 0, std::any{});
  tabName.assign(kPageTypes, {});
  for (int t = 0; t < kPageTypes; ++t) {
    // The four types left out start with no tabs at all; setTypeMain fills in the main page's.
    // setType accepts an empty set.
    if (t != TYPE_MAIN && t != TYPE_SHOP && t != TYPE_CLANS && t != TYPE_INFOMATION) tabName[t] = kOneEmptyTab;
  }
  tabName[TYPE_BOX] = {mResources::chestt, mResources::inventory};
  tabName[TYPE_ZONE] = {mResources::zonee};
  tabName[TYPE_MAP] = {mResources::mapp};
  tabName[TYPE_COMBINE] = {mResources::combine, mResources::inventory};
  tabName[TYPE_GIAODICH] = {mResources::inventory, mResources::item_give, mResources::item_receive};
  tabName[TYPE_PET_MAIN] = mResources::petMainTab;
  clansOption = {mResources::findClan, mResources::createClan};
  // A caption missing from the resources becomes an empty entry, so the later ones keep their
  // positions. setTypePetMain rebuilds this list.
  strStatus = {mResources::follow.value_or(""), mResources::defend.value_or(""),  mResources::attack.value_or(""),
               mResources::gohome.value_or(""), mResources::fusion.value_or(""), mResources::fusionForever.value_or("")};
  init();
  cmdClose = std::make_shared<Command>("", this, ACTION_CLOSE, std::any{});
  cmdClose->img = GameCanvas::loadImage("/mainImage/myTexture2dbtX.png");
  cmdClose->w = cmdClose->h = 24;
  cmdClose->cmdClosePanel = true;
}

void Panel::loadBg() {
  const auto load = [](const char* name) { return GameCanvas::loadImage(std::string("/mainImage/") + name + ".png"); };
  imgXu = load("myTexture2dxu");
  imgLuong = load("myTexture2dluong");
  imgLuongKhoa = load("myTexture2dluongKhoa");
  imgUp = load("myTexture2dup");
  imgDown = load("myTexture2ddown");
}

// -1 marks a page type without a remembered tab, for which setType opens tab 0.
void Panel::init() { lastTabIndex.assign(kPageTypes, -1); }

int Panel::noSelection() { return Main::isPC ? 0 : -1; }

IActionListener* Panel::listener() {
  // The comparison needs the panel to be in its slot already. A panel in neither slot gives itself
  // as a raw pointer, and whoever keeps that pointer must keep the panel alive.
  if (GameCanvas::panel2 && this == GameCanvas::panel2.get()) return &secondSlot;
  if (GameCanvas::panel && this == GameCanvas::panel.get()) return &mainSlot;
  return this;
}

std::shared_ptr<Command> Panel::command(const std::string& caption, int action, std::any p) {
  return std::make_shared<Command>(caption, listener(), action, std::move(p));
}

// ---- layout ------------------------------------------------------------------

void Panel::setType(int dock) {
  // Each layout clears the kind of shop, so a shop opener has to set typeShop after calling
  // setType.
  typeShop = -1;
  W = WIDTH_PANEL;
  X = Y = 0;
  position = dock;
  H = GameCanvas::h;
  ITEM_HEIGHT = 24;
  // The list leaves 80 pixels above and 16 below. cmx starts at W - 4 with target 0, which is the
  // opening slide: with W = 176 it runs from 172 to 0.
  if (dock == 0) {
    xScroll = 2;
    yScroll = 80;
    wScroll = W - 4;
    hScroll = H - 96;
    X = 0;
    cmtoX = 0;
    cmx = W - 4;
  } else if (dock == 1) {
    // With a canvas 400 wide and W = 176 the list is 172 wide from x = 228, X is 226, and the
    // slide runs from -576 to 224.
    wScroll = W - 4;
    hScroll = H - 96;
    xScroll = GameCanvas::w - wScroll;
    yScroll = 80;
    X = xScroll - 2;
    cmtoX = GameCanvas::w - W;
    cmx = -(GameCanvas::w + W);
  }
  TAB_W = W / 5 - 1;
  currentTabIndex = 0;
  // This is a copy, so an opener must set both type and tabName[type] before it calls setType. A
  // later change to tabName does not reach the open page.
  currentTabName = type >= 0 && type < kPageTypes ? tabName[static_cast<size_t>(type)] : kOneEmptyTab;
  const int tabs = static_cast<int>(currentTabName.size());
  // W = 176 gives tabs of 34 pixels, or 39 when there are at most four. The bar is centred on the
  // list: docked left, five tabs start at 2 + 86 - 85 = 3 and two at 2 + 86 - 39 = 49.
  if (tabs <= 4) TAB_W += 5;
  startTabPos = xScroll + wScroll / 2 - TAB_W * tabs / 2;
  // A page without tabs still gets one slot, because its tab index is 0. Selections and offsets
  // are reset here on each layout.
  const size_t slots = static_cast<size_t>(std::max(tabs, 1));
  lastSelect.assign(slots, noSelection());
  cmyLast.assign(slots, 0);
  if (type >= 0 && type < kPageTypes && lastTabIndex[static_cast<size_t>(type)] != -1) {
    currentTabIndex = lastTabIndex[static_cast<size_t>(type)];
  }
  // The remembered tab may no longer exist: tab 1 of the two-tab chest becomes tab 0 once the
  // chest is split. The inner max keeps the upper bound from falling below 0, which std::clamp
  // does not allow.
  currentTabIndex = std::clamp(currentTabIndex, 0, std::max(tabs - 1, 0));
  scroll.reset();
  // A new layout cancels a slide-out under way; otherwise the end of that slide would hide the
  // page just opened.
  slidingOut = false;
}

// ---- opening and closing -----------------------------------------------------

void Panel::show() {
  if (GameCanvas::isTouch) {
    cmdClose->x = 156;
    cmdClose->y = 3;
  } else {
    cmdClose->x = GameCanvas::w - 19;
    cmdClose->y = GameCanvas::h - 19;
  }
  cmdClose->isPlaySoundButton = false;
  ChatPopup::currChatPopup.reset();
  InfoDlg::hide();
  // moveCamera counts this down once a tick, and until it reaches 0 both hide and hideNow do
  // nothing. The count stands still while a prompt or the clan-icon chooser is shown, since update
  // returns before moveCamera.
  timeShow = kOpeningDelay;
  isShow = true;
  isClose = slidingOut = false;
  SoundMn::gI().panelOpen();
  // Pairs with resetPartTemp in closeCommon. The page type must therefore be set before show is
  // called.
  if (type == TYPE_SHOP) Char::myCharz()->setPartOld();
}

bool Panel::closeCommon(bool withdrawDuel) {
  if (timeShow > 0) {
    // Also drops a close request that moveCamera has not yet picked up.
    isClose = false;
    return false;
  }
  if (type == TYPE_SHOP) Char::myCharz()->resetPartTemp();
  if (type == TYPE_GIAODICH) {
    chatTField.reset();
    // The cancel goes out just when the trade is neither accepted nor already ended, so closing
    // after either one sends nothing.
    if (!isAccept && !tradeOver) Service::gI().giaodich(3, -1, -1, -1);
  }
  if (withdrawDuel && type == TYPE_TOP) Service::gI().sendThachDau(-1);
  SoundMn::gI().buttonClose();
  GameScr::isPaint = true;
  TileMap::lastPlanetId = -1;
  // The map picture is static, so this releases it for both panels.
  imgMap.reset();
  mSystem::gcc();
  isClanOption = false;
  return true;
}

void Panel::closeFinish() {
  Hint::clickNpc();
  // Runs on a step back to another page as well as on a real close, so no split view survives
  // hide. When the panel being closed is the second one, the member writes below rely on the
  // reference its caller holds.
  GameCanvas::panel2.reset();
  GameCanvas::clearAllPointerEvent();
  GameCanvas::clearKeyPressed();
  GameCanvas::isFocusPanel2 = false;
  pointerDownTime = pointerDownFirstX = 0;
  pointerIsDowning = false;
  Char& me = *Char::myCharz();
  // Zero health or either of the two dead states counts as down, but meDead must be set as well
  // before the button is replaced.
  const bool down = me.cHP <= 0 || me.statusMe == Char::A_DEAD || me.statusMe == Char::A_DEADFLY;
  if (down && me.meDead) {
    // The game screen's own choice for a dead character (going home); a
    // command it does not handle would leave it without one.
    GameScr& scr = GameScr::gI();
    if (!scr.cmdDead) scr.resetButton();
    scr.center = scr.cmdDead;
    me.cHP = 0;
  }
}

void Panel::hide() {
  // This may be the second panel, which closeFinish drops.
  const auto self = weak_from_this().lock();
  if (!closeCommon(true)) return;
  switch (type) {
    case TYPE_ZONE:
    case TYPE_MAPTRANS:
      // A chosen zone closes the panel, and moveCamera sends the choice at the end of the slide.
      // Without a choice, closing steps back to the main page.
      if (isChangeZone) {
        isClose = true;
      } else {
        setTypeMain();
        // setTypeMain has just set cmx for an opening slide; zeroing it makes the page appear in
        // place.
        cmx = cmtoX = 0;
      }
      break;
    case TYPE_MAP:
    case TYPE_FLAG:
    case TYPE_OPTION:
    case TYPE_ACCOUNT:
    case TYPE_PET_MAIN:
    case TYPE_GAMEINFO:
      setTypeMain();
      cmx = cmtoX = 0;
      break;
    case TYPE_MESS:
    case TYPE_FRIEND:
    case TYPE_ENEMY:
      // These pages are two steps from closing: friends go back to the account page, that one to
      // the main page, and the next request closes the panel.
      setTypeAccount();
      cmx = cmtoX = 0;
      break;
    case TYPE_GAMEINFOSUB: setTypeGameInfo(); break;
    // This is a request: isShow stays true until moveCamera has finished the slide.
    default: isClose = true; break;
  }
  closeFinish();
}

void Panel::hideNow() {
  const auto self = weak_from_this().lock();
  // The opening delay holds here too, so a caller cannot count on the panel being closed
  // afterwards.
  if (!closeCommon(false)) return;
  // hide leaves this to the end of the slide in moveCamera, which is not reached once isShow is
  // cleared here.
  cleanCombine();
  closeFinish();
  isShow = false;
}

void Panel::cleanCombine() {
  for (const auto& item : vItemCombine) {
    // The marks sit on the items, which can outlive this list. They must be cleared before the
    // list is emptied, as afterwards nothing here leads back to the items.
    if (item) item->isSelect = false;
  }
  vItemCombine.removeAllElements();
}

// ---- the tick -------------------------------------------------------------------

void Panel::update() {
  // A row that runs here may close the page, which drops the second panel.
  const auto self = weak_from_this().lock();
  // When the hook returns true the whole tick is skipped, including the slide, the opening delay
  // and a pending row action.
  if (GameEvents::OnUpdatePanel(*this)) return;
  // Both panels are ticked, so this work is tied to the main one to run once a tick.
  if (this == GameCanvas::panel.get()) {
    EffectPanel::updateAll();
    if (!isDoneCombine) updateCombineEff();
  }
  // The prompt's answer may close the panel, which drops its prompt.
  if (const auto field = chatTField; field && field->isShow) {
    field->update();
    return;
  }
  if (scroll) scroll->updatecm();
  if (tabIcon && tabIcon->isShow) {
    tabIcon->update();
    return;
  }
  moveCamera();
  for (const auto& m : ClanMessage::vMessage) {
    if (m) m->update();
  }
  // A row action waits here so that its selection can be seen first: set to 2, the count drops to
  // 1 on the first tick and fires on the second. 0 means nothing is pending.
  if (waitToPerform > 0 && --waitToPerform == 0) {
    if (currentTabIndex >= 0 && static_cast<size_t>(currentTabIndex) < lastSelect.size()) {
      // Stored before doFire, which may change the selection, the tab or the page.
      lastSelect[static_cast<size_t>(currentTabIndex)] = selected;
    }
    doFire();
  }
}

void Panel::moveCamera() {
  if (timeShow > 0) --timeShow;
  if (cmtoX != cmx && !pointerIsDowning) {
    // The speed is four times the distance, counted in eighths of a pixel, so each tick covers
    // about half the way; cmdx carries the low bits over. From 172 to 0, cmx goes 86, 43, 22, 12,
    // then 6, which snaps to 0.
    cmvx = (cmtoX - cmx) * 4;
    cmdx += cmvx;
    cmx += cmdx >> 3;
    cmdx &= 15;
    if (std::abs(cmtoX - cmx) <= kSnap) cmx = cmtoX;
  }
  if (isClose) {
    // The request is used up once and becomes a slide to wScroll. The easing step above has
    // already run, so the movement starts on the next tick.
    isClose = false;
    cmtoX = wScroll;
    slidingOut = true;
  }
  // With wScroll = 172 the slide counts as finished from 162. The slidingOut flag makes the
  // closing work below run once for each close.
  if (slidingOut && cmtoX >= wScroll - kSlidOut && cmx >= wScroll - kSlidOut && position == 0) {
    slidingOut = false;
    isShow = false;
    cleanCombine();
    const Char& me = *Char::myCharz();
    if (isChangeZone) {
      isChangeZone = false;
      // A character that died during the slide sends nothing, and the choice is dropped with the
      // flag.
      if (me.cHP > 0 && me.statusMe != Char::A_DEAD) sendZoneChoice();
    }
    if (isSelectPlayerMenu) {
      isSelectPlayerMenu = false;
      // Runs the entry chosen in doFire, so selected and the list must stay unchanged during the
      // slide. The list and its character are released after the action.
      if (const auto c = vPlayerMenu.elementAt(selected)) c->performAction();
      vPlayerMenu.removeAllElements();
      charMenu.reset();
    }
  }
  if (cmRun != 0 && !pointerIsDowning) Scroll::coast(cmtoY, cmy, cmRun, cmyLim);
  if (cmtoY != cmy && !pointerIsDowning) Scroll::ease(cmtoY, cmy, cmvy, cmdy);
  if (currentTabIndex >= 0 && static_cast<size_t>(currentTabIndex) < cmyLast.size()) {
    cmyLast[static_cast<size_t>(currentTabIndex)] = cmy;
  }
}

// ---- page openers --------------------------------------------------------------

void Panel::loadCurrentTab() {
  switch (type) {
    case TYPE_MAIN:
      switch (currentTabIndex) {
        case 0: setTabTask(); break;
        case INVENTORY_TAB: setTabInventory(true); break;
        case 2: setTabSkill(); break;
        // Tab 3 is the clan tab in the five-tab layout and the tools tab otherwise; tab 4 is
        // always tools.
        case 3:
          if (isTabClans()) {
            setTabClans();
          } else {
            setTabTool();
          }
          break;
        case 4: setTabTool(); break;
        default: break;
      }
      break;
    case TYPE_BOX:
      if (currentTabIndex == 0) {
        setTabBox();
      } else {
        setTabInventory(true);
      }
      break;
    case TYPE_ZONE: setTabZone(); break;
    case TYPE_MAPTRANS: setTabMapTrans(); break;
    case TYPE_SHOP: setTabShop(); break;
    case TYPE_KIGUI: setTabKiGui(); break;
    case TYPE_COMBINE:
      if (currentTabIndex == 0) {
        setTabCombine();
      } else {
        setTabInventory(true);
      }
      break;
    case TYPE_GIAODICH:
      // The second panel shows the partner's offer. On the main panel tab 0 is the bag, tab 1 the
      // own offer and tab 2 the partner's.
      if (this != GameCanvas::panel.get()) {
        setTabGiaoDich(false);
      } else if (currentTabIndex == 0) {
        setTabInventory(true);
      } else {
        setTabGiaoDich(currentTabIndex == 1);
      }
      break;
    case TYPE_PET_MAIN:
      if (currentTabIndex == 0) {
        setTabPetInventory();
      } else if (currentTabIndex == 1) {
        setTabPetStatus();
      } else {
        setTabInventory(true);
      }
      break;
    case TYPE_SPEACIALSKILL: setTabSpeacialSkill(); break;
    case CustomPanelMenu::TYPE: CustomPanelMenu::SetTab(*this); break;
    default: break;
  }
}

void Panel::setTypeMain() {
  type = TYPE_MAIN;
  // The clan tab is always shown.
  mainTabName = mResources::mainTab2;
  // Must come before setType, which copies the captions from here.
  tabName[TYPE_MAIN] = mainTabName;
  setType(0);
  loadCurrentTab();
}

void Panel::setTypeBox() {
  type = TYPE_BOX;
  // With panels 176 wide the canvas has to be at least 353 wide; at 352 the bag stays a tab of the
  // chest page.
  const bool split = GameCanvas::w > 2 * WIDTH_PANEL;
  tabName[TYPE_BOX] = split ? std::vector<std::vector<std::string>>{mResources::chestt}
                            : std::vector<std::vector<std::string>>{mResources::chestt, mResources::inventory};
  setType(0);
  loadCurrentTab();
  if (!split) return;
  auto second = std::make_shared<Panel>();
  // The slot is filled before the panel is set up, so that listener() recognises it and commands
  // made during the set-up go through the slot.
  GameCanvas::panel2 = second;
  second->tabName[TYPE_BODY] = kOneEmptyTab;
  second->setTypeBodyOnly();
  second->show();
}

void Panel::setTypeBodyOnly() {
  type = TYPE_BODY;
  setType(1);
  // Called directly because loadCurrentTab has no case for the body page.
  setTabInventory(true);
  currentTabIndex = 0;
}

void Panel::setTypePetMain() {
  type = TYPE_PET_MAIN;
  // The tab set depends on whether a second panel is in its slot at this moment, so a split view
  // has to create it first.
  tabName[TYPE_PET_MAIN] = GameCanvas::panel2 ? mResources::petMainTab2 : mResources::petMainTab;
  strStatus = {mResources::follow.value_or(""), mResources::defend.value_or(""), mResources::attack.value_or(""),
               mResources::gohome.value_or(""), mResources::fusion.value_or("")};
  // The sixth entry exists for this gender alone, so code that indexes the list must allow for
  // five entries.
  if (Char::myCharz()->cgender == 1) strStatus.push_back(mResources::fusionForever.value_or(""));
  // Neither docking applies, so the list area and slide position stay as an earlier layout left
  // them.
  setType(2);
  loadCurrentTab();
}

void Panel::openEmptyPage(int pageType) {
  type = pageType;
  setType(0);
  // The page opens with no rows and no scroll range; a caller with content sets both afterwards.
  currentListLength = 0;
  cmyLim = cmy = cmtoY = 0;
  selected = noSelection();
}

// ---- actions -------------------------------------------------------------------

void Panel::doFire() {
  switch (type) {
    case TYPE_MAIN: doFireMain(); break;
    case TYPE_BOX: doFireBox(); break;
    case TYPE_BODY:
      // The same body page acts as the bag side of the chest when the main panel shows the chest,
      // so its rows then offer chest transfers.
      if (this == GameCanvas::panel2.get() && GameCanvas::panel && GameCanvas::panel->type == TYPE_BOX) {
        doFireBox();
      } else {
        doFireInventory();
      }
      break;
    case PLAYER_MENU:
      if (selected != -1) {
        // The entry does not run here: hide starts the slide, and moveCamera performs it once the
        // panel is out of view.
        isSelectPlayerMenu = true;
        hide();
      }
      break;
    case TYPE_ZONE:
    case TYPE_MAPTRANS: doFireZone(); break;
    case TYPE_MAP: doFireMap(); break;
    case TYPE_MESS: doFireLogMessage(); break;
    case TYPE_FRIEND: doFireFriend(); break;
    case TYPE_ENEMY: doFireEnemy(); break;
    case TYPE_TOP: doFireTop(); break;
    case TYPE_PET_MAIN: doFirePetMain(); break;
    case TYPE_SHOP:
    case TYPE_KIGUI: doFireShop(); break;
    case TYPE_COMBINE: doFireCombine(); break;
    case TYPE_GIAODICH: doFireGiaoDich(); break;
    case TYPE_ARCHIVEMENT: doFireArchivement(); break;
    case TYPE_FLAG: doFireChangeFlag(); break;
    case TYPE_OPTION: doFireOption(); break;
    case TYPE_ACCOUNT: doFireAccount(); break;
    case TYPE_AUTO: doFireAuto(); break;
    case TYPE_GAMEINFO: doFireGameInfo(); break;
    case CustomPanelMenu::TYPE: CustomPanelMenu::DoFire(*this); break;
    // The other pages' row actions come with their pages.
    default: break;
  }
}

void Panel::doFireMain() {
  // The task tab takes its own keys.
  if (currentTabIndex == 0) {
    fireTaskRow();
  } else if (currentTabIndex == INVENTORY_TAB) {
    doFireInventory();
  } else if (currentTabIndex == 2) {
    doFireSkill();
  } else if (isTabClans()) {
    doFireClans();
  } else if (currentTabIndex == 4 || currentTabIndex == 3) {
    doFireTool();
  }
}

void Panel::perform(int idAction, const std::any& p) {
  // An action may close this panel or put another in its slot.
  const auto self = weak_from_this().lock();
  switch (idAction) {
    case ACTION_CLOSE: hide(); return;
    case ACTION_CLOSE_DIALOG: GameCanvas::endDlg(); return;
    default: break;
  }
  // Whole id ranges are routed here, so a new action numbered inside one goes to that handler.
  // ACTION_CLOSE and ACTION_CLOSE_DIALOG are taken out above; the latter, 4005, would otherwise
  // fall into the social range.
  if ((idAction >= ACTION_BOX_TO_BAG && idAction <= ACTION_BODY_TO_BOX) ||
      (idAction >= ACTION_WEAR && idAction <= ACTION_OPEN_QUANTITY)) {
    bagAction(idAction, p);
    return;
  }
  if ((idAction >= ACTION_JOIN_CLAN && idAction <= ACTION_CLAN_KICK) ||
      (idAction > ACTION_MENU_CLOSE && idAction <= ACTION_GOTO_FRIEND) || idAction == ACTION_DUEL ||
      idAction == ACTION_REVENGE || idAction == ACTION_DELETE_ENEMY) {
    socialAction(idAction, p);
    return;
  }
  // Returns false for an id that is not its own, which then falls through to the upgrade, trade
  // and finally the shop handler.
  if (pageAction(idAction, p)) return;
  switch (idAction) {
    case ACTION_USE_FOR_COMBINE:
    case ACTION_COMBINE_GETOUT: combineAction(idAction, p); return;
    case ACTION_USE_FOR_TRADE:
    case ACTION_CONFIRM_TRADE:
    case ACTION_CLOSE_OFFER: tradeAction(idAction, p); return;
    default: shopAction(idAction, p); return;
  }
}

void Panel::onChatFromMe(const std::string& text, const std::string&) {
  // The trade prompts are the main panel's.
  if (const auto main = GameCanvas::panel; main && main.get() != this) {
    main->tradeAnswer(text);
    return;
  }
  // Each handler returns false for a prompt that is not its own, so the first that recognises the
  // answer ends the chain.
  if (!tradeAnswer(text) && !pageChat(text)) chatAnswer(text);
}

void Panel::onCancelChat() {
  // Lifts the input restriction a prompt may have set, so it does not carry over to the next use
  // of the field.
  if (chatTField && chatTField->tfChat) chatTField->tfChat->setIputType(TField::INPUT_TYPE_ANY);
}

void Panel::itemRequest(int, const std::string& info, int where, int index) {
  GameCanvas::endDlg();
  // Travels as the command's argument and comes back through perform to bagAction on YES. Both
  // answers use the panel's listener, so for a panel dropped from its slot they do nothing.
  const ItemPlace place{where, index};
  GameCanvas::startYesNoDlg(info, command(mResources::YES, ACTION_CONFIRM_USE, place),
                            command(mResources::NO, ACTION_CLOSE_DIALOG));
}

}  // namespace CLIENT_NS
