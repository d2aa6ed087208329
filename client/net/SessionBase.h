#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/core/Tab.h"
#include "client/net/ISession.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

class SessionLink;

// The code both sessions share; Derived (Session_ME, Session_ME2) supplies
// kPrimary (the main session's log lines and connection marker), kName and
// its isMainSession flag. All state is static: one session of each kind per
// client instance.
//
// Each connection runs a connect thread, a send thread and a receive thread.
// A connection's threads hold their link; once the session is cleaned or
// connects again they end without sending, reporting or cleaning anything.
template <class Derived>
class SessionBase : public ISession {
 public:
  static Derived& gI();

  bool isConnected() override { return connected.load(); }
  void setHandler(IMessageHandler* handler) override;
  // Starts a connection unless one is up or under way.
  void connect(const std::string& host, int port) override;
  // Queues m; it goes out once the connection is keyed.
  void sendMessage(Message m) override;
  void close() override { cleanNetwork(); }
  // Forgets the key, clears the flags and closes the socket. Reports nothing.
  void cleanNetwork();
  void clearSendingMessage();
  // Main thread: gives up a connection whose key has not come within
  // kKeyTimeoutMs of the TCP connect (reported as a failed connection), then
  // dispatches every waiting message in arrival order until
  // Controller::isStopReadMessage is set.
  static void update();
  // Received messages waiting for update: at most 10,000 and 64 MB of
  // payload (any one message fits an empty queue). At a bound the receive
  // thread waits, reading nothing, until update has taken half of them.
  static size_t queuedMessages();
  // The receive thread waits for room in the queue.
  static bool isReceiveWaiting();
  // What the current connection has carried, for a peer in the same process
  // (a test's server) that waits until it is quiet: its local port, the
  // frames the receive thread handed on and those written, and whether
  // messages of a keyed connection still wait to be written. Nothing
  // without a connection.
  struct Traffic {
    int localPort = 0;
    uint64_t framesIn = 0;
    uint64_t framesOut = 0;
    bool sending = false;
  };
  static std::optional<Traffic> traffic();

  // The server's key must arrive within this time of the TCP connect (steady
  // clock, platform::Time).
  static constexpr int64_t kKeyTimeoutMs = 15000;

  static inline std::atomic<bool> connected{false};   // from connect until cleaned
  static inline std::atomic<bool> connecting{false};  // while the TCP connect is under way

 protected:
  SessionBase() = default;

 private:
  struct State;
  struct Sender;
  struct MessageCollector;
  enum class Event { ConnectOK, ConnectionFail, Disconnected };

  static State& state();
  static void networkInit(std::shared_ptr<SessionLink> link, std::string host, int port);
  static void doSendMessage(SessionLink& link, const Message& m);
  static void getKey(const std::shared_ptr<SessionLink>& link, Message& m);
  static void onRecieveMsg(const std::shared_ptr<SessionLink>& link, Message m);
  static bool isCurrent(const std::shared_ptr<SessionLink>& link);
  // Forgets the current link (only when it is `link`; any when null),
  // clears the flags and ends the link's threads. False when `link` was
  // not the current one.
  static bool dropLink(const std::shared_ptr<SessionLink>& link);
  static void report(const std::shared_ptr<SessionLink>& link, Event event);
  static void checkKeyTimeout();
  static void wakeSender();
  static void wakeReceiver();
};

}  // namespace CLIENT_NS
