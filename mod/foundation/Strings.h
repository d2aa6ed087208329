#pragma once
#include <cstdint>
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

  // ---- texts of the chat commands ----
  static inline std::string inputNumberOutOfRange = "Số đã nhập phải trong khoảng {0} và {1}!";

  // ---- language loaders (the chat line reaches them by full name) ----
  static void LoadLanguage(int8_t newLanguage);
  static void LoadLanguageVI();
  static void LoadLanguageEN();
};

}  // namespace CLIENT_NS
