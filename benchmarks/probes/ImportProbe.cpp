#include "benchmarks/probes/ImportProbe.h"

#include <atomic>
#include <variant>

#include "mod/accounts/AccountImport.h"
#include "mod/accounts/InGameAccountManager.h"

namespace CLIENT_NS::bench {

int importAccounts(const std::string& text) {
  using M = InGameAccountManager;
  M::accounts->clear();
  M::selectedAccountIndex = -1;
  M::defaultServers = {Server(0), Server(1), Server(2)};
  auto prepared = AccountImport::Prepare(text, "(.*?)\\r?\\n", "(.*)\\|(.*)\\|([0-9]*)", 3, 0);
  const auto* import = std::get_if<AccountImport>(&prepared);
  if (!import) return -1;
  const std::atomic<bool> stop{false};
  auto result = M::RunImport(*import, M::defaultServers, stop);
  const int imported = result.counts.imported;
  M::InsertImported(std::move(result.accounts));
  M::SaveDataAccounts();
  return imported;
}

}  // namespace CLIENT_NS::bench
