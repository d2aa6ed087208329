/*
 * Moves, bursts and draws the fireworks from static lists, one step per update(). A rocket that is
 * spent is replaced by its sparks, and these already take their first step in the same tick.
 * paint() leaves the lists unchanged.
 */
#include "client/world/FireWorkEff.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/ui/mGraphics.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {

void FireWorkEff::clear() {
  rockets.clear();
  sparks.clear();
  tick = 0;
}

void FireWorkEff::launch() {
  // The lower limits keep the range for x from collapsing on a tiny canvas: w = 6 still gives 1 to
  // 5.
  const int w = std::max(GameCanvas::w, 6), h = std::max(GameCanvas::h, 1);
  Rocket r;
  r.x = Res::random(w / 6, w * 5 / 6) * 8;
  r.y = h * 8;
  r.vy = -(32 + Res::random(0, 16));
  r.fuse = 15 + Res::random(0, 10);
  r.color = kColors[Res::random(0, static_cast<int>(std::size(kColors)))];
  rockets.push_back(r);
}

void FireWorkEff::burst(const Rocket& r) {
  for (int i = 0; i < kSparks; ++i) {
    // Multiplying before dividing spreads the rounding: the last spark gets 337 degrees, while
    // steps of 360 / 16 = 22 would end at 330.
    const int angle = i * 360 / kSparks;
    Spark s;
    s.x = r.x;
    s.y = r.y;
    // Res's sine and cosine are scaled by 1024: speed 3 px per tick.
    s.vx = Res::cos(angle) * 24 / 1024;
    s.vy = Res::sin(angle) * 24 / 1024;
    s.life = kSparkLife;
    s.color = r.color;
    sparks.push_back(s);
  }
  SoundMn::gI().playSound(r.x / 8, r.y / 8, SoundMn::FIREWORK, 0.5F);
}

void FireWorkEff::update() {
  ++tick;
  // Remainder 1 launches on the first tick after clear(), then on ticks 21 and 41.
  if (tick % kLaunchEvery == 1 && static_cast<int>(rockets.size()) < kMaxRockets) launch();
  for (auto& r : rockets) {
    r.y += r.vy;
    --r.fuse;
  }
  for (const auto& r : rockets) {
    if (r.fuse <= 0 || r.y <= 0) burst(r);
  }
  // Must use the same test as the burst above, or a rocket could burst twice or vanish without
  // sparks.
  std::erase_if(rockets, [](const Rocket& r) { return r.fuse <= 0 || r.y <= 0; });
  for (auto& s : sparks) {
    s.x += s.vx;
    s.y += s.vy;
    if (tick % 2 == 0) ++s.vy;  // gravity
    --s.life;
  }
  std::erase_if(sparks, [](const Spark& s) { return s.life <= 0; });
}

void FireWorkEff::paint(mGraphics& g) {
  for (const auto& r : rockets) {
    g.setColor(r.color);
    g.fillRect(r.x / 8, r.y / 8, 1, 3);
  }
  for (const auto& s : sparks) {
    // The sparks thin out in their last third.
    if (s.life < kSparkLife / 3 && s.life % 2 == 0) continue;
    g.setColor(s.color);
    g.fillRect(s.x / 8, s.y / 8, 2, 2);
  }
}

}  // namespace CLIENT_NS
