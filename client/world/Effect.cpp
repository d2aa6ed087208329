/*
 * Plays frame animations whose data is shared by id through vEffData. The constructors attach the
 * data, which may still be empty; update waits until picture and frames are there, then advances
 * one position per call and handles pauses and rounds, and paint draws the frame update chose.
 */
#include "client/world/Effect.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffectData.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Resources.h"

namespace CLIENT_NS {

Effect::Effect(int id, int px, int py, int paintLayer, int loops, int loopCount)
    : effId(id), x(px), y(py), loop(loops), tLoopCount(loopCount), layer(paintLayer) {
  loadData();
}

Effect::Effect(int id, std::shared_ptr<Char> ch, int paintLayer, int loops, int loopCount)
    : effId(id), typeEff(CHAR), c(ch), loop(loops), tLoopCount(loopCount), layer(paintLayer) {
  if (ch) {
    x = ch->cx;
    y = ch->cy;
  }
  loadData();
}

std::shared_ptr<EffectData> Effect::getEffDataById(int id) {
  for (const auto& d : vEffData) {
    if (d && d->ID == id) return d;
  }
  auto d = std::make_shared<EffectData>();
  d->ID = id;
  vEffData.addElement(d);
  return d;
}

void Effect::loadData() {
  if (effId < 0) {
    ended = true;
    return;
  }
  // An entry already listed is shared even if still empty, so later effects of the same id do not
  // ask the server again.
  for (const auto& d : vEffData) {
    if (d && d->ID == effId) {
      effData = d;
      return;
    }
  }
  effData = getEffDataById(effId);
  const std::string folder = "/effectdata/" + std::to_string(effId);
  const auto bytes = platform::Resources::readBytes("res/x" + std::to_string(mGraphics::zoomLevel) + folder + "/data");
  if (!bytes) {
    Service::gI().getEffData(effId);
    return;
  }
  effData->readData(std::vector<int8_t>(bytes->begin(), bytes->end()));
  effData->img = GameCanvas::loadImage(folder + "/img.png");
}

const std::vector<int16_t>& Effect::sequence() const {
  switch (effId) {
    case KHANGIA1: return khangia1;
    case KHANGIA2: return khangia2;
    case KHANGIA3: return khangia3;
    case KHANGIA4: return khangia4;
    case KHANGIA5: return khangia5;
    default: return effData->arrFrame;
  }
}

void Effect::beginRound(int length) {
  int first = 0, last = length - 1;
  if (typeEff == NEAR_PLAYER) {
    const auto& me = Char::myCharz();
    isNearPlayer = std::abs(me->cx - x) <= NEAR_DISTANCE && std::abs(me->cy - y) <= NEAR_DISTANCE;
  }
  // A range reaching past the data is cut: from 2 to 20 with length 10 plays 2 to 9. One starting
  // past it is ignored and the whole order plays.
  const bool ranged = indexFrom >= 0 && indexTo >= indexFrom && indexFrom < length;
  if (ranged && !(typeEff == NEAR_PLAYER && isNearPlayer)) {
    first = indexFrom;
    last = std::min(indexTo, length - 1);
  }
  t = first;
  roundLast = last;
  inRound = true;
}

void Effect::update() {
  if (ended) return;
  // Once the character is gone the lock fails, and the effect stays at its last position.
  if (const auto ch = c.lock()) {
    x = ch->cx;
    y = ch->cy;
  }
  if (!effData || !effData->img || effData->frame.empty()) return;
  // A pause of 5 hides the effect for five updates.
  if (tLoop > 0) {
    --tLoop;
    isPaint = false;
    return;
  }
  const auto& seq = sequence();
  const int length = static_cast<int>(seq.size());
  if (length == 0) return;
  // The data may be replaced by the server's answer while a round runs.
  if (!inRound || t >= length || roundLast >= length) beginRound(length);
  currFrame = seq[static_cast<size_t>(t)];
  // The address tells a spectator's own list from the data's order. Its numbers may exceed the
  // data's frames: 2 with two frames becomes 0.
  if (&seq != &effData->arrFrame) currFrame %= static_cast<int>(effData->frame.size());
  isPaint = true;
  if (++t > roundLast) {
    inRound = false;
    if (typeEff == LOOP_TRANS) trans = trans == mGraphics::TRANS_MIRROR ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
    // A loop of 3 counts 2, 1, 0 and ends after the third round; one that starts at 0 or below is
    // not counted and goes on.
    if (loop > 0 && --loop == 0) {
      ended = true;
    } else {
      tLoop = tLoopCount;
    }
  }
}

void Effect::paint(mGraphics& g) {
  // An effect on a character goes with the character's own effects.
  const bool onChar = typeEff == CHAR || typeEff == CHAR_PET_EFF;
  if (!onChar && GameEvents::OnEffectPaint()) return;
  if (isPaint && effData) effData->paintFrame(g, currFrame, x, y, trans);
}

}  // namespace CLIENT_NS
