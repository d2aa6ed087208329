#include "benchmarks/probes/BenchProbe.h"

#include <mutex>

#include "client/core/Main.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "platform/GuiEvent.h"

namespace CLIENT_NS::bench {

void frame() {
  std::lock_guard lock(worldLock());
  Main* m = Main::main;
  if (!m) return;
  m->fixedUpdate();
  m->update();
  const platform::GuiEvent repaint;
  m->onGui(repaint);
}

void dispatch(std::span<const benchsupport::RawMessage> messages) {
  std::lock_guard lock(worldLock());
  for (const auto& raw : messages) {
    Message m(raw.command, raw.payload);
    Controller::gI()->onMessage(m);
  }
}

int charsInMap() { return GameScr::vCharInMap.size(); }

int charsWalking() {
  int n = 0;
  for (int i = 0; i < GameScr::vCharInMap.size(); ++i) {
    const auto& c = GameScr::vCharInMap.elementAt(i);
    if (c && (c->vMovePoints.size() > 0 || c->currentMovePoint)) ++n;
  }
  return n;
}

}  // namespace CLIENT_NS::bench
