// The game screen's touch hook: the mod's touch targets first, then the chat
// button of an offline map and the skill bar.
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/Boss.h"
#include "mod/overlays/ListCharsInMap.h"

namespace CLIENT_NS {
namespace {

// The screen's key-mouse codes of the offline map's touch targets.
constexpr int kKeyNone = -1;
constexpr int kKeyMenu = 1;
constexpr int kKeyFire = 5;
constexpr int kKeyChat = 15;
// The skill bar's hit area reaches this far above and left of its slots.
constexpr int kSkillBarMargin = 5;

using Btn = GameScr::TouchBtn;

bool focused(const Btn& b) { return b.w > 0 && GameCanvas::isMouseFocus(b.x, b.y, b.w, b.h); }
bool holding(const Btn& b) { return b.w > 0 && GameCanvas::isPointerHoldIn(b.x, b.y, b.w, b.h); }
bool clickReleased() { return GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease; }

// The offline map's hover code; over the fire button it stays as it was
// while the own character lies dead.
int keyMouseCode(const GameScr& screen, const Char& me) {
  if (focused(GameScr::chatButton())) return kKeyChat;
  if (focused(GameScr::fireButton())) return me.statusMe == Char::A_DEAD ? mScreen::keyMouse : kKeyFire;
  const auto& menu = screen.cmdMenu;
  if (menu && GameCanvas::isMouseFocus(menu->x, menu->y, menu->w / 2, menu->h)) return kKeyMenu;
  return kKeyNone;
}

// The chat button of an offline map: true when the pointer is held on it.
bool chatButtonTouch(GameScr& screen, Char& me) {
  if (!holding(GameScr::chatButton())) return false;
  mScreen::keyTouch = kKeyChat;
  GameCanvas::isPointerJustDown = false;
  screen.isPointerDowning = false;
  if (clickReleased()) {
    ChatTextField::gI().startChat(&screen, "");
    SoundMn::gI().buttonClick();
    me.currentMovePoint.reset();
    GameCanvas::clearAllPointerEvent();
  }
  return true;
}

// The slots of the bar that a skill array fills: the shorter of the two.
int filledSlots(std::span<const std::shared_ptr<Skill>> skills) {
  return std::min(GameScr::skillSlots(), static_cast<int>(skills.size()));
}

// The hit area of the bar's filled slots; none when no slot holds a skill.
std::optional<Btn> skillBarRect(std::span<const std::shared_ptr<Skill>> skills) {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN, size = 0;
  for (int i = filledSlots(skills) - 1; i >= 0; --i) {
    if (!skills[static_cast<size_t>(i)]) continue;
    const Btn slot = GameScr::skillSlot(i);
    minX = std::min(minX, slot.x);
    maxX = std::max(maxX, slot.x);
    minY = std::min(minY, slot.y);
    maxY = std::max(maxY, slot.y);
    size = slot.w;
  }
  if (size == 0) return std::nullopt;
  return Btn{minX - kSkillBarMargin, minY - kSkillBarMargin, maxX - minX + size, maxY - minY + size};
}

}  // namespace

bool GameEvents::OnUpdateTouchGameScr(GameScr& screen) {
  if (probe && probe("OnUpdateTouchGameScr")) return true;
  if (Boss::UpdateTouch() || ModMenuMain::UpdateTouch()) return true;
  ListCharsInMap::updateTouch();

  Char& me = *Char::myCharz();
  if (GameCanvas::isTouchControl) {
    if (!TileMap::isOfflineMap()) return false;
    mScreen::keyMouse = keyMouseCode(screen, me);
    if (chatButtonTouch(screen, me)) return true;
  }

  if (screen.mobCapcha || me.isDie || me.cHP < 1 || me.statusMe == Char::A_DEAD || screen.isCharging()) return false;
  const std::vector<std::shared_ptr<Skill>>& skills = Main::isPC ? GameScr::keySkill : GameScr::onScreenSkill;
  const auto bar = skillBarRect(skills);
  if (!bar || !holding(*bar)) return false;

  const int slots = std::min(GameScr::skillSlots(), static_cast<int>(GameScr::onScreenSkill.size()));
  for (int i = 0; i < slots; ++i) {
    if (!holding(GameScr::skillSlot(i))) continue;
    GameCanvas::isPointerJustDown = false;
    screen.isPointerDowning = false;
    screen.keyTouchSkill = i;
    if (clickReleased()) {
      GameCanvas::isPointerJustDown = GameCanvas::isPointerClick = GameCanvas::isPointerJustRelease = false;
      screen.selectedIndexSkill = std::min(i, static_cast<int>(skills.size()) - 1);
      if (const auto& skill = skills[static_cast<size_t>(screen.selectedIndexSkill)]) screen.doSelectSkill(skill, true);
    }
    return true;
  }
  // Held on the bar between slots: still the bar's.
  return true;
}

}  // namespace CLIENT_NS
