// The game screen's paint: the world in layers, then the interface.
#include <algorithm>
#include <climits>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GamePad.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/PopUp.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/BgItem.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTime.h"
#include "client/world/MobCapcha.h"
#include "client/world/Npc.h"
#include "client/world/Skill.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"

namespace CLIENT_NS {
namespace {

constexpr int kHpColour = 0xE02020, kHpFlash = 0xFFFFFF, kMpColour = 0x2060E0, kBarBack = 0x302820;
constexpr int kFrameColour = 0x000000, kSlotColour = 0x403830, kSlotSelected = 0xF0C020;
constexpr int kTickerBand = 0x000000;

void fill(mGraphics& g, int rgb, int x, int y, int w, int h) {
  g.setColor(rgb);
  g.fillRect(x, y, w, h);
}

// Length in pixels of a bar of the given width: 250 of 1000 on 80 gives 20. A full value of 0 or
// less gives an empty bar instead of a division by zero, and a value above full stops at the
// width. Rounding is downwards, so 1 of 1000 shows nothing.
int fraction(int64_t value, int64_t full, int width) {
  if (full <= 0 || value <= 0) return 0;
  return static_cast<int>(std::min<int64_t>(width, value * width / full));
}

// Paints one character with the screen's guard: an error is logged and the
// next character is painted.
void paintGuarded(mGraphics& g, Char& c, const char* prefix) {
  // Only GameError is held back here; exceptions of other types go on to the caller.
  try {
    c.paint(g);
  } catch (const GameError& e) {
    Cout::LogError(std::string(prefix) + e.what());
  }
}

void paintBubble(mGraphics& g, Char& c) {
  if (c.chatInfo && !c.isHide && c.isPaint()) c.chatInfo->paint(g, c.cx, c.cy - c.ch - 15, c.cdir);
}

}  // namespace

void GameScr::resetTranslate(mGraphics& g) {
  // translate adds to the present offset, so moving by its negative brings it to zero.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  // The clip starts 200 pixels above the screen and still ends at its bottom edge, since -200 + h
  // + 200 = h.
  g.setClip(0, -200, GameCanvas::w, GameCanvas::h + 200);
}

void GameScr::paintBlackSky(mGraphics& g) {
  if (GameCanvas::lowGraphic) return;
  g.fillTrans(imgTrans.get(), 0, 0, GameCanvas::w, GameCanvas::h);
}

void GameScr::paint(mGraphics& g) {
  countEff = 0;
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  // The solid colour takes the place of every other background: neither the mod's hook nor the
  // dark overlay is reached. The overlay also belongs to the game's own background only, not to
  // one the mod painted.
  if (isRongThanHere()) {
    fill(g, mautroi, 0, 0, GameCanvas::w, GameCanvas::h);
  } else if (!GameEvents::OnPaintBgGameScr(g)) {
    // The mod may paint its own background (or a black one) instead.
    GameCanvas::paintBGGameScr(g);
    if (isCreateDark) paintBlackSky(g);
  }
  // With isPaint off the world and the interface are left out, but the background, the base
  // screen, the mod's hook, the chat line and the age notice are still painted.
  if (isPaint) paintWorld(g);

  // Repeated between the steps below, so that an offset or clip left by one cannot shift or cut
  // the next.
  resetTranslate(g);
  if (isPaint) {
    paintInfoBar(g);
    paintSkillBar(g);
    paintTouchControl(g);
    paintChatVip(g);
  }
  mScreen::paint(g);
  resetTranslate(g);
  if (isPaint) {
    paintFocusedHp(g);
    int x = 8;
    for (const auto& t : Char::vItemTime) {
      if (!t) continue;
      t->paint(g, x + 8, GameCanvas::h - cmdBarH - 20);
      // Advances only for entries that are painted, so a null leaves no gap: the first stands at x
      // 16, the next at 36.
      x += 20;
    }
    int y = 60;
    for (const auto& t : textTime) {
      if (!t) continue;
      t->paintText(g, 4, y);
      y += 12;
    }
    paintLottery(g);
    paintPhuBan(g);
    const auto& me = Char::myCharz();
    if (mobCapcha) MobCapcha::paint(g, me->cx, me->cy - me->ch);
    if (me->cmdMenu) me->cmdMenu->paint(g);
    paintSuperPower(g);
  }
  GameEvents::OnPaintGameScr(g);
  resetTranslate(g);
  ChatTextField::gI().paint(g);
  resetTranslate(g);
  paintAgeNotice(g);
}

void GameScr::paintWorld(mGraphics& g) {
  Char& me = *Char::myCharz();
  // From here up to the opposite translate near the end, coordinates are the world's: with cmx at
  // 420, something at x 500 lands on screen column 80. What is painted later covers what is
  // painted earlier, so the order of the steps is the depth order.
  g.translate(-cmx, -cmy);
  // Reduced graphics leave out the scenery items and the map's effects.
  const bool bgItems = !GameEvents::OnGameScrPaintBgItem();
  // A hook that returns true leaves its part out. Both answers are taken once and kept, so all
  // layers of a frame agree.
  const bool effects = !GameEvents::OnGameScrPaintEffect();
  BackgroudEffect::paintBehindTileAll(g);
  if (effects) EffecMn::paintLayer1(g);
  // The three calls split the layer numbers into up to 1, exactly 2, and 3 and above. They lie
  // behind the tiles, on the tiles and in front of the characters.
  if (bgItems) BgItem::paintLayers(g, INT_MIN, 1);
  if (GameCanvas::lowGraphic) {
    TileMap::paintTilemapLOW(g);
  } else {
    TileMap::paintTilemap(g);
  }
  TileMap::paintOutTilemap(g);
  if (bgItems) BgItem::paintLayers(g, 2, 2);

  BackgroudEffect::paintBackAll(g);
  Teleport::paintHoles(g);
  for (const auto& e : Effect2::vEffectFeet) {
    if (e) e->paint(g);
  }
  // All shadows are laid down before any body, so one character's shadow never falls across
  // another character.
  for (const auto& c : vCharInMap) {
    if (c) c->paintShadow(g);
  }
  for (const auto& n : vNpc) {
    if (n) n->paintShadow(g);
  }
  for (const auto& m : vMob) {
    if (m) m->paintShadow(g);
  }
  me.paintShadow(g);

  for (const auto& m : vMob) {
    if (m) m->paint(g);
  }
  if (effects) EffecMn::paintLayer2(g);
  Teleport::paintAll(g);
  for (const auto& n : vNpc) {
    if (n) paintGuarded(g, *n, "Loi ham paint char gamescr: ");
  }
  for (const auto& c : vCharInMap) {
    if (c) paintGuarded(g, *c, "Loi ham paint char gamescr: ");
  }
  // The player's own character comes after the others and so stays visible in a crowd.
  paintGuarded(g, me, "Loi ham paint char gamesc: ");

  for (const auto& i : vItemMap) {
    if (i) i->paint(g);
  }
  paintSplash(g);
  if (GameCanvas::instance) GameCanvas::instance->paintDust(g);
  // Painted after characters and items on the ground, so this scenery can hide them.
  if (bgItems) BgItem::paintLayers(g, 3, INT_MAX);
  // Speech bubbles are painted by the canvas over everything.
  for (auto* list : {&Effect2::vEffect2, &Effect2::vEffect3, &Effect2::vAnimateEffect}) {
    for (const auto& e : *list) {
      if (e && !dynamic_cast<ChatPopup*>(e.get())) e->paint(g);
    }
  }
  for (const auto& n : vNpc) {
    if (n && !n->isHide && n->isPaint()) n->paintName(g);
  }
  if (effects) EffecMn::paintLayer3(g);
  // Bubbles wait until the scenery, names and effects above are done; painted together with each
  // character, they would be covered by the next one.
  for (const auto& c : vCharInMap) {
    if (c) paintBubble(g, *c);
  }
  for (const auto& n : vNpc) {
    if (n) paintBubble(g, *n);
  }
  paintBubble(g, me);
  BackgroudEffect::paintFrontAll(g);
  PopUp::paintAll(g);
  mSystem::paintFlyText(g);
  paintClickMove(g);
  // Undoes the camera offset, because the effects in vEffect2Outside are painted in screen
  // coordinates.
  g.translate(cmx, cmy);
  for (const auto& e : Effect2::vEffect2Outside) {
    if (e) e->paint(g);
  }
}

void GameScr::paintInfoBar(mGraphics& g) {
  Char& me = *Char::myCharz();
  // The box reaches 6 pixels past the end of the HP bar, so it follows the bar's position and
  // width.
  const int boxW = hpBarX + hpBarW + 6;
  g.fillRect(0, 0, boxW, 34, kFrameColour, 50);
  fill(g, kSlotColour, 3, 3, 28, 28);
  me.paintHead(g, 17, 17, 1);

  fill(g, kBarBack, hpBarX, hpBarY, hpBarW, hpBarH);
  // While isInjureHp is set the bar flashes, two ticks white and two red: twHp 4 and 5 are white,
  // 6 and 7 red. Both colours have the length of dHP, not of the character's current HP.
  if (isInjureHp && twHp % 4 < 2) {
    fill(g, kHpFlash, hpBarX, hpBarY, fraction(dHP, me.cHPFull, hpBarW), hpBarH);
  } else {
    fill(g, kHpColour, hpBarX, hpBarY, fraction(dHP, me.cHPFull, hpBarW), hpBarH);
  }
  const int mpY = hpBarY + hpBarH + 3;
  fill(g, kBarBack, hpBarX, mpY, mpBarW, hpBarH);
  // Follows dMP only while isInjureMp is set and the character's own cMP the rest of the time.
  fill(g, kMpColour, hpBarX, mpY, fraction(isInjureMp ? dMP : me.cMP, me.cMPFull, mpBarW), hpBarH);
  if (const auto& font = mFont::tahoma_7_white) {
    font->drawString(g, me.getStrLevel(), hpBarX, mpY + hpBarH + 1, mFont::LEFT);
  }
}

void GameScr::paintSkillBar(mGraphics& g) {
  const auto& bar = Main::isPC ? keySkill : onScreenSkill;
  const auto& mine = Char::myCharz()->myskill;
  // The hidden interface leaves out the slots' boxes with the selected
  // skill's mark, and the icons.
  const bool boxes = !GameEvents::OnGameScrPaintSelectedSkill(*this, g);
  for (int i = 0; i < skillSlots(); ++i) {
    const TouchBtn slot = skillSlot(i);
    // The list can be shorter than the number of slots; a slot past its end gets null and is
    // painted without an icon.
    const auto skill = static_cast<size_t>(i) < bar.size() ? bar[static_cast<size_t>(i)] : nullptr;
    if (boxes) {
      // The slots blink while a skill waits for one.
      const bool lit = (skill && skill == mine) || (skillToPlace && GameCanvas::gameTick / 8 % 2 == 0);
      // The box is one pixel larger on each side, and the slot painted over it leaves a frame.
      // While a skill is being placed all slots are lit together for 8 ticks and dark for 8,
      // except that the selected skill's slot stays lit.
      fill(g, lit ? kSlotSelected : kFrameColour, slot.x - 1, slot.y - 1, slot.w + 2, slot.h + 2);
      fill(g, kSlotColour, slot.x, slot.y, slot.w, slot.h);
    }
    if (imgSkill) g.drawImage(imgSkill, slot.x, slot.y, mGraphics::TOP | mGraphics::LEFT);
    const int cx = slot.x + slot.w / 2, cy = slot.y + slot.h / 2;
    // The mod draws the icon with its cooldown sweep, or leaves it out.
    if (skill && !GameEvents::OnSkillPaint(skill, cx, cy, g)) skill->paint(cx, cy, g);
  }
}

void GameScr::paintTouchControl(mGraphics& g) {
  if (isNotPaintTouchControl()) return;
  auto& layout = TouchConfig::gI();
  const int anchor = mGraphics::TOP | mGraphics::LEFT;
  // The analog stick replaces only the left and right buttons, as in updateKeyTouchControl; the up
  // button is painted in both cases.
  if (isAnalog != 0) {
    if (gamePad) gamePad->paint(g);
  } else {
    layout.DrawScaled(g, imgArrow, btnLeft.x, btnLeft.y, 1.0f, anchor);
    layout.DrawScaled(g, imgArrow, btnRight.x, btnRight.y, 1.0f, anchor);
  }
  layout.DrawScaled(g, imgArrow, btnUp.x, btnUp.y, 1.0f, anchor);
  if (TouchConfig::isCustomized) {
    // Scaled about the buttons' centres, which the layout placed.
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    // The anchor is the centre, so the picture grows evenly around the middle of the button. The
    // touch area stays that of btnFire, which the scale passed here does not change.
    layout.DrawScaled(g, imgFire, btnFire.x + btnFire.w / 2, btnFire.y + btnFire.h / 2, layout.btnFire.scale, centre);
    layout.DrawScaled(g, imgFocus, btnFocus.x + btnFocus.w / 2, btnFocus.y + btnFocus.h / 2, layout.btnFocus.scale,
                      centre);
  } else {
    layout.DrawScaled(g, imgFire, btnFire.x, btnFire.y, 1.0f, anchor);
    layout.DrawScaled(g, imgFocus, btnFocus.x, btnFocus.y, 1.0f, anchor);
  }
  layout.DrawScaled(g, imgMenu, btnMenu.x, btnMenu.y, 1.0f, anchor);
  layout.DrawScaled(g, imgChat, btnChat.x, btnChat.y, 1.0f, anchor);
}

void GameScr::paintChatVip(mGraphics& g) {
  // The size test also guards the firstElement call below, which needs an entry.
  if (!startChat || !isPaintChatVip || vChatVip.size() == 0) return;
  const int y = GameCanvas::h - cmdBarH - 16;
  g.fillRect(0, y, GameCanvas::w, 14, kTickerBand, 50);
  // Cuts the text to the band while xChatVip carries it past the edges. The line at the end
  // restores the clip that resetTranslate sets.
  g.setClip(0, y, GameCanvas::w, 14);
  if (const auto& font = mFont::tahoma_7b_yellow) font->drawString(g, vChatVip.firstElement(), xChatVip, y + 1, mFont::LEFT);
  g.setClip(0, -200, GameCanvas::w, GameCanvas::h + 200);
}

void GameScr::paintFocusedHp(mGraphics& g) {
  // charFocus is a weak reference: a character that is gone gives null, and the lock keeps a
  // living one alive until the bar is painted.
  const auto c = Char::myCharz()->charFocus.lock();
  if (!c || c->cHPFull <= 0 || !c->isPaint()) return;
  const int w = 60, x = GameCanvas::hw - w / 2, y = 4;
  g.fillRect(x - 2, y - 2, w + 4, 18, kFrameColour, 50);
  fill(g, kBarBack, x, y + 10, w, 4);
  fill(g, kHpColour, x, y + 10, fraction(c->cHP, c->cHPFull, w), 4);
  if (const auto& font = mFont::tahoma_7_white) font->drawString(g, c->cName, GameCanvas::hw, y - 1, mFont::CENTER);
}

void GameScr::paintClickMove(mGraphics& g) {
  if (!clickMoving) return;
  // A small arrow pointing down at the target, bobbing.
  const int bob = (clickMovingP1 / 3) % 3;
  g.setColor(clickMovingRed ? 0xFF3030 : 0x30FF30);
  // Five rows, each one pixel lower and two narrower: 9, 7, 5, 3 and 1 wide, all centred on
  // clickToX. The bob of 0 to 2 puts the tip 8 to 6 pixels above the target.
  for (int i = 0; i < 5; ++i) g.fillRect(clickToX - 4 + i, clickToY - 12 + i + bob, 9 - 2 * i, 1);
}

void GameScr::paintSplash(mGraphics& g) {
  g.setColor(0xA0D0FF);
  for (size_t i = 0; i < static_cast<size_t>(kSplashes); ++i) {
    // -1 marks a slot without a splash; the others are painted as 3 by 3 squares centred on their
    // position.
    if (splashState[i] == -1) continue;
    g.fillRect(splashX[i] - 1, splashY[i] - 1, 3, 3);
  }
}

void GameScr::paintSuperPower(mGraphics& g) {
  if (!isSuperPower || tPower < 100) return;
  // A white flash over the screen that fades as tPower rises: opacity 1.0 at 100, 0.5 at 105 and 0
  // at 110.
  g.setColor(0xFFFFFF, static_cast<float>(110 - tPower) / 10.0f);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
}

void GameScr::paintAgeNotice(mGraphics& g) {
  // The text starts at x 180, so a screen of 250 or less would leave it at most 70 pixels; the
  // notice is left out there.
  if (!GameCanvas::open3Hour || GameCanvas::w < 251) return;
  g.drawImage(GameCanvas::img12, 160, 6, mGraphics::TOP | mGraphics::LEFT);
  const auto& font = mFont::tahoma_7_white;
  // Without the font the picture is still painted, only the three lines of text are missing.
  if (!font) return;
  font->drawString(g, "Dành cho người chơi trên 12 tuổi.", 180, 2, mFont::LEFT);
  font->drawString(g, "Chơi quá 180 phút mỗi ngày ", 180, 12, mFont::LEFT);
  font->drawString(g, "sẽ hại sức khỏe.", 180, 22, mFont::LEFT);
}

}  // namespace CLIENT_NS
