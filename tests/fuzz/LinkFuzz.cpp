// The account-manager link's messages: whatever the manager sends, a
// hand-shake reply is taken or refused with GameError (the account values
// kept only with the right token and only in range), and a message is
// handled or dropped; nothing else is raised. The input is a selector byte
// (fuzzinputs::LinkInput): a hand-shake reply, the rest of the input; or
// messages, each as FuzzSupport's messages cut them (the command byte is
// the key-sync channel turned on for that message, 0 for none).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "mod/accounts/SocketClient.h"
#include "mod/foundation/Utils.h"
#include "tests/fuzz/FuzzClient.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::LinkInput;
using fuzzsupport::require;

constexpr size_t kMaxMessages = 32;

bool inRange(const nlohmann::json& v, int64_t lo, int64_t hi) {
  if (v.is_number_unsigned()) {
    return v.get<uint64_t>() <= static_cast<uint64_t>(hi) && v.get<uint64_t>() >= static_cast<uint64_t>(lo);
  }
  return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

void forgetAccount() {
  Utils::username.clear();
  Utils::password.clear();
  Utils::server = nullptr;
  Utils::sizeData = nullptr;
}

void handshake(const std::vector<uint8_t>& bytes) {
  forgetAccount();
  bool taken = false;
  fuzzsupport::refusing([&] {
    SocketClient::takeHandshakeReply(bytes, std::string(fuzzinputs::kLinkToken));
    taken = true;
  });
  if (!taken) {
    require(Utils::username.empty() && Utils::password.empty() && Utils::server.is_null() &&
                Utils::sizeData.is_null(),
            "a refused reply keeps nothing");
    return;
  }
  if (Utils::server.is_object() && Utils::server.contains("port")) {
    require(inRange(Utils::server["port"], SocketClient::kMinPort, SocketClient::kMaxPort),
            "a kept server port is a port");
  }
  if (!Utils::sizeData.is_null()) {
    require(inRange(Utils::sizeData["width"], SocketClient::kMinSide, SocketClient::kMaxSide) &&
                inRange(Utils::sizeData["height"], SocketClient::kMinSide, SocketClient::kMaxSide),
            "a kept window size has sides in range");
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {
  fuzzclient::start();
  static auto canvas = std::make_unique<GameCanvas>();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto kind = static_cast<LinkInput>(data[0] % static_cast<uint8_t>(LinkInput::Count));
  const std::span<const uint8_t> rest(data + 1, size - 1);
  if (kind == LinkInput::Handshake) {
    handshake({rest.begin(), rest.end()});
    forgetAccount();
    return 0;
  }
  auto& link = SocketClient::gI();
  for (const auto& piece : fuzzsupport::messages(rest, kMaxMessages)) {
    Utils::channelSyncKey = piece.command == 0 ? -1 : piece.command;
    const std::vector<uint8_t> bytes(piece.payload.begin(), piece.payload.end());
    if (bytes.size() > SocketClient::kMaxMessageBytes) continue;  // dropped before parsing
    // On the main thread's queue, which logs a GameError.
    if (const auto msg = SocketClient::parse(bytes)) fuzzsupport::refusing([&] { link.onMessage(*msg); });
  }
  Utils::channelSyncKey = -1;
  GameCanvas::clearKeyPressed();
  GameCanvas::clearKeyHold();
  fuzzclient::dropSent();
  return 0;
}
