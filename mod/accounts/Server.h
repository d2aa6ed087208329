#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The server of a saved login: an entry of the client's server list (by
// position) or a custom one (name, host and port; index -1).
//
// Text form: a listed server is its index in decimal ("7"); a custom one is
// "name:host:port" with leading blanks removed, so one without a name starts
// with ":".
class Server {
 public:
  static constexpr int32_t kCustom = -1;

  explicit Server(int32_t index);
  Server(std::string name, std::string hostnameOrIPAddress, uint16_t port);
  // Parses the text form. A whole-text 32-bit decimal (blanks and a sign
  // allowed) is an index; otherwise two or three ":"-separated parts with a
  // port of 0..65535. Throws GameError on anything else.
  explicit Server(std::string_view text);

  int32_t index = kCustom;
  std::string name;
  std::string hostnameOrIPAddress;
  uint16_t port = 0;

  bool IsCustomIP() const { return index == kCustom; }
  std::string ToString() const;
  // Listed: same index. Custom: same host (exact) and port; the name is not
  // compared. A listed server never equals a custom one.
  bool Equals(const Server& other) const;

  friend bool operator==(const Server& a, const Server& b) { return a.Equals(b); }
};

// Absent servers are equal to each other and to no present one.
bool SameServer(const std::optional<Server>& a, const std::optional<Server>& b);

}  // namespace CLIENT_NS
