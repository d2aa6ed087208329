/*
 * Maps an absent server to JSON null and back, leaving the text form to Server's own ToString and
 * parsing constructor.
 */
#include "mod/accounts/ServerConverter.h"

#include <nlohmann/json.hpp>

namespace CLIENT_NS {

nlohmann::ordered_json ServerConverter::Write(const std::optional<Server>& server) {
  if (!server) return nullptr;
  return server->ToString();
}

std::optional<Server> ServerConverter::Read(const nlohmann::json& j) {
  if (!j.is_string()) return std::nullopt;
  return Server(j.get<std::string>());
}

}  // namespace CLIENT_NS
