// The saved teleport targets and their file: one file per server in the
// shared data folder, read once before anything is written to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/TeleportChar.h"
#include "mod/travel/TeleportMenuMain.h"
#include "platform/GameError.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
namespace fs = std::filesystem;
using Record = std::tuple<std::string, int32_t, int64_t>;

// Checks that TeleportMenuMain's static target list and its text file agree, where each record is
// name, id and time split by commas and closed by a bar. The fixture sets a known address and
// port, from which the file name is built, and empties both the static state and the data folder
// around its tests. A test writes a file by hand or fills the list, calls LoadData or SaveData,
// then compares bytes and records. Whether the file still has to be read hangs on isDataLoaded and
// loadedFile, so a test calls reset() when it wants a fresh read.
constexpr int64_t kNow = 1'700'000'000'000;

class TeleportListFile : public testing::Test {
 protected:
  // Address, port and list are static and outlive the test, so the old address and port are kept
  // here for TearDown to put back.
  void SetUp() override {
    savedIp_ = GameMidlet::IP;
    savedPort_ = GameMidlet::PORT;
    GameMidlet::IP = "10.0.0.5";
    GameMidlet::PORT = 14445;
    reset();
    std::error_code ec;
    // The error_code form does not throw, and a folder that does not exist counts as nothing to
    // remove.
    fs::remove_all(Utils::dataPath(), ec);
  }
  void TearDown() override {
    reset();
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    GameMidlet::IP = savedIp_;
    GameMidlet::PORT = savedPort_;
  }
  // Forgets only what is in memory; the file stays on disk, so reset() followed by LoadData() acts
  // like a new run of the game.
  static void reset() {
    TeleportMenuMain::listTeleportChars.clear();
    TeleportMenuMain::listTeleportChars_orderByName.clear();
    TeleportMenuMain::isDataLoaded = false;
    TeleportMenuMain::loadedFile.reset();
  }
  // Builds the expected path without asking FileName(), so the tests can look at a server's file
  // while GameMidlet points at another one.
  static fs::path fileOf(const std::string& ip, int port = 14445) {
    return Utils::dataPath() / Rms::escapeKey("teleport_list_" + ip + "_" + std::to_string(port));
  }
  static fs::path currentFile() { return fileOf(GameMidlet::IP, GameMidlet::PORT); }
  // The folder was removed in SetUp, so it is made here first; the stream closes on return, which
  // puts the text on disk before the next load.
  static void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  // Keeps no file (nullopt) apart from a file of no bytes (an empty string).
  static std::optional<std::string> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::vector<Record> list() {
    std::vector<Record> out;
    for (const auto& t : TeleportMenuMain::listTeleportChars) out.emplace_back(t->Name, t->ID, t->LastTimeTeleportTo);
    return out;
  }
  // Appends in memory only and leaves isDataLoaded alone, so a save after it on a fresh list still
  // reads the file first.
  static void add(const std::string& name, int32_t id, int64_t time) {
    TeleportMenuMain::listTeleportChars.push_back(std::make_shared<TeleportChar>(name, id, time));
  }

  testsupport::FakeClock clock_{kNow};
  std::string savedIp_;
  int savedPort_ = 0;
};

TEST(TeleportCharRecord, EqualityIsNameAndIdExactlyAndTheTextShowsBoth) {
  testsupport::FakeClock clock(kNow);
  const TeleportChar byId(7);
  EXPECT_EQ(byId.Name, "no name");
  EXPECT_EQ(byId.LastTimeTeleportTo, kNow) << "created now";
  EXPECT_EQ(byId.ToString(), "no name [7]");
  const TeleportChar abc("abc", 12, 1);
  EXPECT_TRUE(abc.Equals(TeleportChar("abc", 12, 999))) << "the time does not count";
  EXPECT_EQ(abc.GetHashCode(), TeleportChar("abc", 12, 999).GetHashCode());
  EXPECT_FALSE(abc.Equals(TeleportChar("abc ", 12, 1)));
  EXPECT_FALSE(abc.Equals(TeleportChar("Abc", 12, 1)));
  EXPECT_FALSE(abc.Equals(TeleportChar("abc", 13, 1)));
  // A null character makes no target at all: the constructor throws.
  EXPECT_THROW(TeleportChar(std::shared_ptr<Char>()), GameError);
}

TEST_F(TeleportListFile, EachFileTextReadsAsItsTargets) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: no file
    std::vector<Record> targets;
    int skipped = 0;  // named in one log line
  };
  // In the garbage row "junk" and ",," are the two skipped records, while the empty pieces between
  // bars are not counted. 2147483648 is one more than an int32_t holds. "50%2" has only one digit
  // after the percent sign, so it is no escape and stays as written.
  const Case cases[] = {
      {"no file", std::nullopt, {}},
      {"an empty file", "", {}},
      {"one record", "abc,12,1000|", {{"abc", 12, 1000}}},
      {"too few fields", "abc,12|", {}, 1},
      {"an id that is no number", "abc,x,5|", {}, 1},
      {"fields past the third", "abc,12,5,9|", {{"abc", 12, 5}}},
      {"the same record twice", "abc,12,1000|abc,12,1000|", {{"abc", 12, 1000}}},
      {"no final bar", "abc,12,1000|def,3,4", {{"abc", 12, 1000}, {"def", 3, 4}}},
      {"names differing by a blank or a case", "abc,12,1|abc ,12,2|Abc,12,3|",
       {{"abc", 12, 1}, {"abc ", 12, 2}, {"Abc", 12, 3}}},
      {"blanks and signs around the digits", "abc, +12 , -5 |", {{"abc", 12, -5}}},
      {"an id past 32 bits", "abc,2147483648,1|", {}, 1},
      {"garbage between good records", "abc,12,1|junk|,,|||def,7,2|x,1,2,|", {{"abc", 12, 1}, {"def", 7, 2}, {"x", 1, 2}}, 2},
      {"escaped name characters", "a%2Cb%7Cc%25d,5,9|", {{"a,b|c%d", 5, 9}}},
      {"a percent sign written before escaping", "100%,3,4|50%2,1,1|", {{"100%", 3, 4}, {"50%2", 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case on would find isDataLoaded set and read nothing.
    reset();
    std::error_code ec;
    fs::remove(currentFile(), ec);
    if (c.file) write(currentFile(), *c.file);
    testsupport::LogCapture log;
    TeleportMenuMain::LoadData();
    EXPECT_TRUE(TeleportMenuMain::isDataLoaded);
    EXPECT_EQ(list(), c.targets);
    const std::string counted = "teleport list " + TeleportMenuMain::FileName() + ": " + std::to_string(c.skipped) +
                                " bad records skipped";
    if (c.skipped > 0) {
      EXPECT_TRUE(log.contains(counted)) << log.all();
      EXPECT_FALSE(log.contains("junk")) << "the records themselves are not logged";
    } else {
      EXPECT_FALSE(log.contains("bad records")) << log.all();
    }
  }
}

TEST_F(TeleportListFile, SavingWritesTheRecordsInListOrderAndReadsThemBackWhole) {
  add("abc", 12, 1000);
  add("no name", 7, 2000);
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(currentFile()), "abc,12,1000|no name,7,2000|");
  EXPECT_EQ(TeleportMenuMain::FileName(), "teleport_list_10.0.0.5_14445");

  // Names that hold the separators, or the escape itself, come back intact.
  TeleportMenuMain::listTeleportChars.clear();
  add("ab|cd", 5, 1);
  // Unescaped this would be "ab,12,5,9|" and read back as name ab, id 12, time 5, with the 9
  // dropped as a fourth field.
  add("ab,12", 5, 9);
  // The percent sign itself becomes %25, giving "50%252C"; left alone, "50%2C" would come back as
  // "50,".
  add("50%2C", 6, 2);
  add("Đức 😀", 8, 3);
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(currentFile()), "ab%7Ccd,5,1|ab%2C12,5,9|50%252C,6,2|Đức 😀,8,3|");
  const auto saved = list();
  reset();
  TeleportMenuMain::LoadData();
  EXPECT_EQ(list(), saved);

  // An empty list leaves a file of no bytes.
  TeleportMenuMain::listTeleportChars.clear();
  // The list counts as loaded since the LoadData above, so the save writes it empty instead of
  // first taking the old records back in.
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(currentFile()), "");
}

TEST_F(TeleportListFile, TheFileIsReadOnceAndNeverAddsWhatTheListHolds) {
  write(currentFile(), "abc,12,1000|def,3,4|");
  // Name and id match the file's first record but the time differs: 55 in memory wins over 1000 in
  // the file, and the target keeps its place at the front.
  add("abc", 12, 55);  // the same target, already in memory
  TeleportMenuMain::LoadData();
  EXPECT_EQ(list(), (std::vector<Record>{{"abc", 12, 55}, {"def", 3, 4}}));
  write(currentFile(), "ghi,1,1|");
  TeleportMenuMain::LoadData();
  EXPECT_EQ(list().size(), 2u) << "a second read in the same run reads nothing";
  // The save does not look at the file again either, so the ghi record written in between is
  // replaced.
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(currentFile()), "abc,12,55|def,3,4|");
}

TEST_F(TeleportListFile, AnUnreadableFileIsNeverReplacedByTheListInMemory) {
  fs::create_directories(currentFile());  // a folder where the file should be: it cannot be read
  add("mine", 1, 1);
  testsupport::LogCapture log;
  bool saved = true;
  // The list is not loaded yet, so the save has to read first; when that fails it returns false
  // and leaves isDataLoaded unset, which lets the next save try the read again.
  EXPECT_NO_THROW(saved = TeleportMenuMain::SaveData());
  EXPECT_FALSE(saved);
  EXPECT_FALSE(TeleportMenuMain::isDataLoaded);
  ASSERT_EQ(log.lines().size(), 1u) << "one line: " << log.all();
  EXPECT_TRUE(log.contains(TeleportMenuMain::FileName())) << "logged with its key: " << log.all();
  EXPECT_TRUE(fs::is_directory(currentFile()));

  // Once it reads, the save keeps what it held (read records come after
  // the list's own).
  fs::remove(currentFile());
  write(currentFile(), "theirs,2,2|");
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(currentFile()), "mine,1,1|theirs,2,2|");
}

TEST_F(TeleportListFile, AnotherServerGetsItsOwnFileReadBeforeAnythingIsSavedUnderIt) {
  write(fileOf("10.0.0.5"), "first,1,1|");
  write(fileOf("10.0.0.6"), "second,2,2|");
  TeleportMenuMain::LoadData();
  add("added", 3, 3);

  GameMidlet::IP = "10.0.0.6";
  // loadedFile still names the first server here. The save therefore writes first and added to
  // that server's file, then swaps the list for what the new server's file holds.
  TeleportMenuMain::SaveData();
  EXPECT_EQ(read(fileOf("10.0.0.5")), "first,1,1|added,3,3|") << "the old list went to its own file";
  EXPECT_EQ(read(fileOf("10.0.0.6")), "second,2,2|") << "the new server's file was read, not overwritten";
  EXPECT_EQ(list(), (std::vector<Record>{{"second", 2, 2}}));

  // The port counts too.
  GameMidlet::PORT = 14446;
  // LoadData makes the same switch as SaveData; no file exists for port 14446, so the list ends up
  // empty.
  TeleportMenuMain::LoadData();
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(read(fileOf("10.0.0.6")), "second,2,2|");
}

TEST_F(TeleportListFile, AnAddressOfPathCharactersStaysOneFileInsideTheFolder) {
  for (const std::string ip : {"../../outside", "a/b", "..", "/etc/x"}) {
    SCOPED_TRACE(ip);
    reset();
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    GameMidlet::IP = ip;
    add("abc", 1, 2);
    TeleportMenuMain::SaveData();
    std::vector<fs::path> files;
    // The walk lists folders too, so a single entry also proves that no subfolder was made from a
    // slash in the address.
    for (const auto& e : fs::recursive_directory_iterator(Utils::dataPath())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), Utils::dataPath());
    EXPECT_TRUE(fs::is_regular_file(files[0]));
    EXPECT_EQ(read(files[0]), "abc,1,2|");
    reset();
    TeleportMenuMain::LoadData();
    EXPECT_EQ(list(), (std::vector<Record>{{"abc", 1, 2}}));
  }
  EXPECT_FALSE(fs::exists(Utils::dataPath().parent_path().parent_path() / "outside_14445"));
}

}  // namespace
