/*
 * Checks how Utils keeps settings on disk: one file per key, in the shared folder or in the mod's
 * own, with no type stored beside the bytes. The tests save through SaveData or write raw bytes,
 * load through the throwing and the Try variants, and then compare the value, the file's bytes and
 * the captured log lines. They work on real folders, which SetUp wipes and the table loops wipe
 * again for each case. Failing writes are provoked by a process-wide file size limit, or by a file
 * or folder standing in the way.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/core/Rms.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "platform/GameError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::Rms;
using CLIENT_NS::Utils;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using testsupport::readFile;
using testsupport::writeFile;

// The mark is taken by value, so it can be extended and returned while the caller's body stays
// unchanged and serves again as part of the expected file.
Bytes withMark(Bytes mark, const Bytes& body) {
  mark.insert(mark.end(), body.begin(), body.end());
  return mark;
}

// Writes past 16 bytes fail (EFBIG) while it lives.
class SmallFileLimit {
 public:
  SmallFileLimit() {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit without
    // special rights, which the destructor depends on.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  // The limit holds for the whole process, so keep the object's scope down to the one save that
  // should fail.
  ~SmallFileLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

// Starts each test with neither settings folder present, so a file found later was made by the
// test itself.
class SettingsFiles : public testing::Test {
 protected:
  void SetUp() override {
    // With an error code, remove_all reports a failure there instead of throwing.
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    fs::remove_all(Utils::modDataPath(), ec);
  }
  // Goes through the same key escaping as the record store, so a key such as "../escape" names a
  // file within the folder and not one beside it.
  static fs::path fileOf(const std::string& key, bool common = true) {
    return (common ? Utils::dataPath() : Utils::modDataPath()) / Rms::escapeKey(key);
  }
};

TEST_F(SettingsFiles, FoldersLieInTheRecordStoresDataFolder) {
  EXPECT_EQ(Utils::GetRootDataPath(), Rms::dataFolder()) << "a desktop build";
  EXPECT_EQ(Utils::dataPath(), Rms::dataFolder() / "CommonModData");
  EXPECT_EQ(Utils::PathAutoChat(), Utils::dataPath() / "autochat.txt");
  EXPECT_EQ(Utils::PathChatCommand(), Utils::dataPath() / "chatCommands.json");
  EXPECT_EQ(Utils::PathChatHistory(), Utils::dataPath() / "chat.txt");
  EXPECT_EQ(Utils::PathHotkeyCommand(), Utils::dataPath() / "hotkeyCommands.json");
  EXPECT_EQ(Utils::modDataPath(), Rms::GetiPhoneDocumentsPath() / "ModData");
  EXPECT_TRUE(Utils::IsPC());
  EXPECT_TRUE(Utils::IsLinuxBuild());
  EXPECT_FALSE(Utils::IsMobile() || Utils::IsAndroidBuild() || Utils::IsWindowsBuild() || Utils::IsEditor());

  // SetUp has just removed the folder, so its presence afterwards is the start-up's work.
  CLIENT_NS::GameEvents::OnGameStart();
  EXPECT_TRUE(fs::is_directory(Utils::dataPath())) << "the start-up makes the shared folder";
}

// Each case arranges a file, or leaves none, then loads it both ways and looks at the file again.
// Loading must not repair or rewrite an odd file.
TEST_F(SettingsFiles, ValuesKeepTheirBytesAndOddFilesReadAsTheirDefaults) {
  enum class Kind { Long, Bool, Double, Text };
  using Value = std::variant<int64_t, bool, double, std::string>;
  // The text is U+0110, U+0061 and U+1F600. The last lies above U+FFFF, so UTF-16 needs two units:
  // 0x1F600 - 0x10000 = 0xF600, giving D83D and DE00. These arrays carry no byte-order mark;
  // withMark puts it in front.
  const Bytes utf16le{0x10, 0x01, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE};  // "Đa😀"
  const Bytes utf16be{0x01, 0x10, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00};
  const Bytes utf32le{0x10, 0x01, 0, 0, 'a', 0, 0, 0, 0x00, 0xF6, 0x01, 0};
  // The UTF-32 little-endian mark FF FE 00 00 starts with UTF-16's FF FE, so the longer mark has
  // to be tried first. Otherwise the file would read as UTF-16 with a leading zero character.
  const Bytes utf32be{0, 0, 0x01, 0x10, 0, 0, 0, 'a', 0, 0x01, 0xF6, 0x00};
  // The literal is split because a hex escape takes as many hex digits as follow it, and the
  // letter a would become part of \x90. The expected texts with U+FFFD before a or b are split for
  // the same reason.
  const std::string decoded = "\xC4\x90" "a\xF0\x9F\x98\x80";
  struct Case {
    const char* what;
    std::string key;
    std::function<void(const std::string& key)> arrange;
    Kind kind;
    Value load;                    // LoadData
    std::optional<Value> tryLoad;  // TryLoadData
    std::optional<Bytes> file;     // the file afterwards; nothing: no file
    bool warns = false;            // each load warns once, naming the key
    bool common = true;
  };
  // Writes the bytes straight to the key's file, past SaveData, to produce files that a save of
  // that kind would not.
  const auto raw = [](Bytes b, bool common = true) {
    return [b, common](const std::string& key) { writeFile(fileOf(key, common), b); };
  };
  // A number needs 8 bytes: 7 give 0, and 12 give the value of the first 8, both with a warning.
  // 1.5 has the bits 0x3FF8000000000000, so saving that whole number leaves the same file as
  // saving 1.5. In 'a' C3 'b' FF, C3 opens a two-byte character that 'b' cannot finish, so C3
  // becomes U+FFFD and 'b' stays; FF never occurs in UTF-8 and gives the second U+FFFD.
  const std::vector<Case> cases = {
      {"-1 is eight FF bytes", "n", [](auto& k) { Utils::SaveData(k, int64_t{-1}); }, Kind::Long, int64_t{-1},
       int64_t{-1}, Bytes(8, 0xFF)},
      {"a whole number goes least significant byte first", "n",
       [](auto& k) { Utils::SaveData(k, int64_t{0x0102030405060708}); }, Kind::Long, int64_t{0x0102030405060708},
       int64_t{0x0102030405060708}, Bytes{8, 7, 6, 5, 4, 3, 2, 1}},
      {"12 bytes: the value of the first 8", "n", raw({5, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9}), Kind::Long, int64_t{5},
       int64_t{5}, Bytes{5, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9}, true},
      {"7 bytes: 0, and the file stays", "n", raw({5, 0, 0, 0, 0, 0, 0}), Kind::Long, int64_t{0}, int64_t{0},
       Bytes{5, 0, 0, 0, 0, 0, 0}, true},
      {"no file: 0, and nothing to try", "n", nullptr, Kind::Long, int64_t{0}, std::nullopt, std::nullopt},
      {"on is the byte 01", "f", [](auto& k) { Utils::SaveData(k, true); }, Kind::Bool, true, true, Bytes{1}},
      {"off is the byte 00", "f", [](auto& k) { Utils::SaveData(k, false); }, Kind::Bool, false, false, Bytes{0}},
      {"the byte 2 is off", "f", raw({2}), Kind::Bool, false, false, Bytes{2}, true},
      {"the byte 255 is off", "f", raw({255}), Kind::Bool, false, false, Bytes{255}, true},
      {"an empty on/off file is off", "f", raw({}), Kind::Bool, false, false, Bytes{}, true},
      {"two bytes: the first decides", "f", raw({1, 1}), Kind::Bool, true, true, Bytes{1, 1}, true},
      {"a fraction is its IEEE bits, least significant first", "d", [](auto& k) { Utils::SaveData(k, 1.5); },
       Kind::Double, 1.5, 1.5, Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"a whole-number file read as a fraction: the same 8 bytes", "d",
       [](auto& k) { Utils::SaveData(k, int64_t{0x3FF8000000000000}); }, Kind::Double, 1.5, 1.5,
       Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"a text is its UTF-8 bytes", "t", [](auto& k) { Utils::SaveData(k, "Đã nối"); }, Kind::Text,
       std::string("Đã nối"), std::string("Đã nối"), Bytes{0xC4, 0x90, 0xC3, 0xA3, ' ', 'n', 0xE1, 0xBB, 0x91, 'i'}},
      {"the empty text is an empty file, and it is there", "t", [](auto& k) { Utils::SaveData(k, ""); },
       Kind::Text, std::string(), std::string(), Bytes{}},
      {"no file: the empty text, yet no text to try", "t", nullptr, Kind::Text, std::string(), std::nullopt,
       std::nullopt},
      {"the UTF-8 mark is not part of the text", "t", raw({0xEF, 0xBB, 0xBF, 'h', 'i'}), Kind::Text,
       std::string("hi"), std::string("hi"), Bytes{0xEF, 0xBB, 0xBF, 'h', 'i'}},
      {"UTF-16 little-endian", "t", raw(withMark({0xFF, 0xFE}, utf16le)), Kind::Text, decoded, decoded,
       withMark({0xFF, 0xFE}, utf16le)},
      {"UTF-16 big-endian", "t", raw(withMark({0xFE, 0xFF}, utf16be)), Kind::Text, decoded, decoded,
       withMark({0xFE, 0xFF}, utf16be)},
      {"UTF-32 little-endian (its mark begins as UTF-16's)", "t", raw(withMark({0xFF, 0xFE, 0, 0}, utf32le)),
       Kind::Text, decoded, decoded, withMark({0xFF, 0xFE, 0, 0}, utf32le)},
      {"UTF-32 big-endian", "t", raw(withMark({0, 0, 0xFE, 0xFF}, utf32be)), Kind::Text, decoded, decoded,
       withMark({0, 0, 0xFE, 0xFF}, utf32be)},
      {"a lone surrogate in UTF-16 is U+FFFD", "t", raw({0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}), Kind::Text,
       std::string("\xEF\xBF\xBD" "a"), std::string("\xEF\xBF\xBD" "a"), Bytes{0xFF, 0xFE, 0x3D, 0xD8, 'a', 0},
       true},
      {"bad UTF-8 is U+FFFD", "t", raw({'a', 0xC3, 'b', 0xFF}), Kind::Text,
       std::string("a\xEF\xBF\xBD" "b\xEF\xBF\xBD"), std::string("a\xEF\xBF\xBD" "b\xEF\xBF\xBD"),
       Bytes{'a', 0xC3, 'b', 0xFF}, true},
      {"a U+FFFD of the text itself is no damage", "t", raw({0xEF, 0xBF, 0xBD}), Kind::Text,
       std::string("\xEF\xBF\xBD"), std::string("\xEF\xBF\xBD"), Bytes{0xEF, 0xBF, 0xBD}},
      {"a key with \"../\" stays inside the folder", "../escape", [](auto& k) { Utils::SaveData(k, "x"); },
       Kind::Text, std::string("x"), std::string("x"), Bytes{'x'}},
      {"a save cut before the rename keeps the old value", "t",
       [](auto& k) {
         // Three bytes are written before the limit exists; the 4096 bytes that follow go past 16
         // and fail.
         Utils::SaveData(k, "old");
         testsupport::LogCapture log;
         {
           // The inner block lifts the limit before the log is checked and before the loop goes
           // on.
           SmallFileLimit limit;
           EXPECT_THROW(Utils::SaveData(k, std::string(4096, 'n')), GameError);
         }
         EXPECT_TRUE(log.contains("settings: cannot save t: ")) << log.all();
       },
       Kind::Text, std::string("old"), std::string("old"), Bytes{'o', 'l', 'd'}},
      {"a save makes its missing folder", "n", [](auto& k) { Utils::SaveData(k, 42); }, Kind::Long, int64_t{42},
       int64_t{42}, Bytes{42, 0, 0, 0, 0, 0, 0, 0}},
      {"not common: the mod's own folder", "n", [](auto& k) { Utils::SaveData(k, int64_t{7}, false); }, Kind::Long,
       int64_t{7}, int64_t{7}, Bytes{7, 0, 0, 0, 0, 0, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows reuse the keys n, f, d and t, so without a fresh start a "no file" row would find
    // the file of the row before.
    SetUp();
    // Rows without a file pass nullptr, which leaves the function empty and must not be called.
    if (c.arrange) c.arrange(c.key);
    // Captured from here on, so that the count below covers the two loads and nothing logged while
    // arranging.
    testsupport::LogCapture log;
    Value loaded;
    std::optional<Value> tried;
    // Generic because the four kinds return different types. The condition asks whether a value is
    // there, not what it is, so a loaded 0 or false is still recorded in tried.
    const auto both = [&](auto load, auto tryLoad) {
      loaded = load(c.key, c.common);
      if (auto v = tryLoad(c.key, c.common)) tried = *v;
    };
    switch (c.kind) {
      case Kind::Long: both(Utils::LoadDataLong, Utils::TryLoadDataLong); break;
      case Kind::Bool: both(Utils::LoadDataBool, Utils::TryLoadDataBool); break;
      case Kind::Double: both(Utils::LoadDataDouble, Utils::TryLoadDataDouble); break;
      case Kind::Text: both(Utils::LoadDataString, Utils::TryLoadDataString); break;
    }
    // Variants are equal only when they hold the same type as well as the same value, so a 0 does
    // not pass for false.
    EXPECT_EQ(loaded, c.load);
    EXPECT_EQ(tried, c.tryLoad);
    const fs::path file = fileOf(c.key, c.common);
    if (c.file) {
      EXPECT_EQ(readFile(file), *c.file);
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
    int warnings = 0;
    for (const auto& line : log.lines()) {
      if (line.level == platform::Log::Level::Warning && line.text.find("settings file " + c.key + ": ") == 0) {
        ++warnings;
      }
    }
    // Two, because LoadData and TryLoadData each read the file and warn once.
    EXPECT_EQ(warnings, c.warns ? 2 : 0) << log.all();
    // Nothing but the key's file: no temporary left, nothing outside.
    const fs::path folder = file.parent_path();
    // Unescaped, "../escape" would have led out of CommonModData to its parent, the data folder.
    EXPECT_FALSE(fs::exists(Rms::dataFolder() / "escape") || fs::exists(Rms::applicationFolder() / "escape"));
    // In the rows without a file the folder may not exist, and iterating over a missing one would
    // throw.
    if (fs::exists(folder)) {
      for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path(), file) << "a stray file";
    }
  }
}

TEST_F(SettingsFiles, AnEmptyKeyAndAnUnreadableFileAreRefusedWithTheirKey) {
  testsupport::LogCapture log;
  EXPECT_THROW(Utils::SaveData("", int64_t{1}), GameError);
  EXPECT_THROW(Utils::LoadDataString(""), GameError);
  // The Try variant turns the refusal into no value, the same answer as for a missing file; the
  // log tells the two apart.
  EXPECT_EQ(Utils::TryLoadDataLong(""), std::nullopt);
  EXPECT_TRUE(log.contains("settings: a key must not be empty")) << log.all();

  fs::create_directories(Utils::dataPath() / "folder");  // a key whose file is a folder
  EXPECT_THROW(Utils::LoadDataLong("folder"), GameError);
  EXPECT_EQ(Utils::TryLoadDataBool("folder"), std::nullopt);
  EXPECT_THROW(Utils::SaveData("folder", "x"), GameError);
  EXPECT_TRUE(log.contains("settings: cannot read folder: ")) << log.all();
  EXPECT_TRUE(log.contains("settings: cannot save folder: ")) << log.all();
  // The refused save must leave what stood in its way.
  EXPECT_TRUE(fs::is_directory(Utils::dataPath() / "folder"));
}

}  // namespace

// The save for callers that go on: whatever stands in the way, false, one
// error line naming the key and the reason, the old file as it was, nothing
// left behind, and no GameError.
TEST_F(SettingsFiles, ATrySaveThatFailsSaysSoInOneLineAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<bool()> save;
    std::string reason;
    std::optional<Bytes> oldFile;  // the key's file before and after
  };
  // The obstacles stand at different levels: the settings folder itself, the key's file, the
  // write, and the key before any path is used.
  const Case cases[] = {
      {"a regular file stands where the settings folder goes",
       [] {
         // Makes the parent only, since the folder's own path has to stay free for the regular
         // file.
         fs::create_directories(Utils::dataPath().parent_path());
         writeFile(Utils::dataPath(), Bytes{'x'});
       },
       [] { return Utils::TrySaveData("k", int64_t{5}); }, "", std::nullopt},
      {"a folder stands where the key's file goes", [] { fs::create_directories(fileOf("k") / "inside"); },
       [] { return Utils::TrySaveData("k", true); }, "", std::nullopt},
      {"the write is cut short (a full disk)",
       [] {
         fs::create_directories(Utils::dataPath());
         // Gives the failing save an old value to lose.
         writeFile(fileOf("k"), Bytes{'o', 'l', 'd'});
       },
       [] {
         // Lives just for this call, so the log and the files are examined under the normal limit.
         // "File too large" is the system's text for EFBIG.
         SmallFileLimit limit;
         return Utils::TrySaveData("k", std::string(4096, 'n'));
       },
       "File too large", Bytes{'o', 'l', 'd'}},
      {"an empty key", [] {}, [] { return Utils::TrySaveData("", 1.5); }, "a key must not be empty", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();  // also removes a file standing for the folder
    c.arrange();
    std::error_code ec;
    // Noted before the save, because it decides which checks apply afterwards.
    const bool folderWasFile = fs::is_regular_file(Utils::dataPath(), ec);
    testsupport::LogCapture log;
    // Starts as true, the wrong answer, so the false expected below has to come from the call.
    bool saved = true;
    EXPECT_NO_THROW(saved = c.save());
    EXPECT_FALSE(saved);
    const auto lines = log.lines();
    // Stops the test on a wrong count, since the first line is read next.
    ASSERT_EQ(lines.size(), 1u) << log.all();
    EXPECT_EQ(lines[0].level, platform::Log::Level::Error);
    const std::string& line = lines[0].text;
    // With no key to name, this message has a form of its own and is compared whole.
    if (c.reason == "a key must not be empty") {
      EXPECT_EQ(line, "settings: a key must not be empty");
    } else {
      EXPECT_EQ(line.rfind("settings: cannot save k: ", 0), 0u) << line;
      EXPECT_NE(line.find(c.reason), std::string::npos) << line;
      EXPECT_GT(line.size(), std::string("settings: cannot save k: ").size()) << "no reason given";
    }
    if (folderWasFile) {
      EXPECT_EQ(readFile(Utils::dataPath()), Bytes{'x'}) << "the file in the folder's place was touched";
      // A regular file has no entries to list, so the folder checks below do not apply.
      continue;
    }
    if (c.oldFile) {
      EXPECT_EQ(readFile(fileOf("k")), *c.oldFile);
    }
    if (fs::is_directory(Utils::dataPath())) {
      // The key's own entry may be there, be it the old file or the folder blocking it; anything
      // else would be a leftover of the failed save.
      for (const auto& e : fs::directory_iterator(Utils::dataPath())) {
        EXPECT_EQ(e.path(), fileOf("k")) << "a stray file";
      }
    }
  }
  // Clears the last case's remains for whatever uses these folders next.
  SetUp();
}
