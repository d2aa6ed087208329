// The chat and hotkey bindings a started instance registers, and their export files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/CommandUtils.h"
#include "mod/foundation/HotkeyCommandHandler.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "tests/support/LogCapture.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/mod/support/InstanceEngine.h"

namespace {

using namespace CLIENT_NS;

std::string readText(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, so the export comparisons are exact down to
  // line ends. A path that cannot be opened gives an empty string here, not an exception.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A golden file, with the default developer keyword replaced by the one
// this build configures.
std::string golden(const std::string& name) {
  std::string text = readText(std::string(TWINTAB_TEST_DATA) + "/commands/" + name);
  const std::string from = "\"command\":\"quoxe\"", to = "\"command\":\"" + ModMenuMain::adminCommandKeyword() + "\"";
  // Replaces the first match and nothing after it. A golden file without the default keyword comes
  // back unchanged.
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

using CommandRegistry = modtest::InstanceEngine;

TEST_F(CommandRegistry, TheStartRegistersEveryBindingOnceAndExportsBothLists) {
  // The sizes are ASSERTs because front() below needs a list that is not empty.
  ASSERT_EQ(ChatCommandHandler::chatCommands.size(), 70u);
  ASSERT_EQ(HotkeyCommandHandler::hotkeyCommands.size(), 12u);
  EXPECT_EQ(readText(Utils::PathChatCommand()), golden("chatCommands.json"));
  EXPECT_EQ(readText(Utils::PathHotkeyCommand()), golden("hotkeyCommands.json"));

  const auto& first = ChatCommandHandler::chatCommands.front();
  EXPECT_EQ(first.command, "sb");
  EXPECT_EQ(first.fullCommand, "Game1.Mod.Boss.ToggleBoss");
  for (const auto& c : ChatCommandHandler::chatCommands) {
    SCOPED_TRACE(c.fullCommand);
    EXPECT_EQ(c.delimiter, u' ');
    // Stops the test before the two lines below dereference the method.
    ASSERT_NE(c.method, nullptr);
    EXPECT_EQ(c.fullCommand, CommandUtils::fullName(*c.method));
    EXPECT_EQ(c.parameterInfos, c.method->parameters);
  }
  // The keys are collected in list order, so the one string compared at the end pins the order of
  // the twelve hotkeys as well as their set.
  std::u16string keys;
  for (const auto& h : HotkeyCommandHandler::hotkeyCommands) {
    keys.push_back(h.key);
    EXPECT_TRUE(h.parameters.empty());
  }
  EXPECT_EQ(keys, u"bncfjklgmxz`");
}

TEST_F(CommandRegistry, OneOperationWithTwoKeywordsAndOneNameWithTwoOperations) {
  std::vector<std::string> menu;
  // Holds the first parameter of each binding under the shared full name, in registration order.
  // at(0) throws if such a binding takes no parameter.
  std::vector<ParameterInfo> skill;
  for (const auto& c : ChatCommandHandler::chatCommands) {
    if (c.fullCommand == "Game1.Mod.ModMenu.ModMenuMain.ShowPanel") menu.push_back(c.command);
    if (c.fullCommand == "Game1.Mod.PickMob.VexaPickMob.AddOrRemoveSkillAutoAttack") {
      skill.push_back(c.parameterInfos.at(0));
    }
  }
  EXPECT_EQ(menu, (std::vector<std::string>{"m", "menu"}));
  // The int index comes first, so the full name with " 5" runs it.
  EXPECT_EQ(skill, (std::vector<ParameterInfo>{{ParameterType::Int, false}, {ParameterType::SByte, false}}));
}

TEST_F(CommandRegistry, TheDeveloperKeywordIsTheShorterBuiltInName) {
  const auto& names = ModMenuMain::adminNames();
  ASSERT_FALSE(names.empty());
  // Comparing with each name in turn makes the keyword no longer than the shortest of them; equal
  // lengths pass.
  for (const auto& n : names) EXPECT_LE(ModMenuMain::adminCommandKeyword().size(), n.size());
  const auto& c = ChatCommandHandler::chatCommands.at(54);  // row 50's place
  EXPECT_EQ(c.command, ModMenuMain::adminCommandKeyword());
  EXPECT_EQ(c.fullCommand, "Game1.Mod.ModMenu.ModMenuMain.ChatAdminCommand");
}

TEST_F(CommandRegistry, ASecondStartAppendsEveryBindingAgain) {
  // The fixture has already run one start, so the lists hold 70 and 12 entries here. Loading
  // appends without clearing, which gives 140 and 24.
  ChatCommandHandler::loadDefault();
  HotkeyCommandHandler::loadDefault();
  EXPECT_EQ(ChatCommandHandler::chatCommands.size(), 140u);
  EXPECT_EQ(HotkeyCommandHandler::hotkeyCommands.size(), 24u);
  std::string twice = golden("chatCommands.json");
  // Joins two copies of the JSON array into one: "[A]" loses its last character, gains a comma,
  // then the copy without its first character follows, giving "[A,A]". This relies on the golden
  // file ending with the bracket itself, with no newline after it.
  twice = twice.substr(0, twice.size() - 1) + "," + twice.substr(1);
  EXPECT_EQ(readText(Utils::PathChatCommand()), twice);
}

TEST_F(CommandRegistry, AFailedExportStillLeavesTheCommandsRegistered) {
  // A folder where the export file goes makes its write fail.
  std::filesystem::remove(Utils::PathChatCommand());
  // The old file has to go first, since a folder cannot be created over it. The inner folder keeps
  // the outer one from being empty, so a plain remove cannot clear it out of the way.
  std::filesystem::create_directories(Utils::PathChatCommand() / "blocked");
  // Counts the log lines that name the export file, so a failure reported twice shows up as 2.
  const auto exportFailures = [](const testsupport::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find("chatCommands.json") != std::string::npos ? 1 : 0;
    return n;
  };
  {
    // The enclosing block ends this capture before the next one begins, so each count covers a
    // single load.
    testsupport::LogCapture log;
    EXPECT_NO_THROW(ChatCommandHandler::loadDefault());
    EXPECT_EQ(ChatCommandHandler::chatCommands.size(), 140u);
    EXPECT_EQ(exportFailures(log), 1) << log.all();
    EXPECT_TRUE(log.contains("settings: cannot save chatCommands.json: ")) << log.all();
  }
  // At the start (run here as for an instance not started yet: it runs once
  // per instance) the one line, and on to the hotkeys.
  testsupport::LogCapture log;
  GameEvents::gameStarted = false;
  EXPECT_NO_THROW(GameEvents::OnGameStart());
  // 70 from the fixture's start, 70 from the load above and 70 from this one. The hotkeys were
  // loaded twice, so their 24 shows that the failed chat export did not stop the start before it
  // reached them.
  EXPECT_EQ(ChatCommandHandler::chatCommands.size(), 210u);
  EXPECT_EQ(HotkeyCommandHandler::hotkeyCommands.size(), 24u);
  EXPECT_EQ(exportFailures(log), 1) << log.all();
  EXPECT_TRUE(std::filesystem::is_directory(Utils::PathChatCommand() / "blocked"));
}

}  // namespace
