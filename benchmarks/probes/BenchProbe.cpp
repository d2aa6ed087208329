/*
 * Drives one client instance directly, without an engine, and reads counts from its zone. The
 * calls that run or change the instance hold the world lock, while charsInMap() and charsWalking()
 * read without taking it.
 */
#include "benchmarks/probes/BenchProbe.h"

#include <cstring>
#include <mutex>

#include "client/core/Main.h"
#include "client/net/Controller.h"
#include "client/net/FrameReader.h"
#include "client/net/Message.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/ListCharsInMap.h"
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

int dispatchWire(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
  // Kept between calls, so a frame cut off at the end of bytes can be completed by the next call.
  static FrameReader reader;
  reader.setKey(std::vector<int8_t>(key.begin(), key.end()));
  const std::span<uint8_t> room = reader.space(bytes.size());
  std::memcpy(room.data(), bytes.data(), bytes.size());
  reader.commit(bytes.size());
  std::lock_guard lock(worldLock());
  int n = 0;
  while (auto m = reader.next()) {
    Controller::gI()->onMessage(*m);
    ++n;
  }
  return n;
}

int charsInMap() { return GameScr::vCharInMap.size(); }

int charsWalking() {
  int n = 0;
  for (int i = 0; i < GameScr::vCharInMap.size(); ++i) {
    const auto& c = GameScr::vCharInMap.elementAt(i);
    // A character counts once, whether it has points queued, one it is heading for, or both; empty
    // entries are skipped.
    if (c && (c->vMovePoints.size() > 0 || c->currentMovePoint)) ++n;
  }
  return n;
}

bool showOverlays(bool on, int32_t focusId) {
  std::lock_guard lock(worldLock());
  ListCharsInMap::setState(on);
  ListCharsInMap::setStatePet(on);
  CharEffectMain::setState(on);
  // An id of 0 clears the focus and succeeds. An id not found in the zone clears it as well, but
  // the call returns false.
  const auto focus = focusId != 0 ? GameScr::findCharInMap(focusId) : nullptr;
  Char::myCharz()->charFocus = focus;
  return focusId == 0 || focus != nullptr;
}

}  // namespace CLIENT_NS::bench
