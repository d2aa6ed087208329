/*
 * Turns a server choice into its text form and back, and compares two choices. The text
 * constructor tries the whole text as an index before it splits at colons, and index then decides
 * which of the other fields count: ToString and Equals both branch on IsCustomIP.
 */
#include "mod/accounts/Server.h"

#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

constexpr size_t kPartsNamed = 3;
constexpr size_t kPartsUnnamed = 2;

uint16_t portOf(std::string_view text) {
  const auto port = platform::text::parseInt<uint16_t>(text);
  if (!port) throw GameError("server: the port must be a number from 0 to 65535");
  return *port;
}

}  // namespace

Server::Server(int32_t index) : index(index) {}

Server::Server(std::string name, std::string hostnameOrIPAddress, uint16_t port)
    : index(kCustom), name(std::move(name)), hostnameOrIPAddress(std::move(hostnameOrIPAddress)), port(port) {}

Server::Server(std::string_view text) {
  if (const auto listed = platform::text::parseInt<int32_t>(text, platform::text::kLenient)) {
    index = *listed;
    return;
  }
  const auto parts = platform::text::split(text, ':');
  if (parts.size() == kPartsNamed) {
    name = std::string(parts[0]);
    hostnameOrIPAddress = std::string(parts[1]);
    port = portOf(parts[2]);
  } else if (parts.size() == kPartsUnnamed) {
    hostnameOrIPAddress = std::string(parts[0]);
    port = portOf(parts[1]);
  } else {
    throw GameError("server: a custom server is name:host:port or host:port");
  }
}

std::string Server::ToString() const {
  if (!IsCustomIP()) return std::to_string(index);
  return std::string(platform::text::trimStart(name + ":" + hostnameOrIPAddress + ":" + std::to_string(port)));
}

bool Server::Equals(const Server& other) const {
  if (IsCustomIP() != other.IsCustomIP()) return false;
  if (!IsCustomIP()) return index == other.index;
  return hostnameOrIPAddress == other.hostnameOrIPAddress && port == other.port;
}

bool SameServer(const std::optional<Server>& a, const std::optional<Server>& b) {
  // Once either side is absent, the result is true only if both are, so the dereferences below
  // have a value.
  if (!a || !b) return !a && !b;
  return a->Equals(*b);
}

}  // namespace CLIENT_NS
