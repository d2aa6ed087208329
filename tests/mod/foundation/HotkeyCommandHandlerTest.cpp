// Hotkeys: which key runs which record, the preset arguments, and errors.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "mod/foundation/HotkeyCommandHandler.h"
#include "platform/GameError.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;

std::vector<std::string> ran;
void quick() { ran.push_back("quick"); }
void withZone(int zone) { ran.push_back("zone " + std::to_string(zone)); }
void broken() {
  ran.push_back("broken");
  throw GameError("no capsule");
}

CommandMethod preset(std::string args) {
  auto m = commandMethod<&withZone>("Mod.Test", "withZone", {}, u'e');
  m.hotkeyArgs = std::move(args);
  return m;
}

// Keys no real hotkey uses: q, w (an int without preset: dropped), e (an
// int with the preset 3), t (raises).
const std::vector<CommandMethod> kTable = [] {
  std::vector<CommandMethod> t;
  t.push_back(commandMethod<&quick>("Mod.Test", "quick", {}, u'q'));
  t.push_back(commandMethod<&withZone>("Mod.Test", "withZone", {}, u'w'));
  t.push_back(preset("3"));
  t.push_back(commandMethod<&broken>("Mod.Test", "broken", {}, u't'));
  return t;
}();

using Hotkeys = modtest::CommandFixture;

TEST_F(Hotkeys, AKeyRunsTheFirstRecordOfItsKeyInEitherCase) {
  const size_t real = HotkeyCommandHandler::hotkeyCommands.size();
  HotkeyCommandHandler::loadDefault(kTable);
  EXPECT_EQ(HotkeyCommandHandler::hotkeyCommands.size(), real + 3) << "w is dropped";
  HotkeyCommandHandler::loadDefault(kTable);  // a second start: every key twice
  struct Case {
    int key;
    bool taken;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {'q', true, {"quick"}},
      {'Q', true, {"quick"}},  // typed with shift
      {'e', true, {"zone 3"}},
      {'w', false, {}},
      {'a', false, {}},
      {'5', false, {}},
      {' ', false, {}},
      {0, false, {}},
      {-113, false, {}},
      {0x10000 + 'q', false, {}},  // beyond 16 bits
      {'b', true, {}},             // a real hotkey: buffMe
      {'B', true, {}},
      {'`', true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ran.clear();
    EXPECT_EQ(HotkeyCommandHandler::handleHotkey(c.key), c.taken);
    EXPECT_EQ(ran, c.ran) << "at most one hotkey runs";
  }
}

TEST_F(Hotkeys, AHotkeyThatRaisesIsLoggedAndTakesTheKey) {
  HotkeyCommandHandler::loadDefault(kTable);
  testsupport::LogCapture log;
  ran.clear();
  // Taken, so the game screen clears the key and does not run it again.
  EXPECT_TRUE(HotkeyCommandHandler::handleHotkey('t'));
  EXPECT_EQ(ran, std::vector<std::string>{"broken"});
  EXPECT_TRUE(log.contains("Game1.Mod.Test.broken: no capsule"));
}

TEST_F(Hotkeys, ThePresetArgumentsAreExportedNeverAndConvertedOnce) {
  HotkeyCommandHandler::loadDefault(kTable);
  const auto& records = HotkeyCommandHandler::hotkeyCommands;
  const auto e = std::find_if(records.begin(), records.end(), [](const auto& h) { return h.key == u'e'; });
  ASSERT_NE(e, records.end());
  ASSERT_EQ(e->parameters.size(), 1u);
  EXPECT_EQ(std::get<int32_t>(e->parameters[0]), 3);
  const std::string text = HotkeyCommandHandler::exportText();
  EXPECT_NE(text.find(R"({"key":"e","fullCommand":"Game1.Mod.Test.withZone","delimiter":" "})"), std::string::npos);
  EXPECT_EQ(text.find("\"w\""), std::string::npos);
}

}  // namespace
