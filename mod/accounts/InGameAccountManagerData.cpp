// InGameAccountManager: the account file and the selected-index file, and
// keeping up with the other client's saves of them.
#include <nlohmann/json.hpp>

#include "client/core/RecordCipher.h"
#include "client/core/Rms.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Utils.h"
#include "platform/Files.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

namespace {

using Bytes = std::vector<uint8_t>;

// The login whose snapshot or login time this client changed.
struct Touched {
  std::string username;
  std::optional<Server> server;
};

// What the accounts file held when this client last read or wrote it.
std::optional<Bytes> lastFileBytes;
// The file read last did not parse; it is copied aside before a save.
bool unreadable = false;
std::vector<Touched> touched;

// A save refused: logged in one line here, so the callers that report it
// to the player do not log it again.
[[noreturn]] void refuseSave(const std::string& why) {
  platform::Log::error(why);
  throw GameError(why);
}

std::filesystem::path fileOf(std::string_view name) { return Utils::dataPath() / Rms::escapeKey(name); }

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<Bytes> readAccountsFile() {
  std::error_code ec;
  auto bytes = platform::files::readAll(fileOf(InGameAccountManager::kAccountsFile), ec);
  if (!bytes && ec != std::errc::no_such_file_or_directory) {
    platform::Log::warning("account manager: cannot read the account file: " + ec.message());
  }
  return bytes;
}

// The accounts the file holds. Throws GameError naming what is wrong,
// never quoting the file.
std::vector<Account> parseAccounts(const Bytes& bytes) {
  bool malformed = false;
  const std::string text = platform::utf8::decodeMarked(bytes, malformed);
  if (malformed) throw GameError("it is not UTF-8 text");
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw GameError("it is not JSON");
  std::vector<Account> out;
  if (j.is_null()) return out;
  if (!j.is_array()) throw GameError("it is not a list");
  // Every password is opened with the key read once.
  const RecordCipher::KeyScope oneKeyRead;
  for (const auto& entry : j) {
    if (entry.is_null()) continue;
    try {
      out.push_back(Account::FromJson(entry));
    } catch (const nlohmann::json::exception&) {
      throw GameError("a record has a property of the wrong kind");
    }
  }
  return out;
}

// The parsed list, or nothing (logged once) when the file is unreadable.
std::optional<std::vector<Account>> parseOrLog(const Bytes& bytes) {
  try {
    return parseAccounts(bytes);
  } catch (const GameError& e) {
    platform::Log::error(std::string("account manager: the account file is unreadable (") + e.what() +
                         "); it is copied aside before the next save");
    return std::nullopt;
  }
}

bool same(const Account& a, const Touched& t) { return a.Username == t.username && SameServer(a.server, t.server); }

// Keeps the unreadable file under the first free copy name.
void copyAside(const Bytes& bytes) {
  for (int n = 1;; ++n) {
    const std::string name = std::string(InGameAccountManager::kUnreadableCopyPrefix) + std::to_string(n);
    std::error_code ec;
    const bool taken = std::filesystem::exists(fileOf(name), ec);
    if (ec) refuseSave("account manager: cannot look for " + name + ": " + ec.message());
    if (taken) continue;
    Utils::SaveData(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    platform::Log::info("account manager: the unreadable account file is kept as " + name);
    return;
  }
}

}  // namespace

void InGameAccountManager::ForgetFileState() {
  lastFileBytes.reset();
  unreadable = false;
  touched.clear();
}

void InGameAccountManager::MarkTouched(const Account& account) {
  for (const auto& t : touched) {
    if (same(account, t)) return;
  }
  touched.push_back({account.Username, account.server});
}

void InGameAccountManager::LoadDataAccounts() {
  if (auto bytes = readAccountsFile()) {
    if (auto parsed = parseOrLog(*bytes)) {
      *accounts = std::move(*parsed);
      unreadable = false;
    } else {
      unreadable = true;
    }
    lastFileBytes = std::move(bytes);
  }
  if (const auto index = Utils::TryLoadDataLong(kSelectedIndexFile)) selectedAccountIndex = static_cast<int32_t>(*index);
  if (selectedAccountIndex < -1 || selectedAccountIndex >= static_cast<int32_t>(accounts->size())) {
    selectedAccountIndex = -1;
  }
  const Account* selected = SelectedAccount();
  if (!selected) return;
  const auto& server = selected->server;
  const bool known = server && server->index >= 0 &&
                     (ServerListScreen::nameServer.empty() ||
                      server->index < static_cast<int32_t>(ServerListScreen::nameServer.size()));
  if (known) {
    ServerListScreen::ipSelect = server->index;
    Rms::saveRMSInt("svselect", server->index);
  }
  SelectedServer = server;
}

void InGameAccountManager::ReloadIfChanged() {
  auto bytes = readAccountsFile();
  if (!bytes || bytes == lastFileBytes) return;
  auto parsed = parseOrLog(*bytes);
  lastFileBytes = std::move(bytes);
  if (!parsed) {
    unreadable = true;  // this client's list stays
    return;
  }
  unreadable = false;
  const Account* selected = SelectedAccount();
  const std::optional<Touched> selectedKey =
      selected ? std::optional<Touched>(Touched{selected->Username, selected->server}) : std::nullopt;
  for (const auto& t : touched) {
    const auto mine = std::find_if(accounts->begin(), accounts->end(), [&](const Account& a) { return same(a, t); });
    if (mine == accounts->end()) continue;
    for (auto& theirs : *parsed) {
      if (!same(theirs, t)) continue;
      theirs.Gold = mine->Gold;
      theirs.Gem = mine->Gem;
      theirs.Ruby = mine->Ruby;
      theirs.Info = mine->Info;
      theirs.PetInfo = mine->PetInfo;
      theirs.LastTimeLogin = mine->LastTimeLogin;
    }
  }
  *accounts = std::move(*parsed);
  selectedAccountIndex = -1;
  if (selectedKey) {
    for (size_t i = 0; i < accounts->size(); ++i) {
      if (same((*accounts)[i], *selectedKey)) {
        selectedAccountIndex = static_cast<int32_t>(i);
        break;
      }
    }
  }
}

void InGameAccountManager::SaveDataAccounts() {
  if (unreadable && lastFileBytes) {
    copyAside(*lastFileBytes);
    unreadable = false;
  }
  // The list's compact form, one account at a time: the same text as the
  // whole list made first and written at once, without holding every
  // account's object together.
  std::string text = "[";
  try {
    // Every password is sealed with the key read once.
    const RecordCipher::KeyScope oneKeyRead;
    for (const auto& account : *accounts) {
      if (text.size() > 1) text += ',';
      text += account.ToJson().dump();
    }
  } catch (const nlohmann::json::exception&) {
    refuseSave("account manager: an account holds text that is not UTF-8");
  }
  text += ']';
  Utils::SaveData(kAccountsFile, std::string_view(text));
  lastFileBytes = Bytes(text.begin(), text.end());
  touched.clear();
  Utils::SaveData(kSelectedIndexFile, int64_t{selectedAccountIndex});
}

}  // namespace CLIENT_NS
