// The developer's data export: the refresh requests and waits on the
// export's own thread, the JSON on the clipboard, the OK dialog.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillOptionTemplate.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/menu/GameData.h"
#include "platform/Application.h"
#include "tests/client/support/RecordingSession.h"
#include "tests/mod/menu/MenuFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace menutest {
namespace {

// Requests and the export's sleeps, in the order they happened.
class Timeline {
 public:
  // The export runs on its own thread while the fixture lives on the test's, so the vector is
  // touched only under the lock.
  void add(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  // Returns a copy taken under the lock, so later add calls cannot change what a test is
  // comparing.
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

// Takes the place of the Service's session and turns each outgoing request into one word on the
// timeline before the base class records it. It holds the timeline by reference, so the timeline
// must outlive it.
class TimelineSession : public testsupport::RecordingSession {
 public:
  explicit TimelineSession(Timeline& timeline) : timeline_(timeline) {}
  void sendMessage(CLIENT_NS::Message m) override {
    const auto data = m.getData();
    if (m.command == CLIENT_NS::Cmd::UPDATE_DATA) {
      timeline_.add("data");
    } else if (m.command == CLIENT_NS::Cmd::NOT_MAP && !data.empty()) {
      // The first byte of a NOT_MAP message picks the table. The emptiness check in the condition
      // above guards this read, and a NOT_MAP without data is noted as "other".
      const int sub = data[0];
      timeline_.add(sub == CLIENT_NS::Cmd::UPDATE_MAP    ? "map"
                    : sub == CLIENT_NS::Cmd::UPDATE_ITEM ? "item"
                    : sub == CLIENT_NS::Cmd::UPDATE_SKILL ? "skill"
                                                          : "other");
    } else {
      timeline_.add("other");
    }
    // The move comes last, since the command and data have to be read before the message is given
    // away.
    RecordingSession::sendMessage(std::move(m));
  }

 private:
  Timeline& timeline_;
};

class GameDataExport : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this one must stop by
    // itself before it swaps any shared state.
    if (HasFatalFailure()) return;
    savedSession = Service::gI().session;
    Service::gI().session = &session;
    // The hook gets a count that starts at 1, so the n-th sleep is at n - 1. Sleeps go on the same
    // timeline as requests, which lets one comparison check their order.
    harness.onSleep = [this](size_t n) { timeline.add("sleep " + std::to_string(harness.sleeps()[n - 1])); };
    savedNames = TileMap::mapNames;
    savedClasses = GameScr::nClasss;
    savedOptions = GameScr::sOptionTemplates;
    // Emptied so that each test exports just the rows it adds; an empty table also plays the part
    // of one not received yet.
    TileMap::mapNames.clear();
    GameScr::nClasss.clear();
    GameScr::sOptionTemplates.clear();
    ItemTemplates::removeAll();
    // A marker that tells an export which copied nothing from one which copied something.
    platform::Application::setClipboardText("before");
  }
  void TearDown() override {
    // Joined before anything is put back, because a running export could still use the session and
    // the tables.
    harness.joinAll();
    Service::gI().session = savedSession;
    TileMap::mapNames = savedNames;
    GameScr::nClasss = savedClasses;
    GameScr::sOptionTemplates = savedOptions;
    ItemTemplates::removeAll();
    MenuFixture::TearDown();
  }
  // Runs the export to its end, main-thread half included.
  void exportWith(GameData::Getter getter) {
    GameData::WriteJSONToClipboard(std::move(getter));
    // The worker has to end first, so that what it handed to the dispatcher is already queued when
    // update runs it.
    harness.joinAll();
    MainThreadDispatcher::update();
  }
  static void addItem(int16_t id, const std::string& name) {
    auto t = std::make_shared<ItemTemplate>();
    t->id = id;
    t->name = name;
    ItemTemplates::add(t);
  }

  // Declared before session, which binds a reference to it: members are built in this order and
  // destroyed in reverse.
  Timeline timeline;
  TimelineSession session{timeline};
  modtest::WorkerHarness harness;
  CLIENT_NS::ISession* savedSession = nullptr;
  std::vector<std::string> savedNames;
  decltype(GameScr::nClasss) savedClasses;
  decltype(GameScr::sOptionTemplates) savedOptions;
};

// A single table costs one request and one wait of 1000 ms. The exact text also pins the two-space
// indent and the order of the keys.
TEST_F(GameDataExport, OneTableAsksOnceWaitsASecondAndCopiesItsExactText) {
  auto option = std::make_shared<SkillOptionTemplate>();
  option->id = 1;
  option->name = "a";
  GameScr::sOptionTemplates.push_back(option);

  exportWith(&GameData::GetDataSkillOptionTemplates);

  EXPECT_EQ(timeline.events(), (std::vector<std::string>{"skill", "sleep 1000"}));
  EXPECT_EQ(platform::Application::clipboardText(), "[\n  {\n    \"id\": 1,\n    \"name\": \"a\"\n  }\n]");
  EXPECT_EQ(dialogText(), "Đã sao chép dữ liệu JSON vào bộ nhớ tạm!");
}

// Four waits of 250 ms add up to the one second of a single export. The whole event list is
// compared, so a getter that asked or slept again for its own table would add entries and fail.
TEST_F(GameDataExport, AllTypesAsksFourTimesAQuarterSecondApartThenWritesEveryTableInOrder) {
  TileMap::mapNames = {"Home", "Forest", "Cave"};
  // Added as 9, 2, 5, so the 2, 5, 9 expected below shows that the export goes by ascending id and
  // not by insertion.
  addItem(9, "nine");
  addItem(2, "two");
  addItem(5, "five");
  auto tmpl = std::make_shared<SkillTemplate>();
  tmpl->id = 3;
  tmpl->name = "Kick";
  auto skill = std::make_shared<Skill>();
  // The skill points back to the template that lists it. Written out both ways this would never
  // end, so the export gives null for the skill's template.
  skill->template_ = tmpl;
  skill->skillId = 30;
  tmpl->skills.push_back(skill);
  auto cls = std::make_shared<NClass>();
  cls->name = "Earth";
  cls->skillTemplates.push_back(tmpl);
  GameScr::nClasss.push_back(cls);

  exportWith(&GameData::GetDataAllTypes);

  EXPECT_EQ(timeline.events(), (std::vector<std::string>{"map", "sleep 250", "item", "sleep 250", "skill",
                                                         "sleep 250", "data", "sleep 250"}))
      << "the tables are read only after the last wait, without waiting again";
  // ordered_json keeps the members as they stand in the text; plain json would sort them by name
  // and hide their order.
  const auto json = nlohmann::ordered_json::parse(platform::Application::clipboardText());
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"maps", "npcTemplates", "monsterTemplates", "itemTemplates",
                                               "itemOptionTemplates", "skillOptionTemplates", "nClasses", "parts",
                                               "effectCharPaints", "darts", "arrowPaints", "skillPaints"}));
  EXPECT_EQ(json["maps"], (nlohmann::ordered_json{{"0", "Home"}, {"1", "Forest"}, {"2", "Cave"}}));
  EXPECT_TRUE(json["npcTemplates"].is_null()) << "a table not received yet";
  std::vector<int> ids;
  for (const auto& item : json["itemTemplates"]) ids.push_back(item["id"]);
  EXPECT_EQ(ids, (std::vector<int>{2, 5, 9}));
  const auto& exported = json["nClasses"][0]["skillTemplates"][0];
  EXPECT_EQ(exported["name"], "Kick");
  EXPECT_TRUE(exported["skills"][0]["template"].is_null());
  EXPECT_EQ(exported["skills"][0]["skillId"], 30);
  // The null in the text must not come from clearing the live object, which the client goes on
  // using.
  EXPECT_EQ(skill->tmpl(), tmpl) << "the skill keeps its template";
  EXPECT_EQ(dialogText(), "Đã sao chép dữ liệu JSON vào bộ nhớ tạm!");
}

// Two outcomes for a missing table: the map names are walked row by row, so the export logs and
// stops with "before" still on the clipboard, while the NPC table is handed over whole and becomes
// the text null.
TEST_F(GameDataExport, AWalkedTableNotReceivedYetEndsTheExportWithoutCopyOrDialog) {
  testsupport::LogCapture log;
  exportWith(&GameData::GetDataMaps);
  EXPECT_EQ(platform::Application::clipboardText(), "before");
  EXPECT_EQ(dialogText(), "");
  EXPECT_TRUE(log.contains("map names"));

  exportWith(&GameData::GetDataNPCTemplates);
  EXPECT_EQ(platform::Application::clipboardText(), "null") << "a table the getter returns as it is";
}

// The byte FF never occurs in UTF-8, and the JSON library throws on such text by default. The
// export has to ask for replacement, which turns that byte into EF BF BD, the encoding of U+FFFD.
TEST_F(GameDataExport, TextThatIsNotUtf8IsCopiedWithReplacementCharacters) {
  TileMap::mapNames = {std::string("Lang\xFF")};
  exportWith(&GameData::GetDataMaps);
  EXPECT_EQ(platform::Application::clipboardText(), "{\n  \"0\": \"Lang\xEF\xBF\xBD\"\n}");
}

}  // namespace
}  // namespace menutest
