#include "mod/foundation/Strings.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace CLIENT_NS {
namespace {
std::string builtInList() {
  const std::string host = Strings::gameHost();
  return "Vũ Trụ 1:" + host + ":14445:0,Vũ Trụ 2:" + host + ":14446:0,0,0";
}
}  // namespace

std::string Strings::gameHost() {
  if (const char* h = std::getenv("TWINTAB_GAME_HOST"); h && *h) {
    in_addr addr{};
    if (inet_pton(AF_INET, h, &addr) == 1) return h;
  }
  return "127.0.0.1";
}

std::string Strings::DEFAULT_IP_SERVERS = builtInList();

}  // namespace CLIENT_NS
