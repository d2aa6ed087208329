// The server list: its text as the server-list file holds it, read into the
// list of servers, stored and chosen from (the choice's connect is held
// back: the session counts as connected). The input is the file's text.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/world/ServerListScreen.h"
#include "mod/foundation/Strings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using SL = ServerListScreen;
using fuzzsupport::require;

void checkList() {
  const size_t n = SL::address.size();
  require(SL::nameServer.size() == n && SL::port.size() == n && SL::language.size() == n &&
              SL::hasConnected.size() == n,
          "the server list's columns have one length");
  if (n == 0) return;
  for (int i : {-1, 0, static_cast<int>(n), SL::ipSelect, 1 << 30}) {
    const int v = SL::validIndex(i);
    require(v >= 0 && static_cast<size_t>(v) < n, "a chosen server index lies inside the list");
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {
  Session_ME::connected = true;
  SL::linkDefault = Strings::DEFAULT_IP_SERVERS;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Rms::DeleteStorage("svselect");
  {
    std::ofstream f(Rms::serverConfigPath(), std::ios::binary | std::ios::trunc);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  // The file as the start reads it, then the text as a list of its own.
  fuzzsupport::refusing([] { SL::loadIP(); });
  checkList();
  if (const auto joined = SL::configListText(text)) {
    require(joined->find(':') != std::string::npos, "a usable list text names a port");
  }
  fuzzsupport::refusing([&] { SL::getServerList(text); });
  checkList();
  Session_ME::connected = true;
  return 0;
}
