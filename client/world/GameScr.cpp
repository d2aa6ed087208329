// The game screen: its tick, camera, layout, actions, chat line, zone list
// and announcement ticker. Keys and touches are in GameScrInput.cpp, the
// paint in GameScrPaint.cpp, the game-data readers in GameScrData.cpp.
#include "client/world/GameScr.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GamePad.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/FireWorkEff.h"
#include "client/world/Effect2.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTime.h"
#include "client/world/MobCapcha.h"
#include "client/world/Npc.h"
#include "client/world/ServerEffect.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/SoundMn.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "mod/overlays/Boss.h"

namespace CLIENT_NS {
namespace {

// Height of the command bar below the world while the screen is not full.
constexpr int kCmdBarH = 39;
// Shortest time between two beans.
constexpr int64_t kBeanGapMs = 10'000;

const std::shared_ptr<mFont>& tickerFont() { return mFont::tahoma_7b_yellow; }

// Without a font the width is estimated at 5 px per byte, so the ticker still has a length to
// scroll away.
int tickerWidth(const std::string& text) {
  const auto& font = tickerFont();
  return font ? font->getWidth(text) : static_cast<int>(text.size()) * 5;
}

// One eased axis: the position moves a quarter of the distance per tick,
// keeping the remainder in sixteenths.
void ease(int& pos, int to, int& v, int& acc) {
  // From 0 to 10 with acc 0: v is 40, pos moves by 2 and 8 stays in acc; the next tick adds 32, so
  // pos reaches 4. Without the carried remainder a forward distance of 3 would never close, since
  // 12 >> 4 is 0.
  v = (to - pos) << 2;
  acc += v;
  pos += acc >> 4;
  acc &= 15;
}

bool hasBean(const Char& me) {
  return std::any_of(me.arrItemBag.begin(), me.arrItemBag.end(), [](const std::shared_ptr<Item>& it) {
    return it && it->template_ && it->template_->type == Item::TYPE_DAUTHAN;
  });
}

}  // namespace

GameScr::GameScr() {
  if (!info1) info1 = std::make_shared<InfoMe>();
  if (!info2) info2 = std::make_shared<InfoMe>();
  resetButton();
}

// The full entry to the screen: the camera snaps to the own character, for which -1, -1 stands,
// and the server is told that the map is loaded.
void GameScr::switchToMe() {
  mScreen::switchToMe();
  loadCamera(false, -1, -1);
  resetButton();
  // Shown again after a map load: the server may send the zone's contents.
  Service::gI().finishLoadMap();
}

// The light way back: unlike switchToMe() it leaves the camera where it was and sends nothing to
// the server.
void GameScr::comeBack() {
  mScreen::switchToMe();
  resetButton();
}

void GameScr::loadGameScr() {
  const auto load = [](const char* name) { return GameCanvas::loadImage(std::string("/mainImage/") + name + ".png"); };
  imgLbtn = load("myTexture2dlbtn");
  imgLbtnFocus = load("myTexture2dlbtnF");
  imgMenu = load("myTexture2dmenu");
  imgChat = load("myTexture2dchat");
  imgFocus = load("myTexture2dfocus");
  imgFire = load("myTexture2dfire");
  imgArrow = load("myTexture2darrow");
  imgSkill = load("myTexture2dskill");
  imgTrans = load("myTexture2dtrans");
  TileMap::bong = load("myTexture2dbong");
  gamePad = std::make_shared<GamePad>();
}

// Runs the action numbers that resetButton() gives to its commands, among others. The argument p
// matters to ACTION_SET_KEY_SKILL alone, and an unknown number does nothing.
void GameScr::actionPerform(int idAction, const std::any& p) {
  Char& me = *Char::myCharz();
  switch (idAction) {
    case ACTION_MENU:
      if (const auto panel = GameCanvas::panel) {
        panel->setTypeMain();
        panel->show();
      }
      break;
    case ACTION_FOCUS:
      me.findNextFocusByKey();
      break;
    case ACTION_FIRE:
      doFire(false);
      break;
    case ACTION_GO_HOME:
      Service::gI().returnTownFromDead();
      break;
    case ACTION_REVIVE:
      Service::gI().wakeUpFromDead();
      break;
    case ACTION_PLAYER_MENU:
      // The focus is a weak pointer, so a character that is gone gives null here and no request is
      // sent.
      if (const auto c = me.charFocus.lock()) Service::gI().getPlayerMenu(c->charID);
      break;
    case ACTION_SET_KEY_SKILL:
      placeKeySkill(p);
      break;
    default:
      break;
  }
}

// Chooses the commands for the left, right and centre buttons from the touch mode and from whether
// the own character is dead. Command objects are created once and later get new captions, so
// pointers to them stay valid. It also closes the chat line, which makes it unfit to run on every
// tick.
void GameScr::resetButton() {
  const auto make = [](std::shared_ptr<Command>& cmd, const std::string& caption, int action) {
    if (!cmd) cmd = std::make_shared<Command>(caption, action);
    cmd->caption = caption;
  };
  make(cmdMenu, mResources::MENU, ACTION_MENU);
  make(cmdFocus, mResources::SELECT, ACTION_FOCUS);
  make(cmdFire, mResources::attack.value_or(""), ACTION_FIRE);
  // The text list may be shorter than expected; the button then has an empty caption instead of an
  // index out of range.
  make(cmdDead, mResources::DIES.size() > 2 ? mResources::DIES[2] : std::string(), ACTION_GO_HOME);
  make(cmdback, mResources::DIES.size() > 3 ? mResources::DIES[3] : std::string(), ACTION_REVIVE);
  ChatTextField::gI().close();
  const bool dead = Char::myChar && (Char::myChar->isDeadOrDying() || Char::myChar->meDead);
  // updateMyChar() compares against this value to notice the next death or revival.
  wasDead = dead;
  if (isUseTouch) {
    left.reset();
    right.reset();
  } else {
    left = dead ? cmdback : cmdMenu;
    right = cmdFocus;
  }
  // Set with touch control too, where the left and right commands are empty.
  center = dead ? cmdDead : nullptr;
}

// ---- layout and camera ----------------------------------------------------

void GameScr::layout() {
  // The camera limits come from the map and cmdBarY comes from cmdBarH, so both must be up to date
  // before this runs. loadCamera() sets the bar height first for that reason.
  gW = GameCanvas::w;
  gH = GameCanvas::h;
  gW2 = gW / 2;
  gH2 = gH / 2;
  gW3 = gW / 3;
  gH3 = gH / 3;
  gW23 = 2 * gW / 3;
  gH23 = 2 * gH / 3;
  gW34 = 3 * gW / 4;
  gH34 = 3 * gH / 4;
  gW6 = gW / 6;
  gH6 = gH / 6;
  isSmallScr = gW < 200;
  isUseTouch = GameCanvas::isTouchControl;
  // The last map column is left out of reach: 30 columns of 24 px and a view of 320 give 29 * 24 -
  // 320 = 376. A map smaller than the view gives 0, which keeps the bounds of the later clamps in
  // order.
  cmxLim = std::max(0, (TileMap::tmw - 1) * TileMap::size - gW);
  cmyLim = std::max(0, (TileMap::tmh - 1) * TileMap::size - gH);
  hpBarX = 36;
  hpBarY = 5;
  hpBarW = std::clamp(gW / 4, 50, 100);
  hpBarH = 6;
  mpBarW = hpBarW;
  expBarW = hpBarW;
  cmdBarX = 0;
  cmdBarW = gW;
  cmdBarY = gH - cmdBarH;
}

// Puts the camera in place without easing: position and target become equal, and speeds and
// remainders are cleared so that no old movement carries over. The pair -1, -1 means the own
// character's position.
void GameScr::loadCamera(bool fullmScreen, int cx, int cy) {
  cmdBarH = fullmScreen ? 0 : kCmdBarH;
  layout();
  if (cx == -1 && cy == -1) {
    const auto& me = Char::myCharz();
    cx = me->cx;
    cy = me->cy;
  }
  cmx = cmtoX = std::clamp(cx - gW2, 0, cmxLim);
  // The point lies two thirds down the view, which leaves more room above it than below.
  cmy = cmtoY = std::clamp(cy - gH23, 0, cmyLim);
  cmdx = cmdy = cmvx = cmvy = 0;
  setVisibleTiles();
  // An open chat line is left alone, so a camera reload does not disturb what is being typed.
  if (!ChatTextField::gI().isShow) ChatTextField::gI().initChatTextField();
  setTouchBtn();
  setSkillBarPosition();
}

void GameScr::updateCamera() {
  const auto& me = Char::myCharz();
  // While cmtoChar is off, cmtoX and cmtoY stay as they were last set, so other code can steer the
  // camera.
  if (me->cmtoChar) {
    cmtoX = me->cx - gW2;
    cmtoY = me->cy - gH23;
  }
  // The target is limited before the easing, so the camera slows down at a map edge instead of
  // running towards a point outside the map.
  cmtoX = std::clamp(cmtoX, 0, cmxLim);
  cmtoY = std::clamp(cmtoY, 0, cmyLim);
  ease(cmx, cmtoX, cmvx, cmdx);
  ease(cmy, cmtoY, cmvy, cmdy);
  cmx = std::clamp(cmx, 0, cmxLim);
  cmy = std::clamp(cmy, 0, cmyLim);
  setVisibleTiles();
}

void GameScr::setVisibleTiles() {
  // One cell of margin around the view.
  gssx = std::max(0, cmx / TileMap::size - 1);
  gssy = std::max(0, cmy / TileMap::size - 1);
  // The 3 covers the margin on both sides and a partly visible cell. With cmx 100, cells of 24 px
  // and gW 320, gssx is 3 and gssxe is 19; the right edge at 420 lies in column 17, so column 18
  // is the margin.
  gssxe = std::min(TileMap::tmw, gssx + gW / TileMap::size + 3);
  gssye = std::min(TileMap::tmh, gssy + gH / TileMap::size + 3);
  // TileMap keeps its own copy of the window, so both must be written together.
  TileMap::gssx = gssx;
  TileMap::gssy = gssy;
  TileMap::gssxe = gssxe;
  TileMap::gssye = gssye;
}

void GameScr::setSkillBarPosition() {
  xC = gW < 241 ? gW - 35 : gW - 40;
  yC = gW < 241 ? 5 : 2;
  const TouchBtn first = defaultSkillSlot(0);
  xSkill = first.x;
  ySkill = first.y;
  wSkill = first.w;
  const int n = skillSlots();
  xS.assign(static_cast<size_t>(n), 0);
  yS.assign(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    const TouchBtn slot = defaultSkillSlot(i);
    // xS holds offsets from xSkill, but yS holds full screen positions. Code that places a slot
    // must add xSkill to the first and must not add ySkill to the second.
    xS[static_cast<size_t>(i)] = slot.x - xSkill;
    yS[static_cast<size_t>(i)] = slot.y;
  }
  // The first gI() loads the stored layout, which applies it.
  TouchConfig& layout = TouchConfig::gI();
  // Comes last, because the player's own layout replaces the default positions worked out above.
  if (TouchConfig::isCustomized) layout.ApplySkillBar();
}

// Resets the play state around the map, such as automatic play, announcements, flying texts and
// the click marker. The part that belongs to a screen object is skipped while there is no
// instance.
void GameScr::clearGameScr() {
  isAutoPlay = false;
  isChangeZone = false;
  lockTick = 0;
  tickMove = 0;
  notPaint = false;
  vChatVip.removeAllElements();
  vFlag.removeAllElements();
  vPtMap.removeAllElements();
  isCreateDark = false;
  // -1 marks a free slot; startFlyText() and startSplash() look for it.
  for (auto& s : flyTextState) s = -1;
  for (auto& s : splashState) s = -1;
  if (const auto& scr = instance) {
    // Besides emptying the list, this stops the ticker and the fireworks that go with it.
    scr->clearChatVip();
    scr->mobCapcha.reset();
    scr->magicTree.reset();
    scr->popUpYesNo.reset();
    scr->auto_ = 0;
    scr->isSuperPower = false;
    scr->isRongThanXuatHien = false;
    scr->clickMoving = false;
    scr->isPointerDowning = false;
    scr->lastSingleClick = 0;
    scr->lastClickObject.reset();
    scr->isPaintLottery = false;
    scr->isPaintPhuBan = false;
    scr->skillToPlace.reset();
  }
  layoutKSkill.reset();
  layoutOSkill.reset();
  layoutCSkill.reset();
}

void GameScr::resetAllvector() {
  // The own character must not keep targets of the zone that is dropped.
  if (const auto& me = Char::myChar) {
    me->mobFocus.reset();
    me->npcFocus.reset();
    me->charFocus.reset();
    me->itemFocus.reset();
    me->focus.removeAllElements();
  }
  vCharInMap.removeAllElements();
  vMob.removeAllElements();
  vNpc.removeAllElements();
  vItemMap.removeAllElements();
  vMobAttack.removeAllElements();
}

// ---- the tick ---------------------------------------------------------------

bool GameScr::isCurrent() { return GameCanvas::currentScreen && GameCanvas::currentScreen == instance; }

// One tick of the game screen. Input and timers come first, then the camera, the characters,
// monsters and other map objects, and at the end the effects, information lines and announcements.
// The removal of dropped images is left to a slow counter.
void GameScr::update() {
  // While the touch layout is being edited, nothing below runs, so the world on the screen stands
  // still.
  if (TouchConfig::isEditing) {
    TouchConfig::gI().UpdateEdit();
    return;
  }
  GameEvents::OnUpdateGameScr();
  // layout() stores the canvas size in gW and gH, so a difference means the window has changed
  // since then. The skill bar depends on these sizes and has to follow.
  if (GameCanvas::w != gW || GameCanvas::h != gH) {
    layout();
    setSkillBarPosition();
  }
  Char& me = *Char::myCharz();
  // With the chat line open these keys belong to the text being typed and must not change the
  // focus or pick up items.
  if (Main::isPC && !ChatTextField::gI().isShow) {
    if (CanvasKey::take(CanvasKey::Q)) me.findNextFocusByKey();
    if (CanvasKey::take(CanvasKey::HASH)) {
      me.searchItem();
      pickItem();
    }
  }
  updateSuperPower();
  if (isAutoPlay && GameCanvas::gameTick % 20 == 0) autoPlay();
  updateLottery();
  updatePhuBan();
  SmallImage::update();
  updateMoveReport();
  // Zero means that no lock is running. The test before the decrement keeps the counter from going
  // negative, and message reading is released once, on the tick that brings it to 0.
  if (lockTick > 0 && --lockTick == 0) Controller::isStopReadMessage = false;
  // Runs before updateMyChar(), so the camera aims at where the character stood before this tick's
  // movement.
  updateCamera();
  ChatTextField::gI().update();

  // By index: the lists stay as they are during these updates (map items and
  // timed icons may leave theirs, so those are walked over a copy).
  for (int i = 0; i < vCharInMap.size(); ++i) {
    if (const auto c = vCharInMap.elementAt(i)) c->update();
  }
  Teleport::updateAll();
  updateMyChar();
  // The local copy keeps the popup alive even if its own update empties popUpYesNo.
  if (const auto popup = popUpYesNo) popup->update();
  EffecMn::update();
  if (mobCapcha) MobCapcha::moveCamera();

  for (int i = 0; i < vMob.size(); ++i) {
    if (const auto m = vMob.elementAt(i)) m->update();
  }
  for (int i = 0; i < vNpc.size(); ++i) {
    if (const auto n = vNpc.elementAt(i)) n->update();
  }

  if (GameCanvas::instance) GameCanvas::instance->updateDust();
  updateFlyText();
  PopUp::updateAll();
  updateSplash();
  GameCanvas::updateBG();
  updateClickMove();

  // The copies are skipped when empty: copying a list allocates.
  if (vItemMap.size() > 0) {
    for (const auto& i : MyVector(vItemMap)) {
      if (i) i->update();
    }
  }
  Effect2::updateAll();
  BackgroudEffect::updateEff();
  if (isFireWorks) FireWorkEff::update();
  if (info1) info1->update();
  if (info2) info2->update();

  if (Char::vItemTime.size() > 0) {
    for (const auto& t : MyVector(Char::vItemTime)) {
      if (t) t->update();
    }
  }
  updateTextTime();
  updateChatVip();
  if (++checkRemoveImageTick >= 1000) {
    checkRemoveImageTick = 0;
    mSystem::gcc();
  }
}

void GameScr::updateMyChar() {
  Char& me = *Char::myCharz();
  me.update();
  // Rebuilds the buttons just on the tick when the state flips, since resetButton() stores the new
  // state in wasDead.
  if ((me.isDeadOrDying() || me.meDead) != wasDead) resetButton();
  updateBars();
}

// Lets the shown HP and MP follow the real values: a gain shows at once, a loss runs down over
// several ticks. A bar that is flashing holds its shown value until the flash is over.
void GameScr::updateBars() {
  const Char& me = *Char::myCharz();
  const auto step = [](int& shown, int value, bool& flash, int& tw) {
    if (flash) {
      // The flash lasts 20 ticks; the bar starts to fall on the tick after that.
      if (++tw >= 20) {
        tw = 0;
        flash = false;
      }
      return;
    }
    if (shown > value) {
      // Halves the gap each tick: from 100 down to 40 the bar shows 70, 55, 48, 44, 42, 41, 40.
      // The minimum of 1 closes the last point, where half the gap rounds to 0.
      shown -= std::max(1, (shown - value) / 2);
    } else {
      shown = value;
    }
  };
  step(dHP, me.cHP, isInjureHp, twHp);
  step(dMP, me.cMP, isInjureMp, twMp);
}

// Tells the server how many whole seconds pass between the first and the hundredth tick of a
// round. At 40 ms per tick that is 99 * 40 = 3960 ms, sent as 3. The count then starts over.
void GameScr::updateMoveReport() {
  ++tickMove;
  if (tickMove == 1) timeTickMove = mSystem::currentTimeMillis();
  if (tickMove >= 100) {
    tickMove = 0;
    Service::gI().checkMMove(static_cast<int>((mSystem::currentTimeMillis() - timeTickMove) / 1000));
  }
}

void GameScr::updateSuperPower() {
  if (!isSuperPower) return;
  ++tPower;
  dxPower += 6;
  // Near the end the effect is moved to the middle of the map and its spread restarts from 0. It
  // has ten more ticks to run from there.
  if (tPower == 100) activeSuperPower(TileMap::pxw / 2, 300);
  if (tPower >= 110) {
    isSuperPower = false;
    tPower = 0;
  }
}

void GameScr::activeSuperPower(int x, int y) {
  // A running effect keeps its count: updateSuperPower() calls this at tick 100, and a reset there
  // would keep tPower from ever reaching 110.
  if (!isSuperPower) {
    isSuperPower = true;
    tPower = 0;
  }
  xPower = x;
  yPower = y;
  dxPower = 0;
}

void GameScr::callRongThan(int x, int y) {
  isRongThanXuatHien = true;
  xR = x;
  yR = y;
  // The place is stored with the flag, because isRongThanHere() has to tell this map and zone from
  // others.
  mapRID = TileMap::mapID;
  zoneRID = TileMap::zoneID;
  bgRID = TileMap::bgID;
}

bool GameScr::isRongThanHere() const {
  return isRongThanXuatHien && mapRID == TileMap::mapID && zoneRID == TileMap::zoneID;
}

void GameScr::hideRongThan() {
  isRongThanXuatHien = false;
  isRongSylva = false;
  isMeCallRongThan = false;
  activeRongThan = false;
  // Clears the stored place together with the flags, so that no old map or zone is left behind.
  mapRID = zoneRID = bgRID = -1;
}

// Takes the first free slot. When all slots are in use, the new text is dropped without notice and
// the running ones are kept.
void GameScr::startFlyText(const std::string& flyString, int x, int y, int dx, int dy, int color) {
  int slot = -1;
  for (int i = 0; i < kFlyTexts; ++i) {
    if (flyTextState[static_cast<size_t>(i)] == -1) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return;
  const auto i = static_cast<size_t>(slot);
  flyTextString[i] = flyString;
  flyTextX[i] = x;
  flyTextY[i] = y;
  flyTextDx[i] = dx;
  flyTextDy[i] = dy;
  flyTextYTo[i] = y - 20;
  flyTextColor[i] = color;
  flyTextState[i] = 0;
  flyTime[i] = 0;
}

void GameScr::updateFlyText() {
  for (size_t i = 0; i < static_cast<size_t>(kFlyTexts); ++i) {
    if (flyTextState[i] == -1) continue;
    ++flyTextState[i];
    flyTextX[i] += flyTextDx[i];
    // The rise ends at 20 px above the start, while the sideways movement goes on. With dy -2 the
    // text climbs for 10 ticks and then keeps its height until its slot is freed on the 21st.
    if (flyTextY[i] > flyTextYTo[i]) flyTextY[i] += flyTextDy[i];
    if (flyTextState[i] > 20) flyTextState[i] = -1;
  }
}

void GameScr::startSplash(int x, int y, int dir) {
  // Each side has its own slot: direction 1 uses slot 0, any other direction slot 1. A splash
  // still running on that side is not restarted.
  const size_t slot = dir == 1 ? 0 : 1;
  if (splashState[slot] != -1) return;
  splashX[slot] = x;
  splashY[slot] = y;
  splashDir[slot] = dir;
  splashState[slot] = 0;
  splashF[slot] = 0;
}

void GameScr::updateSplash() {
  for (size_t i = 0; i < static_cast<size_t>(kSplashes); ++i) {
    if (splashState[i] == -1) continue;
    ++splashF[i];
    splashX[i] += splashDir[i];
    --splashY[i];
    // The state starts at 0, so a splash lasts seven ticks before its slot is free again.
    if (++splashState[i] > 6) splashState[i] = -1;
  }
}

void GameScr::updateClickMove() {
  if (!clickMoving) return;
  ++clickMovingP1;
  const auto& me = Char::myCharz();
  // Being near in x is not enough, as the character may still have points to walk through. Height
  // is not compared.
  const bool arrived = std::abs(me->cx - clickToX) <= 4 && !me->currentMovePoint && me->vMovePoints.size() == 0;
  // The time-out drops the marker when the way is blocked and the character cannot arrive.
  if (arrived || --clickMovingTimeOut <= 0) clickMoving = false;
}

// ---- world queries ----------------------------------------------------------

std::shared_ptr<Char> GameScr::findCharInMap(int charID) { return vCharInMap.find(charID); }

std::shared_ptr<Npc> GameScr::findNPCInMap(int16_t id) { return vNpc.find(id); }

std::shared_ptr<Mob> GameScr::findMobInMap(int mobId) { return vMob.find(mobId); }

std::shared_ptr<ItemMap> GameScr::findItemMapInMap(int itemMapId) { return vItemMap.find(itemMapId); }

// A null entry is a free place. A bag with no places at all counts as full.
bool GameScr::isBagFull() {
  for (const auto& item : Char::myCharz()->arrItemBag) {
    if (!item) return false;
  }
  return true;
}

// doFire(), doSelectSkill() and autoPlay() all refuse to act while this holds, so a state added
// here blocks manual and automatic attacks alike.
bool GameScr::isCharging() {
  const Char& me = *Char::myCharz();
  return me.isFlyAndCharge || me.isStandAndCharge || me.isUseSkillAfterCharge || me.isWaitMonkey || me.isFreez ||
         isSuperPower;
}

bool GameScr::isPaintUI() {
  return isPaintStore || isPaintClothes || isPaintJewelry || isPaintStack || isPaintGrocery || isPaintUpGrade ||
         isPaintConvert || isPaintUpPearl || isPaintBox || isPaintSplit || isPaintTrade;
}

bool GameScr::isOpenUI() { return isPaintItemInfo || isPaintInfoMe || isPaintUI(); }

// The answer is negative: true means that the touch buttons stay hidden. That is so without touch
// control and while the chat line, a dialog, a menu, a chat popup or a panel is open.
bool GameScr::isNotPaintTouchControl() {
  if (!GameCanvas::isTouchControl || !isUseTouch) return true;
  if (ChatTextField::gI().isShow || InfoDlg::isShow || GameCanvas::currentDialog || ChatPopup::currChatPopup ||
      GameCanvas::menu.showMenu) {
    return true;
  }
  if ((GameCanvas::panel && GameCanvas::panel->isShow) || (GameCanvas::panel2 && GameCanvas::panel2->isShow)) {
    return true;
  }
  return ChatPopup::serverChatPopUp != nullptr;
}

bool GameScr::isVS() {
  if (!TileMap::isVoDaiMap()) return false;
  // A fighter is recognised by the own PK type. Someone with the normal type sees a fight on map
  // 130 alone, once at least two characters there have a PK type other than 0.
  if (Char::myCharz()->cTypePk != Char::PK_NORMAL) return true;
  if (TileMap::mapID != 130) return false;
  const auto fighters = std::count_if(vCharInMap.begin(), vCharInMap.end(),
                                      [](const std::shared_ptr<Char>& c) { return c && c->cTypePk != 0; });
  return fighters >= 2;
}

// An attack counts as running while one of these three is set; doFire() tests the same three
// before it starts another.
bool GameScr::isAttack() {
  const Char& me = *Char::myCharz();
  return me.skillPaint || me.arr || me.dart;
}

bool GameScr::isMeCanAttackMob(const std::shared_ptr<Mob>& m) {
  const Char& me = *Char::myCharz();
  // The null test has to stay first, since the later ones read through m.
  if (!m || !m->isAlive() || m->hp <= 0 || m->isMobMe || m == me.mobMe) return false;
  return me.cTypePk != Char::PK_DOSAT && me.cTypePk != Char::PK_TUYETSAT;
}

// Judges me.myskill, so a caller that wants to test another skill must put it there first. A
// cool-down marks the skill for the paint, while missing MP puts a line of text on the screen.
bool GameScr::checkSkillValid() {
  Char& me = *Char::myCharz();
  const auto& s = me.myskill;
  if (!s) return false;
  if (s->coolDownLeft() > 0) {
    s->paintCanNotUseSkill = true;
    return false;
  }
  const auto t = s->tmpl();
  // With type 1 the cost is a percentage of full MP: manaUse 10 and cMPFull 2500 need 250. The
  // cast comes before the product so that a large MP value cannot overflow it.
  const int64_t need = t && t->manaUseType == 1 ? static_cast<int64_t>(s->manaUse) * me.cMPFull / 100 : s->manaUse;
  if (me.cMP < need) {
    if (info1) info1->addInfo(mResources::NOT_ENOUGH_MP, 0);
    return false;
  }
  s->paintCanNotUseSkill = false;
  return true;
}

// ---- actions ----------------------------------------------------------------

void GameScr::doUseHP() {
  const auto& me = Char::myCharz();
  if (me->stone || me->blindEff || me->holdEffID > 0) return;
  const int64_t now = mSystem::currentTimeMillis();
  // A try inside the gap ends without a message.
  if (now - lastUsePotion < kBeanGapMs) return;
  if (me->doUsePotion()) {
    // Stamped after a bean was really used, so a failed try does not start the waiting time.
    lastUsePotion = now;
    ServerEffect::addServerEffect(11, me, 5);
    ServerEffect::addServerEffect(104, me, 4);
    SoundMn::gI().eatPeans();
  } else if (info1) {
    info1->addInfo(mResources::HP_EMPTY, 0);
  }
}

// Needs a skill that is not null and has passed checkSkillValid(); doFire() and
// doUseSkillNotFocus() see to both. When the mod answers true, the use ends here without a new
// time stamp, but the skill stays selected.
void GameScr::useSkill(const std::shared_ptr<Skill>& skill) {
  Char& me = *Char::myCharz();
  me.myskill = skill;
  // The mod sees the use before it is stamped, with the last use's time.
  if (GameEvents::OnUseSkill(Char::myCharz())) return;
  skill->lastTimeUseThisSkill = mSystem::currentTimeMillis();
  me.useSkillNotFocus();
  // The same stamp is used for the screen and the skill, so the two times cannot differ.
  lastFire = skill->lastTimeUseThisSkill;
}

// Selects a skill and fires it in one step. Choosing the skill that is already selected sends no
// selection again and goes straight on to the attack.
void GameScr::doSelectSkill(const std::shared_ptr<Skill>& skill, bool isShortcut) {
  Char& me = *Char::myCharz();
  if (!skill || isCharging() || isCreateDark) return;
  if (me.taskMaint && me.taskMaint->taskId < 2) return;
  if (me.myskill != skill) {
    me.myskill = skill;
    if (const auto t = skill->tmpl()) Service::gI().selectSkill(t->id);
  }
  me.currentFireByShortcut = isShortcut;
  const auto t = skill->tmpl();
  // Such a skill needs no target, so it skips the focus and distance checks of doFire().
  if (t && t->isUseAlone()) {
    doUseSkillNotFocus(skill);
    return;
  }
  doFire(isShortcut);
}

void GameScr::doUseSkillNotFocus(const std::shared_ptr<Skill>& skill) {
  Char& me = *Char::myCharz();
  if (!skill) return;
  if ((TileMap::mapID == 112 || TileMap::mapID == 113) && me.cTypePk == Char::PK_NORMAL) return;
  // checkSkillValid() looks at me.myskill, so the skill is swapped in for the test. If the test
  // fails, the earlier selection returns and the server hears nothing.
  const auto previous = me.myskill;
  me.myskill = skill;
  if (!checkSkillValid()) {
    me.myskill = previous;
    return;
  }
  if (const auto t = skill->tmpl()) Service::gI().selectSkill(t->id);
  useSkill(skill);
  me.saveLoadPreviousSkill();
}

void GameScr::doDoubleClickToObj(const std::shared_ptr<IMapObject>& obj) {
  Char& me = *Char::myCharz();
  if (!obj) return;
  // While mobCapcha is present, the NPC in focus is the one object that still reacts.
  if (mobCapcha && obj != std::static_pointer_cast<IMapObject>(me.npcFocus)) return;
  // The walk in progress is dropped first, so its remaining points do not pull the character away
  // from the new target.
  me.cvx = 0;
  me.currentMovePoint.reset();
  me.vMovePoints.removeAllElements();
  me.focusManualTo(obj);
  // Gives checkAuto() ten further calls in which to repeat the attack, for a target that is still
  // out of reach now.
  auto_ = 10;
  doFire(false);
  me.moveTo(obj->getX(), obj->getY(), 0);
}

void GameScr::pickItem() {
  const auto& me = Char::myCharz();
  if (!me->itemFocus) return;
  // The position goes out before the request, so the server has the current place when it handles
  // the pick.
  Service::gI().charMove();
  Service::gI().pickItem(me->itemFocus->itemMapID);
}

// Acts on the focus in a fixed order: an NPC opens its menu, an item is picked up, a skill without
// target is used, then a monster and last a player is attacked. The first match ends the call, so
// an NPC or item in focus holds back any attack.
void GameScr::doFire(bool isFireByShortCut) {
  Char& me = *Char::myCharz();
  if (me.isDeadOrDying() || me.meDead || isCharging() || me.isLockAttack || me.skillPaint || me.arr || me.dart) return;
  me.currentFireByShortcut = isFireByShortCut;
  if (me.npcFocus) {
    if (const auto& t = me.npcFocus->template_) Service::gI().openMenu(t->npcTemplateId);
    return;
  }
  if (me.itemFocus) {
    pickItem();
    return;
  }
  const auto skill = me.myskill;
  if (!skill) return;
  const auto t = skill->tmpl();
  if (t && t->isUseAlone()) {
    doUseSkillNotFocus(skill);
    return;
  }
  int tx = 0, ty = 0;
  const auto focused = me.charFocus.lock();
  // A monster in focus that may not be attacked does not end the call; the focused player is tried
  // next.
  if (me.mobFocus && isMeCanAttackMob(me.mobFocus)) {
    tx = me.mobFocus->x;
    ty = me.mobFocus->y;
  } else if (focused && (me.isMeCanAttackOtherPlayer(focused) || (t && t->isBuffToPlayer()))) {
    tx = focused->cx;
    ty = focused->cy;
  } else {
    return;
  }
  const int dx = tx - me.cx;
  // The skill's reach is widened by 10 px sideways and 20 px in height. A skill with dx 60
  // therefore hits a target up to 70 px away.
  if (std::abs(dx) <= skill->dx + 10 && std::abs(ty - me.cy) <= skill->dy + 20) {
    // Tested once the target is in reach, so low MP or a cool-down does not keep the character
    // from walking there.
    if (!checkSkillValid()) return;
    // Directly on the target there is no side to turn to, and the old direction stays.
    if (dx != 0) me.cdir = dx > 0 ? 1 : -1;
    useSkill(skill);
    return;
  }
  // Out of reach: walk up to it.
  const int stop = tx - (dx > 0 ? 1 : -1) * std::max(skill->dx / 2, 10);
  // With the target at 500, the character at 300 and a reach of 60, the stop is 500 - 30 = 470,
  // well inside the reach for the next call. The own height is kept, so this closes the sideways
  // distance alone.
  me.moveTo(stop, me.cy, 0);
}

void GameScr::checkAuto() {
  if (auto_ <= 0) return;
  // Counted down before the attack test, so calls made while an attack is running use up the tries
  // as well.
  --auto_;
  const Char& me = *Char::myCharz();
  if (isAttack()) return;
  if ((me.mobFocus && isMeCanAttackMob(me.mobFocus)) ||
      Char::myCharz()->isMeCanAttackOtherPlayer(me.charFocus.lock())) {
    doFire(false);
  }
}

// One step of automatic play, which update() makes every 20 ticks: look after the beans, find a
// monster, then attack with a skill that is ready. timeSkill is counted in these steps, not in
// ticks, and goes down even when the rest is skipped.
void GameScr::autoPlay() {
  if (timeSkill > 0) --timeSkill;
  Char& me = *Char::myCharz();
  if (!canAutoPlay || isChangeZone || me.isDeadOrDying() || me.meDead || isCharging() || me.isUseSkillAfterCharge) {
    return;
  }
  const auto alive = [](const std::shared_ptr<Mob>& m) { return m && m->isAlive() && m->hp >= 1 && !m->isMobMe; };
  // With no living monster on the map the step ends here, before beans are used or asked for.
  if (std::none_of(vMob.begin(), vMob.end(), alive)) return;

  if (!hasBean(me)) {
    // Since update() calls this on multiples of 20, the test for 150 comes true every 300 ticks.
    if (GameCanvas::gameTick % 150 == 0) Service::gI().requestPean();
  } else if (me.cHP <= me.cHPFull / 5 || me.cMP <= me.cMPFull / 5) {
    // Called on each step while HP or MP is at a fifth or less; the gap inside doUseHP() limits
    // how often a bean is eaten.
    doUseHP();
  }

  // A dead target is dropped before the search, so a new one can be chosen in the same step.
  if (me.mobFocus && (me.mobFocus->hp <= 0 || me.mobFocus->status == Mob::MA_DEADFLY)) me.mobFocus.reset();
  if (!me.mobFocus || me.mobFocus == me.mobMe) {
    for (const auto& m : vMob) {
      if (!alive(m)) continue;
      me.mobFocus = m;
      me.clearFocus(0);
      // The character is placed on the monster itself, which brings it within reach of doFire(),
      // and the server is told of the new position.
      me.cx = m->x;
      me.cy = m->y;
      Service::gI().charMove();
      break;
    }
  }
  if (!me.mobFocus || timeSkill != 0) return;
  const auto usable = [](const std::shared_ptr<Skill>& s) {
    const auto t = s ? s->tmpl() : nullptr;
    return t && t->isAttackSkill() && s->coolDownLeft() == 0;
  };
  // The selected skill is preferred while it is ready; otherwise the first ready attack skill in
  // the order of vSkillFight is taken. If none is ready, the step ends without an attack.
  std::shared_ptr<Skill> pick = usable(me.myskill) ? me.myskill : nullptr;
  if (!pick) {
    for (const auto& s : me.vSkillFight) {
      if (usable(s)) {
        pick = s;
        break;
      }
    }
  }
  if (pick) doSelectSkill(pick, true);
}

// ---- chat line ----------------------------------------------------------------

void GameScr::onChatFromMe(const std::string& text, const std::string& to) {
  // The mod sees the text first. If it answers true, nothing is sent and the chat line is left as
  // it is.
  if (GameEvents::OnSendChat(text)) return;
  const bool messagePage = GameCanvas::panel && GameCanvas::panel->isShow;
  // The line stays open in one case: a panel is shown and there is no touch screen, so several
  // messages can be typed in a row. Empty text closes it like any other text but is not sent.
  if (!(messagePage && !GameCanvas::isTouch)) ChatTextField::gI().close();
  if (text.empty()) return;
  if (to == mResources::chat_player) {
    const int id = info2 ? info2->playerID : 0;
    // A private message to oneself is not sent.
    if (id != Char::myCharz()->charID) Service::gI().chatPlayer(text, id);
    return;
  }
  Service::gI().chat(text);
}

void GameScr::onCancelChat() { ChatTextField::gI().close(); }

// ---- zone list ------------------------------------------------------------------

void GameScr::openUIZone(Message& msg) {
  InfoDlg::hide();
  // These eight lists run in parallel, one entry per zone at the same index, so they are emptied
  // and filled together.
  zones.clear();
  pts.clear();
  numPlayer.clear();
  maxPlayer.clear();
  rank1.clear();
  rank2.clear();
  rankName1.clear();
  rankName2.clear();
  try {
    myReader& r = msg.reader();
    const int n = r.readSByte();
    // A zone takes at least 5 bytes, the five single-byte fields below; names and values follow
    // when the flag is 1.
    r.checkCount(n, 5, "zones");
    for (int i = 0; i < n; ++i) {
      const int zone = r.readSByte();
      const int pt = r.readSByte();
      const int players = r.readSByte();
      const int max = r.readSByte();
      const int flag = r.readSByte();
      std::string name1, name2;
      int value1 = 0, value2 = 0;
      if (flag == 1) {
        name1 = r.readUTF();
        value1 = r.readInt();
        name2 = r.readUTF();
        value2 = r.readInt();
      }
      // Stored after the zone has been read completely. If the message breaks off, the lists still
      // have equal lengths and hold the zones before the break.
      zones.push_back(zone);
      pts.push_back(pt);
      numPlayer.push_back(players);
      maxPlayer.push_back(max);
      rankName1.push_back(name1);
      rank1.push_back(value1);
      rankName2.push_back(name2);
      rank2.push_back(value2);
    }
  } catch (const GameError& e) {
    Cout::LogError(std::string("Loi ham OPEN UIZONE ") + e.what());
  }
  // Runs after a read error too, with the zones read so far. A true answer keeps the panel from
  // opening.
  if (Boss::HandleZoneDataReceived()) return;
  if (const auto panel = GameCanvas::panel) {
    panel->setTypeZone();
    panel->show();
  }
}

// ---- announcements ----------------------------------------------------------------

void GameScr::chatVip(const std::string& text) {
  // The mod gets the text as it came, with the leading mark still on it.
  GameEvents::OnChatVip(text);
  std::string line = text;
  // A leading exclamation mark switches the fireworks on and is not shown: "!Hello" scrolls as
  // "Hello".
  if (!line.empty() && line.front() == '!') {
    line.erase(0, 1);
    isFireWorks = true;
  }
  // currChatWidth belongs to the line that is scrolling. When one is already on its way, the new
  // line just waits in the list and updateChatVip() measures it when its turn comes.
  if (!startChat) {
    currChatWidth = tickerWidth(line);
    startChat = true;
    xChatVip = GameCanvas::w;
  }
  vChatVip.addElement(line);
}

void GameScr::clearChatVip() {
  vChatVip.removeAllElements();
  startChat = false;
  xChatVip = GameCanvas::w;
  endFireWorks();
}

// Both steps belong together: with the flag alone, old rockets and sparks would stay in the static
// lists and reappear in the next show.
void GameScr::endFireWorks() {
  isFireWorks = false;
  FireWorkEff::clear();
}

void GameScr::updateChatVip() {
  if (!startChat) return;
  xChatVip -= 2;
  // The line must leave the view completely. With a view of 320 and a text of 180 it reaches -180
  // after 250 ticks, and the next tick moves on.
  if (xChatVip >= -currChatWidth) return;
  xChatVip = GameCanvas::w;
  // There is a first line to remove here, because chatVip() adds one whenever it sets startChat
  // and clearChatVip() resets both.
  vChatVip.removeElementAt(0);
  if (vChatVip.size() > 0) {
    currChatWidth = tickerWidth(vChatVip.firstElement());
  } else {
    // The show of a marked announcement lasts while announcements scroll.
    startChat = false;
    endFireWorks();
  }
}

}  // namespace CLIENT_NS
