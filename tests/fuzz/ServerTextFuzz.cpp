// The server text of a saved login (the account file's "server"): whatever
// it is, it reads as a listed or a custom server or is refused with
// GameError, and a server written as text reads back as the same server
// with the same text. The input is the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "mod/accounts/Server.h"
#include "mod/accounts/ServerConverter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<Server> server;
  fuzzsupport::refusing([&] { server = Server(text); });
  if (!server) return 0;
  const std::string written = server->ToString();
  std::optional<Server> again;
  fuzzsupport::refusing([&] { again = Server(written); });
  require(again.has_value(), "a written server reads back");
  require(again->Equals(*server) && server->Equals(*again), "a written server reads as the same server");
  require(again->ToString() == written, "a server written twice is the same text");
  require(SameServer(ServerConverter::Read(nlohmann::json(written)), server),
          "the account file's form reads as the same server");
  return 0;
}
