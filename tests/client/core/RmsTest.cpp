#include "client/core/Rms.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "client/core/RecordCipher.h"
#include "client/core/mSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {

using CLIENT_NS::mSystem;
using CLIENT_NS::Rms;
namespace fs = std::filesystem;
using Bytes = std::vector<int8_t>;

class RmsTest : public testing::Test {
 protected:
  void SetUp() override {
    mSystem::markMainThread();
    std::error_code ec;
    fs::remove_all(dir(), ec);
    fs::create_directories(dir());
  }
  void TearDown() override { mSystem::markMainThread(); }

  static fs::path dir() { return Rms::GetiPhoneDocumentsPath(); }
  static void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool exists(const std::string& name) { return fs::exists(dir() / name); }
};

// Runs the logic tick on its own thread, the way the engine does: the world
// lock is held for the whole run, so a worker that needed it would starve.
class TickingMainThread {
 public:
  explicit TickingMainThread(std::chrono::milliseconds tick = std::chrono::milliseconds(20)) {
    std::atomic<bool> marked{false};
    thread_ = std::thread([this, tick, &marked] {
      std::lock_guard world(CLIENT_NS::worldLock());
      mSystem::markMainThread();
      marked = true;
      while (!stop_) {
        Rms::update();
        ++ticks_;
        std::this_thread::sleep_for(tick);
      }
    });
    while (!marked) std::this_thread::yield();
  }
  ~TickingMainThread() {
    stop_ = true;
    thread_.join();
  }
  int ticks() const { return ticks_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> ticks_{0};
  std::thread thread_;
};

TEST_F(RmsTest, RecordsAreFilesNamedByKeyAndTabSuffix) {
  Rms::saveRMSString("acc", "tom");
  EXPECT_EQ(readFile(dir() / "accTab1"), (std::vector<uint8_t>{0, 3, 't', 'o', 'm'}));

  // The other tab's record under the same key is a separate file.
  writeFile("accTab2", {0, 3, 'b', 'e', 'n'});
  EXPECT_EQ(Rms::loadRMSString("acc"), "tom");
  Rms::saveRMSString("acc", "jim");
  Rms::DeleteStorage("acc");
  EXPECT_FALSE(exists("accTab1"));
  EXPECT_EQ(readFile(dir() / "accTab2"), (std::vector<uint8_t>{0, 3, 'b', 'e', 'n'}));
  EXPECT_EQ(Rms::loadRMSString("acc"), std::nullopt);
  Rms::DeleteStorage("acc");  // missing: nothing happens
}

TEST_F(RmsTest, NumberRecordsKeepTheLowByteSignExtended) {
  struct Case {
    int saved;
    uint8_t fileByte;
    int loaded;
  };
  for (const Case c : {Case{200, 0xC8, -56}, Case{-1, 0xFF, -1}, Case{255, 0xFF, -1}, Case{127, 0x7F, 127},
                       Case{-128, 0x80, -128}, Case{256, 0x00, 0}, Case{1, 0x01, 1}}) {
    Rms::saveRMSInt("n", c.saved);
    EXPECT_EQ(readFile(dir() / "nTab1"), std::vector<uint8_t>{c.fileByte}) << c.saved;
    EXPECT_EQ(Rms::loadRMSInt("n"), c.loaded) << c.saved;
  }
  EXPECT_EQ(Rms::loadRMSInt("missing"), -1);
  writeFile("emptyTab1", {});
  EXPECT_EQ(Rms::loadRMSInt("empty"), -1);
}

TEST_F(RmsTest, TextRecordsDecodeOrGiveNull) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {"plain", {0, 2, 'h', 'i'}, "hi"},
      {"trailing bytes ignored", {0, 1, 'h', 'i', 0xFF}, "h"},
      {"empty text", {0, 0}, ""},
      {"length overruns the record", {0, 5, 'h', 'i'}, std::nullopt},
      {"one-byte number record", {0x01}, std::nullopt},
      {"negative length", {0x80, 0x00, 'x'}, std::nullopt},
      {"invalid UTF-8 replaced", {0, 3, 'a', 0xC3, 'b'}, "a\xEF\xBF\xBD" "b"},
      {"truncated sequence is one replacement", {0, 3, 0xE1, 0xBA, 'z'}, "\xEF\xBF\xBDz"},
  };
  for (const auto& c : cases) {
    writeFile("tTab1", c.file);
    EXPECT_EQ(Rms::loadRMSString("t"), c.text) << c.what;
  }
  Rms::saveRMSString("t", "Tèo Em");
  EXPECT_EQ(readFile(dir() / "tTab1")[1], 7) << "the length counts UTF-8 bytes";
  EXPECT_EQ(Rms::loadRMSString("t"), "Tèo Em");
}

TEST_F(RmsTest, ByteRecordsRoundTripUnchanged) {
  const Bytes data = {0, -1, 127, -128, 42};
  Rms::saveRMS("ZQdata", data);
  EXPECT_EQ(readFile(dir() / "ZQdataTab1"), (std::vector<uint8_t>{0, 0xFF, 0x7F, 0x80, 42}));
  EXPECT_EQ(Rms::loadRMS("ZQdata"), data);
  EXPECT_EQ(Rms::loadRMS("nothing"), std::nullopt);
  Rms::saveRMS("empty", Bytes{});
  EXPECT_EQ(Rms::loadRMS("empty"), Bytes{});
}

TEST_F(RmsTest, KeysFromOutsideTextStayInsideTheFolder) {
  struct Case {
    std::string key;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"ZQ_part", "ZQ_partTab1"},
      {"2Small12", "2Small12Tab1"},
      {"a.b-c_9", "a.b-c_9Tab1"},
      {"../evil", "%2E.%2FevilTab1"},
      {"a/b", "a%2FbTab1"},
      {"a%2Fb", "a%252FbTab1"},
      {"back\\slash", "back%5CslashTab1"},
      {".hidden", "%2EhiddenTab1"},
      {"T\xC3\xA8o vci", "T%C3%A8o%20vciTab1"},
  };
  const auto outside = Rms::applicationFolder();
  for (const auto& c : cases) {
    EXPECT_EQ(Rms::fileName(c.key), c.file) << c.key;
    Rms::saveRMSString(c.key, c.key);
    EXPECT_TRUE(exists(c.file)) << c.key;
  }
  for (const auto& c : cases) EXPECT_EQ(Rms::loadRMSString(c.key), c.key) << c.key;
  EXPECT_FALSE(fs::exists(outside / "evilTab1"));
  for (const auto& e : fs::directory_iterator(outside)) {
    EXPECT_TRUE(e.is_directory()) << "nothing written beside the records folder: " << e.path();
  }
  for (const auto& e : fs::directory_iterator(dir())) EXPECT_TRUE(e.is_regular_file()) << e.path();
  Rms::DeleteStorage("../evil");
  EXPECT_FALSE(exists("%2E.%2FevilTab1"));
}

TEST_F(RmsTest, ClearAllRemovesOnlyThisTabsTopLevelRecords) {
  Rms::saveRMSString("acc", "tom");
  Rms::saveRMS("ZQmap", Bytes{1, 2});
  Rms::saveRMSString("pass", "pw");  // makes the key file
  writeFile("accTab2", {0, 0});
  writeFile("ZQmapTab2", {1});
  writeFile("notes.txt", {1});
  fs::create_directories(dir() / "ModData");
  fs::create_directories(dir() / "folderTab1");
  writeFile("ModData/settingTab1", {1});
  ASSERT_TRUE(fs::exists(CLIENT_NS::RecordCipher::keyFile()));

  Rms::clearAll();

  EXPECT_FALSE(exists("accTab1"));
  EXPECT_FALSE(exists("ZQmapTab1"));
  EXPECT_FALSE(exists("passTab1"));
  for (const char* kept : {"accTab2", "ZQmapTab2", "notes.txt", "ModData/settingTab1", "folderTab1"}) {
    EXPECT_TRUE(exists(kept)) << kept;
  }
  EXPECT_TRUE(fs::exists(CLIENT_NS::RecordCipher::keyFile()));
}

TEST_F(RmsTest, ClearAssetCacheRemovesPartsDataVersionAndIcons) {
  for (const char* key : {"ZQ_part", "ZQdataVersion", "2Small12", "ZQ_skill", "acc", "ZQdata"}) {
    Rms::saveRMS(key, Bytes{1});
  }
  writeFile("ZQ_partTab2", {1});
  writeFile("1Small3Tab2", {1});
  Rms::clearAssetCache();
  for (const char* gone : {"ZQ_partTab1", "ZQdataVersionTab1", "2Small12Tab1"}) EXPECT_FALSE(exists(gone)) << gone;
  for (const char* kept : {"ZQ_skillTab1", "accTab1", "ZQdataTab1", "ZQ_partTab2", "1Small3Tab2"}) {
    EXPECT_TRUE(exists(kept)) << kept;
  }
}

TEST_F(RmsTest, PasswordRecordsAreEncryptedAtRest) {
  testsupport::LogCapture log;
  const std::string secret = "hunter2-s3cret";
  for (const char* key : {"pass", "passAo0", "passAo12", "userAo0", "userAo12"}) {
    ASSERT_TRUE(Rms::isProtected(key));
    Rms::saveRMSString(key, secret);
    const auto file = readFile(dir() / Rms::fileName(key));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(std::search(file.begin(), file.end(), secret.begin(), secret.end()), file.end()) << key;
    EXPECT_EQ(Rms::loadRMSString(key), secret) << key;
  }
  EXPECT_FALSE(Rms::isProtected("acc"));

  // A sealed record is bound to its name: copied over another one it is unreadable.
  fs::copy_file(dir() / "passAo0Tab1", dir() / "passTab1", fs::copy_options::overwrite_existing);
  EXPECT_EQ(Rms::loadRMSString("pass"), std::nullopt);
  // So is a record written in the clear.
  writeFile("passTab1", {0, 2, 'p', 'w'});
  EXPECT_EQ(Rms::loadRMSString("pass"), std::nullopt);

  const auto keyFile = CLIENT_NS::RecordCipher::keyFile();
  struct stat st {};
  ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(keyFile.filename().string().ends_with("Tab1"));
  EXPECT_FALSE(keyFile.filename().string().ends_with("Tab2"));
  EXPECT_FALSE(log.contains(secret));
}

// A guest name an earlier version kept in the clear is read as it is, once,
// and stored protected; other clear records of a protected key stay unread.
TEST_F(RmsTest, AGuestNameKeptInTheClearStillLoadsAndIsThenProtected) {
  const std::string name = Rms::fileName("userAo3");
  writeFile(name, {0, 9, 'g', 'u', 'e', 's', 't', '_', '7', '7', '8'});
  EXPECT_EQ(Rms::loadRMSString("userAo3"), "guest_778");
  const auto file = readFile(dir() / name);
  const std::string clear = "guest_778";
  EXPECT_EQ(std::search(file.begin(), file.end(), clear.begin(), clear.end()), file.end());
  EXPECT_EQ(Rms::loadRMSString("userAo3"), "guest_778") << "now read through the cipher";

  writeFile(name, {0, 9, 'g', 'u'});  // not a text record
  EXPECT_EQ(Rms::loadRMSString("userAo3"), std::nullopt);
  writeFile(Rms::fileName("passAo3"), {0, 2, 'p', 'w'});
  EXPECT_EQ(Rms::loadRMSString("passAo3"), std::nullopt) << "passwords were never kept in the clear";
}

// The records and their folder are the owner's only, new ones and those an
// earlier version left open.
TEST_F(RmsTest, RecordsAndTheirFolderAreTheOwnersOnly) {
  const auto mode = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  fs::remove_all(dir());
  Rms::saveRMSString("acc", "tom");
  EXPECT_EQ(mode(dir()), 0700u);
  EXPECT_EQ(mode(dir() / Rms::fileName("acc")), 0600u);

  fs::permissions(dir(), fs::perms(0755));
  writeFile(Rms::fileName("old"), {1});
  fs::permissions(dir() / Rms::fileName("old"), fs::perms(0644));
  Rms::saveRMS("old", Bytes{2});
  EXPECT_EQ(mode(dir()), 0700u);
  EXPECT_EQ(mode(dir() / Rms::fileName("old")), 0600u);
  EXPECT_EQ(Rms::loadRMS("old"), Bytes{2});
}

// A save the folder refuses (here cut short, as on a full disk): one line
// naming the record and why, the file as it was, no temporary left; this
// run goes on with the value it stored until a save of the key is written.
TEST_F(RmsTest, AFailedSaveKeepsTheOldFileAndThisRunReadsTheNewValue) {
  Rms::saveRMSString("acc", "old");
  const auto before = readFile(dir() / Rms::fileName("acc"));
  testsupport::LogCapture log;
  // Writes past 16 bytes fail (EFBIG), so the save breaks off mid-file.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string big(4096, 'n');
  Rms::saveRMSString("acc", big);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

  EXPECT_EQ(readFile(dir() / Rms::fileName("acc")), before) << "the file was touched";
  EXPECT_EQ(Rms::loadRMSString("acc"), big) << "this run lost what it stored";
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 1u) << log.all();
  EXPECT_EQ(lines[0].text, "Loi save RMS: accTab1: File too large");
  for (const auto& e : fs::directory_iterator(dir())) EXPECT_EQ(e.path().filename(), "accTab1") << "no temporary left";

  // Written again: the file and the run agree; deleted: gone from both.
  Rms::saveRMSString("acc", "new");
  EXPECT_EQ(Rms::loadRMSString("acc"), "new");
  EXPECT_EQ(readFile(dir() / Rms::fileName("acc")), (std::vector<uint8_t>{0, 3, 'n', 'e', 'w'}));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Rms::saveRMSString("acc", big);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  Rms::DeleteStorage("acc");
  EXPECT_EQ(Rms::loadRMSString("acc"), std::nullopt);
}

// A records folder that cannot be made (a regular file stands in its place):
// each save says so with the folder's own reason, and the records this run
// stored still read back, so the road to the game goes on.
TEST_F(RmsTest, WithoutARecordsFolderTheRunReadsWhatItStored) {
  // Asking for the folder makes it: its path is taken once, and the file put there.
  const fs::path records = dir();
  fs::remove_all(records);
  std::ofstream(records) << "not a folder";
  testsupport::LogCapture log;
  Rms::saveRMS("ZQ_skill", Bytes{7, 8, 9});
  Rms::saveRMSString("pass", "secret");  // a protected record too
  Rms::saveRMSInt("svselect", 2);
  EXPECT_EQ(Rms::loadRMS("ZQ_skill"), (Bytes{7, 8, 9}));
  EXPECT_EQ(Rms::loadRMSString("pass"), "secret");
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 2);
  const auto lines = log.lines();
  EXPECT_EQ(lines.size(), 3u) << log.all();
  for (const auto& line : lines) EXPECT_EQ(line.text.rfind("Loi save RMS: ", 0), 0u) << line.text;
  // The asset cache and a clearing forget them as they would the files.
  Rms::clearAssetCache();
  EXPECT_EQ(Rms::loadRMS("ZQ_skill"), (Bytes{7, 8, 9})) << "not an asset record";
  Rms::saveRMS("ZQ_part", Bytes{1});
  Rms::clearAssetCache();
  EXPECT_EQ(Rms::loadRMS("ZQ_part"), std::nullopt);
  Rms::clearAllExcept([](std::string_view key) { return key == "svselect"; });
  EXPECT_EQ(Rms::loadRMS("ZQ_skill"), std::nullopt);
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 2);
  std::ifstream in(records);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "not a folder");
  fs::remove(records);
}

TEST_F(RmsTest, TooLongTextIsRefusedAndTheOldValueKept) {
  Rms::saveRMSString("acc", "old");
  testsupport::LogCapture log;
  Rms::saveRMSString("acc", std::string(70000, 'x'));
  EXPECT_EQ(Rms::loadRMSString("acc"), "old");
  EXPECT_TRUE(log.contains("Loi save RMS: "));
}

TEST_F(RmsTest, WorkerLoadIsServedWithinOneTickWhileTheMainThreadHoldsTheWorldLock) {
  Rms::saveRMS("ZQ_skill", Bytes{7, 8, 9});
  TickingMainThread main(std::chrono::milliseconds(100));
  ASSERT_FALSE(mSystem::isMainThread());

  const int before = main.ticks();
  const auto loaded = Rms::loadRMS("ZQ_skill");
  const int after = main.ticks();
  EXPECT_EQ(loaded, (Bytes{7, 8, 9}));
  EXPECT_LE(after - before, 2) << "served by the next tick (one partial tick allowed)";

  Rms::saveRMSInt("svselect", 3);
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 3);
  EXPECT_EQ(Rms::loadRMSString("missing"), std::nullopt);
}

TEST_F(RmsTest, ConcurrentWorkersAreAllServedWithTheirOwnResults) {
  constexpr int kWorkers = 8;
  for (int i = 0; i < kWorkers; ++i) Rms::saveRMSInt("w" + std::to_string(i), i * 10);
  testsupport::LogCapture log;
  TickingMainThread main;
  std::atomic<int> right{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    workers.emplace_back([i, &right] {
      const std::string key = "w" + std::to_string(i);
      for (int round = 0; round < 5; ++round) {
        if (Rms::loadRMSInt(key) == i * 10 + round) ++right;
        Rms::saveRMSInt(key, i * 10 + round + 1);
      }
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(right, kWorkers * 5);
  EXPECT_FALSE(log.contains("Cannot")) << log.all();
  EXPECT_FALSE(log.contains("TOO LONG")) << log.all();
}

TEST_F(RmsTest, WorkerGivesUpAfterTwoAndAHalfSecondsAndALateSaveStillLands) {
  // The test thread is the main thread and does not tick (an application in
  // pause); the wait runs on the fake steady clock.
  Rms::saveRMSInt("lateSave", 1);
  testsupport::FakeClock clock;
  testsupport::LogCapture log;
  // Starts the call on a worker, waits until it has taken its deadline and
  // looked once, then moves the clock to 1 ms before the end: the worker
  // looks twice more (so it saw that time) and still waits. One more
  // millisecond ends the wait.
  const auto outwait = [&](std::function<void()> call) {
    std::atomic<bool> returned{false};
    const int before = clock.steadyReads();
    std::thread worker([&] {
      call();
      returned = true;
    });
    EXPECT_TRUE(testsupport::eventually([&] { return clock.steadyReads() >= before + 2; })) << "the wait began";
    clock.advance(Rms::INTERVAL * Rms::MAXTIME - 1);
    const int seen = clock.steadyReads();
    EXPECT_TRUE(testsupport::eventually([&] { return clock.steadyReads() >= seen + 2; }));
    EXPECT_FALSE(returned) << "still waiting 1 ms before the end";
    clock.advance(1);
    EXPECT_TRUE(testsupport::eventually([&] { return returned.load(); })) << "given up at the end";
    while (!returned) clock.advance(Rms::INTERVAL * Rms::MAXTIME);  // a failed wait still ends
    worker.join();
  };

  std::optional<std::vector<int8_t>> loaded = Bytes{0};
  outwait([&] { loaded = Rms::loadRMS("lateSave"); });
  EXPECT_EQ(loaded, std::nullopt);
  EXPECT_TRUE(log.contains("TOO LONG TO LOAD RMS lateSave")) << log.all();

  outwait([] { Rms::saveRMSInt("late", 5); });
  EXPECT_TRUE(log.contains("TOO LONG TO SAVE RMS late")) << log.all();
  EXPECT_FALSE(exists("lateTab1"));

  Rms::update();  // the next tick carries out the late save
  EXPECT_EQ(Rms::loadRMSInt("late"), 5);
}

TEST_F(RmsTest, FoldersOfTheApplication) {
  EXPECT_EQ(Rms::GetiPhoneDocumentsPath().parent_path(), Rms::applicationFolder());
  EXPECT_EQ(Rms::dataFolder(), Rms::applicationFolder() / "Data");
  EXPECT_EQ(Rms::serverConfigPath(), Rms::applicationFolder() / "server_config.txt");
  EXPECT_EQ(Rms::applicationFolder(), fs::path(std::getenv("TWINTAB_HOME")));
}

}  // namespace
