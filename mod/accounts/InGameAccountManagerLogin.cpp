// InGameAccountManager on the login road: what the account hooks take from
// the selection when the client logs in, connects, lays out the server list,
// paints the tool strip and builds the tool list.
#include <memory>
#include <string>
#include <utility>

#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Strings.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

namespace {

using SL = ServerListScreen;

bool isListed(int32_t index) { return index >= 0 && static_cast<size_t>(index) < SL::address.size(); }

// Drops the selection; a failed save is logged (the login goes on).
void dropSelection() {
  try {
    InGameAccountManager::ResetSelectedAccountIndex();
  } catch (const GameError& e) {
    platform::Log::error(std::string("account manager: the cleared selection was not saved: ") + e.what());
  }
}

}  // namespace

std::optional<std::pair<std::string, uint16_t>> InGameAccountManager::Endpoint(const Server& server) {
  if (server.IsCustomIP()) return std::pair{server.hostnameOrIPAddress, server.port};
  if (!isListed(server.index)) return std::nullopt;
  const auto i = static_cast<size_t>(server.index);
  if (i >= SL::port.size() || SL::port[i] < 0) return std::nullopt;
  return std::pair{SL::address[i], static_cast<uint16_t>(SL::port[i])};
}

void InGameAccountManager::OnLogin(std::string& username, std::string& password, int8_t& type) {
  Account* account = SelectedAccount();
  if (type == kQuickPlayLoginType) {
    // The selected quick-play login, through the guest record the Play
    // button uses.
    if (account && account->Username == username) {
      account->LastTimeLogin = Account::Now();
      MarkTouched(*account);
      return;
    }
    // Another quick-play login (a new game): the list's login and the
    // remembered one give way to it.
    if (account) dropSelection();
    Rms::DeleteStorage("acc");
    Rms::DeleteStorage("pass");
    return;
  }
  if (!account) return;
  const bool placeholders = username.empty() || (username == kPlaceholderUser && password == kPlaceholderPassword);
  if (placeholders) {
    username = account->Username;
    password = account->Password;
    if (password.empty() && !account->UnopenedPassword.empty()) {
      platform::Log::warning("account manager: the saved password of " + account->Username +
                             " could not be opened; it logs in without one");
    }
    if (account->Type() == AccountType::Unregistered) {
      type = kQuickPlayLoginType;
      password.clear();
      // The list now holds this quick-play login; the client's own record
      // of it goes, as the login's first data check would drop it anyway.
      Rms::DeleteStorage("userAo" + std::to_string(account->server->index));
    }
  } else if (username != account->Username) {
    // Typed on the login screen for another user: that login goes as typed
    // and the list's no longer names the next connection's.
    dropSelection();
    return;
  }
  account->LastTimeLogin = Account::Now();
  MarkTouched(*account);
}

void InGameAccountManager::OnSessionConnecting(std::string& host, uint16_t& port) {
  if (!SelectedAccount() || !SelectedServer) return;
  const Server server = *SelectedServer;
  SelectedServer.reset();
  const auto endpoint = Endpoint(server);
  if (!endpoint) {
    platform::Log::warning("account manager: the selected login's server " + server.ToString() +
                           " is not in the server list; connecting to the list's choice");
    return;
  }
  std::tie(host, port) = *endpoint;
  if (server.IsCustomIP()) {
    LoginScr::serverName = server.name;
  } else {
    const auto i = static_cast<size_t>(server.index);
    SL::ipSelect = server.index;
    Rms::saveRMSInt("svselect", server.index);
    LoginScr::serverName = SL::nameServer[i];
    if (i < SL::language.size() && SL::language[i] != mResources::language) {
      mResources::loadLanguague(SL::language[i]);
    }
  }
  // Later connections (a re-login after a drop, the server list's own)
  // go to this server too, until another one is chosen from the list.
  GameMidlet::IP = host;
  GameMidlet::PORT = port;
}

void InGameAccountManager::OnServerListScreenInitCommand(std::vector<std::shared_ptr<Command>>& buttons) {
  if (const Account* account = SelectedAccount();
      account && !buttons.empty() && buttons.front()->idAction == SL::ACTION_PLAY) {
    buttons.front()->caption = SL::playCaption(account->DisplayName());
  }
  buttons.push_back(std::make_shared<Command>(Strings::accounts, gI().get(), OpenAccountManager, std::any{}));
}

std::optional<std::string> InGameAccountManager::SelectedServerName() {
  const Account* account = SelectedAccount();
  if (!account || !account->server) return std::nullopt;
  if (account->server->IsCustomIP()) return account->server->name;
  if (!isListed(account->server->index) || static_cast<size_t>(account->server->index) >= SL::nameServer.size()) {
    return std::nullopt;
  }
  return SL::nameServer[static_cast<size_t>(account->server->index)];
}

bool InGameAccountManager::IsSelectedUnregistered() {
  const Account* account = SelectedAccount();
  return account && account->Type() == AccountType::Unregistered;
}

}  // namespace CLIENT_NS
