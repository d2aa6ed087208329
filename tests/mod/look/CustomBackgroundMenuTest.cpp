/*
 * Drives the background menu as a player would: it opens the menu, picks entries by their
 * captions, answers the number prompts through the chat line, and calls the row actions directly.
 * Results are read from the static state of CustomBackground, the info line, the dialog and the
 * stored settings. Because that state is static and outlives a test, the fixture resets it before
 * and after each one. Tests that need rows first call listThree, which adds paths and then runs
 * the pass that makes the backgrounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/IBackground.h"
#include "platform/Text.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/travel/GameMenuEntries.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MediaFiles.h"

namespace {

using namespace media_fixtures;
using CLIENT_NS::ChatTextField;
using CLIENT_NS::CustomBackground;
using CLIENT_NS::ExtensionMethods;
using CLIENT_NS::GameCanvas;
using CLIENT_NS::Strings;
using platform::text::format;
using testsupport::mediaFile;
using traveltest::chooseMenuEntry;
using traveltest::menuCaptions;

class BackgroundMenu : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    CustomBackground::Reset();
    GameCanvas::currentDialog.reset();
  }
  void TearDown() override {
    CustomBackground::StopWorkers();
    CustomBackground::Reset();
    CLIENT_NS::MainThreadDispatcher::update();
    GameCanvas::menu.showMenu = false;
    CommandFixture::TearDown();
  }
  static std::string dialogText() {
    // A dialog other than the shared message dialog counts as none. The text is held as separate
    // rows, so they are joined with single spaces to compare with the whole message.
    if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& row : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + row;
    return out;
  }
  static std::string third() { return (CLIENT_NS::Utils::dataPath() / "third.png").string(); }
  // Three listed still images, made.
  static void listThree() {
    // The third row is a copy under its own name, because a path that is already listed is not
    // added a second time.
    std::filesystem::copy_file(mediaFile(kStillPng), third(), std::filesystem::copy_options::overwrite_existing);
    CustomBackground::AddPaths({mediaFile(kStillPng), mediaFile(kStillJpg), third()});
    CustomBackground::Update();
    ASSERT_EQ(CustomBackground::customBgs.size(), 3u);
  }
};

TEST_F(BackgroundMenu, TheMenuLeavesOutTheListItemsWhileTheListIsEmptyAndStepsItsSwitches) {
  // Expected captions in menu order for an empty list; the tests below pick entry 1, the switch,
  // and entry 2, the default mode, by these positions.
  const auto caption = [](bool change, int mode) {
    return std::vector<std::string>{
        Strings::customBgAddNewBg, Strings::customBgAutoChangeBg + ": " + Strings::OnOffStatus(change),
        Strings::customBgDefaultScaleModeTitle + ": " + ExtensionMethods::GetName(mode), Strings::customBgSetTimeChange,
        Strings::customBgChangeGifSpeed};
  };
  CustomBackground::ShowMenu();
  EXPECT_EQ(menuCaptions(), caption(true, 0));
  // The default mode steps 0, 1, 2, 0.
  for (int mode : {1, 2, 0}) {
    // The entry is looked up by the caption it has before the step, so the previous mode is
    // needed: to reach 1 it is mode 0, and to reach 0 it is mode 2.
    chooseMenuEntry(caption(true, mode == 0 ? 2 : mode - 1)[2]);
    EXPECT_EQ(CustomBackground::DefaultScaleMode(), mode);
    EXPECT_EQ(lastInfo(), caption(true, mode)[2]);
    CustomBackground::ShowMenu();
  }
  // With the clock held by the test, the time stamped by the switch can be compared exactly.
  testsupport::FakeClock clock;
  chooseMenuEntry(caption(true, 0)[1]);
  EXPECT_FALSE(CustomBackground::isChangeBg);
  EXPECT_EQ(CustomBackground::lastTimeChangedBg, platform::Time::utcMillis());

  listThree();
  CustomBackground::ShowMenu();
  auto full = caption(false, 0);
  // The first insert moves the add entry to position 1, so the second at position 2 puts
  // remove-all right after it: open list, add, remove all, then the rest.
  full.insert(full.begin(), Strings::customBgOpenBgList);
  full.insert(full.begin() + 2, Strings::customBgRemoveAll);
  EXPECT_EQ(menuCaptions(), full);
  CustomBackground::bgIndex = 2;
  CustomBackground::overrideScaleMode[mediaFile(kStillPng)] = 1;
  chooseMenuEntry(Strings::customBgRemoveAll);
  EXPECT_TRUE(CustomBackground::customBgs.empty());
  EXPECT_EQ(CustomBackground::overrideScaleMode.size(), 1u);  // own modes and the index stay
  EXPECT_EQ(CustomBackground::bgIndex, 2);
  EXPECT_EQ(lastInfo(), Strings::customBgAllBgRemoved + "!");
}

TEST_F(BackgroundMenu, ThePromptsTakeWhatIsInRangeAndRefuseTheRest) {
  auto& tf = ChatTextField::gI();
  struct Case {
    bool speedPrompt;
    const char* typed;
    std::string dialog;  // empty: taken
    double speed;
    int intervalMs;
  };
  const std::string range = format(Strings::inputNumberOutOfRange, {"0,1", "10"}) + "!";
  const std::string atLeast = format(Strings::inputNumberMustBeBiggerThanOrEqual, {"10"}) + "!";
  const std::string invalid = Strings::invalidValue + "!";
  // The cases build on each other: a refused entry must leave the value of the last accepted one.
  // So "0,09" still shows speed 10, and "9" still shows 30000 ms. Decimals are typed with a comma.
  const Case cases[] = {
      {true, "0,1", "", 0.1, 30'000},      {true, "10", "", 10, 30'000},    {true, "0,09", range, 10, 30'000},
      {true, "10,5", range, 10, 30'000},   {true, "fast", invalid, 10, 30'000}, {true, "2", "", 2, 30'000},
      {false, "9", atLeast, 2, 30'000},    {false, "10", "", 2, 10'000},    {false, "ten", invalid, 2, 10'000},
      {false, "99999999999", "", 2, 2'147'483'647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    GameCanvas::currentDialog.reset();
    c.speedPrompt ? CustomBackground::ShowSpeedPrompt() : CustomBackground::ShowIntervalPrompt();
    CustomBackground::instance().onChatFromMe(c.typed, "");
    EXPECT_EQ(dialogText(), c.dialog);
    EXPECT_FLOAT_EQ(CustomBackground::speed, static_cast<float>(c.speed));
    EXPECT_EQ(CustomBackground::intervalChangeBg, c.intervalMs);
    EXPECT_EQ(tf.tfChat->name, "chat");  // the line is given back every time
  }
  // What is stored is the interval in milliseconds after clamping, not the seconds typed:
  // 99999999999 ends as the largest 32-bit int.
  EXPECT_EQ(CLIENT_NS::Utils::LoadDataLong(CustomBackground::kIntervalKey), 2'147'483'647);
  // The prompt opens filled with the current speed, the 2 accepted above; cancelling must give the
  // chat line back as well.
  CustomBackground::ShowSpeedPrompt();
  EXPECT_EQ(tf.tfChat->getText(), "2");
  CustomBackground::instance().onCancelChat();
  EXPECT_EQ(tf.tfChat->name, "chat");
}

TEST_F(BackgroundMenu, RemovingRowsKeepsTheSameBackgroundCurrentOrWrapsToTheFirst) {
  listThree();
  // A copy of the pointer, not a reference into the list, since the rows shift when one is
  // removed.
  const auto second = CustomBackground::customBgs[1].second;
  CustomBackground::bgIndex = 1;
  // Removing a row before the current one moves the index down with it, 1 to 0, so the same
  // picture stays current.
  CustomBackground::RemoveRow(0);
  EXPECT_EQ(CustomBackground::bgIndex, 0);
  EXPECT_EQ(CustomBackground::CurrentBg(), second);
  CustomBackground::bgIndex = 1;  // the last
  // Here the current row itself goes and was the last: index 1 no longer exists among one row, so
  // it wraps to 0.
  CustomBackground::RemoveRow(1);
  EXPECT_EQ(CustomBackground::bgIndex, 0);
  EXPECT_EQ(CustomBackground::CurrentBg(), second);
  EXPECT_EQ(lastInfo(), format(Strings::customBgRemovedBg, {third()}) + "!");
  EXPECT_EQ(CLIENT_NS::Utils::LoadDataString(CustomBackground::kPathsKey), mediaFile(kStillJpg));
}

TEST_F(BackgroundMenu, ARowsOwnModeSteppedThreeTimesComesBackAndResetGivesTheDefault) {
  listThree();
  CustomBackground::SetDefaultScaleMode(2);
  const auto& bg = CustomBackground::customBgs[0].second;
  // The row has no mode of its own yet, so the first step starts from the default 2 and wraps to
  // 0.
  for (int mode : {0, 1, 2}) {
    CustomBackground::StepRowScaleMode(0);
    EXPECT_EQ(bg->ScaleMode(), mode);
  }
  // An own mode equal to the default is still kept as an entry.
  EXPECT_EQ(CustomBackground::overrideScaleMode.at(mediaFile(kStillPng)), 2);
  // This step moves the row to 0, so that the reset has a visible change to make, back to 2.
  CustomBackground::StepRowScaleMode(0);
  CustomBackground::ResetRowScaleMode(0);
  EXPECT_FALSE(CustomBackground::overrideScaleMode.contains(mediaFile(kStillPng)));
  EXPECT_EQ(bg->ScaleMode(), 2);
}

}  // namespace
