/*
 * Runs and draws the flight screen. The caller sets type and maxTime, then switchToMe clears the
 * state of the last flight; from then on each update moves the craft and the streaks, and paint
 * draws from the same fields. The craft's place is cmx plus currSpeed, where currSpeed comes from
 * the elapsed seconds for an ordinary ship flight and otherwise from fixed steps per tick. Once
 * currSpeed reaches the arrival mark, a single request goes to the server.
 */
#include "client/world/TransportScr.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"

namespace CLIENT_NS {
namespace {

// Sky and streak colours: the day sky (the spacecraft), then the night sky.
constexpr int kDaySky = 0x2EA4FF, kNightSky = 0x000000;
constexpr int kDaySlow = 0xA9FEFF, kNightSlow = 0xE1DEDE;
constexpr int kDayFast = 0x72FDFF, kNightFast = 0xE3E3E3;
// Streak sizes of the slow and the fast layer.
constexpr int kSlowW = 10, kSlowH = 2, kFastW = 18, kFastH = 3;
// The streaks speed up on every third tick.
constexpr int kSpeedUpTicks = 3;
// Per tick: the spacecraft's own advance, and the sped-up craft's.
constexpr int kSpacecraftStep = 2;
constexpr int kFastStep = 3;

}  // namespace

TransportScr::TransportScr() {
  const int w = GameCanvas::w, h = GameCanvas::h;
  for (int i = 0; i < n; ++i) {
    posX[i] = Res::random(0, w);
    posY[i] = h / n * i;
    posX2[i] = Res::random(0, w);
    posY2[i] = h / n * i;
  }
}

void TransportScr::switchToMe() {
  if (!ship) ship = GameCanvas::loadImage("/mainImage/myTexture2dfutherShip.png");
  if (!taungam) taungam = GameCanvas::loadImage("/mainImage/taungam.png");
  // Both flags outlive a flight because the instance is reused; a transNow left true would keep
  // the next flight from sending its request.
  isSpeed = false;
  transNow = false;
  if (Char::myCharz()->checkLuong() >= 1 && type == TYPE_SHIP) {
    if (!cmdFaster_) {
      cmdFaster_ = std::make_shared<Command>(mResources::faster.value_or(""), this, ACTION_FASTER, std::any{});
    }
    center = cmdFaster_;
  } else {
    center.reset();
  }
  currSpeed = 0;
  mScreen::switchToMe();
}

void TransportScr::update() {
  const int w = GameCanvas::w;
  const int arrival = w / 2 + kArrivalPastHalf;
  if (maxTime <= 0) {
    // No flight time: nothing to cross, the craft is there at once.
    currSpeed = std::max(currSpeed, arrival);
  } else if (type != TYPE_SHIP) {
    currSpeed += kSpacecraftStep;
  } else if (!isSpeed) {
    // The place follows the seconds counter, not the ticks: with w 480, maxTime 20 and time 10 it
    // is 10 * 240 / 20 = 120. Once isSpeed is set this branch must not run, or it would overwrite
    // the steps added below.
    currSpeed = time * (w / 2) / maxTime;
  }
  Controller::isStopReadMessage = false;
  // For the ship, cmx closes about an eighth of the gap to w / 2 on each tick: from 0 with w 480
  // it goes to 30. Integer division halts it a few pixels short.
  cmx = type == TYPE_SPACECRAFT ? 0 : (cmx + (cmx + (cmx + w / 2) / 2) / 2) / 2;
  moveStreaks();
  if (GameCanvas::gameTick % kSpeedUpTicks == 0) {
    // The min also brings the speed down: one left at 80 by a sped-up flight drops to 25 here when
    // isSpeed is false.
    speed = std::min(speed + (isSpeed ? 2 : 1), isSpeed ? kMaxFastSpeed : kMaxSpeed);
  }
  curr = mSystem::currentTimeMillis();
  if (curr - last >= 1000) {
    last = curr;
    time = static_cast<int16_t>(time + 1);
  }
  if (isSpeed) currSpeed += kFastStep;
  if (currSpeed >= arrival && !transNow) {
    transNow = true;
    Service::gI().transportNow();
  }
}

void TransportScr::moveStreaks() {
  const int w = GameCanvas::w;
  for (int i = 0; i < n; ++i) {
    posX[i] -= speed / 2;
    if (posX[i] <= kStreakWrapX) posX[i] = w;
    posX2[i] -= speed;
    if (posX2[i] <= kStreakWrapX) posX2[i] = w;
  }
}

void TransportScr::paintStreaks(mGraphics& g, const std::array<int, n>& xs, const std::array<int, n>& ys, int w,
                                int h, int colour) const {
  g.setColor(colour);
  for (int i = 0; i < n; ++i) g.fillRect(xs[i], ys[i], w, h);
}

void TransportScr::paint(mGraphics& g) {
  const bool day = type != TYPE_SHIP;
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  g.setColor(day ? kDaySky : kNightSky);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  paintStreaks(g, posX, posY, kSlowW, kSlowH, day ? kDaySlow : kNightSlow);
  const int anchor = mGraphics::HCENTER | mGraphics::VCENTER;
  if (type == TYPE_SHIP) {
    g.drawRegion(ship, 0, 0, kShipW, kShipH, mGraphics::TRANS_MIRROR_ROT90, craftX(), GameCanvas::h / 2, anchor);
  } else if (type == TYPE_SPACECRAFT) {
    g.drawRegion(taungam, 0, 0, kSpacecraftW, kSpacecraftH, mGraphics::TRANS_MIRROR, craftX(), GameCanvas::h / 2,
                 anchor);
  }
  // Drawn after the craft, so the fast layer passes in front of it and the slow one behind.
  paintStreaks(g, posX2, posY2, kFastW, kFastH, day ? kDayFast : kNightFast);
  mScreen::paint(g);
}

void TransportScr::perform(int idAction, const std::any&) {
  switch (idAction) {
    case ACTION_FASTER:
      GameCanvas::startYesNoDlg(mResources::fasterQuestion.value_or(""),
                                std::make_shared<Command>(mResources::YES, this, ACTION_FASTER_YES, std::any{}),
                                std::make_shared<Command>(mResources::NO, this, ACTION_FASTER_NO, std::any{}));
      break;
    case ACTION_FASTER_YES:
      // The gem count is read again, since it may have changed while the dialog was open.
      if (Char::myCharz()->checkLuong() <= 0) break;
      isSpeed = true;
      GameCanvas::endDlg();
      center.reset();
      break;
    case ACTION_FASTER_NO: GameCanvas::endDlg(); break;
    default: break;
  }
}

}  // namespace CLIENT_NS
