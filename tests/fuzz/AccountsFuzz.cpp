// The account list file: whatever the file holds, reading it gives a list
// (or keeps the one in memory, the file marked for copying aside) and a
// selection inside it; nothing but GameError is raised. A list that was
// read is saved and read back as the same accounts, passwords included.
// The input is the file's bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/core/Rms.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Utils.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;
using fuzzsupport::require;

std::filesystem::path fileOf(std::string_view name) { return Utils::dataPath() / Rms::escapeKey(name); }

// Each account as the file keeps it, with its password in the clear (the
// sealed form differs at every save).
std::vector<std::string> snapshot() {
  std::vector<std::string> out;
  for (const auto& a : *M::accounts) {
    auto j = a.ToJson();
    j["password"] = a.Password.empty() ? "sealed:" + a.UnopenedPassword : a.Password;
    out.push_back(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }
  return out;
}

void checkSelection() {
  require(M::selectedAccountIndex >= -1 && M::selectedAccountIndex < static_cast<int32_t>(M::accounts->size()),
          "the selected account lies inside the list");
}

// The account files and their copies aside: gone before the next input.
void removeFiles() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Utils::dataPath(), ec)) {
    if (entry.path().filename().string().starts_with("account_manager_")) std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {
  std::error_code ec;
  std::filesystem::create_directories(Utils::dataPath(), ec);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  removeFiles();
  M::accounts->clear();
  M::selectedAccountIndex = -1;
  {
    std::ofstream f(fileOf(M::kAccountsFile), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool read = false;
  fuzzsupport::refusing([&] {
    M::LoadDataAccounts();
    read = true;
  });
  checkSelection();
  // The file again, as the other client's save would be noticed.
  fuzzsupport::refusing([] { M::ReloadIfChanged(); });
  checkSelection();
  if (read && !M::accounts->empty()) {
    const auto before = snapshot();
    bool saved = false;
    fuzzsupport::refusing([&] {
      M::SaveDataAccounts();
      saved = true;
    });
    if (saved) {
      M::accounts->clear();
      M::selectedAccountIndex = -1;
      fuzzsupport::refusing([] { M::LoadDataAccounts(); });
      require(snapshot() == before, "a saved account list reads back as the same accounts");
      checkSelection();
    }
  }
  M::accounts->clear();
  removeFiles();
  return 0;
}
