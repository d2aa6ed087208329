// The Vietnamese typing menu, its stored settings and the conversion's
// guards, on a started first instance.
#include "mod/look/VietnameseInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/VietnameseEngine.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/support/MenuEntries.h"

namespace {

namespace fs = std::filesystem;
using namespace CLIENT_NS;
using Engine = platform::VietnameseEngine;

// The conversion engine holds its settings in static state that outlives a test, so the fixture
// puts them back to one known start on both sides of each test. The data folder is emptied as
// well, since the settings are also kept in files there.
class VietnameseInputTest : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // A fatal failure in the base set-up only returns from that function, so this check keeps the
    // lines below from deleting and recreating the data folder on a half-started client.
    if (HasFatalFailure()) return;
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    fs::create_directories(Utils::dataPath());
    reset();
  }
  // The engine and the chat line are shared by the whole process, so both are put back while the
  // base fixture is still up.
  void TearDown() override {
    reset();
    ExtensionMethods::ResetTF(ChatTextField::gI());
    CommandFixture::TearDown();
  }
  static void reset() {
    Engine::setEnabled(false);
    Engine::setMethod(0);
    Engine::setClassicTonePlace(false);
    Engine::setConsumeRepeatedToneKey(false);
    Engine::setSmartMarking(true);
  }
  // Builds a new menu for each choice, so the caption handed to the action is the one for the
  // current settings. An index past the entries throws from at() instead of reading out of range.
  static void chooseItem(int i) {
    const auto menu = VietnameseInput::BuildMenu();
    const auto& item = menu->menuItems.at(static_cast<size_t>(i));
    item.action.Invoke(i, item.caption, {});
  }
};

TEST_F(VietnameseInputTest, TheMethodItemCyclesThroughTheFourAndBackToTelex) {
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    chooseItem(1);
    shown.push_back(lastInfo());
  }
  const std::string m = Strings::vnInputInputMethod + ": ";
  // The start is method 0, Telex, so the fourth step is the one that wraps: 0 to VIQR, VNI, Auto,
  // then 0 again.
  EXPECT_EQ(shown, (std::vector<std::string>{m + "VIQR", m + "VNI", m + "Auto", m + "Telex"}));
}

TEST_F(VietnameseInputTest, CaptionsShowTheStateAtOpeningAndOnlyTheInfoLineTheChange) {
  const auto menu = VietnameseInput::BuildMenu();
  const std::string off = Strings::vnInputEnable + ": " + Strings::OnOffStatus(false);
  const std::string on = Strings::vnInputEnable + ": " + Strings::OnOffStatus(true);
  const std::vector<std::string> atOpening{off, Strings::vnInputInputMethod + ": Telex",
                                           Strings::vnInputDiacritics + ": oà, uý",
                                           Strings::vnInputConsumeRepeatKey + ": " + Strings::OnOffStatus(false), "Test"};
  EXPECT_EQ(modtest::captions(*menu), atOpening);
  EXPECT_EQ(menu->chatPopup, atOpening[0] + "\n" + atOpening[1] + "\n" + atOpening[2] + "\n" + atOpening[3]);
  modtest::choose(*menu, off);
  EXPECT_EQ(lastInfo(), on);
  // The entries were built before the choice and keep their old captions; only a menu built
  // afterwards shows the new state.
  EXPECT_EQ(modtest::captions(*menu), atOpening);
  EXPECT_EQ(modtest::captions(*VietnameseInput::BuildMenu())[0], on);
  modtest::choose(*menu, atOpening[2]);
  EXPECT_EQ(lastInfo(), Strings::vnInputDiacritics + ": òa, úy");
  EXPECT_TRUE(Engine::classicTonePlace());
  modtest::choose(*menu, "Test");
  EXPECT_EQ(ChatTextField::gI().strChat, "Test");
  ChatTextField::gI().parentScreen->onChatFromMe("tiếng Việt", "");
  EXPECT_EQ(lastInfo(), "tiếng Việt");
}

TEST_F(VietnameseInputTest, OnlyAPlainTextWithTheModeOnIsConverted) {
  struct Case {
    bool enabled;
    const char* text;
    int caret;
    int inputType;
    bool converted;
    const char* result;
    int caretAfter;
  };
  constexpr int kAny = TField::INPUT_TYPE_ANY;
  // The caret counts letters, not UTF-8 bytes: "viee" with the caret at 4 folds to "viê", three
  // letters in four bytes, and the caret goes to 3. A refusal by a guard leaves an empty result,
  // while "ban" gets through the guards, comes back unchanged and still reports false.
  const Case cases[] = {
      {true, "viee", 4, kAny, true, "viê", 3},
      {true, "xin chaof ban", 9, kAny, true, "xin chào ban", 8},
      {true, "ás", 2, kAny, true, "as", 2},
      {true, "ban", 3, kAny, false, "ban", 3},     // nothing to mark
      {true, "/vieet", 6, kAny, false, "", 6},     // a chat command
      {true, "12s", 3, TField::INPUT_TYPE_NUMERIC, false, "", 3},
      {true, "paas", 3, TField::INPUT_TYPE_PASSWORD, false, "", 3},
      {false, "vieet", 5, kAny, false, "", 5},
  };
  for (const Case& c : cases) {
    Engine::setEnabled(c.enabled);
    // The old content shows that the result is overwritten on refusals too.
    std::string result = "stale";
    int caret = c.caret;
    EXPECT_EQ(VietnameseInput::ToVietnamese(c.text, result, caret, c.inputType), c.converted) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_EQ(caret, c.caretAfter) << c.text;
  }
  // With the mode off nothing is converted whatever the other settings say.
  Engine::setEnabled(false);
  for (int method = 0; method < Engine::kMethodCount; ++method) {
    Engine::setMethod(method);
    std::string result;
    int caret = 5;
    EXPECT_FALSE(VietnameseInput::ToVietnamese("vie65", result, caret, kAny));
  }
}

TEST_F(VietnameseInputTest, SettingsGoToTheFourFilesAndComeBackAndBadOnesChangeNothing) {
  Engine::setEnabled(true);
  Engine::setMethod(2);
  Engine::setClassicTonePlace(true);
  Engine::setConsumeRepeatedToneKey(true);
  VietnameseInput::SaveData();
  EXPECT_EQ(Utils::TryLoadDataLong(VietnameseInput::kMethodKey), 2);
  // Without this the checks after the load would pass on values still standing in the engine.
  reset();
  VietnameseInput::LoadData();
  EXPECT_TRUE(Engine::enabled());
  EXPECT_EQ(Engine::method(), Engine::Method::Vni);
  EXPECT_TRUE(Engine::classicTonePlace());
  EXPECT_TRUE(Engine::consumeRepeatedToneKey());

  // A method number outside the four reads as Telex; missing files leave
  // their settings.
  Utils::SaveData(VietnameseInput::kMethodKey, int64_t{9});
  for (const char* key : {VietnameseInput::kEnabledKey, VietnameseInput::kDiacriticsKey}) {
    fs::remove(Utils::dataPath() / key);
  }
  // The deleted file held true, so a false that survives the load shows that a missing file writes
  // no value.
  Engine::setClassicTonePlace(false);
  VietnameseInput::LoadData();
  EXPECT_EQ(Engine::method(), Engine::Method::Telex);
  EXPECT_TRUE(Engine::enabled());
  EXPECT_FALSE(Engine::classicTonePlace());
}

}  // namespace
