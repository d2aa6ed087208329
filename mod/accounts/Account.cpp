/*
 * Keeps an account's login data and moves it to and from JSON. ToJson seals the password and
 * writes times through FormatTime; FromJson reverses both and also takes a password stored in
 * clear. A sealed password that does not open is carried in UnopenedPassword, and written back as
 * it was while no other is set. Times are UTC instants in ticks of 100 ns, turned into local
 * fields when they are written as text.
 */
#include "mod/accounts/Account.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "client/core/RecordCipher.h"
#include "mod/accounts/AccountJson.h"
#include "mod/accounts/ServerConverter.h"
#include "mod/foundation/Strings.h"
#include "platform/Base64.h"
#include "platform/GameError.h"
#include "platform/Secret.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace CLIENT_NS {

namespace {

using std::chrono::duration_cast;
using Seconds = std::chrono::seconds;

constexpr std::string_view kNeverText = "0001-01-01T00:00:00";
constexpr int kFractionDigits = 7;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kSecondsPerMinute = 60;

// The wall-clock fields of t in local time, and the local UTC offset then.
struct LocalFields {
  std::tm tm{};
  int64_t fractionTicks = 0;
  long offsetSeconds = 0;
};

LocalFields localFields(Account::Time t) {
  // floor, not a cast, keeps the fraction at 0 or more before 1970: half a second before the epoch
  // gives second -1 and 5,000,000 ticks.
  const auto secs = std::chrono::floor<Seconds>(t);
  LocalFields f;
  f.fractionTicks = (t - secs).count();
  const std::time_t tt = static_cast<std::time_t>(secs.time_since_epoch().count());
  localtime_r(&tt, &f.tm);
  f.offsetSeconds = f.tm.tm_gmtoff;
  return f;
}

std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// "dd/MM/yyyy HH:mm" or "HH:mm" of t in local time.
std::string clockText(Account::Time t, bool withDate) {
  const auto f = localFields(t);
  std::string hm = twoDigits(f.tm.tm_hour) + ":" + twoDigits(f.tm.tm_min);
  if (!withDate) return hm;
  char date[64];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d ", f.tm.tm_mday, f.tm.tm_mon + 1, f.tm.tm_year + 1900);
  return date + hm;
}

std::optional<int> digits(std::string_view text, size_t at, size_t count) {
  // substr shortens a range that passes the end, so without this test a cut-off field would be
  // parsed as if whole.
  if (at + count > text.size()) return std::nullopt;
  return platform::text::parseInt<int>(text.substr(at, count));
}

std::string sealPassword(const std::string& password) {
  std::string error;
  const auto sealed = RecordCipher::seal(
      std::span(reinterpret_cast<const uint8_t*>(password.data()), password.size()), Account::kPasswordRecord, error);
  // Throwing stops ToJson instead of writing the password in clear or losing it.
  if (!sealed) throw GameError("account file: cannot protect a password: " + error);
  return std::string(Account::kSealedPrefix) + platform::base64::encode(*sealed);
}

// The clear password of a sealed one; nullopt when it does not open.
std::optional<std::string> openPassword(std::string_view stored) {
  // The caller must have checked the prefix; what follows it is base64.
  const auto bytes = platform::base64::decode(stored.substr(Account::kSealedPrefix.size()));
  if (!bytes) return std::nullopt;
  auto plain = RecordCipher::open(*bytes, Account::kPasswordRecord);
  if (!plain) return std::nullopt;
  std::string password(plain->begin(), plain->end());
  // The opened bytes are a second copy of the clear text, wiped so that the returned string is the
  // only one left here.
  platform::secret::wipe(*plain);
  return password;
}

}  // namespace

Account::~Account() { platform::secret::wipe(Password); }

void Account::SetPassword(std::string password) {
  // Wiped before the move, which could release the old buffer with its text intact.
  platform::secret::wipe(Password);
  Password = std::move(password);
  // Otherwise setting an empty password would make ToJson write the old sealed one again.
  UnopenedPassword.clear();
}

bool Account::IsUserAo(std::string_view username) {
  // "User" and one or more ASCII digits, nothing else.
  constexpr std::string_view kPrefix = "User";
  // The size test is needed because all_of is true for an empty range, so "User" alone would pass.
  if (!username.starts_with(kPrefix) || username.size() == kPrefix.size()) return false;
  const auto digits = username.substr(kPrefix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

AccountType Account::Type() const {
  // Without a server the account counts as registered; the null test also guards the call after
  // it.
  if (Password.empty() && IsUserAo(Username) && server && !server->IsCustomIP()) return AccountType::Unregistered;
  return AccountType::Registered;
}

Account::Time Account::Now() {
  return Time(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(platform::Time::utcMillis())));
}

std::string Account::GetLastTimeLogin() const {
  return GetLastTimeLogin(Now());
}

// The tests go from the shortest age up, and each relies on the ones before. The casts round down,
// so 119 minutes read as 1 hour. Yesterday means 24 to under 48 hours ago, not the calendar day,
// and a login time in the future has a negative age and counts as just now.
std::string Account::GetLastTimeLogin(Time now) const {
  using namespace std::chrono;
  if (LastTimeLogin == kNever) return Strings::haventLoggedInYet;
  const auto age = now - LastTimeLogin;
  if (age < minutes(1)) return Strings::justNow;
  if (age < hours(1)) return platform::text::format(Strings::minutesAgo, {std::to_string(duration_cast<minutes>(age).count())});
  if (age < days(1)) return platform::text::format(Strings::hoursAgo, {std::to_string(duration_cast<hours>(age).count())});
  if (age < days(2)) return platform::text::format(Strings::yesterdayAt, {clockText(LastTimeLogin, false)});
  return clockText(LastTimeLogin, true);
}

std::string Account::FormatTime(Time t) {
  if (t == kNever) return std::string(kNeverText);
  const auto f = localFields(t);
  char head[64];
  std::snprintf(head, sizeof head, "%04d-%02d-%02dT%02d:%02d:%02d", f.tm.tm_year + 1900, f.tm.tm_mon + 1,
                f.tm.tm_mday, f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec);
  std::string out = head;
  if (f.fractionTicks != 0) {
    std::string frac = std::to_string(f.fractionTicks);
    // 5,000 ticks become 0005000 and, with the end zeros cut, .0005. A fraction of 0 is skipped
    // above, so the cutting stops at a non-zero digit.
    frac.insert(0, static_cast<size_t>(kFractionDigits) - frac.size(), '0');
    while (frac.back() == '0') frac.pop_back();
    out += "." + frac;
  }
  const long offsetMinutes = f.offsetSeconds / kSecondsPerMinute;
  // The sign is split off first, as / and % on a negative count would give negative parts: -210
  // minutes become -03:30.
  const long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  out += offsetMinutes < 0 ? "-" : "+";
  out += twoDigits(static_cast<int>(magnitude / kSecondsPerMinute)) + ":" + twoDigits(static_cast<int>(magnitude % kSecondsPerMinute));
  return out;
}

std::optional<Account::Time> Account::ParseTime(std::string_view text) {
  // The never text has no zone, so it must be matched before the parsing below takes it as local
  // time.
  if (text == kNeverText) return kNever;
  // yyyy-MM-ddTHH:mm:ss
  constexpr size_t kHeadLength = 19;
  if (text.size() < kHeadLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // date.ok() rejects days the month lacks, such as 30 February.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  size_t at = kHeadLength;
  int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    size_t n = 0;
    ++at;
    while (at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9') ++n;
    if (n < 1 || n > kFractionDigits) return std::nullopt;
    fraction = *platform::text::parseInt<int64_t>(text.substr(at, n));
    // Scales to seven digits: ".5" is read as 5 and multiplied by ten six times, giving 5,000,000
    // ticks.
    for (size_t k = n; k < kFractionDigits; ++k) fraction *= 10;
    at += n;
  }
  const Ticks clock = std::chrono::hours(*hour) + std::chrono::minutes(*minute) + Seconds(*second) + Ticks(fraction);
  const auto fieldsAsUtc = Time(std::chrono::sys_days(date).time_since_epoch()) + clock;
  const std::string_view zone = text.substr(at);
  if (zone == "Z") return fieldsAsUtc;
  if (zone.empty()) {
    // Local time: the offset in force then (asked twice, around a change).
    long offset = localFields(fieldsAsUtc).offsetSeconds;
    // The first offset was looked up at an instant that is off by the offset itself; the second
    // lookup uses the corrected one. At +07:00, 10:00 becomes 03:00 UTC.
    offset = localFields(fieldsAsUtc - Seconds(offset)).offsetSeconds;
    return fieldsAsUtc - Seconds(offset);
  }
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  const auto oh = digits(zone, 1, 2), om = digits(zone, 4, 2);
  if (!oh || !om || *om > 59) return std::nullopt;
  const auto offset = std::chrono::hours(*oh) + std::chrono::minutes(*om);
  return zone[0] == '+' ? fieldsAsUtc - offset : fieldsAsUtc + offset;
}

nlohmann::ordered_json Account::ToJson() const {
  // Counts the keys set below; keep the two in step.
  constexpr size_t kProperties = 9;
  nlohmann::ordered_json j = accountjson::objectFor(kProperties);
  j["username"] = Username;
  j["password"] = !Password.empty() ? sealPassword(Password) : UnopenedPassword;
  j["server"] = ServerConverter::Write(server);
  j["last_time_login"] = FormatTime(LastTimeLogin);
  j["vang"] = Gold;
  j["ngoc_xanh"] = Gem;
  j["ruby"] = Ruby;
  j["info"] = Info.ToJson();
  j["info_pet"] = PetInfo ? PetInfo->ToJson() : nlohmann::ordered_json(nullptr);
  return j;
}

Account Account::FromJson(const nlohmann::json& j) {
  // The code relies on wrongKind not returning: further down, *time is read right after such a
  // check.
  if (!j.is_object()) accountjson::wrongKind("account", "an object");
  Account a;
  a.Username = accountjson::text(j, "username", "");
  const std::string password = accountjson::text(j, "password", "");
  if (password.starts_with(kSealedPrefix)) {
    if (auto plain = openPassword(password)) {
      a.Password = std::move(*plain);
    } else {
      a.UnopenedPassword = password;
    }
  } else {
    a.Password = password;  // written before passwords were protected
  }
  // A server that is neither text nor null is a record of the wrong kind:
  // taken as none, the next save would lose it.
  if (const auto* s = accountjson::find(j, "server"); s && !s->is_null()) {
    if (!s->is_string()) accountjson::wrongKind("server", "a text");
    a.server = ServerConverter::Read(*s);
  }
  if (const auto* t = accountjson::find(j, "last_time_login"); t && !t->is_null()) {
    if (!t->is_string()) accountjson::wrongKind("last_time_login", "a text");
    const auto time = ParseTime(t->get<std::string>());
    if (!time) accountjson::wrongKind("last_time_login", "a date and time");
    a.LastTimeLogin = *time;
  }
  a.Gold = accountjson::integer<int64_t>(j, "vang", 0);
  a.Gem = accountjson::integer<int64_t>(j, "ngoc_xanh", 0);
  a.Ruby = accountjson::integer<int64_t>(j, "ruby", 0);
  if (const auto* info = accountjson::find(j, "info"); info && !info->is_null()) a.Info = CharacterInfo::FromJson(*info);
  // A missing or null pet leaves PetInfo unset, which ToJson writes as null.
  if (const auto* pet = accountjson::find(j, "info_pet"); pet && !pet->is_null()) {
    a.PetInfo = CharacterInfo::FromJson(*pet);
  }
  return a;
}

}  // namespace CLIENT_NS
