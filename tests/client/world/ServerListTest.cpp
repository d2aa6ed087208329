// The server-list text, "server_config.txt", the "ZQlink2" record, the choice
// of a server, the button list and the server grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/ServerScr.h"
#include "client/world/SplashScr.h"
#include "mod/foundation/Strings.h"
#include "platform/Utf8.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {
using namespace CLIENT_NS;
using SL = ServerListScreen;

// Every choice connects: these tests point it at closed local ports and drop
// the attempt afterwards.
class ServerList : public testing::Test {
 protected:
  // The list, the canvas size and the stored records are static and outlive a test, so each test
  // starts from the same values here: an empty store, no servers and a 320 by 180 canvas.
  void SetUp() override {
    Rms::clearAll();
    // A test below points linkDefault at a list without servers, so it has to be put back for the
    // next one.
    SL::linkDefault = Strings::DEFAULT_IP_SERVERS;
    // Two pieces with no server entry before them give an empty list, with interface language 0
    // and preferred index 0.
    SL::parseServerList("0,0");
    GameCanvas::w = 320;
    GameCanvas::h = 180;
    // The half sizes are separate variables and do not follow w and h; a test that changes the
    // width must set hw too.
    GameCanvas::hw = 160;
    GameCanvas::hh = 90;
  }
  void TearDown() override { dropConnection(); }
  // Closes the session first and clears the connection events after it, so that events queued up
  // to the close cannot be taken for the result of the next choice.
  static void dropConnection() {
    Session_ME::gI().close();
    Controller::clearConnectionEvents();
  }
  static std::vector<std::string> captions(const SL& s) {
    std::vector<std::string> out;
    for (const auto& c : s.cmd) out.push_back(c->caption);
    return out;
  }
  // The action numbers in button order. Two buttons may share a number when their listeners
  // differ, so the numbers alone do not identify a button.
  static std::vector<int> actions(const SL& s) {
    std::vector<int> out;
    for (const auto& c : s.cmd) out.push_back(c->idAction);
    return out;
  }
};

// Each text ends in two pieces, the interface language and the preferred index; the pieces before
// them are servers written name:host:port:language. The lengths column counts the servers of
// languages 0, 1 and 2: in the third row A has language 2 and B has 0, which gives 1, 0, 1.
TEST_F(ServerList, TheListTextIsReadPieceByPiece) {
  struct Case {
    std::string text;
    std::vector<std::string> names, hosts;
    std::vector<int16_t> ports;
    std::vector<int8_t> langs;
    int8_t ui, priority;
    std::array<int, 3> lengths;
  };
  const std::string host = Strings::gameHost();
  const Case cases[] = {
      {Strings::DEFAULT_IP_SERVERS,
       {"Vũ Trụ 1", "Vũ Trụ 2"},
       {host, host},
       {14445, 14446},
       {0, 0},
       0,
       0,
       {2, 0, 0}},
      // The joined example file: one English server, English, a random pick.
      {"English:en.example:9000:1,1,-1", {"English"}, {"en.example"}, {9000}, {1}, 1, -1, {0, 1, 0}},
      // The text and each entry are trimmed; name and host are taken as they
      // stand; the language is trimmed; further fields are ignored.
      {"  A :h :1: 2 ,B:h2:32767:0:extra , 2 ,1  ",
       {"A ", "B"},
       {"h ", "h2"},
       {1, 32767},
       {2, 0},
       2,
       1,
       {1, 0, 1}},
      {"0,0", {}, {}, {}, {}, 0, 0, {0, 0, 0}},
      // The numbers may carry one '+'.
      {"A:h:+7:+1,+0,+0", {"A"}, {"h"}, {7}, {1}, 0, 0, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list is not reset between rows, so each parse must replace the one before it: the row
    // "0,0" has to empty the two servers left by the row above it.
    SL::parseServerList(c.text);
    EXPECT_EQ(SL::nameServer, c.names);
    EXPECT_EQ(SL::address, c.hosts);
    EXPECT_EQ(SL::port, c.ports);
    EXPECT_EQ(SL::language, c.langs);
    // One entry per server, all false after a parse, so the vector must be resized along with the
    // names.
    EXPECT_EQ(SL::hasConnected, std::vector<bool>(c.names.size(), false));
    EXPECT_EQ(mResources::language, c.ui);
    EXPECT_EQ(SL::serverPriority, c.priority);
    EXPECT_EQ(SL::lengthServer, c.lengths);
  }
}

// A parse either replaces the whole list or throws and changes nothing. Rows such as
// "A:h:1:0,0,200" hold a good server and fail only at the last piece, so storing servers while
// still reading would show up here.
TEST_F(ServerList, AMalformedListFailsAndKeepsTheListItHad) {
  const char* bad[] = {
      "",                        // one piece
      "0",                       // one piece
      "A:h:40000:0,0,0",         // port beyond the signed 16-bit range
      "A:h:-40000:0,0,0",        //
      "A:h:port:0,0,0",          // not a number
      "A:h::0,0,0",              // empty port
      "A:h:+-1:0,0,0",           // a sign after the '+'
      "A:h:++1:0,0,0",           //
      "A:h:+:0,0,0",             // a '+' alone
      "A:h:1:3,0,0",             // language outside 0..2
      "A:h:1:-1,0,0",            //
      "A:h:1:x,0,0",             //
      "A:h:1,0,0",               // three fields
      "A:h:1:0,,0,0",            // an empty piece is an entry
      ",0,0",                    //
      "A:h:1:0,x,0",             // bad interface language
      "A:h:1:0,0,200",           // preferred index beyond a signed byte
      "A:h:1:0,0,",              // empty preferred index
  };
  // The list that must survive; its single server has language 0, hence the lengths 1, 0, 0 below.
  SL::parseServerList("Keep:k.example:7000:0,0,0");
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(SL::parseServerList(text), GameError);
    EXPECT_EQ(SL::nameServer, std::vector<std::string>{"Keep"});
    EXPECT_EQ(SL::port, std::vector<int16_t>{7000});
    EXPECT_EQ(SL::lengthServer, (std::array<int, 3>{1, 0, 0}));
  }
}

// Lines are trimmed, blank lines and lines starting with # are dropped, and the rest is joined
// with commas. The result counts as a list only if it has a colon and at least 11 characters,
// counted as characters and not as bytes.
TEST_F(ServerList, TheConfigFileJoinsItsLinesAndMustHoldAList) {
  struct Case {
    const char* file;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"# my servers\n\nEnglish:en.example:9000:1\n1\n-1\n", "English:en.example:9000:1,1,-1"},
      {"  a:b:1:0  \r\n\t0 \r\n0\r\n", "a:b:1:0,0,0"},  // 11 characters: the minimum
      {"\xEF\xBB\xBF" "a:b:1:0\n0\n0", "a:b:1:0,0,0"},   // a byte-order mark
      {"a:b:1:0\n0\n", std::nullopt},                     // 9 characters
      {"ũũ:b:1:0,0", std::nullopt},                        // 10 characters in 12 bytes
      {"ũũ:b:1:0,0,", "ũũ:b:1:0,0,"},
      {"abcdefghijklmnop\n", std::nullopt},                // no colon
      {"# a:b:1:0,0,0\n", std::nullopt},
      {"", std::nullopt},
      {"\n \n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Only the length and the colon are judged at this stage. The row ending in a comma passes
    // with 11 characters, although parseServerList refuses an empty last piece.
    EXPECT_EQ(SL::configListText(c.file), c.text);
  }
}

// One call parses the text, stores the record, chooses a server and starts the connection; the
// checks follow that path from the stored bytes to the logged address.
TEST_F(ServerList, TheBuiltInListIsStoredAsZQlink2AndItsFirstServerChosen) {
  testsupport::LogCapture log;
  SL::getServerList(Strings::DEFAULT_IP_SERVERS);
  const std::string host = Strings::gameHost();
  testsupport::PayloadWriter expected;
  expected.i8(0).i8(2);
  // The port is stored high byte first: 14445 is 0x386D and 14446 is 0x386E.
  expected.utf("Vũ Trụ 1").utf(host).raw(testsupport::Bytes{0x38, 0x6D}).i8(0);
  expected.utf("Vũ Trụ 2").utf(host).raw(testsupport::Bytes{0x38, 0x6E}).i8(0);
  expected.i8(0);
  const auto record = Rms::loadRMS("ZQlink2");
  ASSERT_TRUE(record);
  EXPECT_EQ(testsupport::Bytes(record->begin(), record->end()), expected.bytes());
  // SetUp cleared the store, so no earlier choice exists and the list's preferred index 0 decides;
  // the choice is then stored as "svselect".
  EXPECT_EQ(SL::ipSelect, 0);
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 0);
  EXPECT_EQ(GameMidlet::PORT, 14445);
  EXPECT_EQ(LoginScr::serverName, "Vũ Trụ 1");
  EXPECT_TRUE(log.contains("SplashScr connect: " + host + ":14445"));
}

// Servers of languages 0, 0, 1, 2 on closed local ports.
constexpr const char* kFour = "A:127.0.0.1:1:0,B:127.0.0.1:2:0,C:127.0.0.1:3:1,D:127.0.0.1:4:2";

// A stored index inside the list wins, then a preferred index inside the list. Only with nothing
// stored and a preferred index of -1 is a server of the interface language picked at random.
TEST_F(ServerList, TheChoiceTakesTheStoredServerThePreferredOneOrARandomOneOfTheLanguage) {
  struct Case {
    const char* name;
    std::string text;
    int svselect;
    std::vector<int> allowed;
  };
  const std::string four = kFour;
  // A stored index outside the list is not the same as none: with language 0 and preferred index
  // -1, a stored 9 leads to server 0 alone, while a stored -1 leads to server 0 or 1.
  const Case cases[] = {
      {"random English server", four + ",1,-1", -1, {2}},
      {"random Vietnamese server", four + ",0,-1", -1, {0, 1}},
      {"random Indonesian server", four + ",2,-1", -1, {3}},
      {"preferred server", four + ",0,3", -1, {3}},
      {"stored server", four + ",0,3", 1, {1}},
      {"stored server outside the list: the preferred one", four + ",0,2", 5, {2}},
      {"stored server outside the list, no preferred one", four + ",0,-1", 9, {0}},
      {"preferred index outside the list", four + ",0,7", -1, {0}},
      // None of language 2 and none after it: the random pick falls outside.
      {"no server of the language", "A:127.0.0.1:1:0,B:127.0.0.1:2:0,C:127.0.0.1:3:1,2,-1", -1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One round could pass by luck. An even pick among all four servers would stay within two
    // allowed ones for 12 rounds with a chance of only 1 in 4096.
    for (int round = 0; round < 12; ++round) {
      // Written again in every round, because the choice stores its result; without this the
      // second round would find a stored server and no longer pick at random.
      Rms::saveRMSInt("svselect", c.svselect);
      SL::parseServerList(c.text);
      SplashScr::loadIP();
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), SL::ipSelect), c.allowed.end()) << SL::ipSelect;
      // A choice is stored unless the stored server was in the list.
      const bool kept = c.svselect >= 0 && c.svselect < 4;
      EXPECT_EQ(Rms::loadRMSInt("svselect"), kept ? c.svselect : SL::ipSelect);
      // The ports run from 1 in list order, so the port shows which entry was really used: server
      // 2 must give port 3.
      EXPECT_EQ(GameMidlet::PORT, SL::ipSelect + 1);
      EXPECT_EQ(LoginScr::serverName, SL::nameServer[static_cast<size_t>(SL::ipSelect)]);
      dropConnection();
    }
  }
}

// SetUp left the list empty, so the first call has to load the built-in text itself.
TEST_F(ServerList, AnEmptyListFallsBackOnceToTheBuiltInList) {
  testsupport::LogCapture log;
  // With linkDefault empty of servers as well, the two servers found below can only come from
  // DEFAULT_IP_SERVERS.
  SL::linkDefault = "0,0";  // a server's list without servers
  SplashScr::loadIP();
  EXPECT_TRUE(log.contains("ServerListScreen.address is null or empty in SplashScr.loadIP!"));
  EXPECT_EQ(SL::nameServer.size(), 2u);
  EXPECT_EQ(GameMidlet::PORT, 14445);
  dropConnection();

  // An empty built-in list ends the choice: nothing to connect to.
  const std::string builtIn = Strings::DEFAULT_IP_SERVERS;
  Strings::DEFAULT_IP_SERVERS = "0,0";
  // Empties the list that the first half filled; otherwise loadIP would find servers and not need
  // the fallback. Falling back again on every empty list would not end here, since the built-in
  // one stays empty.
  SL::parseServerList("0,0");
  SplashScr::loadIP();
  Strings::DEFAULT_IP_SERVERS = builtIn;
  EXPECT_TRUE(SL::address.empty());
  EXPECT_FALSE(Session_ME::gI().isConnected());
}

// A working folder of its own for one test.
class ScopedWorkingFolder {
 public:
  // The old folder is recorded in the initializer, before the change. TWINTAB_HOME must be set,
  // since the path is built straight from the getenv result.
  ScopedWorkingFolder() : old_(std::filesystem::current_path()) {
    folder_ = std::filesystem::path(std::getenv("TWINTAB_HOME")) / "cwd";
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  // The working folder belongs to the whole process, so it must be put back before another test
  // uses a relative path.
  ~ScopedWorkingFolder() { std::filesystem::current_path(old_); }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path old_, folder_;
};

// The stream is a temporary, closed at the end of the statement, so the whole text is in the file
// before the caller reads it. Binary mode keeps the line ends as given.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The first file found decides alone. "a:1:0,0" has 7 characters, below the minimum of 11, and
// leads to the default even though a good file lies in the application folder.
TEST_F(ServerList, LoadIPReadsTheWorkingFolderFileThenTheApplicationFolderFileElseTheDefault) {
  const ScopedWorkingFolder cwd;
  const auto app = Rms::serverConfigPath();
  const auto local = cwd.path() / "server_config.txt";
  struct Case {
    const char* name;
    std::optional<std::string> localFile, appFile;
    std::string firstServer;
    bool loaded, warning;
  };
  // In the malformed row both log lines are expected: the text passes the length and colon test
  // and is reported as loaded, then port 99999 fails the parse, and the default list is used.
  const Case cases[] = {
      {"no file", std::nullopt, std::nullopt, "Vũ Trụ 1", false, false},
      {"application folder", std::nullopt, "App:127.0.0.1:5:0\n0\n0\n", "App", true, false},
      {"working folder first", "# here\nHere:127.0.0.1:6:0\n0\n0\n", "App:127.0.0.1:5:0\n0\n0\n", "Here", true,
       false},
      {"too short: silently the default", "a:1:0,0", "App:127.0.0.1:5:0\n0\n0\n", "Vũ Trụ 1", false, false},
      {"malformed", "Bad:127.0.0.1:99999:0\n0\n0\n", std::nullopt, "Vũ Trụ 1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are removed before each row, so an absent file in the table is really absent and
    // not one left by the row before.
    std::filesystem::remove(local);
    std::filesystem::remove(app);
    if (c.localFile) writeFile(local, *c.localFile);
    if (c.appFile) writeFile(app, *c.appFile);
    testsupport::LogCapture log;
    SL::loadIP();
    // Fatal, because the next line reads the first element.
    ASSERT_FALSE(SL::nameServer.empty());
    EXPECT_EQ(SL::nameServer[0], c.firstServer);
    EXPECT_EQ(log.contains("Loaded dynamic server list from server_config.txt"), c.loaded);
    EXPECT_EQ(log.contains("Failed to read server_config.txt: "), c.warning);
    dropConnection();
  }
}

// A server_config.txt that is there but cannot be read (here a folder of
// that name): one line naming the file and why, though the start and the
// splash both read it; the built-in list is used. Once it reads again, a
// new problem is said again.
TEST_F(ServerList, AServerConfigThatCannotBeReadIsNamedOnceWithWhy) {
  const ScopedWorkingFolder cwd;
  const auto app = Rms::serverConfigPath();
  // remove_all takes away a file as well as a folder with content, whichever is at the path.
  std::filesystem::remove_all(app);
  std::filesystem::create_directories(app);
  // Counts the lines that name the file and checks on the way that each is a warning with the full
  // path and the reason. The caller compares the count, so a repeated warning fails as well as a
  // missing one.
  const auto saying = [&](const testsupport::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) {
      if (line.text.find("server_config.txt") == std::string::npos) continue;
      EXPECT_EQ(line.level, platform::Log::Level::Warning) << line.text;
      EXPECT_NE(line.text.find(app.string() + ": Is a directory"), std::string::npos) << line.text;
      ++n;
    }
    return n;
  };
  {
    testsupport::LogCapture log;
    // The first of two reads of the same unreadable path; loadIP makes the second, and the two
    // together may give one line.
    EXPECT_FALSE(SL::connectToConfigList());
    SL::loadIP();
    EXPECT_EQ(saying(log), 1) << log.all();
    ASSERT_FALSE(SL::nameServer.empty());
    EXPECT_EQ(SL::nameServer[0], "Vũ Trụ 1") << "the built-in list";
    dropConnection();
  }
  // The folder is empty, so remove is enough to make room for a file of the same name.
  std::filesystem::remove(app);
  writeFile(app, "App:127.0.0.1:5:0\n0\n0\n");
  // This successful read makes the next failure count as new, so the warning must appear again
  // below.
  SL::loadIP();
  EXPECT_EQ(SL::nameServer[0], "App");
  dropConnection();
  std::filesystem::remove(app);
  std::filesystem::create_directories(app);
  // A fresh capture, so the count covers only the second failure.
  testsupport::LogCapture log;
  SL::loadIP();
  EXPECT_EQ(saying(log), 1) << log.all();
  std::filesystem::remove(app);
}

// The account records decide the first buttons. With an account, remembered or guest, there is one
// more button, action 10100 at index 1, and nCmdPlay becomes 1; an empty account name counts as
// none.
TEST_F(ServerList, TheButtonListFollowsTheRememberedAndGuestAccounts) {
  // Loaded before the expected captions are put together, because they are built from the texts of
  // the current language.
  mResources::loadLanguague(1);
  SL::parseServerList("Alpha:127.0.0.1:1:1,1,0");
  SL::ipSelect = 0;
  const std::string server = mResources::server + ": Alpha";
  const std::string playNew = mResources::playNew.value_or("");
  struct Case {
    const char* name;
    std::optional<std::string> acc, guest;
    std::string play;
    std::vector<int> actions;
  };
  const std::string longName(30, 'n');
  // The cut is made on decoded characters, not bytes: the first 23 characters of the label and
  // name together, followed by three dots.
  const std::string cut = platform::utf8::encode(
      platform::utf8::decode(mResources::playAcc.value_or("") + ": " + longName).substr(0, 23));
  // The last button, 7 of the account screen's listener, is the mod's.
  const Case cases[] = {
      {"no account", std::nullopt, std::nullopt, playNew, {3, 7, 17, 8, 7}},
      {"empty account", "", std::nullopt, playNew, {3, 7, 17, 8, 7}},
      {"remembered account", "tester", std::nullopt, mResources::playAcc.value_or("") + ": tester",
       {3, 10100, 7, 17, 8, 7}},
      {"guest account", std::nullopt, "guest1", mResources::choitiep.value_or(""), {3, 10100, 7, 17, 8, 7}},
      {"long account name", longName, std::nullopt, cut + "...", {3, 10100, 7, 17, 8, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rms::clearAll();
    if (c.acc) Rms::saveRMSString("acc", *c.acc);
    if (c.guest) Rms::saveRMSString("userAo0", *c.guest);
    // The constructor builds the buttons from the store, so the records must be written before
    // this line.
    SL screen;
    EXPECT_EQ(actions(screen), c.actions);
    EXPECT_EQ(screen.nCmdPlay, c.actions.size() == 6 ? 1 : 0);
    ASSERT_FALSE(screen.cmd.empty());
    EXPECT_EQ(screen.cmd[0]->caption, c.play);
    // The server button stays third from the end, at index 2 of 5 buttons or index 3 of 6.
    EXPECT_EQ(captions(screen)[c.actions.size() - 3], server);
    EXPECT_NE(screen.cmd.back()->actionListener, &screen) << "the mod's button answers to its own listener";
    const int n = static_cast<int>(c.actions.size());
    for (int i = 0; i < n; ++i) {
      const Command& b = *screen.cmd[static_cast<size_t>(i)];
      // The column stays centred as it grows: each button adds 30 in height and moves the first
      // one up by 15. With hh 90, five buttons start at y 43 and six at y 28.
      EXPECT_EQ(b.y, GameCanvas::hh + 28 - 15 * n + 30 * i);
      EXPECT_EQ(b.x, (GameCanvas::w - 160) / 2);
    }
  }
}

// A column is 81 pixels wide, so three take 243, and the canvas must be wider than that. Seven
// servers then fill 4 rows of two or 3 rows of three, the last row partly empty.
TEST_F(ServerList, TheGridHasTwoColumnsUpTo243PixelsAndThreeAbove) {
  // The servers have languages 0, 1 and 2 while the interface language is 0; all seven must still
  // be in the grid, in list order.
  SL::parseServerList(
      "A:127.0.0.1:1:0,B:127.0.0.1:2:0,C:127.0.0.1:3:0,D:127.0.0.1:4:0,E:127.0.0.1:5:1,F:127.0.0.1:6:1,"
      "G:127.0.0.1:7:2,0,0");
  for (auto [width, columns, rows] : {std::tuple{240, 2, 4}, std::tuple{243, 2, 4}, std::tuple{320, 3, 3}}) {
    SCOPED_TRACE(width);
    GameCanvas::w = width;
    GameCanvas::hw = width / 2;
    auto grid = std::make_shared<ServerScr>();
    grid->switchToMe();
    EXPECT_EQ(grid->numw, columns);
    EXPECT_EQ(grid->numh, rows);
    ASSERT_EQ(grid->vecServer.size(), 7u);
    EXPECT_EQ(grid->vecServer[6]->caption, "G");
    // The action number is 100 plus the server's index, here 100 + 6.
    EXPECT_EQ(grid->vecServer[6]->idAction, 106);
    EXPECT_EQ(grid->vecServer[1]->x - grid->vecServer[0]->x, 81);
    // The division comes last and drops the half: with three columns 243 / 2 is 121, so at width
    // 320 the first column starts at 160 - 121 = 39.
    EXPECT_EQ(grid->vecServer[0]->x, GameCanvas::hw - 81 * columns / 2);
  }
}

// The keys move the focus over the grid within its bounds; fire chooses the
// focused server, connects to it and goes back to the server list.
TEST_F(ServerList, FireOnTheGridChoosesTheFocusedServer) {
  GameCanvas::isTouch = false;
  SL::parseServerList("A:127.0.0.1:1:0,B:127.0.0.1:2:0,C:127.0.0.1:3:0,D:127.0.0.1:4:0,E:127.0.0.1:5:0,0,0");
  // Starts away from the expected server 4, so that fire has to change the choice.
  SL::ipSelect = 0;
  // Fire returns to this screen, so it must exist before the key is pressed.
  GameCanvas::serverScreen = std::make_shared<SL>();
  auto grid = std::make_shared<ServerScr>();
  grid->switchToMe();
  // The key steps below rely on three columns: down goes from 0 to 3, and right from 3 to 4.
  ASSERT_EQ(grid->numw, 3);
  GameCanvas::keyPressed.fill(false);
  GameCanvas::keyPressed[CanvasKey::DESK_DOWN] = true;  // down a row: server 3
  grid->updateKey();
  GameCanvas::keyPressed[CanvasKey::DESK_RIGHT] = true;  // right: server 4
  grid->updateKey();
  EXPECT_EQ(grid->mainSelect, 4);
  GameCanvas::keyPressed[CanvasKey::DESK_RIGHT] = true;  // already the last server
  grid->updateKey();
  EXPECT_EQ(grid->mainSelect, 4);
  GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
  grid->updateKey();
  EXPECT_EQ(SL::ipSelect, 4);
  EXPECT_EQ(GameMidlet::PORT, 5);
  EXPECT_EQ(LoginScr::serverName, "E");
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_EQ(SL::flagServer, 30) << "the wait dialog of a server change";
  // SetUp does not restore the touch flag or these static screen pointers, so the test puts them
  // back itself; otherwise its screens would live on into the next test.
  GameCanvas::isTouch = true;
  GameCanvas::serverScreen.reset();
  GameCanvas::currentScreen.reset();
  GameCanvas::currentDialog.reset();
}

}  // namespace
