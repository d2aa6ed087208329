/*
 * Draws the captcha creature and glides it across the screen. paint() chooses the target position
 * and draws the creature with its picture and typed keys, while moveCamera() eases the position
 * toward that target and steps the animation frame. All state is static, so it persists until
 * init() resets the flags and counters.
 */
#include "client/world/MobCapcha.h"

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/PopUp.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {
namespace {

// Moves a quarter of the remaining distance per call and carries the leftover sixteenths in rest,
// so short distances still finish. From 0 to 10 with rest 0, step is 40: pos becomes 2 and rest 8.
void ease(int& pos, int to, int& speed, int& rest) {
  speed = (to - pos) << 2;
  const int step = rest + speed;
  pos += step >> 4;
  rest = step & 15;
}

}  // namespace

void MobCapcha::init() {
  imgMob = GameCanvas::loadImage("/mainImage/myTexture2dmobCapcha.png");
  isCreateMob = false;
  isAttack = false;
  explode = false;
  delay = 0;
  f = 0;
  tF = 0;
}

void MobCapcha::paint(mGraphics& g, int x, int y) {
  const int sx = x - GameScr::cmx, sy = y - GameScr::cmy;
  const auto& me = Char::myCharz();
  if (!isCreateMob) {
    // The creature appears beside the own character.
    isCreateMob = true;
    // Position and target start equal, so the creature doesn't glide in from its last place.
    cmx = cmtoX = me->cx - GameScr::cmx - 20 * me->cdir;
    cmy = cmtoY = me->cy - GameScr::cmy - 40;
  }
  if (isAttack) {
    cmtoX = sx;
    cmtoY = sy;
    // The attack point stays the target for four paints, then following resumes on a tick
    // divisible by 3.
    if (++delay >= 4) {
      isAttack = false;
      delay = 0;
    }
  } else if (GameCanvas::gameTick % 3 == 0) {
    cmtoX = me->cx - GameScr::cmx - 20 * me->cdir;
    cmtoY = me->cy - GameScr::cmy - 40;
  }
  dir = sx >= cmx ? 1 : -1;

  if (GameScr::imgCapcha) {
    g.drawImage(GameScr::imgCapcha.get(), cmx, cmy - 40, mGraphics::VCENTER | mGraphics::HCENTER);
  }
  PopUp::paintPopUp(g, cmx - 25, cmy - 70, 50, 20, 16777215, false);
  if (mFont::tahoma_7b_dark) {
    mFont::tahoma_7b_dark->drawString(g, GameScr::gI().keyInput, cmx, cmy - 65, mFont::CENTER);
  }

  if (explode) {
    explode = false;
    GameScr::gI().mobCapcha.reset();
    cmtoX = -GameCanvas::w;
    cmtoY = -GameCanvas::h;
  }

  if (imgMob) {
    const int bob = GameCanvas::gameTick % 10 >= 5 ? 1 : 0;
    g.drawRegion(imgMob.get(), 0, f * FRAME_SIZE, FRAME_SIZE, FRAME_SIZE,
                 dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, cmx, cmy + bob,
                 mGraphics::VCENTER | mGraphics::HCENTER);
  }
}

void MobCapcha::moveCamera() {
  ease(cmx, cmtoX, cmvx, cmdx);
  ease(cmy, cmtoY, cmvy, cmdy);
  if (++tF >= 5) {
    tF = 0;
    f = (f + 1) % 3;
  }
}

}  // namespace CLIENT_NS
