// The account screen's bulk import: the dialog's commands 16 to 19 and the
// worker that turns the pasted text into logins.
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "mod/accounts/AccountImport.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/ComboBox.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

namespace {

// The combo box goes back under the custom server port field of the add
// and edit dialog.
void moveComboBoxBack() {
  auto& box = *InGameAccountManager::selectServer;
  const auto input = InGameAccountManager::GetInputAccountArea(false);
  const int y = input.y + 2 * mScreen::ITEM_HEIGHT + 45;
  box.X(input.x + 10);
  box.Y(y);
  box.Width(180);
  InGameAccountManager::tfCustomServerPort->y = y;
}

}  // namespace

void InGameAccountManager::PerformImport(int idAction) {
  switch (idAction) {
    case ImportAccounts:
      isImportingAccounts = true;
      UpdateSizeAndPos();
      break;
    case HelpImportAccounts:
      GameCanvas::startOKDlg(Strings::inGameAccountManagerImportAccountsHelp);
      break;
    case FinishImportAccounts:
      StartImport();
      break;
    case CloseImportAccounts:
      // While an import runs, its cancel stops it; the result closes the
      // dialog.
      if (importStop_) {
        importStop_->store(true);
        break;
      }
      moveComboBoxBack();
      isImportingAccounts = false;
      break;
    default:
      break;
  }
}

void InGameAccountManager::StartImport() {
  if (importStop_) return;
  auto prepared = AccountImport::Prepare(
      tfInputDataImportAccounts->getText(), tfInputRegexMatchLinesImportAccounts->getText(),
      tfInputRegexMatchAccountInfoImportAccounts->getText(), static_cast<int>(defaultServers.size()),
      selectServer->SelectedIndex);
  if (const auto* refused = std::get_if<AccountImport::Refused>(&prepared)) {
    GameCanvas::startOKDlg(refused->message + "!");
    return;
  }
  InfoDlg::showWait();
  // Everything the worker reads is its own copy.
  auto import = std::make_shared<const AccountImport>(std::move(std::get<AccountImport>(prepared)));
  auto servers = std::make_shared<const std::vector<Server>>(defaultServers);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  importStop_ = stop;
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "AccountImport";
  WorkerThreads::spawn([import, servers, stop, worker, running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    auto result = std::make_shared<ImportResult>();
    try {
      *result = RunImport(*import, *servers, *stop);
    } catch (const GameError& e) {
      platform::Log::error(std::string("the account import stopped: ") + e.what());
    }
    MainThreadDispatcher::Dispatch([result] { FinishImport(std::move(*result)); });
  });
}

InGameAccountManager::ImportResult InGameAccountManager::RunImport(const AccountImport& import,
                                                                  const std::vector<Server>& servers,
                                                                  const std::atomic<bool>& stop) {
  ImportResult result;
  result.counts = import.Run(
      [&](AccountImport::Login login) {
        Account account;
        account.Username = std::move(login.user);
        account.SetPassword(std::move(login.password));
        account.server =
            login.sharedServer ? servers.at(static_cast<size_t>(login.serverIndex)) : Server(login.serverIndex);
        result.accounts.push_back(std::move(account));
      },
      [&] { return !stop.load(); });
  return result;
}

void InGameAccountManager::FinishImport(ImportResult result) {
  importStop_.reset();
  InsertImported(std::move(result.accounts));
  InfoDlg::hide();
  GameCanvas::startOKDlg(AccountImport::ResultText(result.counts) + "!");
  PerformImport(CloseImportAccounts);
  // The imported logins are kept at once, as every other change is.
  if (result.counts.imported > 0) SaveAndReport();
}

}  // namespace CLIENT_NS
