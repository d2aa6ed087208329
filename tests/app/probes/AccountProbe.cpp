/*
 * Puts a test's hands on one instance's account manager, whose state is static: start clears it
 * and loads the stored logins, and the others work on that list in memory. The list must exist
 * before addAndSave, snapshot or accounts, which dereference it.
 */
#include "tests/app/probes/AccountProbe.h"

#include "mod/accounts/InGameAccountManager.h"

namespace CLIENT_NS::accountprobe {

void start() {
  InGameAccountManager::ResetState();
  InGameAccountManager::LoadDataAccounts();
}

void addAndSave(const std::string& user, const std::string& password) {
  InGameAccountManager::ReloadIfChanged();
  Account a;
  a.Username = user;
  a.SetPassword(password);
  a.server = Server(0);
  InGameAccountManager::accounts->push_back(std::move(a));
  // The new login is the last one, so with two logins before it the selected index becomes 2.
  InGameAccountManager::selectedAccountIndex = static_cast<int32_t>(InGameAccountManager::accounts->size()) - 1;
  InGameAccountManager::SaveDataAccounts();
}

void snapshot(const std::string& user, const std::string& name) {
  for (auto& a : *InGameAccountManager::accounts) {
    // Duplicates of a user name all get the character name.
    if (a.Username != user) continue;
    a.Info.Name = name;
    InGameAccountManager::MarkTouched(a);
  }
}

void pause() { InGameAccountManager::OnCloseAndPause(); }
void reset() { InGameAccountManager::ResetState(); }

std::vector<std::string> accounts() {
  std::vector<std::string> out;
  for (const auto& a : *InGameAccountManager::accounts) out.push_back(a.Username + "/" + a.Password + "/" + a.Info.Name);
  return out;
}

}  // namespace CLIENT_NS::accountprobe
