#pragma once
// The client a fuzz target plays against, headless and offline: the host
// reset, a desktop in English, both sessions taking requests without a
// server, and the canvas's mother screen. Each target makes its own canvas.
#include <memory>

#include "app/Management.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzclient {

// Drops what the client queued to send and keeps both sessions "up", so the
// next input finds the same connection state.
inline void dropSent() {
  using namespace CLIENT_NS;
  Session_ME::gI().clearSendingMessage();
  Session_ME2::gI().clearSendingMessage();
  Session_ME::connected = true;
  Session_ME2::connected = true;
}

inline void start() {
  using namespace CLIENT_NS;
  fuzzsupport::engine();
  Management::Reset();
  Main::isPC = true;
  mResources::loadLanguague(mResources::ENGLISH);
  dropSent();
  MotherCanvas::instance = std::make_unique<MotherCanvas>();
}

}  // namespace fuzzclient
