#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "client/core/Tab.h"
#include "mod/accounts/AccountType.h"
#include "mod/accounts/CharacterInfo.h"
#include "mod/accounts/Server.h"

namespace CLIENT_NS {

// One saved login of the account list, with the snapshot of the character
// last played with it.
class Account {
 public:
  // Wall-clock instants to the 100 ns the file keeps.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using Time = std::chrono::time_point<std::chrono::system_clock, Ticks>;
  // The "never logged in" value.
  static constexpr Time kNever = Time::min();

  // The record name the password cipher binds to.
  static constexpr std::string_view kPasswordRecord = "account_manager_accounts";
  // Marks a sealed password in the file; the rest is base64.
  static constexpr std::string_view kSealedPrefix = "enc1:";

  std::string Username;
  // In clear in memory only; the file holds it sealed.
  std::string Password;
  std::optional<Server> server;
  Time LastTimeLogin = kNever;
  int64_t Gold = 0;
  int64_t Gem = 0;
  int64_t Ruby = 0;
  CharacterInfo Info;
  std::optional<CharacterInfo> PetInfo;
  // A sealed password from the file that did not open (lost key, changed
  // bytes): written back as it was while Password stays empty, never read
  // as a password. Setting a password drops it.
  std::string UnopenedPassword;

  Account() = default;
  Account(const Account&) = default;
  Account(Account&&) noexcept = default;
  Account& operator=(const Account&) = default;
  Account& operator=(Account&&) noexcept = default;
  // The password does not stay behind in freed memory.
  ~Account();

  void SetPassword(std::string password);

  // Unregistered: no password, a quick-play user name and a listed server.
  AccountType Type() const;
  // How the list and the Play button name the login: its character once a
  // snapshot named it, else its user name.
  const std::string& DisplayName() const { return Info.Name != CharacterInfo{}.Name ? Info.Name : Username; }
  // The age of the last login as text ("Just now", "3 minute(s) ago", ...).
  std::string GetLastTimeLogin() const;
  std::string GetLastTimeLogin(Time now) const;
  // The platform clock's time of day as an account time.
  static Time Now();

  // The user names the client gives its own quick-play logins.
  static bool IsUserAo(std::string_view username);

  // The object with the properties in their stored order; the password is
  // sealed (throws GameError when it cannot be).
  nlohmann::ordered_json ToJson() const;
  // Missing properties keep their defaults, unknown ones are ignored. Throws
  // GameError for a property of the wrong kind or a bad server text.
  static Account FromJson(const nlohmann::json& j);

  // ISO 8601 with 1-7 fraction digits (none when zero) and the local UTC
  // offset; kNever is "0001-01-01T00:00:00".
  static std::string FormatTime(Time t);
  // The reverse; a text without an offset is local time. nullopt when it is
  // not such a text.
  static std::optional<Time> ParseTime(std::string_view text);
};

}  // namespace CLIENT_NS
