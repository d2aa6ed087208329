/*
 * Routes each received message to its handlers and carries connection events from the session
 * threads to the main thread. Five tables, filled once from the route lists, map a command or
 * sub-command byte to a function. onMessage offers a message to Controller2, then to the first and
 * second table; the three envelope handlers sit in the first table and look up a further byte in
 * their own. Connection events take a separate path: pushEvent queues them under a mutex, and
 * takeConnectionEvent moves one at a time into the flags.
 */
#include "client/net/Controller.h"

#include <array>
#include <deque>
#include <mutex>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Res.h"
#include "client/net/Cmd.h"
#include "client/net/Controller2.h"
#include "client/net/ControllerRoutes.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/SoundMn.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Log.h"

namespace CLIENT_NS {

namespace {

using Handler = MessageRoute::Handler;
using Table = MessageRoute::Table;

struct Tables {
  std::array<Handler, 256> first{};
  std::array<Handler, 256> second{};
  std::array<Handler, 256> notLogin{};
  std::array<Handler, 256> notMap{};
  std::array<Handler, 256> subCommand{};

  // Null for C2, whose handlers Controller2 keeps; a caller has to test for it or pass another
  // table.
  std::array<Handler, 256>* of(Table table) {
    switch (table) {
      case Table::First:
        return &first;
      case Table::Second:
        return &second;
      case Table::NotLogin:
        return &notLogin;
      case Table::NotMap:
        return &notMap;
      case Table::SubCommand:
        return &subCommand;
      case Table::C2:
        return nullptr;
    }
    return nullptr;
  }
};

// The unsigned cast keeps negative commands inside the 256 slots: -1 becomes 255 and -128 becomes
// 128.
size_t slot(int8_t command) { return static_cast<uint8_t>(command); }

Tables& tables() {
  static Tables t = [] {
    Tables built;
    for (const MessageRoute& r : Controller::routes()) {
      auto* table = built.of(r.table);
      // The first route listed for a slot wins and later duplicates are ignored, so the order of
      // the lists in routes() matters.
      if (table && !(*table)[slot(r.command)]) (*table)[slot(r.command)] = r.handler;
    }
    return built;
  }();
  return t;
}

// Guards events only; the flags are atomics and are set outside it.
std::mutex eventMutex;
std::deque<std::pair<mSystem::ConnectionEvent, std::optional<bool>>> events;

// Ends a message's handling on every path.
struct Cleanup {
  Message& msg;
  ~Cleanup() { msg.cleanup(); }
};

void serverNotice(Message& msg) {
  const std::string text = msg.reader().readUTF();
  if (GameScr::info1) GameScr::info1->addInfo(text, 0);
  if (Controller::isBossNotice(text)) GameEvents::OnChatVip(text);
}

// An unknown sub-command does nothing. The table must not be C2, since the result of of() is
// dereferenced untested.
void dispatchSub(Table table, const char* name, Message& msg) {
  // Stands before the first read, so that a throw from the reader or the handler still cleans the
  // message up.
  Cleanup done{msg};
  const int8_t sub = msg.reader().readSByte();
  mSystem::LogCMD(std::string(name) + std::to_string(sub));
  if (Handler h = (*tables().of(table))[slot(sub)]) h(msg);
}

void onServerscreen(Message&) { GameCanvas::endDlg(); }

void onServerMessage(Message& msg) { serverNotice(msg); }

void onServerAlert(Message& msg) { serverNotice(msg); }

void onDelAcc(Message& msg) { SoundMn::IsDelAcc = msg.reader().readSByte() == 1; }

void onMeDieExpDown(Message&) { Res::outz("ME DIE XP DOWN NOT IMPLEMENT YET!!!!!!!!!!!!!!!!!!!!!!!!!!"); }

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::SUB_COMMAND, &Controller::messageSubCommand, nullptr},
    {Table::First, Cmd::NOT_LOGIN, &Controller::messageNotLogin, nullptr},
    {Table::First, Cmd::NOT_MAP, &Controller::messageNotMap, nullptr},
    {Table::First, Cmd::SERVERSCREEN, &onServerscreen, nullptr},
    {Table::First, Cmd::SERVER_MESSAGE, &onServerMessage, nullptr},
    {Table::First, Cmd::SERVER_ALERT, &onServerAlert, nullptr},
    {Table::First, Cmd::DEL_ACC, &onDelAcc, nullptr},
    {Table::Second, Cmd::ME_DIE_EXP_DOWN, &onMeDieExpDown, nullptr},
};

}  // namespace

std::span<const MessageRoute> coreRoutes() { return kRoutes; }

// nullopt marks an event that names no session. This sink is in place only once gI() has first run
// the constructor.
Controller::Controller() {
  mSystem::connectionEventSink = [](mSystem::ConnectionEvent kind) { pushEvent(kind, std::nullopt); };
}

Controller* Controller::gI() {
  static Controller me;
  return &me;
}

// Connection events.

void Controller::pushEvent(mSystem::ConnectionEvent kind, std::optional<bool> main) {
  std::lock_guard lock(eventMutex);
  events.emplace_back(kind, main);
}

void Controller::onConnectOK(bool main) { pushEvent(mSystem::ConnectionEvent::ConnectOK, main); }
void Controller::onConnectionFail(bool main) { pushEvent(mSystem::ConnectionEvent::ConnectionFail, main); }
void Controller::onDisconnected(bool main) { pushEvent(mSystem::ConnectionEvent::Disconnected, main); }

bool Controller::takeConnectionEvent() {
  // One event at a time: with ConnectOK and Disconnected queued, the second call returns false
  // until isConnectOK is cleared.
  if (isConnectOK || isConnectionFail || isDisconnected) return false;
  std::pair<mSystem::ConnectionEvent, std::optional<bool>> e;
  {
    std::lock_guard lock(eventMutex);
    if (events.empty()) return false;
    e = events.front();
    events.pop_front();
  }
  // Set before the event flag, so whoever sees the flag also sees the session it belongs to.
  if (e.second) isMain = *e.second;
  switch (e.first) {
    case mSystem::ConnectionEvent::ConnectOK:
      isConnectOK = true;
      break;
    case mSystem::ConnectionEvent::ConnectionFail:
      isConnectionFail = true;
      break;
    case mSystem::ConnectionEvent::Disconnected:
      isDisconnected = true;
      break;
  }
  return true;
}

size_t Controller::pendingConnectionEvents() {
  std::lock_guard lock(eventMutex);
  return events.size();
}

void Controller::clearConnectionEvents() {
  {
    std::lock_guard lock(eventMutex);
    events.clear();
  }
  isConnectOK = false;
  isConnectionFail = false;
  isDisconnected = false;
}

// Dispatch.

void Controller::onMessage(Message& msg) {
  LoginScr::heardFromServer();
  GameCanvas::debugSession.removeAllElements();
  // Outside the try: Controller2 catches its own GameError, so a failure there still lets both
  // tables run.
  Controller2::readMessage(msg);
  Tables& t = tables();
  const size_t i = slot(msg.command);
  try {
    // One try covers both handlers: a GameError from the first skips the second.
    if (Handler h = t.first[i]) h(msg);
    if (Handler h = t.second[i]) h(msg);
  } catch (const GameError& e) {
    // Error texts name what failed, never the payload.
    platform::Log::warning(std::string("Controller = ") + e.what() + " (command " + std::to_string(msg.command) + ")");
  }
}

void Controller::messageNotLogin(Message& msg) { dispatchSub(Table::NotLogin, "---messageNotLogin : ", msg); }

void Controller::messageNotMap(Message& msg) { dispatchSub(Table::NotMap, "---messageNotMap : ", msg); }

void Controller::messageSubCommand(Message& msg) { dispatchSub(Table::SubCommand, "---messageSubCommand : ", msg); }

std::vector<MessageRoute> Controller::routes() {
  std::vector<MessageRoute> all;
  for (const auto part : {coreRoutes(), loginRoutes(), dataRoutes(), mapRoutes(), charRoutes(), combatRoutes(),
                          petRoutes(), npcRoutes(), zoneRoutes(), eventRoutes(), ownStateRoutes(), menuRoutes(),
                           clanRoutes(), socialRoutes(), pageRoutes(), worldRoutes(), tradeRoutes()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

MessageRoute::Handler Controller::replaceRoute(Table table, int8_t command, Handler handler) {
  if (table == Table::C2) return Controller2::replaceRoute(command, handler);
  // A reference to the live slot, so the change holds from the next lookup on; passing the
  // returned handler back restores it.
  Handler& h = (*tables().of(table))[slot(command)];
  const Handler old = h;
  h = handler;
  return old;
}

// Plain, case-sensitive search for any of three pieces of text. The space in the first counts:
// "BOSS A" matches, a text ending in "BOSS" does not.
bool Controller::isBossNotice(std::string_view text) {
  return text.find("BOSS ") != std::string_view::npos || text.find("tiêu diệt") != std::string_view::npos ||
         text.find("xuất hiện") != std::string_view::npos;
}

}  // namespace CLIENT_NS
