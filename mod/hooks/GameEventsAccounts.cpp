// The account hooks of the login road: the server list's buttons, the login
// request, the main connection, the tool strip and the tool list. With an
// external account manager its login and server take the place of the
// client's; otherwise the account list's selection does.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "mod/automation/SetDo.h"
#include "client/text/mResources.h"
#include "client/ui/mFont.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

bool external() { return Utils::IsOpenedByExternalAccountManager(); }

// The external manager's server: its "ip" text and its "port" (a number or
// decimal text, 0 to 65535); none when either is missing or unusable.
std::optional<std::pair<std::string, uint16_t>> externalServer() {
  const auto& s = Utils::server;
  if (!s.is_object()) return std::nullopt;
  const auto ip = s.find("ip");
  const auto port = s.find("port");
  if (ip == s.end() || !ip->is_string() || port == s.end()) return std::nullopt;
  std::optional<int64_t> number;
  if (port->is_number_integer()) number = port->get<int64_t>();
  if (port->is_string()) number = platform::text::parseInt<int64_t>(port->get<std::string>(), platform::text::kLenient);
  if (!number || *number < 0 || *number > 0xFFFF) return std::nullopt;
  return std::pair{ip->get<std::string>(), static_cast<uint16_t>(*number)};
}

}  // namespace

void GameEvents::OnServerListScreenInitCommand(ServerListScreen& screen) {
  // A client the external manager drives has no account list to open.
  if (external()) return;
  InGameAccountManager::OnServerListScreenInitCommand(screen.cmd);
}

void GameEvents::OnLogin(std::string& username, std::string& password, int8_t& type) {
  // A list or a set file that cannot be read or written is said once; the
  // login goes out all the same.
  try {
    if (external()) {
      username = Utils::username;
      password = Utils::password;
    } else {
      InGameAccountManager::OnLogin(username, password, type);
    }
    // The sets kept for this login on this server.
    SetDo::UseLogin(username, currentHost, currentPort);
  } catch (const GameError& e) {
    platform::Log::error(std::string("login: the saved logins or sets were not used: ") + e.what());
  }
}

void GameEvents::OnSessionConnecting(std::string& host, uint16_t& port) {
  try {
    if (external()) {
      if (const auto server = externalServer()) std::tie(host, port) = *server;
    } else {
      InGameAccountManager::OnSessionConnecting(host, port);
    }
  } catch (const GameError& e) {
    platform::Log::error(std::string("connecting: the chosen login's server was not used: ") + e.what());
  }
  currentHost = host;
  currentPort = port;
}

void GameEvents::OnPanelPaintToolInfo(mGraphics& g, int x, int y) {
  if (external()) return;
  const auto name = InGameAccountManager::SelectedServerName();
  if (!name || !mFont::tahoma_7_yellow) return;
  mFont::tahoma_7_yellow->drawString(g, mResources::server + ": " + *name, x, y, mFont::LEFT);
}

bool GameEvents::OnGetSoundOption() { return !external() && InGameAccountManager::IsSelectedUnregistered(); }

}  // namespace CLIENT_NS
