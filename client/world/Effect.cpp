#include "client/world/Effect.h"

#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffectData.h"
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

void Effect::update() {
  if (ended) return;
  if (const auto ch = c.lock()) {
    x = ch->cx;
    y = ch->cy;
  }
  if (!effData || !effData->isReady()) return;
  if (tLoop > 0) {
    --tLoop;
    isPaint = false;
    return;
  }
  const auto& seq = effData->arrFrame;
  if (static_cast<size_t>(t) >= seq.size()) t = 0;
  currFrame = seq[static_cast<size_t>(t)];
  isPaint = true;
  if (static_cast<size_t>(++t) >= seq.size()) {
    t = 0;
    if (loop > 0 && --loop == 0) {
      ended = true;
    } else {
      tLoop = tLoopCount;
    }
  }
}

void Effect::paint(mGraphics& g) {
  if (isPaint && effData && effData->isReady()) effData->paintFrame(g, currFrame, x, y, trans);
}

}  // namespace CLIENT_NS
