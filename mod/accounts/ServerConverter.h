#pragma once
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "client/core/Tab.h"
#include "mod/accounts/Server.h"

namespace CLIENT_NS {

// The "server" property of an account: its text form as a JSON string, or
// null when there is none.
class ServerConverter {
 public:
  static nlohmann::ordered_json Write(const std::optional<Server>& server);
  // A string is parsed (GameError when it is not a server text); any other
  // value gives no server.
  static std::optional<Server> Read(const nlohmann::json& j);
};

}  // namespace CLIENT_NS
