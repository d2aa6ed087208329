// The saved-login records: the server's text form and equality, the JSON
// form in its property order, the ISO 8601 login times in a fixed local
// zone, the protected password, the login age texts and the race name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "client/text/mResources.h"
#include "mod/accounts/Account.h"
#include "mod/accounts/ServerConverter.h"
#include "mod/foundation/Strings.h"
#include "platform/Base64.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace {

using namespace CLIENT_NS;
using namespace std::chrono;

// The local zone fixed for one test (POSIX TZ text), restored after.
class LocalZone {
 public:
  // The old value is copied before setenv, which may make the pointer from getenv invalid. tzset
  // then makes the C library read the new zone.
  explicit LocalZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~LocalZone() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all; the destructor then removes the variable instead of setting
  // it to an empty text, which would mean something else.
  std::optional<std::string> saved_;
};

// 2024-03-05 06:07:08 UTC plus ticks of 100 ns.
Account::Time at(int64_t ticks = 0) {
  // The date is cast to ticks first, so the sum keeps its full precision: at(5'000'000) is half a
  // second later and at(1) the smallest step, 0.0000001 s.
  return Account::Time(duration_cast<Account::Ticks>(sys_days(2024y / March / 5).time_since_epoch()) + hours(6) +
                       minutes(7) + seconds(8) + Account::Ticks(ticks));
}

// A plain number is a list index; otherwise the text is name:host:port, or host:port with an empty
// name. "H:65535" is therefore written back as ":H:65535". Spaces before a name stay in the field
// but are not written, and "-1" gives a custom server with empty fields.
TEST(AccountServer, TextFormsReadBackAndBadOnesAreErrors) {
  struct Case {
    std::string text;
    int32_t index;
    std::string name, host;
    uint16_t port;
    std::string written;
  };
  const Case cases[] = {
      {"7", 7, "", "", 0, "7"},
      {" +12 ", 12, "", "", 0, "12"},
      {"-1", -1, "", "", 0, "::0"},
      {"A b:H:80", -1, "A b", "H", 80, "A b:H:80"},
      {":H:80", -1, "", "H", 80, ":H:80"},
      {"H:65535", -1, "", "H", 65535, ":H:65535"},
      {"  Far:10.0.0.1:0", -1, "  Far", "10.0.0.1", 0, "Far:10.0.0.1:0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Server s(c.text);
    EXPECT_EQ(s.index, c.index);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.hostnameOrIPAddress, c.host);
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.ToString(), c.written);
    EXPECT_EQ(s.IsCustomIP(), c.index == -1);
  }
  // The numbers lie just outside their ranges: port 65536 is one past 16 bits, and 4294967296 is
  // one past 32 bits and would become index 0 if it were cut. The others have a part too many, an
  // empty port or a port that is not all digits.
  for (const char* bad : {"abc", "a:b:c:1", "H:65536", "N:H:-1", "N:H:", "N:H:8x", "4294967296"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Server{std::string_view(bad)}, GameError);
  }
}

// Listed servers compare by index alone, custom ones by host and port, so renaming a custom server
// does not make it another one. SameServer adds the absent case: two absent servers match, an
// absent and a present one do not.
TEST(AccountServer, EqualityComparesIndexOrHostAndPortNeverTheName) {
  EXPECT_TRUE(Server("A", "H", 80) == Server("B", "H", 80));
  EXPECT_FALSE(Server("A", "H", 80) == Server("A", "h", 80)) << "hosts compare exactly";
  EXPECT_FALSE(Server("A", "H", 80) == Server("A", "H", 81));
  EXPECT_TRUE(Server(3) == Server(3));
  EXPECT_FALSE(Server(3) == Server(4));
  EXPECT_FALSE(Server(-1) == Server(0));
  EXPECT_FALSE(Server(Server::kCustom) == Server(0)) << "listed and custom never match";
  EXPECT_TRUE(SameServer(std::nullopt, std::nullopt));
  EXPECT_FALSE(SameServer(std::nullopt, Server(0)));
  EXPECT_FALSE(SameServer(Server(0), std::nullopt));
}

TEST(AccountServer, TheConverterWritesTextOrNullAndReadsOnlyStrings) {
  EXPECT_EQ(ServerConverter::Write(Server(7)).dump(), "\"7\"");
  EXPECT_EQ(ServerConverter::Write(std::nullopt).dump(), "null");
  EXPECT_EQ(ServerConverter::Read("7")->index, 7);
  // A value that is not a string reads as no server, without an error; only a malformed string
  // throws. Account::FromJson is stricter and refuses a server of 7 or {}.
  for (const auto& other : {nlohmann::json(nullptr), nlohmann::json(7), nlohmann::json::object()}) {
    EXPECT_FALSE(ServerConverter::Read(other)) << other.dump();
  }
  EXPECT_THROW(ServerConverter::Read("a:b:c:d"), GameError);
}

// In POSIX zone texts the sign is turned round: "ICT-7" is seven hours ahead of UTC and "NST+3:30"
// three and a half behind, so 06:07:08 UTC is written as 02:37:08-03:30. The fraction loses its
// trailing zeros, and kNever is written without an offset.
TEST(AccountTime, WrittenInIsoFormWithTrimmedFractionAndTheLocalOffset) {
  struct Case {
    const char* zone;
    Account::Time time;
    std::string text;
  };
  const Case cases[] = {
      {"ICT-7", at(), "2024-03-05T13:07:08+07:00"},
      {"ICT-7", at(1'234'567), "2024-03-05T13:07:08.1234567+07:00"},
      {"ICT-7", at(5'000'000), "2024-03-05T13:07:08.5+07:00"},
      {"ICT-7", at(1'200'000), "2024-03-05T13:07:08.12+07:00"},
      {"ICT-7", at(1), "2024-03-05T13:07:08.0000001+07:00"},
      {"NST+3:30", at(), "2024-03-05T02:37:08-03:30"},
      {"UTC0", at(9'990'000), "2024-03-05T06:07:08.999+00:00"},
      {"ICT-7", Account::kNever, "0001-01-01T00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The zone has to stay set for both calls, as the written offset comes from it. It is restored
    // at the end of each round.
    LocalZone zone(c.zone);
    EXPECT_EQ(Account::FormatTime(c.time), c.text);
    EXPECT_EQ(Account::ParseTime(c.text), c.time) << "reads back";
  }
}

// An offset in the text wins over the local zone: 08:07:08.25+02:00 is 06:07:08.25 UTC, or
// at(2'500'000). A malformed text gives nullopt, not an exception. Eight fraction digits are
// refused since a tick holds seven, and so are a dot without digits, an impossible date and an
// offset without its colon.
TEST(AccountTime, ReadsOtherOffsetsAndLocalTextsAndRefusesMalformedOnes) {
  LocalZone zone("ICT-7");
  struct Case {
    const char* text;
    std::optional<Account::Time> time;
  };
  const Case cases[] = {
      {"2024-03-05T06:07:08Z", at()},
      {"2024-03-05T08:07:08.25+02:00", at(2'500'000)},
      {"2024-03-05T13:07:08", at()},  // no offset: local time
      {"0001-01-01T00:00:00", Account::kNever},
      {"2024-03-05T13:07:08.12345678+07:00", std::nullopt},
      {"2024-03-05T13:07:08.+07:00", std::nullopt},
      {"2024-13-05T13:07:08+07:00", std::nullopt},
      {"2024-02-30T13:07:08+07:00", std::nullopt},
      {"2024-03-05 13:07:08+07:00", std::nullopt},
      {"2024-03-05T13:07:08+0700", std::nullopt},
      {"2024-03-05T25:07:08+07:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Account::ParseTime(c.text), c.time);
  }
}

// The whole text is compared, so a new, renamed or moved property fails here. An empty password is
// written as an empty text, without the sealed prefix.
TEST(AccountJson, AFreshAccountIsWrittenExactlyInThePropertyOrder) {
  EXPECT_EQ(Account().ToJson().dump(),
            R"({"username":"","password":"","server":null,"last_time_login":"0001-01-01T00:00:00","vang":0,)"
            R"("ngoc_xanh":0,"ruby":0,"info":{"name":"unknown","max_hp":0,"max_mp":0,"exp":0,"gender":-1,)"
            R"("icon":-1,"char_id":0},"info_pet":null})");
}

TEST(AccountJson, AFullAccountReadsBackFieldForFieldWithItsPasswordSealed) {
  LocalZone zone("ICT-7");
  Account a;
  a.Username = "tom";
  a.SetPassword("s3cret-pw");
  a.server = Server("Home", "10.0.0.1", 14445);
  a.LastTimeLogin = at(1'234'567);
  // More than 32 bits can hold, like the character's exp below. The negative ruby and pet id check
  // that signs survive as well.
  a.Gold = 9'000'000'000;
  a.Gem = 12;
  a.Ruby = -3;
  a.Info = CharacterInfo{"Tom", 1000, 900, 123'456'789'012, 2, 77, 4242};
  a.PetInfo = CharacterInfo{"Pet", 10, 20, 30, 1, 5, -4242};

  const auto j = a.ToJson();
  const std::string text = j.dump();
  EXPECT_EQ(text.find("s3cret-pw"), std::string::npos) << "never in clear";
  const std::string stored = j["password"].get<std::string>();
  EXPECT_TRUE(stored.starts_with(Account::kSealedPrefix)) << stored;
  EXPECT_EQ(j["server"], "Home:10.0.0.1:14445");
  EXPECT_EQ(j["last_time_login"], "2024-03-05T13:07:08.1234567+07:00");
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"username", "password", "server", "last_time_login", "vang", "ngoc_xanh",
                                            "ruby", "info", "info_pet"}));

  // Parsed into a plain json object, which sorts its keys, so reading must not depend on the order
  // that writing keeps.
  const Account b = Account::FromJson(nlohmann::json::parse(text));
  EXPECT_EQ(b.Username, "tom");
  EXPECT_EQ(b.Password, "s3cret-pw");
  ASSERT_TRUE(b.server);
  // Server equality ignores the name, so the name needs its own check below.
  EXPECT_TRUE(*b.server == *a.server);
  EXPECT_EQ(b.server->name, "Home");
  EXPECT_EQ(b.LastTimeLogin, a.LastTimeLogin);
  EXPECT_EQ(b.Gold, a.Gold);
  EXPECT_EQ(b.Gem, 12);
  EXPECT_EQ(b.Ruby, -3);
  // Comparing the JSON forms covers every written field of the record at once.
  EXPECT_EQ(b.Info.ToJson(), a.Info.ToJson());
  ASSERT_TRUE(b.PetInfo);
  EXPECT_EQ(b.PetInfo->ToJson(), a.PetInfo->ToJson());
}

// The prefix decides how a stored password is read. Without it the text is the password itself;
// with it the text must open, or Password stays empty and the stored text is written back
// unchanged, so saving the file does not lose it.
TEST(AccountJson, PlainPasswordsAreReadAndAnUnopenedSealIsKeptNeverTakenAsClear) {
  const Account plain = Account::FromJson({{"username", "old"}, {"password", "clear-pw"}});
  EXPECT_EQ(plain.Password, "clear-pw") << "a file written before protection";
  EXPECT_NE(plain.ToJson()["password"], "clear-pw") << "written sealed";

  Account sealedOne;
  sealedOne.SetPassword("pw");
  std::string stored = sealedOne.ToJson()["password"].get<std::string>();
  auto bytes = *platform::base64::decode(stored.substr(Account::kSealedPrefix.size()));
  // One flipped bit leaves valid base64 of the same length, so this text fails only when the seal
  // is opened. The second bad text already fails at decoding.
  bytes.back() ^= 0x01;
  const std::string tampered = std::string(Account::kSealedPrefix) + platform::base64::encode(bytes);
  for (const std::string& bad : {tampered, std::string(Account::kSealedPrefix) + "not base64!"}) {
    SCOPED_TRACE(bad);
    Account read = Account::FromJson({{"username", "u"}, {"password", bad}});
    EXPECT_EQ(read.Password, "");
    EXPECT_EQ(read.ToJson()["password"], bad) << "kept as it was";
    // Setting a password must also drop the kept text, or the next save would write the old seal
    // again.
    read.SetPassword("new");
    EXPECT_EQ(Account::FromJson(read.ToJson()).Password, "new") << "a new password replaces it";
  }
}

// A missing or null property keeps its default and an unknown one such as "extra" is ignored. A
// value of the wrong kind is an error, so a damaged file is not read as zeros.
TEST(AccountJson, MissingAndNullPropertiesTakeDefaultsWrongKindsAreErrors) {
  const Account a = Account::FromJson({{"username", "x"}, {"info", nullptr}, {"extra", 5}, {"server", nullptr}});
  EXPECT_EQ(a.Info.Name, "unknown");
  EXPECT_FALSE(a.server);
  EXPECT_EQ(a.LastTimeLogin, Account::kNever);
  // Besides wrong kinds there are numbers too large for their fields: gender 200 is past 127, icon
  // 3000000000 past 2147483647, and the last vang is 2^64 - 1, past a signed 64-bit number.
  for (const char* bad : {R"({"vang":"1"})", R"({"vang":1.5})", R"({"info":{"gender":200}})",
                          R"({"info":{"icon":3000000000}})", R"({"username":3})", R"({"server":"a:b:c:d"})",
                          R"({"last_time_login":"yesterday"})", R"({"info":[]})", R"({"vang":18446744073709551615})", R"({"server":7})", R"({"server":{}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Account::FromJson(nlohmann::json::parse(bad)), GameError);
  }
}

// All three conditions must hold: "User" in that exact case followed by digits and nothing else,
// an empty password, and a server from the list. Each later case breaks just one of them and
// counts as registered.
TEST(AccountType, UnregisteredIsAQuickPlayNameWithoutPasswordOnAListedServer) {
  struct Case {
    const char* user;
    const char* password;
    std::optional<Server> server;
    AccountType type;
  };
  const Case cases[] = {
      {"User123", "", Server(0), AccountType::Unregistered},
      {"User123", "pw", Server(0), AccountType::Registered},
      {"User123", "", Server("N", "h", 1), AccountType::Registered},
      {"User123", "", std::nullopt, AccountType::Registered},
      {"user123", "", Server(0), AccountType::Registered},
      {"User", "", Server(0), AccountType::Registered},
      {"User12a", "", Server(0), AccountType::Registered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    Account a;
    a.Username = c.user;
    a.Password = c.password;
    a.server = c.server;
    EXPECT_EQ(a.Type(), c.type);
  }
}

TEST(AccountTexts, LastLoginAgeAndRaceName) {
  LocalZone zone("ICT-7");
  // The language is loaded before the table below, which copies the texts when it is built.
  Strings::LoadLanguage(0);
  // 2024-03-05 13:07 local.
  const Account::Time now = at();
  Account a;
  EXPECT_EQ(a.GetLastTimeLogin(now), Strings::haventLoggedInYet);
  struct Case {
    Account::Time login;
    std::string text;
  };
  // Ages are cut to whole units: 23 hours 59 minutes shows as 23 hours. A login time in the future
  // shows as just now. 30 hours before 13:07 is 07:07 the day before, and 50 hours before gives
  // the full date, 11:07 on 3 March.
  const Case cases[] = {
      {now + minutes(5), Strings::justNow},
      {now - seconds(59), Strings::justNow},
      {now - minutes(1), platform::text::format(Strings::minutesAgo, {"1"})},
      {now - minutes(59), platform::text::format(Strings::minutesAgo, {"59"})},
      {now - hours(23) - minutes(59), platform::text::format(Strings::hoursAgo, {"23"})},
      {now - hours(30), platform::text::format(Strings::yesterdayAt, {"07:07"})},
      {now - hours(50), "03/03/2024 11:07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    a.LastTimeLogin = c.login;
    EXPECT_EQ(a.GetLastTimeLogin(now), c.text);
  }

  // At 01:07 local, 30 hours back lies two calendar days back.
  a.LastTimeLogin = now - hours(12) - hours(30);
  // "Yesterday" goes by the age in hours, not by the calendar: 01:07 on 5 March less 30 hours is
  // 19:07 on 3 March, and it still reads as yesterday.
  EXPECT_EQ(a.GetLastTimeLogin(now - hours(12)), platform::text::format(Strings::yesterdayAt, {"19:07"}));

  mResources::loadLanguague();
  CharacterInfo info;
  // 3 is the first index past the three names and -1 the default of a fresh record. The names are
  // loaded before this, so "Unknown" comes from the range check and not from an empty list.
  for (const int gender : {-1, 5, 3}) {
    info.Gender = static_cast<int8_t>(gender);
    EXPECT_EQ(info.GetGender(), "Unknown") << gender;
  }
  ASSERT_EQ(mResources::MENUGENDER.size(), 3u);
  info.Gender = 1;
  EXPECT_EQ(info.GetGender(), mResources::MENUGENDER[1]);
}

}  // namespace
