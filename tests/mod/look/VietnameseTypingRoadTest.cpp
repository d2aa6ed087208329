// Vietnamese typing against the scripted world: switched on in the mod
// menu's typing menu, the keys typed into the chat line one by one give
// Vietnamese letters; a chat command and the text typed once the mode is off
// again stay as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Utils.h"
#include "mod/look/VietnameseInput.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/VietnameseEngine.h"
#include "tests/mod/support/ModMenuRoad.h"

namespace {

using namespace CLIENT_NS;
using Engine = platform::VietnameseEngine;

class VietnameseTypingRoad : public modtest::ModMenuRoad {
 protected:
  void TearDown() override {
    // The closing stores the engine's settings for every later start.
    Engine::setEnabled(false);
    Engine::setMethod(0);
    ExtensionMethods::ResetTF(ChatTextField::gI());
    ModMenuRoad::TearDown();
    for (const char* key : {VietnameseInput::kEnabledKey, VietnameseInput::kMethodKey, VietnameseInput::kDiacriticsKey,
                            VietnameseInput::kConsumeRepeatKey}) {
      std::error_code ec;
      std::filesystem::remove(Utils::dataPath() / key, ec);
    }
  }
  // The typing menu's first entry, the mode, chosen from the mod menu.
  void switchMode() {
    const std::string caption = VietnameseInput::StatusLines()[0];
    ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_FUNCTIONS, "OpenVietnameseInputMenu"));
    ASSERT_NO_FATAL_FAILURE(tapMenuEntry(caption));
  }
  // The chat line opened, the text typed key by key; what the line holds.
  std::string typeInChat(const std::string& keys) {
    auto& chat = ChatTextField::gI();
    if (!chat.isShow) press(K::Return);
    EXPECT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
    chat.tfChat->setText("");
    keyboard(keys);
    const std::string typed = chat.tfChat->getText();
    chat.tfChat->setText("");
    return typed;
  }
};

TEST_F(VietnameseTypingRoad, TelexKeysTypedIntoTheChatLineGiveVietnameseLettersWhileTheModeIsOn) {
  ASSERT_NO_FATAL_FAILURE(enterAndStand());
  EXPECT_EQ(typeInChat("tieengs"), "tieengs") << "the mode starts off";
  ExtensionMethods::ResetTF(ChatTextField::gI());
  frame();

  ASSERT_NO_FATAL_FAILURE(switchMode());
  ASSERT_TRUE(run([] { return Engine::enabled(); }, 50)) << "the menu entry did not switch the mode on";
  struct Case {
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"tieengs", "tiếng"},
      {"vieetj nam", "việt nam"},
      {"dduwowcj", "được"},
      {"/tieengs", "/tieengs"},  // a chat command stays as typed
  };
  for (const auto& c : cases) EXPECT_EQ(typeInChat(c.keys), c.line) << c.keys;
  ExtensionMethods::ResetTF(ChatTextField::gI());
  frame();

  ASSERT_NO_FATAL_FAILURE(switchMode());
  ASSERT_TRUE(run([] { return !Engine::enabled(); }, 50));
  EXPECT_EQ(typeInChat("tieengs"), "tieengs");
}

}  // namespace
