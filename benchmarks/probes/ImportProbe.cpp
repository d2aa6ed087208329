/*
 * Times an account import in three steps, reading, inserting and saving, all on the calling
 * thread. Each step ends at the clock reading that starts the next, and forgetAccounts() empties
 * the list for another run.
 */
#include "benchmarks/probes/ImportProbe.h"

#include <atomic>
#include <chrono>
#include <variant>

#include "mod/accounts/AccountImport.h"
#include "mod/accounts/InGameAccountManager.h"

namespace CLIENT_NS::bench {

ImportTimes importAccounts(const std::string& text) {
  using M = InGameAccountManager;
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  };
  M::defaultServers = {Server(0), Server(1), Server(2)};
  ImportTimes times;
  const auto start = Clock::now();
  auto prepared = AccountImport::Prepare(text, "(.*?)\\r?\\n", "(.*)\\|(.*)\\|([0-9]*)", 3, 0);
  const auto* import = std::get_if<AccountImport>(&prepared);
  // When the text could not be prepared, the result is all zeros.
  if (!import) return times;
  // Stays false, so the import is never asked to stop early.
  const std::atomic<bool> stop{false};
  auto result = M::RunImport(*import, M::defaultServers, stop);
  const auto read = Clock::now();
  times.imported = result.counts.imported;
  M::InsertImported(std::move(result.accounts));
  const auto inserted = Clock::now();
  M::SaveDataAccounts();
  const auto saved = Clock::now();
  times.readMs = ms(start, read);
  times.insertMs = ms(read, inserted);
  times.saveMs = ms(inserted, saved);
  return times;
}

void forgetAccounts() {
  InGameAccountManager::accounts->clear();
  // The old index would point into a list that is now empty.
  InGameAccountManager::selectedAccountIndex = -1;
}

}  // namespace CLIENT_NS::bench
