/*
 * Keeps a TCP link to an account manager on the same machine. initSender finds port and token,
 * connects, checks the peer's token, sends two greeting messages and then calls performAction.
 * action is the receive loop: it parses what arrives and queues each JSON object for the main
 * thread, where onMessage turns it into chat, an info line or key events. The client pointer is
 * shared through link() under linkMutex_, while sendMutex_ covers the writing. Unusable messages
 * are logged and skipped, so they do not end the link.
 */
#include "mod/accounts/SocketClient.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <system_error>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "platform/GameError.h"
#include "platform/Process.h"
#include "platform/TcpClient.h"

namespace CLIENT_NS {
namespace {

// The longest part of a manager's action name a log line keeps.
constexpr size_t kLoggedActionLength = 64;

// A function-local static is built on first use, so logging works however early the first call
// comes.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

// Equal texts, compared in a time that does not depend on where they differ.
bool sameToken(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned diff = 0;
  // XOR of equal bytes is 0 and OR keeps every set bit, so diff is 0 at the end only if all bytes
  // matched.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diff == 0;
}

// Printable ASCII only, cut short: a remote name never writes control
// characters into the log.
std::string printable(std::string_view s) {
  std::string out;
  for (const char c : s.substr(0, kLoggedActionLength)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}

std::optional<std::string> environmentToken() {
  const char* t = std::getenv(SocketClient::kTokenVariable);
  if (!t) return std::nullopt;
  return std::string(t);
}

// A whole number from lo to hi; a number too large for 64 signed bits is
// out of range, never taken as the negative number its bits would make.
bool inRange(const nlohmann::json& v, int64_t lo, int64_t hi) {
  // The parser stores whole numbers without a minus sign as unsigned, so ordinary ports and sizes
  // take this branch. The bounds are cast only where they are known not to be negative. For 1 to
  // 65535, 70000 fails against hi and 0 fails against lo.
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    return hi >= 0 && n <= static_cast<uint64_t>(hi) && (lo <= 0 || n >= static_cast<uint64_t>(lo));
  }
  // Negative numbers end up here; a fraction such as 80.0 is not an integer and is refused.
  return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

// The field as the type a message needs, or nothing when it is missing or of
// another kind.
std::optional<std::string> textField(const nlohmann::json& msg, const char* field) {
  const auto v = msg.find(field);
  if (v == msg.end() || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<int> intField(const nlohmann::json& msg, const char* field) {
  const auto v = msg.find(field);
  // The range test comes first, so the narrowing cast below cannot change the value.
  if (v == msg.end() || !inRange(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(v->get<int64_t>());
}

}  // namespace

std::filesystem::path SocketClient::pathLogSocket() { return Utils::dataPath() / "log_socket_client.txt"; }

void SocketClient::writeLog(std::string_view log) {
  std::lock_guard lock(logMutex());
  const auto path = pathLogSocket();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // A missing file sets ec, which rules out a restart; append mode then creates it.
  const auto size = std::filesystem::file_size(path, ec);
  // The 1 is for the newline. An entry that would pass the limit empties the file first and
  // becomes its only line.
  const bool restart = !ec && size + log.size() + 1 > kLogLimitBytes;
  std::ofstream out(path, restart ? std::ios::binary | std::ios::trunc : std::ios::binary | std::ios::app);
  if (out) out << log << '\n';
}

void SocketClient::loadPort() { loadPort(platform::process::arguments()); }

void SocketClient::loadPort(const std::vector<std::string>& args) {
  // Only the first "-port" counts: a bad value after it is logged and ends the search, with port
  // unchanged.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "-port") continue;
    if (i + 1 >= args.size()) break;
    const std::string& text = args[i + 1];
    size_t used = 0;
    int value = 0;
    try {
      value = std::stoi(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stoi stops at the first character that is no digit, so "80x" gives 80 with used = 2 against
    // a size of 3 and is refused. A failed conversion arrives here with used = 0.
    if (used == text.size() && used > 0 && value >= kMinPort && value <= kMaxPort) {
      port = value;
      return;
    }
    writeLog("-port: not a port number from 1 to 65535");
    return;
  }
  writeLog("-port: no port given");
}

// Returns a shared copy, so the caller's client stays alive even if initSender drops sender_
// meanwhile.
std::shared_ptr<platform::TcpClient> SocketClient::link() const {
  std::lock_guard lock(linkMutex_);
  return sender_;
}

void SocketClient::initSender() {
  loadPort();
  if (port == -1 || isConnected) return;
  // A tokenSource, when set, replaces the environment variable altogether.
  const auto token = tokenSource ? tokenSource() : environmentToken();
  if (!token || token->size() < kMinTokenLength) {
    writeLog("the link stays off: no token of 16 or more characters");
    return;
  }
  try {
    auto c = std::make_shared<platform::TcpClient>(platform::loopbackAddressOfHostName(), port, kConnectTimeout);
    if (!c->peerIsLoopback()) throw GameError("the manager is not on this machine");
    {
      // sender_ has to be set before the greetings below, because sendMessage gets its client
      // through link().
      std::lock_guard lock(linkMutex_);
      sender_ = c;
    }
    // Clears the mark of an earlier close(), which would otherwise suppress the dialog when this
    // new link is lost.
    closing_ = false;
    // Nothing about this process goes out before the peer showed the token.
    handshake(*c, *token);
    nlohmann::ordered_json hello;
    hello["action"] = "connected";
    hello["id"] = platform::process::id();
    sendMessage(hello);
    nlohmann::ordered_json status;
    status["action"] = "setStatus";
    status["status"] = Utils::status;
    sendMessage(status);
    // Must come before performAction: action returns at once while isConnected is false.
    isConnected = true;
    performAction();
  } catch (const GameError& e) {
    writeLog(std::string("link set-up failed: ") + e.what());
    // The pointer is moved out under the lock and shut down after its release, so link() callers
    // never wait for the shutdown.
    std::shared_ptr<platform::TcpClient> dropped;
    {
      std::lock_guard lock(linkMutex_);
      dropped = std::move(sender_);
    }
    if (dropped) dropped->shutdown();
  }
}

void SocketClient::handshake(platform::TcpClient& c, const std::string& token) {
  // One byte more than the limit is requested, so a reply that is too long can be told from one of
  // exactly the limit.
  const auto bytes = c.receive(kMaxMessageBytes + 1, kHandshakeTimeout);
  if (!bytes) throw GameError("no hand-shake reply in time");
  if (bytes->empty()) throw GameError("the manager closed the link");
  takeHandshakeReply(*bytes, token);
}

// Everything that can refuse the reply runs before the first write to Utils, so a refused
// hand-shake leaves the stored login untouched. A port or size out of range is milder: that object
// alone is dropped and the rest is kept.
void SocketClient::takeHandshakeReply(const std::vector<uint8_t>& bytes, const std::string& token) {
  if (bytes.size() > kMaxMessageBytes) throw GameError("hand-shake reply too long");
  const auto reply = parse(bytes);
  if (!reply) throw GameError("hand-shake reply is not a JSON object");
  const auto t = reply->find("token");
  if (t == reply->end() || !t->is_string() || !sameToken(t->get<std::string>(), token)) {
    throw GameError("hand-shake token refused");
  }
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const auto v = reply->find(key);
    if (v == reply->end()) return std::nullopt;
    if (!v->is_string()) throw GameError(std::string("hand-shake ") + key + " is not a text");
    return v->get<std::string>();
  };
  // Unlike text above, this takes an explicit null the same as a missing key.
  const auto object = [&](const char* key) -> nlohmann::json {
    const auto v = reply->find(key);
    if (v == reply->end() || v->is_null()) return nullptr;
    if (!v->is_object()) throw GameError(std::string("hand-shake ") + key + " is not an object");
    return *v;
  };
  const auto username = text("username");
  const auto password = text("password");
  nlohmann::json server = object("server");
  nlohmann::json size = object("sizeData");
  if (server.is_object() && server.contains("port") && !inRange(server["port"], kMinPort, kMaxPort)) {
    writeLog("hand-shake server port out of range: not kept");
    server = nullptr;
  }
  // A missing side becomes null, which inRange refuses, so width and height must both be present.
  // A server without a port, by contrast, is kept.
  if (size.is_object() && (!inRange(size.value("width", nlohmann::json()), kMinSide, kMaxSide) ||
                           !inRange(size.value("height", nlohmann::json()), kMinSide, kMaxSide))) {
    writeLog("hand-shake window size out of range: not kept");
    size = nullptr;
  }
  if (username) Utils::username = *username;
  if (password) Utils::password = *password;  // kept in memory only, never logged
  if (!server.is_null()) Utils::server = server;
  if (!size.is_null()) Utils::sizeData = size;
}

std::optional<nlohmann::json> SocketClient::parse(const std::vector<uint8_t>& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const uint8_t b : bytes) text += b > 127 ? '?' : static_cast<char>(b);
  // With exceptions switched off, bad JSON comes back as a discarded value.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    // Only the size is logged; hand-shake replies, which may carry a password, pass through here
    // too.
    writeLog("skipped: malformed message of " + std::to_string(bytes.size()) + " bytes");
    return std::nullopt;
  }
  if (!j.is_object()) {
    writeLog(std::string("skipped: a ") + j.type_name() + " message of " + std::to_string(bytes.size()) + " bytes");
    return std::nullopt;
  }
  return j;
}

void SocketClient::action(int generation) {
  if (!isConnected) return;
  const auto c = link();
  if (!c) return;
  // Each queued call holds this pointer, so the object outlives the loop until the main thread has
  // run them. It requires the object to be owned by a shared_ptr.
  const auto self = std::static_pointer_cast<SocketClient>(shared_from_this());
  bool lost = false;
  while (IsGenerationActive(generation)) {
    std::optional<std::vector<uint8_t>> bytes;
    try {
      bytes = c->receive(kMaxMessageBytes + 1, std::nullopt);
    } catch (const GameError& e) {
      writeLog(std::string("receive failed: ") + e.what());
      lost = true;
      break;
    }
    // No data is not a loss: the loop goes round and checks the generation again.
    if (!bytes) continue;
    if (bytes->empty()) {
      lost = true;
      break;
    }
    if (bytes->size() > kMaxMessageBytes) {
      // The tail is read and only counted, so that it is not parsed as a message of its own.
      // Draining stops when nothing more comes within kOversizeTailWait.
      size_t total = bytes->size();
      // The rest of the long message, as far as it follows at once.
      while (auto tail = c->receive(kMaxMessageBytes, kOversizeTailWait)) {
        if (tail->empty()) break;
        total += tail->size();
      }
      writeLog("skipped: message over " + std::to_string(kMaxMessageBytes) + " bytes (" + std::to_string(total) +
               " bytes or more)");
      continue;
    }
    if (auto msg = parse(*bytes)) {
      MainThreadDispatcher::Dispatch([self, m = std::move(*msg)] { self->onMessage(m); });
    }
  }
  isConnected = false;
  // The dialog is for a link lost from outside; neither close() nor a generation that has ended
  // brings it up.
  if (lost && !closing_) {
    MainThreadDispatcher::Dispatch([] { GameCanvas::startOKDlg(Strings::accountManagerLinkLost); });
  }
}

void SocketClient::onMessage(const nlohmann::json& msg) {
  const auto found = msg.find("action");
  if (found != msg.end() && !found->is_string()) {
    writeLog(std::string("skipped: a message whose action is a ") + found->type_name());
    return;
  }
  // A message without an action gets an empty one, matches no branch and is logged as lost.
  const std::string action = found == msg.end() ? std::string() : found->get<std::string>();
  // A message without the fields its action needs is logged and dropped.
  const auto refuse = [&](const char* field, const char* kind) {
    writeLog("skipped: a " + printable(action) + " message whose " + field + " is missing or not " + kind);
  };
  const bool press = action == "keyPress" || action == "syncKeyPressed";
  const bool release = action == "keyRelease" || action == "syncKeyReleased";
  if (action == "test" || action == "chat") {
    const auto text = textField(msg, "text");
    if (!text) return refuse("text", "a text");
    if (action == "chat") {
      Service::gI().chat(*text);
    } else if (GameScr::info1) {
      GameScr::info1->addInfo(*text, 0);
    }
  } else if (press || release) {
    // Among the four key actions only the synchronised pair starts with "sync"; plain ones skip
    // the channel test.
    if (action.starts_with("sync")) {
      // Off (-1): every synchronised key is ignored, whatever it carries.
      if (Utils::channelSyncKey == -1) return;
      const auto channel = intField(msg, "channelSyncKey");
      if (!channel) return refuse("channelSyncKey", "a whole number");
      // With channel 2 set here, a message for channel 3 is dropped without a log line, since it
      // is valid but meant for others.
      if (*channel != Utils::channelSyncKey) return;
    }
    const auto keyCode = intField(msg, "keyCode");
    if (!keyCode) return refuse("keyCode", "a whole number");
    if (press) {
      GameCanvas::keyPressedz(*keyCode);
      GameEvents::OnKeyPressed(*keyCode, true);
    } else {
      GameCanvas::keyReleasedz(*keyCode);
      GameEvents::OnKeyReleased(*keyCode, true);
    }
  } else {
    writeLog(">> Lost action " + printable(action) + " ");
  }
}

void SocketClient::sendMessage(const nlohmann::ordered_json& message) {
  const auto c = link();
  if (!c) throw GameError("the account manager link is not connected");
  // ASCII on the wire: every other character as a \u escape.
  const std::string text = message.dump(-1, ' ', true);
  // Taken only for the write, after the text is ready, so messages from two threads do not mix
  // their bytes.
  std::lock_guard lock(sendMutex_);
  c->sendAll({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void SocketClient::close() {
  const auto c = link();
  if (!isConnected || !c) return;
  // Set before the shutdown, so that action, on seeing the link end, does not report it as lost.
  closing_ = true;
  try {
    sendMessage(nlohmann::ordered_json{{"action", "close-socket"}});
  } catch (const GameError& e) {
    // A failed farewell is only logged; the shutdown below happens either way.
    writeLog(std::string("close-socket not sent: ") + e.what());
  }
  c->shutdown();
  cancelAction();
  isConnected = false;
}

}  // namespace CLIENT_NS
