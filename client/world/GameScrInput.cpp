// The game screen's keys, touch buttons and world taps.
//
// Keys by layout (canvas key indices): desktop: 1..9, 0 the key skill slots,
// q the focus cycle, # the pick-up (Shift+3 on a US keyboard), * a bean
// (the keypad's too), Return the chat line, Backspace the messages, Space
// and j fire (the mod's hotkey on j takes it first); phone: 7, 8, 9, *, #
// the key skill slots, 1 a bean, 3 the focus cycle, 0 the chat line, 5
// fire. Characters that drive nothing open the desktop chat line with
// themselves.
#include <algorithm>
#include <cstdlib>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/Npc.h"
#include "client/world/Skill.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "mod/foundation/HotkeyCommandHandler.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"

namespace CLIENT_NS {
namespace {

// Two taps on the same object within this time are a double tap.
constexpr int64_t kDoubleTapMs = 300;
constexpr int kJumpSpeed = -10;

using CK = CanvasKey;
auto& pressed = GameCanvas::keyPressed;
auto& held = GameCanvas::keyHold;

// Keys that drive the world on a desktop keyboard; any other printable key
// opens the chat line.
bool isGameKey(int key) {
  switch (key) {
    case 'w': case 'a': case 's': case 'd': case 'W': case 'A': case 'S': case 'D': case 'j': case 'J':
    case 'q': case '#': case '*': case ' ':
      return true;
    default:
      return key >= '0' && key <= '9';
  }
}

// The switch button square the canvas draws over every screen.
bool onSwitchButton() {
  return GameCanvas::isPointerHoldIn(GameCanvas::w - 75, mGraphics::addYWhenOpenKeyBoard + 2, 34, 34);
}

// The top of the first walkable cell at or below (x, y); y itself when none.
int groundBelow(int x, int y) {
  if (TileMap::tmh <= 0) return y;
  for (int ty = std::max(0, y / TileMap::size); ty < TileMap::tmh; ++ty) {
    if (TileMap::tileTypeAt(x, ty * TileMap::size, TileMap::T_TOP)) return ty * TileMap::size;
  }
  return y;
}

}  // namespace

bool GameScr::TouchBtn::held() const { return w > 0 && GameCanvas::isPointerDown && GameCanvas::isPointerHoldIn(x, y, w, h); }

bool GameScr::TouchBtn::tapped() const {
  return w > 0 && GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick && GameCanvas::isPointerHoldIn(x, y, w, h);
}

int GameScr::skillSlots() { return Main::isPC ? numSkill : numSkill_2; }

GameScr::TouchBtn GameScr::skillSlot(int i) {
  const auto k = static_cast<size_t>(i);
  if (i >= 0 && k < xS.size() && k < yS.size()) return {xSkill + xS[k], yS[k], wSkill, wSkill};
  return defaultSkillSlot(i);  // the bar is not laid out yet
}

GameScr::TouchBtn GameScr::defaultSkillSlot(int i) {
  constexpr int kSlot = 24, kStep = 26, kBelowSwitch = 40, kColumn = 5;
  // The first column stands a step in from the bar's corner: the strip at
  // the screen's right edge holds the mod menu's button, which would cover
  // the first slots.
  return {xC - (i / kColumn + 1) * kStep, yC + kBelowSwitch + (i % kColumn) * kStep, kSlot, kSlot};
}

void GameScr::setTouchBtn() {
  const int size = 40;
  btnLeft = {4, gH - size - 8, size, size};
  btnRight = {btnLeft.x + size + 8, btnLeft.y, size, size};
  btnFire = {gW - size - 8, gH - size - 8, size, size};
  btnUp = {btnFire.x - size - 8, btnFire.y + 4, size, size};
  btnFocus = {btnFire.x, btnFire.y - size - 8, size, size};
  btnMenu = {4, 40, 32, 32};
  btnChat = {40, 40, 32, 32};
  // Once a layout was applied, it places the controls it has (the first
  // gI() loads the stored layout, which applies it).
  TouchConfig& layout = TouchConfig::gI();
  if (TouchConfig::isCustomized) layout.ApplyToGame();
}

void GameScr::keyPress(int keyCode) {
  ChatTextField& chat = ChatTextField::gI();
  if (chat.isShow) chat.keyPressed(keyCode);
}

// ---- the key tick -------------------------------------------------------------

void GameScr::updateKey() {
  // A command may replace the current screen; keep this one alive until done.
  const auto self = weak_from_this().lock();
  Char& me = *Char::myCharz();
  if (me.isTeleport || InfoDlg::isShow) return;
  if (updateTouchSwitchButton()) return;

  if (!GameEvents::OnUpdateTouchGameScr(*this) && GameCanvas::isTouchControl && isUseTouch &&
      !ChatTextField::gI().isShow && !GameCanvas::menu.showMenu) {
    updateKeyTouchControl();
  }

  checkAuto();
  if (isPaintAlert) {
    if (CK::take(CK::fire()) || CK::take(CK::LEFT_SOFT) || CK::take(CK::RIGHT_SOFT) || CK::take(CK::NUM8)) {
      isPaintAlert = false;
    }
    return;
  }
  if (ChatTextField::gI().isShow) {
    mScreen::updateKey();
    return;
  }

  if (GameCanvas::keyAsciiPress != 0 && !mobCapcha && HotkeyCommandHandler::handleHotkey(GameCanvas::keyAsciiPress)) {
    GameCanvas::keyAsciiPress = 0;
    GameCanvas::clearKeyPressed();
  }

  // On a desktop j and Return also set 5, which is a skill key there.
  if (Main::isPC && pressed[CK::DESK_FIRE]) pressed[CK::NUM5] = false;
  if (mobCapcha) {
    updateCapchaKeys();
  } else if (CK::take(CK::pick(CK::SELECT, CK::NUM0))) {
    // Return (select) opens the chat line instead of firing.
    pressed[CK::DESK_FIRE] = false;
    ChatTextField::gI().startChat(this, "");
  } else {
    if (CK::take(CK::pick(CK::STAR, CK::NUM1))) doUseHP();
    if (!Main::isPC && CK::take(CK::NUM3)) me.findNextFocusByKey();
    updateMovementKeys();
    if (!center && CK::take(CK::fire())) doFire(false);
    updateSkillKeys();
    if (Main::isPC && CK::take(CK::CLEAR) && GameCanvas::panel) {
      GameCanvas::panel->setTypeMessage();
      GameCanvas::panel->show();
    }
    if (Main::isPC && GameCanvas::keyAsciiPress != 0 && !isGameKey(GameCanvas::keyAsciiPress)) {
      ChatTextField::gI().startChat(GameCanvas::keyAsciiPress, this, "");
      GameCanvas::keyAsciiPress = 0;
    }
  }

  if (me.cmdMenu && me.cmdMenu->isPointerPressInside()) {
    const auto cmd = me.cmdMenu;
    cmd->performAction();
  }
  updatePointer();
  mScreen::updateKey();
}

bool GameScr::updateTouchSwitchButton() {
  if (Main::isPC) {
    if (GameCanvas::isMouseFocus(GameCanvas::w - 75, 2, 34, 34)) {
      mScreen::keyMouse = 10000;
    } else if (mScreen::keyMouse == 10000) {
      mScreen::keyMouse = -1;
    }
  }
  if (!onSwitchButton()) return false;
  mScreen::keyTouch = 10000;
  GameCanvas::isPointerJustDown = false;
  if (GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease) {
    Management::ChangeTab(kOtherTabIndex);
    GameCanvas::clearAllPointerEvent();
    mScreen::keyTouch = -1;
  }
  return true;
}

void GameScr::updateCapchaKeys() {
  const int key = GameCanvas::keyAsciiPress;
  if (key == 0) return;
  GameCanvas::keyAsciiPress = 0;
  if (key < 32 || key > 126 || keyInput.size() >= 10) return;
  keyInput.push_back(static_cast<char>(key));
  Service::gI().mobCapcha(static_cast<char16_t>(key));
}

void GameScr::setCharJump(int cvx) {
  Char& me = *Char::myCharz();
  me.statusMe = Char::A_JUMP;
  me.cvx = cvx;
  me.cvy = kJumpSpeed;
  me.cp1 = 0;
  SoundMn::gI().charJump();
}

void GameScr::updateMovementKeys() {
  Char& me = *Char::myCharz();
  // The arrows set both layouts' indices; on a phone the digits 2, 4, 6 and
  // 8 move too, on a desktop they are skill keys.
  const bool phone = !Main::isPC;
  const bool left = held[CK::DESK_LEFT] || (phone && held[CK::PAD_LEFT]);
  const bool right = held[CK::DESK_RIGHT] || (phone && held[CK::PAD_RIGHT]);
  const bool up = held[CK::DESK_UP] || (phone && held[CK::PAD_UP]);
  const bool down = held[CK::DESK_DOWN];
  const bool upPressed = CK::take(CK::DESK_UP) | (phone && CK::take(CK::PAD_UP));
  if (me.isDeadOrDying() || me.meDead || me.isLockMove || Char::isLockKey || me.isFreez || me.stone || isCharging() ||
      me.skillPaint || Char::ischangingMap) {
    return;
  }
  const int dir = right ? 1 : left ? -1 : 0;
  const int speed = me.cspeed + me.cBonusSpeed;
  bool moved = dir != 0;
  switch (me.statusMe) {
    case Char::A_STAND:
    case Char::A_RUN:
      if (upPressed) {
        setCharJump(dir * speed);
        moved = true;
      } else if (dir != 0) {
        me.cdir = dir;
        me.cvx = dir * speed;
        me.statusMe = Char::A_RUN;
        me.currentMovePoint.reset();
        me.vMovePoints.removeAllElements();
        clickMoving = false;
      } else if (me.statusMe == Char::A_RUN && !me.currentMovePoint) {
        me.cvx = 0;
      }
      break;
    case Char::A_JUMP:
    case Char::A_FALL:
      if (dir != 0) me.cdir = dir;
      me.cvx = dir * speed;
      if (upPressed && me.canFly) {
        me.statusMe = Char::A_FLY;
        me.cvy = -speed;
        me.cp1 = 0;
        moved = true;
      }
      break;
    case Char::A_FLY:
      if (dir != 0) me.cdir = dir;
      me.cvx = dir * speed;
      me.cvy = up ? -speed : down ? speed : 0;
      moved = moved || up || down;
      break;
    default:
      break;
  }
  const int64_t now = mSystem::currentTimeMillis();
  if (moved && now - lastMove >= 500) {
    lastMove = now;
    Service::gI().charMove();
  }
}

void GameScr::updateSkillKeys() {
  if (Main::isPC) {
    for (int i = 0; i < numSkill; ++i) {
      // The digit keys 1 to 9, then 0.
      const auto key = static_cast<CK::Index>(i == 9 ? CK::NUM0 : CK::NUM1 + static_cast<size_t>(i));
      if (!CK::take(key)) continue;
      if (static_cast<size_t>(i) < keySkill.size() && keySkill[static_cast<size_t>(i)]) {
        selectedIndexSkill = i;
        doSelectSkill(keySkill[static_cast<size_t>(i)], true);
      }
    }
    return;
  }
  // The down arrow also sets 8 on a phone; it is no skill key then.
  if (held[CK::DESK_DOWN]) pressed[CK::PAD_DOWN] = false;
  constexpr CK::Index keys[numSkill_2] = {CK::NUM7, CK::NUM8, CK::NUM9, CK::STAR, CK::HASH};
  for (int i = 0; i < numSkill_2; ++i) {
    if (!CK::take(keys[i])) continue;
    if (static_cast<size_t>(i) < keySkill.size() && keySkill[static_cast<size_t>(i)]) {
      selectedIndexSkill = i;
      doSelectSkill(keySkill[static_cast<size_t>(i)], true);
    }
  }
}

// ---- touch buttons ----------------------------------------------------------------

void GameScr::updateKeyTouchControl() {
  Char& me = *Char::myCharz();
  const auto set = [](CK::Index i, bool on, bool press) {
    held[i] = on;
    if (press) pressed[i] = true;
  };
  if (isAnalog != 0) {
    if (gamePad && !(me.isDeadOrDying() || me.meDead)) gamePad->update();
  } else {
    set(CK::left(), btnLeft.held(), false);
    set(CK::right(), btnRight.held(), false);
  }
  set(CK::up(), btnUp.held(), btnUp.held() && GameCanvas::isPointerJustDown);

  bool used = btnLeft.held() || btnRight.held() || btnUp.held();
  if (btnFire.tapped()) {
    doFire(false);
    used = true;
  }
  if (btnFocus.tapped()) {
    me.findNextFocusByKey();
    used = true;
  }
  if (btnMenu.tapped()) {
    actionPerform(ACTION_MENU, {});
    used = true;
  }
  if (btnChat.tapped()) {
    ChatTextField::gI().startChat(this, "");
    used = true;
  }
  for (int i = 0; i < skillSlots(); ++i) {
    if (!skillSlot(i).tapped()) continue;
    used = true;
    if (skillToPlace) {
      placeOnScreenSkill(i);
      continue;
    }
    if (static_cast<size_t>(i) < onScreenSkill.size() && onScreenSkill[static_cast<size_t>(i)]) {
      selectedIndexSkill = i;
      doSelectSkill(onScreenSkill[static_cast<size_t>(i)], true);
    }
  }
  // A tap elsewhere gives up placing a skill.
  if (skillToPlace && !used && GameCanvas::isPointerJustRelease) skillToPlace.reset();
  if (used) {
    GameCanvas::isPointerJustDown = false;
    if (GameCanvas::isPointerJustRelease) GameCanvas::clearAllPointerEvent();
  }
}

// ---- world taps ---------------------------------------------------------------------

void GameScr::updatePointer() {
  const int px = GameCanvas::px, py = GameCanvas::py;
  const bool onBar = !isUseTouch && py >= GameCanvas::h - mScreen::cmdH - 5;
  if (GameCanvas::isPointerDown && !isPointerDowning) {
    if (onBar || onSwitchButton()) return;
    isPointerDowning = true;
    ptFirstDownX = ptLastDownX = px;
    ptFirstDownY = ptLastDownY = py;
    ptDownTime = mSystem::currentTimeMillis();
  }
  if (!isPointerDowning) return;
  if (GameCanvas::isPointerDown) {
    ptLastDownX = px;
    ptLastDownY = py;
    return;
  }
  if (!GameCanvas::isPointerJustRelease) return;
  isPointerDowning = false;
  // A drag held by the analog stick is the stick's.
  if (gamePad && gamePad->disableCheckDrag()) return;
  if (GameCanvas::isPointerClick && !disableSingleClick) checkClick(px + cmx, py + cmy);
}

std::shared_ptr<IMapObject> GameScr::objectAt(int wx, int wy) {
  const auto inBox = [&](int x, int y, int w, int h) {
    return wx >= x - w / 2 && wx <= x + w / 2 && wy >= y - h && wy <= y + 4;
  };
  for (const auto& c : vCharInMap) {
    if (c && !c->isHide && !c->isInvisiblez && c->statusMe != Char::A_HIDE && inBox(c->cx, c->cy, 24, 32)) return c;
  }
  for (const auto& n : vNpc) {
    if (n && !n->isHide && inBox(n->cx, n->cy, 24, n->ch)) return n;
  }
  for (const auto& m : vMob) {
    if (m && m->isAlive() && inBox(m->x, m->y, std::max(m->w, 16), std::max(m->h, 16))) return m;
  }
  for (const auto& i : vItemMap) {
    if (i && inBox(i->x, i->y, 20, 20)) return i;
  }
  return nullptr;
}

void GameScr::checkClick(int wx, int wy) {
  const auto obj = objectAt(wx, wy);
  const int64_t now = mSystem::currentTimeMillis();
  if (obj && obj == lastClickObject && now - lastSingleClick <= kDoubleTapMs) {
    lastSingleClick = 0;
    lastClickObject.reset();
    checkDoubleClick(obj);
    return;
  }
  lastSingleClick = now;
  lastClickObject = obj;
  checkSingleClick(obj, wx, wy);
}

void GameScr::checkSingleClick(const std::shared_ptr<IMapObject>& obj, int wx, int wy) {
  Char& me = *Char::myCharz();
  if (obj) {
    me.focusManualTo(obj);
    return;
  }
  if ((gamePad && gamePad->disableClickMove()) || me.isDeadOrDying() || me.meDead || me.isLockMove || Char::isLockKey) {
    return;
  }
  const int gy = groundBelow(wx, wy);
  me.moveTo(wx, gy, 0);
  clickMoving = true;
  clickOnTileTop = gy != wy;
  clickToX = wx;
  clickToY = gy;
  clickMovingP1 = 0;
  clickMovingTimeOut = 100;
}

void GameScr::checkDoubleClick(const std::shared_ptr<IMapObject>& obj) { doDoubleClickToObj(obj); }

}  // namespace CLIENT_NS
