/*
 * Runs a prize draw on top of the running game: balls circle on a ring, the player picks some for
 * tickets or money, a beam plays, and the prizes appear on the picked balls. SetCrackBallScr
 * resets the state and lays out the ring; from then on update moves step forward, from choosing
 * (0, 1) over the beam (2) to revealing (3), aiming (4) and flying out (5). The beam goes on until
 * DoneCrackBallScr delivers the result and sets step 3. Cost and tickets are derived anew each
 * tick from the chosen balls and the bag, and the paint methods merely read what update left.
 */
#include "client/world/CrackBallScr.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/FrameImage.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/ServerEffect.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {
namespace {

// The beam's frame sequences: the glow holds frame 19, then shows 20; the
// beam's body steps through its four frames, three ticks each.
constexpr std::array<int, 21> kGlowFrames = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19,
                                             19, 19, 19, 19, 19, 19, 19, 19, 19, 20};
constexpr std::array<int, 12> kBeamFrames = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
// Beam frames are cut in this size.
constexpr int kBeamW = 66, kBeamH = 70;
// The effect a landing ball gets (an entry of the effect table).
constexpr int kLandingEffect = 1;
// The draw waits 1 to 2 s before it starts; the beam lasts 2 to 3 s.
constexpr int kStartMinMs = 1000, kStartMaxMs = 2000;
constexpr int kBeamMinMs = 2000, kBeamMaxMs = 3000;
// Chosen balls drop onto the character's y less this; the ring's foot stays
// this far above that line.
constexpr int kLineAboveFeet = 10;
constexpr int kRingAboveLine = 30;
// A ball is drawn and touched in this box.
constexpr int kBallSize = 16;
// The aura ring and the unrevealed balls.
constexpr int kAuraColour = 0xFFE97A;
constexpr int kBallColour = 0xF08A24;
constexpr int kHighlightColour = 0xFFFF00;

// A digit key of the phone layout. The arrows and the fire key of a desktop
// keyboard press their phone twins too (2, 4, 6, 8 and 5); those are not
// digits typed.
bool digitPressed(CanvasKey::Index digit) {
  const auto& pressed = GameCanvas::keyPressed;
  if (!pressed[digit]) return false;
  switch (digit) {
    case CanvasKey::PAD_UP: return !pressed[CanvasKey::DESK_UP];
    case CanvasKey::PAD_DOWN: return !pressed[CanvasKey::DESK_DOWN];
    case CanvasKey::PAD_LEFT: return !pressed[CanvasKey::DESK_LEFT];
    case CanvasKey::PAD_RIGHT: return !pressed[CanvasKey::DESK_RIGHT];
    case CanvasKey::PAD_FIRE: return !pressed[CanvasKey::DESK_FIRE];
    default: return true;
  }
}

bool pointerReleasedIn(int x, int y, int w, int h) {
  return GameCanvas::isPointerJustRelease && GameCanvas::isPointerHoldIn(x, y, w, h);
}

}  // namespace

// The panel's resting height also serves as a signal: doClickSkill compares yP with it to tell
// that the panel has arrived.
int CrackBallScr::panelRestY() { return GameCanvas::hh / 3; }

void CrackBallScr::loadImages() {
  // Pictures are loaded on first use and kept for later openings of the screen.
  if (!fraImgTami) fraImgTami = std::make_shared<FrameImage>(GameCanvas::loadImage("/e/e_1.png"), kBeamW, kBeamH);
  if (!fraImgTami_1) fraImgTami_1 = std::make_shared<FrameImage>(GameCanvas::loadImage("/e/e_0.png"), kBeamW, kBeamH);
  if (!fraImgTami_2) fraImgTami_2 = std::make_shared<FrameImage>(GameCanvas::loadImage("/e/e_2.png"), kBeamW, kBeamH);
  if (!imgX) imgX = GameCanvas::loadImage("/e/nut3.png");
  if (!imgReplay) imgReplay = GameCanvas::loadImage("/e/nut2.png");
}

// ---- Opening ---------------------------------------------------------------

void CrackBallScr::layOutRing() {
  // The radius grows with the screen but ends at 50: a half height of 90 gives 40, and 120 or more
  // gives 50.
  rO = std::min(GameCanvas::hh / 3, 40) + 10;
  xO = kRingX;
  // Placing the centre one radius higher leaves the ring's lowest dot kRingAboveLine above the
  // landing line.
  yO = yTo - kRingAboveLine - rO;
  angle = 0;
  for (int k = 0; k < kDots; ++k) {
    const int a = angle + k * kAngleStep;
    // Sine and cosine come scaled by 1024, so the product is formed first and divided last;
    // dividing first would leave almost nothing in integers.
    xDot[k] = xO + rO * Res::cos(a) / 1024;
    yDot[k] = yO + rO * Res::sin(a) / 1024;
  }
}

void CrackBallScr::SetCrackBallScr(const std::vector<int16_t>& idImage, int8_t type, int cost1, int16_t ticket) {
  loadImages();
  const auto& me = Char::myCharz();
  // The order matters: layOutRing reads yTo, and the balls below take their places from the dots
  // it fills.
  yTo = me->cy - kLineAboveFeet;
  layOutRing();
  // Fresh entries wipe the choices, speeds and pictures of an earlier round.
  listBall.assign(idImage.size(), BallInfo{});
  for (size_t i = 0; i < listBall.size(); ++i) {
    BallInfo& b = listBall[i];
    b.idImg = idImage[i];
    // Wrapped: from the eighth prize on, 25 points a ball pass the ring's end.
    b.count = static_cast<int>(i) * kBallSpacing % kDots;
    b.x = xDot[b.count];
    b.y = yDot[b.count];
    // Differing start speeds make the balls spread out when flyOut draws them in.
    b.vx = Res::random(2, 5);
  }
  isTami = isCanSkill = isSendSv = false;
  step = 0;
  typePrice = type;
  price = cost1;
  idTicket = ticket;
  cost = 0;
  idItem.clear();
  // Until this moment update does nothing but circle the balls; later they hang still where they
  // stopped.
  timeStart = mSystem::currentTimeMillis() + Res::random(kStartMinMs, kStartMaxMs);
  indexSelect = indexSkillSelect = -1;
  me->moveTo(kStandX, kStandY, 0);
  countFr = frame = vp = 0;
  xP = GameCanvas::hw - kPanelW / 2;
  // The panel starts just above the screen and is lowered by flyOut.
  yP = -hP;
  xSkill = {16, GameCanvas::w - 40};
  ySkill = GameCanvas::h - 41;
  // This looks for idTicket in the bag, so it has to follow the assignment above.
  checkNumTicket();
  switchToMe();
  SoundMn::gI().hoisinh();
}

void CrackBallScr::DoneCrackBallScr(std::vector<int16_t> idImage) {
  idItem = std::move(idImage);
  // The result is merely stored here; the next update past the start time reveals it.
  step = 3;
}

void CrackBallScr::switchToMe() {
  mScreen::switchToMe();
  GameScr::isPaintOther = true;
  GameScr::gI().isRongThanXuatHien = true;
}

void CrackBallScr::unLoad() {
  if (GameScr::instance) GameScr::instance->isRongThanXuatHien = false;
}

// ---- Tickets and money -----------------------------------------------------

void CrackBallScr::checkNumTicket() {
  numTicket = 0;
  for (const auto& item : Char::myCharz()->arrItemBag) {
    if (item && item->template_ && item->template_->id == idTicket) {
      // The first matching stack decides the number; further stacks of the same item are not
      // added.
      numTicket = item->quantity;
      return;
    }
  }
}

// A ball counts from the moment it is chosen, before it has landed, so that
// quick choices cannot spend more than the purse holds.
int CrackBallScr::chosenCount() const {
  const auto chosen = [](const BallInfo& b) { return b.chosen(); };
  return static_cast<int>(std::count_if(listBall.begin(), listBall.end(), chosen));
}

// Tickets are used up before money. With 3 tickets and 5 chosen balls this gives 3, and checkNum
// leaves 2 to be paid for.
int CrackBallScr::checkTicket() const { return std::min(numTicket, chosenCount()); }

int CrackBallScr::checkNum() const { return chosenCount() - checkTicket(); }

int64_t CrackBallScr::money() const {
  const Char& me = *Char::myCharz();
  return typePrice != 0 ? me.luong : me.xu;
}

// ---- Choices ---------------------------------------------------------------

void CrackBallScr::doClickBall(int index) {
  // The digit keys can name a ball beyond the end of a short list.
  if (index < 0 || static_cast<size_t>(index) >= listBall.size()) return;
  BallInfo& ball = listBall[static_cast<size_t>(index)];
  // Once the beam has started the choice is over.
  if (ball.chosen() || step > 1) return;
  SoundMn::gI().getItem();
  // Worked out on the spot, since several balls may be picked within one tick and the value from
  // update would be stale.
  cost = static_cast<int64_t>(price) * checkNum();
  // The new ball needs either a spare ticket or money for one more. At a price of 10 with two paid
  // balls, cost is 20 and the purse must hold 30.
  if (numTicket > checkTicket() || money() >= price + cost) {
    indexSelect = index;
    // A little random spread keeps the landed balls from forming one exact line.
    ball.yTo = yTo + Res::random(-3, 3);
    return;
  }
  if (GameScr::info1) {
    GameScr::info1->addInfo(
        mResources::not_enough_money_1 + " " + (typePrice == 0 ? mResources::XU : mResources::LUONG), 0);
  }
}

void CrackBallScr::doClickSkill(int index) {
  // A button needs two presses: the first highlights it, the second carries it out.
  if (indexSkillSelect != index) {
    indexSkillSelect = index;
    return;
  }
  if (index == BUTTON_LEAVE) {
    GameScr::gI().isRongThanXuatHien = false;
    GameScr::gI().switchToMe();
    return;
  }
  if (index != BUTTON_CRACK) return;
  if (step <= 1) {
    // The beam has to wait for a landed ball; fall sets this flag.
    if (!isCanSkill) return;
    step = 2;
    SoundMn::gI().gong();
    const auto& sks = GameScr::sks;
    // The skill's animation is skipped if the table has no such entry; the draw goes on without
    // it.
    if (static_cast<size_t>(kBeamSkillPaint) < sks.size()) Char::myCharz()->setSkillPaint(sks[kBeamSkillPaint], 0);
    timeTami = mSystem::currentTimeMillis() + Res::random(kBeamMinMs, kBeamMaxMs);
  } else if (yP == panelRestY()) {
    // Once the panel rests, the same button sends a request with a count of 0. During the beam yP
    // is still -hP, so presses then have no effect.
    Service::gI().SendCrackBall(typePrice, 0);
  }
}

// ---- Tick ------------------------------------------------------------------

void CrackBallScr::circle() {
  for (BallInfo& b : listBall) {
    // Balls advance two dots per tick and go back to dot 0 at the ring's end.
    b.count += 2;
    if (b.count >= kDots) b.count = 0;
    b.x = xDot[b.count];
    b.y = yDot[b.count];
  }
}

void CrackBallScr::fall() {
  for (BallInfo& b : listBall) {
    if (!b.chosen() || b.isDone) continue;
    // The fall speeds up by one pixel per tick, so from rest a ball has dropped 1, 3, then 6
    // pixels. It is then set exactly on its own line.
    b.vy += 1;
    b.y += b.vy;
    if (b.y < b.yTo) continue;
    b.y = b.yTo;
    b.isDone = true;
    // One landed ball is enough to enable the draw button, even while others are still falling.
    isCanSkill = true;
    ServerEffect::addServerEffect(kLandingEffect, b.x, b.y, 1);
    SoundMn::gI().charFall();
  }
}

void CrackBallScr::runBeam(int64_t now) {
  isTami = true;
  SoundMn::gI().newTami();
  // The glow's sequence runs once and stays on its last entry, whereas the body's frames repeat.
  countFr = std::min(countFr + 1, static_cast<int>(kGlowFrames.size()) - 1);
  frame = (frame + 1) % static_cast<int>(kBeamFrames.size());
  // The count goes out once, after the beam's minimum time. Without isSendSv it would be sent
  // again on every tick until the result arrives.
  if (now >= timeTami && !isSendSv) {
    // The two parts add up to the number of chosen balls.
    Service::gI().SendCrackBall(typePrice, checkTicket() + checkNum());
    isSendSv = true;
  }
}

// The chosen balls show the won prizes in turn; a result shorter than the
// choice leaves the rest unrevealed.
void CrackBallScr::reveal() {
  isTami = false;
  size_t next = 0;
  for (BallInfo& b : listBall) {
    // A ball that already shows its prize is passed over, so it neither changes its picture nor
    // uses up another prize.
    if (!b.chosen() || b.isSetImg) continue;
    if (next >= idItem.size()) break;
    b.idImg = idItem[next++];
    b.isSetImg = true;
  }
}

void CrackBallScr::flyOut() {
  vp += 1;
  // The panel falls faster by one pixel per tick. The minimum stops it exactly on the resting
  // height, which the equality test in doClickSkill relies on.
  yP = std::min(yP + vp, panelRestY());
  for (BallInfo& b : listBall) {
    if (!b.isPaint) continue;
    b.vx += 1;
    // A ball within one step of its goal is put on it and hidden; otherwise it would swing back
    // and forth across the goal.
    if (std::abs(b.xTo - b.x) <= b.vx) {
      b.x = b.xTo;
      b.isPaint = false;
    } else {
      b.x += b.xTo > b.x ? b.vx : -b.vx;
    }
  }
}

void CrackBallScr::update() {
  // The bag may change while the screen is open, so tickets and cost are counted again before
  // anything uses them.
  checkNumTicket();
  cost = static_cast<int64_t>(price) * checkNum();
  // The game beneath keeps running, which also moves the character toward the place set at
  // opening.
  GameScr::gI().update();
  const int64_t now = mSystem::currentTimeMillis();
  if (now < timeStart) {
    circle();
    return;
  }
  switch (step) {
    case 0:
    case 1:
      step = 1;
      fall();
      break;
    case 2:
      // Balls picked just before the beam are still in the air and have to finish their fall.
      fall();
      runBeam(now);
      break;
    case 3:
      reveal();
      step = 4;
      break;
    case 4:
      for (BallInfo& b : listBall) {
        // The goal is taken once, after the reveal; the balls do not follow if the character moves
        // later.
        if (b.isPaint) b.xTo = Char::myCharz()->cx;
      }
      step = 5;
      break;
    default: flyOut(); break;
  }
}

void CrackBallScr::updateKey() {
  // Holding a reference keeps this screen alive to the end of the method, even if leaving swaps in
  // another one.
  const auto self = weak_from_this().lock();
  for (int i = 0; i < kKeyBalls; ++i) {
    if (digitPressed(static_cast<CanvasKey::Index>(CanvasKey::NUM1 + i))) doClickBall(i);
  }
  if (CanvasKey::take(CanvasKey::LEFT_SOFT)) doClickSkill(BUTTON_CRACK);
  if (CanvasKey::take(CanvasKey::RIGHT_SOFT)) doClickSkill(BUTTON_LEAVE);
  if (GameCanvas::isPointerJustRelease) {
    // The ball painted on top: balls may lie over one another.
    for (int i = static_cast<int>(listBall.size()) - 1; i >= 0; --i) {
      const BallInfo& b = listBall[static_cast<size_t>(i)];
      if (!b.isPaint) continue;
      // Balls live in world coordinates and the pointer in screen coordinates, so the camera is
      // subtracted; half the size centres the box.
      const int sx = b.x - GameScr::cmx - kBallSize / 2, sy = b.y - GameScr::cmy - kBallSize / 2;
      if (!pointerReleasedIn(sx, sy, kBallSize, kBallSize)) continue;
      doClickBall(i);
      // One release picks at most one ball.
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // The buttons are fixed to the screen, so no camera offset enters here.
      if (pointerReleasedIn(xSkill[static_cast<size_t>(i)], ySkill, kButtonSize, kButtonSize)) doClickSkill(i);
    }
  }
  GameCanvas::clearKeyPressed();
}

// ---- Paint -----------------------------------------------------------------

void CrackBallScr::paintWorld(mGraphics& g) const {
  // Ring, balls and beam are painted in world coordinates. The shift has to be undone at the end,
  // because the buttons and purse that follow use screen coordinates.
  g.translate(-GameScr::cmx, -GameScr::cmy);
  g.setColor(kAuraColour);
  for (int k = 0; k < kDots; ++k) g.fillRect(xDot[k], yDot[k], 1, 1);
  for (size_t i = 0; i < listBall.size(); ++i) {
    const BallInfo& b = listBall[i];
    if (!b.isPaint) continue;
    if (b.isSetImg) {
      SmallImage::drawSmallImage(g, b.idImg, b.x, b.y, 0, mGraphics::HCENTER | mGraphics::VCENTER);
      continue;
    }
    g.setColor(kBallColour);
    g.fillArg(b.x - kBallSize / 2, b.y - kBallSize / 2, kBallSize, kBallSize, 0, 360);
    // Numbers appear only on balls that a digit key can choose.
    if (i < kKeyBalls && mFont::tahoma_7b_white) {
      mFont::tahoma_7b_white->drawString(g, std::to_string(i + 1), b.x, b.y - 5, mFont::CENTER);
    }
  }
  if (isTami) {
    const Char& me = *Char::myCharz();
    const int anchor = mGraphics::HCENTER | mGraphics::BOTTOM;
    // Layers from back to front: the beam's body, the glow above the character, then the glow on
    // each landed ball.
    if (fraImgTami_2) fraImgTami_2->drawFrame(kBeamFrames[static_cast<size_t>(frame)], me.cx, me.cy, 0, anchor, g);
    if (fraImgTami) fraImgTami->drawFrame(kGlowFrames[static_cast<size_t>(countFr)], me.cx, me.cy - 20, 0, anchor, g);
    for (const BallInfo& b : listBall) {
      if (b.isDone && fraImgTami_1) {
        fraImgTami_1->drawFrame(kGlowFrames[static_cast<size_t>(countFr)], b.x, b.y, 0,
                                mGraphics::HCENTER | mGraphics::VCENTER, g);
      }
    }
  }
  GameScr::resetTranslate(g);
}

void CrackBallScr::paintButtons(mGraphics& g) const {
  // The order of the pictures has to match the index passed to doClickSkill: picture i is painted
  // in the box whose release triggers button i.
  const std::array<const std::shared_ptr<Image>*, 2> pictures = {&imgReplay, &imgX};
  for (size_t i = 0; i < 2; ++i) {
    g.drawImage(*pictures[i], xSkill[i], ySkill, mGraphics::TOP | mGraphics::LEFT);
    if (indexSkillSelect != static_cast<int>(i)) continue;
    g.setColor(kHighlightColour);
    g.drawRect(xSkill[i] - 1, ySkill - 1, kButtonSize + 1, kButtonSize + 1);
  }
}

void CrackBallScr::paintPurse(mGraphics& g) const {
  const auto& font = mFont::tahoma_7b_white;
  if (!font) return;
  const int x = GameCanvas::hw, y = ySkill;
  font->drawString(g, GameCanvas::getMoneys(money()) + " -" + GameCanvas::getMoneys(cost), x, y, mFont::CENTER,
                   mFont::tahoma_7b_dark);
  // The icon is left out when the ticket's template is not found; the number below is painted
  // regardless.
  if (const auto ticket = ItemTemplates::get(idTicket)) {
    SmallImage::drawSmallImage(g, ticket->iconID, x - 20, y + 19, 0, mGraphics::HCENTER | mGraphics::VCENTER);
  }
  font->drawString(g, "-" + std::to_string(checkTicket()), x, y + 13, mFont::LEFT, mFont::tahoma_7b_dark);
}

void CrackBallScr::paintResult(mGraphics& g) const {
  GameCanvas::paintz.paintFrameSimple(xP, yP, wP, hP, g);
  constexpr int kIconStep = 24;
  // Prizes that do not fit in the panel's width are not painted.
  const size_t fits = static_cast<size_t>(wP / kIconStep);
  const size_t shown = std::min(idItem.size(), fits);
  // The row is centred. With a width of 200 and 3 icons, the first centre lies at (200 - 72) / 2 +
  // 12 = 76, the others at 100 and 124.
  int x = xP + (wP - static_cast<int>(shown) * kIconStep) / 2 + kIconStep / 2;
  for (size_t i = 0; i < shown; ++i, x += kIconStep) {
    SmallImage::drawSmallImage(g, idItem[i], x, yP + hP / 2, 0, mGraphics::HCENTER | mGraphics::VCENTER);
  }
}

void CrackBallScr::paint(mGraphics& g) {
  // The game is painted first, since everything else lies over it.
  GameScr::gI().paint(g);
  paintWorld(g);
  paintButtons(g);
  paintPurse(g);
  if (step >= 5) paintResult(g);
}

}  // namespace CLIENT_NS
