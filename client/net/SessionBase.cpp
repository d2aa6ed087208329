#include "client/net/SessionBase.h"

#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/net/Controller.h"
#include "client/net/SessionLink.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/world/ServerListScreen.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace CLIENT_NS {

namespace {

constexpr int8_t kKeyCommand = -27;
constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr auto kReceivePause = std::chrono::milliseconds(5);
constexpr int64_t kFailWindowMs = 501;
// The received messages waiting for the main thread. At either bound (a
// stalled dispatcher, a flooding server) the receive thread stops reading
// until the queue has drained to half of both, so the socket's buffers fill
// and the server waits in turn; nothing is dropped.
constexpr size_t kMaxQueuedMessages = 10000;
constexpr size_t kMaxQueuedBytes = size_t{64} << 20;

size_t payloadBytes(Message& m) { return m.hasReader() ? static_cast<size_t>(m.reader().available()) : 0; }

// A host name or a numeric IPv4 or IPv6 address.
bool isHostSyntax(const std::string& host) {
  in6_addr v6{};
  if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) return true;
  if (host.empty() || host.size() > 253) return false;
  size_t start = 0;
  while (start <= host.size()) {
    size_t end = host.find('.', start);
    if (end == std::string::npos) end = host.size();
    const size_t len = end - start;
    if (len == 0 || len > 63) return false;
    if (host[start] == '-' || host[end - 1] == '-') return false;
    for (size_t i = start; i < end; ++i) {
      const char c = host[i];
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

template <class D>
struct SessionBase<D>::Sender {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Message> sendingMessage;
  bool writing = false;  // a message taken off the queue is being written

  // Sends the queue in order while the link is keyed; waits otherwise.
  static void run(std::shared_ptr<SessionLink> link);
};

template <class D>
struct SessionBase<D>::MessageCollector {
  // Reads frames until the stream ends, then reports the drop.
  static void run(std::shared_ptr<SessionLink> link);
};

template <class D>
struct SessionBase<D>::State {
  std::mutex mutex;  // current, nextId; never held while calling out
  std::shared_ptr<SessionLink> current;
  std::atomic<IMessageHandler*> handler{nullptr};
  Sender sender;
  // Taken after mutex when both are held.
  std::mutex receiveMutex;
  std::deque<Message> recieveMsg;
  size_t queuedBytes = 0;
  std::condition_variable room;  // the queue drained, or the link waiting on it shut down
  bool receiverWaiting = false;

  // A message of this many payload bytes must wait: the queue is at a bound.
  // An empty queue takes any message.
  bool full(size_t bytes) const {
    return !recieveMsg.empty() && (recieveMsg.size() >= kMaxQueuedMessages || queuedBytes + bytes > kMaxQueuedBytes);
  }
  // Drained far enough for a waiting receive thread to read on.
  bool drained() const { return recieveMsg.size() <= kMaxQueuedMessages / 2 && queuedBytes <= kMaxQueuedBytes / 2; }
};

template <class D>
D& SessionBase<D>::gI() {
  static D instance;
  return instance;
}

template <class D>
typename SessionBase<D>::State& SessionBase<D>::state() {
  // Never destroyed: threads of a closed connection may still be ending
  // while the program exits.
  static State* s = new State;
  return *s;
}

template <class D>
void SessionBase<D>::setHandler(IMessageHandler* handler) {
  state().handler.store(handler);
}

template <class D>
void SessionBase<D>::connect(const std::string& host, int port) {
  std::lock_guard world(worldLock());
  if constexpr (D::kPrimary) {
    platform::Log::info("Session_ME.connect() called: host=" + host + ", port=" + std::to_string(port) +
                        ", connected=" + (connected ? "true" : "false") +
                        ", connecting=" + (connecting ? "true" : "false"));
  }
  auto& st = state();
  auto link = std::make_shared<SessionLink>();
  {
    std::lock_guard lock(st.mutex);
    if (connected || connecting) return;
    if constexpr (D::kPrimary) ServerListScreen::testConnect = -1;
    st.current = link;
    connecting = true;
    connected = true;
  }
  if constexpr (D::kPrimary) {
    platform::Log::info("connecting...! host=" + host + ", port=" + std::to_string(port));
  } else {
    platform::Log::info("connecting...! host: " + host + " port: " + std::to_string(port));
  }
  try {
    // The connection's threads write their log lines under this tab's tag.
    std::thread(platform::Log::carryTag([link, host, port] { networkInit(link, host, port); })).detach();
  } catch (const std::system_error& e) {
    platform::Log::error(std::string(D::kName) + " cannot start its connect thread: " + e.what());
    report(link, Event::ConnectionFail);
  }
}

template <class D>
void SessionBase<D>::networkInit(std::shared_ptr<SessionLink> link, std::string host, int port) {
  if constexpr (D::kPrimary) {
    platform::Log::info("Session_ME calling doConnect(" + host + ", " + std::to_string(port) + ")");
  }
  try {
    link->open(host, port, kConnectTimeout);
    // The key request goes out in the clear before any other thread can write.
    link->writeFrame(kKeyCommand, {});
    {
      auto& st = state();
      std::lock_guard lock(st.mutex);
      if (st.current != link) return;
      connecting = false;
      // Read while the link is surely current: a cleaned session's threads
      // leave the clock alone.
      link->timeConnected = platform::Time::steadyMillis();
    }
    std::thread(platform::Log::carryTag([link] { Sender::run(link); })).detach();
    if constexpr (!D::kPrimary) platform::Log::error("new -----");
    if constexpr (D::kPrimary) platform::Log::info("Session_ME doConnect finished, notifying onConnectOK");
    report(link, Event::ConnectOK);
    // Reading starts once the connection is reported: what the server sends,
    // and the second connection its key may open, come after it.
    std::thread(platform::Log::carryTag([link] { MessageCollector::run(link); })).detach();
  } catch (const std::exception& e) {
    if (!dynamic_cast<const GameError*>(&e) && !dynamic_cast<const std::system_error*>(&e)) throw;
    std::lock_guard world(worldLock());  // as at the end of a read
    if (!isCurrent(link)) return;  // closed meanwhile: nothing to report
    if constexpr (D::kPrimary) {
      platform::Log::error(std::string("Session_ME doConnect exception: ") + e.what());
    } else {
      platform::Log::error(std::string(D::kName) + " connect failed: " + e.what());
    }
    report(link, Event::ConnectionFail);
  }
}

template <class D>
void SessionBase<D>::Sender::run(std::shared_ptr<SessionLink> link) {
  auto& s = state().sender;
  while (!link->isShutDown()) {
    std::optional<Message> m;
    {
      std::unique_lock lock(s.mutex);
      s.wake.wait(lock, [&] { return link->isShutDown() || (link->isKeyed() && !s.sendingMessage.empty()); });
      if (link->isShutDown()) break;
      m.emplace(std::move(s.sendingMessage.front()));
      s.sendingMessage.pop_front();
      s.writing = true;
    }
    doSendMessage(*link, *m);
    std::lock_guard lock(s.mutex);
    s.writing = false;
  }
}

template <class D>
void SessionBase<D>::doSendMessage(SessionLink& link, const Message& m) {
  const std::vector<int8_t> payload = m.getData();
  if (payload.size() > 0xFFFF) {
    platform::Log::error(std::string(D::kName) + ": message " + std::to_string(m.command) + " too long to send (" +
                         std::to_string(payload.size()) + " bytes), dropped");
    return;
  }
  try {
    link.writeFrame(m.command, payload);
  } catch (const GameError& e) {
    platform::Log::error(std::string("error send message! ") + e.what());
  }
}

template <class D>
void SessionBase<D>::MessageCollector::run(std::shared_ptr<SessionLink> link) {
  std::string why;
  try {
    while (!link->isShutDown()) {
      std::optional<Message> m = link->readFrame(why);
      if (!m) break;
      if (m->command == kKeyCommand) {
        getKey(link, *m);
      } else {
        onRecieveMsg(link, std::move(*m));
      }
      link->countHandled();
      // The pause comes after the last message that has arrived: pausing
      // after every one capped a session at some 200 messages a second,
      // and a busy map then fell behind without limit.
      if (!link->hasFrameWaiting()) std::this_thread::sleep_for(kReceivePause);
    }
  } catch (const GameError& e) {
    why = e.what();
    platform::Log::error(std::string("error read message! ") + why);
  }
  if (link->isShutDown()) return;
  // Checked under the world lock, which cleaning the session takes: once it
  // is cleaned, this thread touches nothing outside its link, not even the
  // log or the clock.
  std::lock_guard world(worldLock());
  if (!isCurrent(link)) return;
  platform::Log::info(std::string(D::kName) + ": read ended: " + why);
  const int64_t elapsed = platform::Time::steadyMillis() - link->timeConnected;
  report(link, elapsed < kFailWindowMs ? Event::ConnectionFail : Event::Disconnected);
}

template <class D>
void SessionBase<D>::getKey(const std::shared_ptr<SessionLink>& link, Message& m) {
  if (link->isKeyed()) {
    platform::Log::warning(std::string(D::kName) + ": key message on a keyed connection ignored");
    return;
  }
  std::vector<int8_t> key;
  std::string ip2;
  int32_t port2 = 0;
  bool connect2 = false;
  try {
    myReader& r = m.reader();
    const int n = r.readSByte();
    if (n < 1 || n > 127) throw GameError("bad key length");
    if (r.available() < n) throw GameError("key cut short");
    key.resize(static_cast<size_t>(n));
    r.read(key);
    for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<int8_t>(key[i - 1] ^ key[i]);
    ip2 = r.readUTF();
    port2 = r.readInt();
    connect2 = r.readSByte() != 0;
  } catch (const GameError& e) {
    platform::Log::error(std::string(D::kName) + ": malformed key message, connection stays unkeyed: " + e.what());
    return;
  }
  link->setKey(std::move(key));
  wakeSender();

  std::lock_guard world(worldLock());
  if (!isCurrent(link)) return;
  GameMidlet::IP2 = ip2;
  GameMidlet::PORT2 = port2;
  GameMidlet::isConnect2 = connect2;
  if (!connect2 || !D::isMainSession) return;
  if (!isHostSyntax(ip2) || port2 < 1 || port2 > 65535) {
    platform::Log::warning(std::string(D::kName) + ": second server address rejected, no second connection");
    return;
  }
  GameCanvas::connect2();
}

template <class D>
void SessionBase<D>::onRecieveMsg(const std::shared_ptr<SessionLink>& link, Message m) {
  // Only the receive thread calls this, never the main thread: the message
  // waits for the next GUI pass.
  auto& st = state();
  const size_t bytes = payloadBytes(m);
  for (;;) {
    std::unique_lock lock(st.mutex);
    if (st.current != link) return;
    std::unique_lock queue(st.receiveMutex);
    if (!st.full(bytes)) {
      st.queuedBytes += bytes;
      st.recieveMsg.push_back(std::move(m));
      return;
    }
    lock.unlock();
    // This thread reads nothing more until the main thread has made room
    // or the link is closed.
    st.receiverWaiting = true;
    st.room.wait(queue, [&] { return link->isShutDown() || st.drained(); });
    st.receiverWaiting = false;
  }
}

template <class D>
size_t SessionBase<D>::queuedMessages() {
  auto& st = state();
  std::lock_guard lock(st.receiveMutex);
  return st.recieveMsg.size();
}

template <class D>
bool SessionBase<D>::isReceiveWaiting() {
  auto& st = state();
  std::lock_guard lock(st.receiveMutex);
  return st.receiverWaiting;
}

template <class D>
std::optional<typename SessionBase<D>::Traffic> SessionBase<D>::traffic() {
  auto& st = state();
  std::shared_ptr<SessionLink> link;
  {
    std::lock_guard lock(st.mutex);
    link = st.current;
  }
  if (!link) return std::nullopt;
  Traffic t;
  t.localPort = link->localPort();
  t.framesIn = link->framesHandled();
  {
    std::lock_guard lock(st.sender.mutex);
    t.sending = link->isKeyed() && (st.sender.writing || !st.sender.sendingMessage.empty());
  }
  t.framesOut = link->framesWritten();
  return t;
}

template <class D>
void SessionBase<D>::update() {
  auto& st = state();
  checkKeyTimeout();
  for (;;) {
    IMessageHandler* handler = st.handler.load();
    if (handler == nullptr) return;
    std::optional<Message> m;
    bool wake = false;
    {
      std::lock_guard lock(st.receiveMutex);
      if (st.recieveMsg.empty() || Controller::isStopReadMessage) return;
      m.emplace(std::move(st.recieveMsg.front()));
      st.recieveMsg.pop_front();
      st.queuedBytes -= payloadBytes(*m);
      // Once per wait: the receive thread reads on while this pass goes on.
      if (st.receiverWaiting && st.drained()) {
        st.receiverWaiting = false;
        wake = true;
      }
    }
    if (wake) st.room.notify_all();
    handler->onMessage(*m);
  }
}

template <class D>
void SessionBase<D>::checkKeyTimeout() {
  auto& st = state();
  std::shared_ptr<SessionLink> link;
  {
    std::lock_guard lock(st.mutex);
    // Not while the TCP connect is under way: it has a time-out of its own.
    if (!st.current || connecting || st.current->isKeyed()) return;
    if (platform::Time::steadyMillis() - st.current->timeConnected < kKeyTimeoutMs) return;
    link = st.current;
  }
  platform::Log::error(std::string(D::kName) + ": no key from the server within " +
                       std::to_string(kKeyTimeoutMs / 1000) + " s of connecting, connection given up");
  report(link, Event::ConnectionFail);
}

template <class D>
void SessionBase<D>::sendMessage(Message m) {
  if constexpr (D::kPrimary) Res::outz("SEND MSG: " + std::to_string(m.command));
  auto& s = state().sender;
  {
    std::lock_guard lock(s.mutex);
    s.sendingMessage.push_back(std::move(m));
  }
  s.wake.notify_all();
}

template <class D>
void SessionBase<D>::clearSendingMessage() {
  auto& s = state().sender;
  std::lock_guard lock(s.mutex);
  s.sendingMessage.clear();
}

template <class D>
void SessionBase<D>::cleanNetwork() {
  std::lock_guard world(worldLock());
  dropLink(nullptr);
}

template <class D>
bool SessionBase<D>::isCurrent(const std::shared_ptr<SessionLink>& link) {
  auto& st = state();
  std::lock_guard lock(st.mutex);
  return st.current == link;
}

template <class D>
bool SessionBase<D>::dropLink(const std::shared_ptr<SessionLink>& link) {
  auto& st = state();
  std::shared_ptr<SessionLink> dropped;
  {
    std::lock_guard lock(st.mutex);
    if (link && st.current != link) return false;
    dropped = std::move(st.current);
    connected = false;
    connecting = false;
  }
  if (dropped) dropped->shutdown();
  wakeSender();
  wakeReceiver();
  if constexpr (D::kPrimary) ServerListScreen::testConnect = 0;
  return true;
}

template <class D>
void SessionBase<D>::report(const std::shared_ptr<SessionLink>& link, Event event) {
  // Under the world lock, so that the main thread never sees a closed
  // connection report, and a failed one is cleaned before it is reported.
  std::lock_guard world(worldLock());
  if (event == Event::ConnectOK) {
    if (!isCurrent(link)) return;
  } else if (!dropLink(link)) {
    return;
  }
  IMessageHandler* handler = state().handler.load();
  if (handler == nullptr) return;
  const bool isMain = D::isMainSession;
  switch (event) {
    case Event::ConnectOK:
      handler->onConnectOK(isMain);
      break;
    case Event::ConnectionFail:
      handler->onConnectionFail(isMain);
      break;
    case Event::Disconnected:
      handler->onDisconnected(isMain);
      break;
  }
}

template <class D>
void SessionBase<D>::wakeSender() {
  auto& s = state().sender;
  { std::lock_guard lock(s.mutex); }
  s.wake.notify_all();
}

template <class D>
void SessionBase<D>::wakeReceiver() {
  auto& st = state();
  { std::lock_guard lock(st.receiveMutex); }
  st.room.notify_all();
}

template class SessionBase<Session_ME>;
template class SessionBase<Session_ME2>;

}  // namespace CLIENT_NS
