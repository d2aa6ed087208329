// The account screen's commands 1 to 15: closing, adding, editing, deleting,
// reordering and selecting logins, and the custom server dialog.
#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Strings.h"
#include "mod/look/ComboBox.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace text = platform::text;

namespace {

constexpr int kPortMax = 65535;

// The highlighted row of the account list, or -1.
int highlighted() {
  const auto& list = InGameAccountManager::scrollableMenuAccounts;
  const int i = list ? list->CurrentItemIndex() : -1;
  return i >= 0 && i < static_cast<int>(InGameAccountManager::accounts->size()) ? i : -1;
}

void refuse(const std::string& message) { GameCanvas::startOKDlg(message + "!"); }

std::string withoutFinalDot(std::string s) {
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void InGameAccountManager::SaveAndReport() {
  try {
    SaveDataAccounts();
  } catch (const GameError& e) {
    GameCanvas::startOKDlg(e.what());  // logged where it failed
  }
}

void InGameAccountManager::InsertAccount(Account account) {
  auto& list = *accounts;
  const int h = highlighted();
  const int at = h == -1 ? static_cast<int>(list.size()) : h + 1;
  list.insert(list.begin() + at, std::move(account));
  if (selectedAccountIndex >= at) ++selectedAccountIndex;
}

void InGameAccountManager::InsertImported(std::vector<Account> imported) {
  auto& list = *accounts;
  const int h = highlighted();
  const int at = h == -1 ? static_cast<int>(list.size()) : h + 1;
  // One insertion for the whole run: one per login at a row in the middle
  // moved every login after it again, in time square in their number.
  if (h == -1) {
    list.insert(list.end(), std::make_move_iterator(imported.begin()), std::make_move_iterator(imported.end()));
  } else {
    list.insert(list.begin() + at, std::make_move_iterator(imported.rbegin()),
                std::make_move_iterator(imported.rend()));
  }
  if (selectedAccountIndex >= at) selectedAccountIndex += static_cast<int32_t>(imported.size());
}

void InGameAccountManager::perform(int idAction, const std::any& /*p*/) {
  auto& list = *accounts;
  const int h = highlighted();
  switch (idAction) {
    case CloseAccountManager:
      if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
      GameCanvas::serverScreen->switchToMe();
      break;
    case AddAccount:
      isAddingAccount = true;
      for (auto* field : {tfUser.get(), tfPass.get()}) {
        field->setFocus(false);
        field->setText("");
      }
      tfPass->setIputType(TField::INPUT_TYPE_PASSWORD);
      if (cmdPasswordEye) cmdPasswordEye->img = show;
      break;
    case EditAccount: {
      if (h == -1) break;
      const Account& account = list[static_cast<size_t>(h)];
      isEditingAccount = true;
      tfUser->setFocus(false);
      tfPass->setFocus(false);
      tfUser->setText(account.Username);
      tfPass->setText(account.Password);
      tfPass->setIputType(TField::INPUT_TYPE_PASSWORD);
      if (cmdPasswordEye) cmdPasswordEye->img = show;
      if (account.server && account.server->IsCustomIP()) {
        selectServer->SelectedIndex = static_cast<int>(selectServer->Items()->size()) - 1;
        customServer = account.server;
      } else {
        selectServer->SelectedIndex = account.server ? account.server->index : -1;
      }
      break;
    }
    case ConfirmDeleteAccount:
      if (h == -1) break;
      GameCanvas::startYesNoDlg(Strings::inGameAccountManagerConfirmDeleteAcc,
                                std::make_shared<Command>(mResources::YES, this, DeleteAccount, std::any{}),
                                std::make_shared<Command>(mResources::NO, kActionCloseDialog));
      break;
    case DeleteAccount: {
      if (h == -1) break;
      const int lastBefore = static_cast<int>(list.size()) - 1;
      list.erase(list.begin() + h);
      const int last = static_cast<int>(list.size()) - 1;
      if (list.empty()) {
        scrollableMenuAccounts->CurrentItemIndex(-1);
        selectedAccountIndex = -1;
      } else if (h == lastBefore) {
        scrollableMenuAccounts->CurrentItemIndex(last);
        if (selectedAccountIndex == h) selectedAccountIndex = last;
      } else if (selectedAccountIndex > h) {
        // A selection below the removed row stays with its login.
        --selectedAccountIndex;
      }
      if (selectedAccountIndex > last) selectedAccountIndex = last;
      InfoDlg::hide();
      GameCanvas::currentDialog.reset();
      SaveAndReport();
      break;
    }
    case SelectAccountToLogin: {
      if (h == -1) break;
      selectedAccountIndex = h;
      const std::optional<Server> server = list[static_cast<size_t>(h)].server;
      SaveAndReport();
      SelectedServer = server;
      // The Play button logs in with these; the login hook puts the
      // selected login's user name, password and kind in their place.
      Rms::saveRMSString("acc", kPlaceholderUser);
      Rms::saveRMSString("pass", kPlaceholderPassword);
      Session_ME::gI().close();
      Session_ME2::gI().close();
      GameCanvas::connect();
      perform(CloseAccountManager, {});
      break;
    }
    case OpenAccountManager:
      gI()->switchToMe();
      break;
    case FinishInputAccount: {
      const std::string user = tfUser->getText();
      const std::string password = tfPass->getText();
      const int entries = static_cast<int>(selectServer->Items()->size());
      const int chosen = selectServer->SelectedIndex;
      const bool custom = chosen == entries - 1;
      if (user.empty()) return refuse(withoutFinalDot(mResources::userBlank));
      if (password.empty() && !Account::IsUserAo(user)) return refuse(mResources::passwordBlank);
      if (chosen < 0 || chosen >= entries || (custom && !customServer)) {
        return refuse(Strings::inGameAccountManagerServerBlank);
      }
      if (Account::IsUserAo(user) && custom) {
        return refuse(Strings::inGameAccountManagerUnregisteredAccountMustBeOnOrvaneServer);
      }
      const Server server = custom ? *customServer : defaultServers.at(static_cast<size_t>(chosen));
      Account account;
      account.Username = user;
      account.SetPassword(password);
      account.server = server;
      if (isAddingAccount) {
        InsertAccount(std::move(account));
      } else if (isEditingAccount && h != -1) {
        const Account& old = list[static_cast<size_t>(h)];
        const bool sameServer = old.server && (custom ? old.server->IsCustomIP() && SameServer(old.server, server)
                                                      : !old.server->IsCustomIP() && old.server->index == chosen);
        if (old.Username != user || old.Password != password || !sameServer) {
          list[static_cast<size_t>(h)] = std::move(account);
        }
      }
      isAddingAccount = isEditingAccount = false;
      isEditingCustomServer = false;
      SaveAndReport();
      break;
    }
    case CloseInputAccount:
      isAddingAccount = isEditingAccount = false;
      break;
    case EditCustomServer:
      if (isEditingAccount && h != -1) {
        const Account& account = list[static_cast<size_t>(h)];
        if (account.server && account.server->IsCustomIP()) {
          tfCustomServerName->setText(account.server->name);
          tfCustomServerAddress->setText(account.server->hostnameOrIPAddress);
          tfCustomServerPort->setText(std::to_string(account.server->port));
        }
      }
      isEditingCustomServer = true;
      break;
    case FinishEditCustomServer: {
      const std::string name = tfCustomServerName->getText();
      const std::string address = tfCustomServerAddress->getText();
      const std::string portText = tfCustomServerPort->getText();
      if (name.empty()) return refuse(Strings::inGameAccountManagerServerNameBlank);
      if (address.empty()) return refuse(Strings::inGameAccountManagerServerAddressBlank);
      if (portText.empty()) return refuse(Strings::inGameAccountManagerServerPortBlank);
      const auto port = text::parseInt<int32_t>(portText, text::kLenient);
      if (!port) return refuse(Strings::inGameAccountManagerServerPortInvalid);
      if (*port < 0 || *port > kPortMax) {
        return refuse(text::format(Strings::inputNumberOutOfRange, {"0", std::to_string(kPortMax)}));
      }
      customServer = Server(name, address, static_cast<uint16_t>(*port));
      isEditingCustomServer = false;
      perform(FinishInputAccount, {});
      break;
    }
    case CancelEditCustomServer:
      isEditingCustomServer = false;
      break;
    case ToggleHidePassword: {
      const bool masked = tfPass->getIputType() == TField::INPUT_TYPE_PASSWORD;
      tfPass->setIputType(masked ? TField::INPUT_TYPE_ANY : TField::INPUT_TYPE_PASSWORD);
      if (cmdPasswordEye) cmdPasswordEye->img = masked ? hide : show;
      break;
    }
    case MoveAccountUp:
    case MoveAccountDown: {
      if (h == -1) break;
      const int other = idAction == MoveAccountUp ? h - 1 : h + 1;
      if (other < 0 || other >= static_cast<int>(list.size())) break;
      std::swap(list[static_cast<size_t>(h)], list[static_cast<size_t>(other)]);
      scrollableMenuAccounts->CurrentItemIndex(other);
      // The selection stays with its login.
      if (selectedAccountIndex == h) {
        selectedAccountIndex = other;
      } else if (selectedAccountIndex == other) {
        selectedAccountIndex = h;
      }
      SaveAndReport();
      break;
    }
    case ImportAccounts:
    case HelpImportAccounts:
    case FinishImportAccounts:
    case CloseImportAccounts:
      PerformImport(idAction);
      break;
    default:
      break;
  }
}

}  // namespace CLIENT_NS
