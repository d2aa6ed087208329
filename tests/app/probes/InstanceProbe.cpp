#include "tests/app/probes/InstanceProbe.h"

#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "mod/foundation/MainThreadDispatcher.h"

namespace CLIENT_NS::probe {
namespace {
struct CountingScreen final : mScreen {
  int paints = 0;
  void paint(mGraphics&) override { ++paints; }
};
std::shared_ptr<CountingScreen> screen;
}  // namespace

bool hasCanvas() { return GameMidlet::gameCanvas != nullptr; }
int logicTicks() { return Main::main ? Main::main->count : 0; }
void installCountingScreen() {
  screen = std::make_shared<CountingScreen>();
  GameCanvas::currentScreen = screen;
}
int screenPaints() { return screen ? screen->paints : 0; }
void dispatch(std::function<void()> action) { MainThreadDispatcher::Dispatch(std::move(action)); }
bool leftSoftKeyPressed() { return GameCanvas::keyPressed[12]; }
bool anyKeyHeld() {
  for (bool b : GameCanvas::keyHold) {
    if (b) return true;
  }
  return false;
}
void holdKey(int index) { GameCanvas::keyHold[static_cast<size_t>(index)] = true; }

}  // namespace CLIENT_NS::probe
