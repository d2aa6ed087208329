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
      moveComboBoxBack();
      isImportingAccounts = false;
      break;
    default:
      break;
  }
}

void InGameAccountManager::StartImport() {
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
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "AccountImport";
  WorkerThreads::spawn([import, servers, worker, running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    AccountImport::Counts counts;
    try {
      counts = import->Run([&servers](AccountImport::Login login) {
        Account account;
        account.Username = std::move(login.user);
        account.SetPassword(std::move(login.password));
        account.server = login.sharedServer ? servers->at(static_cast<size_t>(login.serverIndex))
                                            : Server(login.serverIndex);
        MainThreadDispatcher::Dispatch([account = std::move(account)]() mutable { InsertAccount(std::move(account)); });
      });
    } catch (const GameError& e) {
      platform::Log::error(std::string("the account import stopped: ") + e.what());
    }
    MainThreadDispatcher::Dispatch([counts] { FinishImport(counts); });
  });
}

void InGameAccountManager::FinishImport(AccountImport::Counts counts) {
  InfoDlg::hide();
  GameCanvas::startOKDlg(AccountImport::ResultText(counts) + "!");
  PerformImport(CloseImportAccounts);
  // The imported logins are kept at once, as every other change is.
  if (counts.imported > 0) SaveAndReport();
}

}  // namespace CLIENT_NS
