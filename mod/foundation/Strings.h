#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The mod's texts. So far only the built-in server list.
class Strings {
 public:
  // The game host of the built-in server list: the setting TWINTAB_GAME_HOST
  // (a dotted IPv4 address), else the loopback address.
  static std::string gameHost();
  // "name:address:port:language" entries, then the interface language and the
  // preferred server index.
  static std::string DEFAULT_IP_SERVERS;
};

}  // namespace CLIENT_NS
