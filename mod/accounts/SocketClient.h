#pragma once
// The link to an external account manager on this machine. The manager
// starts the application with "-port N" and the link's shared secret in the
// environment (TWINTAB_LINK_TOKEN, at least 16 characters; a command line is
// readable by every local user). The link connects to a loopback address of
// the machine's host name at that port and waits for the manager's reply with
// the account to play, which must carry the same token; only then does it
// announce the process and its status, and obey the manager's messages on the
// main thread: show a text, send a chat line, press or release a key. A
// message without the fields its action needs is logged and dropped.
//
// Messages are single JSON objects without framing, at most 1024 bytes in
// one receive each way; text outside ASCII is sent as \u escapes.
// Dormant: nothing in the client calls initSender.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadAction.h"

namespace platform {
class TcpClient;
}

namespace CLIENT_NS {

class SocketClient : public ThreadAction<SocketClient> {
 public:
  static constexpr size_t kMaxMessageBytes = 1024;
  static constexpr size_t kMinTokenLength = 16;
  static constexpr int kMinPort = 1, kMaxPort = 65535;
  static constexpr int kMinSide = 1, kMaxSide = 16384;
  static constexpr std::chrono::milliseconds kConnectTimeout{2000};
  static constexpr std::chrono::milliseconds kHandshakeTimeout{3000};
  // A message over the limit is dropped with whatever follows it this soon.
  static constexpr std::chrono::milliseconds kOversizeTailWait{50};
  static constexpr uintmax_t kLogLimitBytes = 1u << 20;
  static constexpr const char* kTokenVariable = "TWINTAB_LINK_TOKEN";

  // The manager's port from the command line; -1: none.
  std::atomic<int> port{-1};
  // The hand-shake is done and the receive loop runs.
  std::atomic<bool> isConnected{false};

  // Reads "-port N" from the process's arguments (N from 1 to 65535);
  // otherwise logs why and leaves port as it is.
  void loadPort();
  void loadPort(const std::vector<std::string>& args);
  // Connects, takes the hand-shake reply, announces the process and starts
  // the receive loop; logs and stays unconnected on any failure. Nothing
  // without a port or a token.
  void initSender();
  // One manager message, on the main thread; one of the wrong shape (a
  // field missing or of another kind) is logged and does nothing.
  void onMessage(const nlohmann::json& msg);
  // Sends one message whole; throws GameError without a connection.
  void sendMessage(const nlohmann::ordered_json& message);
  // When connected: "close-socket", then the connection is shut down.
  void close();

  // The manager's hand-shake reply as received: refused (GameError) unless
  // it is one JSON object with the token; its account values are kept in
  // Utils, those out of range left out.
  static void takeHandshakeReply(const std::vector<uint8_t>& bytes, const std::string& token);
  // Decodes and parses one received message; nullopt (logged) when it is
  // not one JSON object.
  static std::optional<nlohmann::json> parse(const std::vector<uint8_t>& bytes);

  // Appends log + "\n" to the link's log; the log starts afresh once it
  // reached 1 MiB. Errors are ignored.
  static void writeLog(std::string_view log);
  static std::filesystem::path pathLogSocket();
  // The token source: the environment, unless a test set another.
  static inline std::function<std::optional<std::string>()> tokenSource;

 protected:
  void action(int generation) override;

 private:
  std::shared_ptr<platform::TcpClient> link() const;
  void handshake(platform::TcpClient& c, const std::string& token);

  mutable std::mutex linkMutex_;  // guards sender_
  std::shared_ptr<platform::TcpClient> sender_;
  std::mutex sendMutex_;  // one message on the wire at a time
  std::atomic<bool> closing_{false};
};

}  // namespace CLIENT_NS
