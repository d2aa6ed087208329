// The travel menu, its settings, the walking time-limit prompt and the
// route panel, reached by their key, chat commands and menu entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/TField.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/HotkeyCommandHandler.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/travel/ZiviChatable.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/Text.h"
#include "tests/mod/travel/TravelFixture.h"
#include "tests/mod/travel/TravelMenuFixture.h"

namespace {

using namespace CLIENT_NS;
using platform::text::format;
using Captions = std::vector<std::string>;

// The first group has two captions and the second has three, so the third language must fall back
// in one and not in the other.
constexpr const char* kGroups = "Làng|Villages\n5 7 9\nXa|Far|Jauh\n19\n";

// The tests change process-wide state such as the language, the map names, the current map and the
// groups. SetUp saves the first three and TearDown puts them back; the groups are simply cleared.
class ZiviMenu : public traveltest::TravelMenuFixture {
 protected:
  void SetUp() override {
    TravelMenuFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) return;
    savedLanguage_ = mResources::language;
    savedNames_ = TileMap::mapNames;
    savedMap_ = {TileMap::mapID, TileMap::mapName};
    // An override file left on disk would be merged into kGroups and change the expected captions.
    removeOverride();
    root_ = traveltest::textDataRoot(reinterpret_cast<uintptr_t>(this), {{ZiviData::kGroupsText, kGroups}});
    // Names stand at 0, 5, 7 and 9, the current map and the ids of the first group. Id 19 of the
    // second group lies past this table.
    TileMap::mapNames = {"Làng Aru", "", "", "", "", "Đảo Rùa", "", "Làng Sương", "", "Đồi xa"};
    TileMap::mapID = 0;
    TileMap::mapName = "Làng Aru";
  }
  void TearDown() override {
    // Comes before the statics are restored, because a worker still running could read them while
    // they change.
    stopWorkers();
    mResources::language = savedLanguage_;
    TileMap::mapNames = savedNames_;
    std::tie(TileMap::mapID, TileMap::mapName) = savedMap_;
    ZiviData::groups.clear();
    removeOverride();
    TravelMenuFixture::TearDown();
  }
  static void removeOverride() {
    // With an error code the call does not throw, so a file that does not exist or cannot be
    // removed does not end the test here.
    std::error_code ec;
    std::filesystem::remove(ZiviData::overridePath(ZiviData::kGroupsText), ec);
  }
  // The destination counts only while a trip is running. Folding both into an optional lets one
  // comparison check whether there is a trip and where it goes.
  static std::optional<int> tripTo() {
    auto& zivi = ZiviController::gI();
    return zivi.IsActing() ? std::optional<int>(zivi.destination()) : std::nullopt;
  }

  int8_t savedLanguage_ = 0;
  std::vector<std::string> savedNames_;
  std::pair<int, std::string> savedMap_;
};

// The key does one thing per press: with a trip running it cancels and opens no menu, so a second
// press is needed to see the menu.
TEST_F(ZiviMenu, KeyXEndsARunningTripAndOpensTheMenuOtherwise) {
  ZiviController::gI().start(7);
  ASSERT_EQ(tripTo(), 7);
  EXPECT_TRUE(HotkeyCommandHandler::handleHotkey('x'));
  EXPECT_EQ(tripTo(), std::nullopt);
  EXPECT_EQ(lastInfo(), "Đã huỷ Zivi");
  EXPECT_TRUE(captions().empty()) << "cancelling opens nothing";

  mResources::language = mResources::VIETNAM;
  EXPECT_TRUE(HotkeyCommandHandler::handleHotkey('x'));
  EXPECT_EQ(captions(), (Captions{"Làng", "Xa", "Cài đặt"}));
  ASSERT_TRUE(Char::chatPopup);
  // The popup holds its text in separate lines. They are joined with blanks so that the searched
  // phrase is found even if it was broken at a blank.
  std::string said;
  for (const auto& line : Char::chatPopup->says) said += line + " ";
  EXPECT_NE(said.find("Làng Aru, ID: 0"), std::string::npos) << said;
  EXPECT_EQ(tripTo(), std::nullopt);
}

// The language picks the caption by position, and a group with too few captions gives its last
// one: Indonesian is the third, so "Làng|Villages" shows "Villages".
TEST_F(ZiviMenu, EachGroupShowsTheCaptionOfTheLanguageOrItsLastOne) {
  const struct {
    int8_t language;
    Captions shown;
  } cases[] = {
      {mResources::VIETNAM, {"Làng", "Xa", Strings::settings}},
      {mResources::ENGLISH, {"Villages", "Far", Strings::settings}},
      {mResources::INDONESIA, {"Villages", "Jauh", Strings::settings}},  // the first group has no Indonesian caption
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    closeMenu();
    mResources::language = c.language;
    VexaZivi::ShowZiviMenu();
    EXPECT_EQ(captions(), c.shown);
  }
  // The route panel gets the group's own map list.
  choose("Villages");
  // The first comparison is of pointers, showing that the panel shares the group's list; the
  // second is of the ids in it.
  ASSERT_EQ(ZiviPanel::currentMaps, ZiviData::groups[0].maps);
  EXPECT_EQ(*ZiviPanel::currentMaps, (std::vector<int32_t>{5, 7, 9}));
}

// A consumed line either opens the menu or starts a trip. If the part after the command is not a
// number, as in "xmp abc" or "m5a", the handler returns false and nothing starts. The short form
// accepts both cases of the letter.
TEST_F(ZiviMenu, ChatLinesStartATripOpenTheMenuOrAreLeftForTheChat) {
  const struct {
    const char* line;
    bool consumed;
    std::optional<int> trip;
    bool menu;
  } cases[] = {
      {"xmp", true, std::nullopt, true},
      {"xmp 5", true, 5, false},
      {"xmp abc", false, std::nullopt, false},
      {"m5", true, 5, false},
      {"M5", true, 5, false},
      {"m5a", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A trip left over from the case before would otherwise be reported as this line's trip.
    ZiviController::gI().finishZivi();
    closeMenu();
    EXPECT_EQ(ChatCommandHandler::handleChatText(c.line), c.consumed);
    EXPECT_EQ(tripTo(), c.trip);
    EXPECT_EQ(!captions().empty(), c.menu);
  }
}

// A caption is the setting's name plus its present state, so an entry must be chosen by the state
// it had when the menu was shown. After each flip the menu is shown again to get fresh captions.
TEST_F(ZiviMenu, TheSettingsShowTheValuesOfTheMomentAndEachEntryFlipsOne) {
  const std::string on = Strings::OnOffStatus(true), off = Strings::OnOffStatus(false);
  const std::string normal = Strings::ziviUseNormalCapsule + ": ", special = Strings::ziviUseSpecialCapsule + ": ",
                    walk = Strings::ziviUseAStar + ": ";
  VexaZivi::ShowZiviMenu();
  choose(Strings::settings);
  EXPECT_EQ(captions(), (Captions{normal + off, special + on, walk + off, Strings::ziviEditTimeout}));
  choose(normal + off);
  EXPECT_TRUE(VexaZivi::isUseCapsuleNormal);
  EXPECT_EQ(lastInfo(), normal + on);
  VexaZivi::ShowZiviSettings();
  choose(walk + off);
  EXPECT_TRUE(VexaZivi::isZiviAStar);
  EXPECT_EQ(lastInfo(), walk + on);
  VexaZivi::ShowZiviSettings();
  EXPECT_EQ(captions(), (Captions{normal + on, special + on, walk + on, Strings::ziviEditTimeout}));

  // The chat commands of the capsule switches.
  EXPECT_TRUE(ChatCommandHandler::handleChatText("xcsdb"));
  // Each command flips its switch: special starts on and goes off, and normal, turned on by the
  // menu above, goes off again.
  EXPECT_FALSE(VexaZivi::isUseCapsuleVip);
  EXPECT_EQ(lastInfo(), special + off);
  EXPECT_TRUE(ChatCommandHandler::handleChatText("xcsb"));
  EXPECT_FALSE(VexaZivi::isUseCapsuleNormal);
  EXPECT_EQ(lastInfo(), normal + off);
}

// Both bounds are accepted: 10 and 300 pass, 9 and 301 get the range dialog. Text that is not a
// number, including an empty one, gets the other dialog.
TEST_F(ZiviMenu, TheTimeLimitPromptTakesTenToThreeHundredAndStaysAPromptAfterAnError) {
  auto& tf = ChatTextField::gI();
  const std::string field = "Thời gian chờ (10-300s)";
  VexaZivi::ShowZiviSettings();
  choose(Strings::ziviEditTimeout);
  EXPECT_EQ(tf.strChat, "Thời gian chờ");
  EXPECT_EQ(tf.tfChat->name, field);
  EXPECT_EQ(tf.tfChat->getText(), "60") << "filled with the present limit";
  EXPECT_EQ(tf.parentScreen, &ZiviChatable::gI());
  EXPECT_EQ(tf.to, "");

  const std::string range = "Số đã nhập phải trong khoảng 10 và 300!", invalid = "Giá trị không hợp lệ!";
  // The cases build on each other. The limit stays 60 through the four refused inputs, then
  // becomes 300 and then 10.
  const struct {
    const char* typed;
    std::string dialog;  // "": none
    int limit;
  } cases[] = {
      {"9", range, 60}, {"301", range, 60}, {"abc", invalid, 60}, {"", invalid, 60}, {"300", "", 300}, {"10", "", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the dialog of the previous case, which would otherwise hide that an accepted value
    // shows none.
    GameCanvas::currentDialog.reset();
    tf.tfChat->name = field;  // as the prompt left it
    ZiviChatable::gI().onChatFromMe(c.typed, "");
    EXPECT_EQ(dialogText(), c.dialog);
    EXPECT_EQ(VexaZivi::aStarTimeout.load(), c.limit);
    if (c.dialog.empty()) {
      EXPECT_EQ(lastInfo(), Strings::ziviTimeout + ": " + std::to_string(c.limit));
      EXPECT_EQ(tf.tfChat->name, "chat") << "plain chat again";
    } else {
      EXPECT_EQ(tf.tfChat->name, field) << "still the prompt";
    }
  }
  // The last accepted value turned the field back into plain chat, so the prompt's name is
  // restored to give the cancel something to undo.
  tf.tfChat->name = field;
  ZiviChatable::gI().onCancelChat();
  EXPECT_EQ(tf.tfChat->name, "chat");
  EXPECT_EQ(tf.strChat, "Chat");
}

// Rows are numbered from 1 while the selection counts from 0: selected = 2 is the row "3." and
// travels to the third id, 9.
TEST_F(ZiviMenu, TheRoutePanelNumbersTheGroupsMapsAndTravelsToTheFiredRow) {
  GameCanvas::panel2->isShow = true;
  const auto maps = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{5, 7, 9});
  ZiviPanel::Show(maps);
  EXPECT_EQ(GameCanvas::panel2, nullptr) << "the second panel closes";
  Panel& panel = *GameCanvas::panel;
  EXPECT_TRUE(panel.isShow);
  EXPECT_EQ(panel.type, CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU);
  EXPECT_EQ(panel.currentListLength, 3);
  EXPECT_EQ(ZiviPanel::currentMaps, maps) << "the same list, not a copy";
  EXPECT_EQ(PaintPanelTemplates::rowCaption(2, ZiviPanel::Caption(9), true), "3. Đồi xa");
  EXPECT_EQ(ZiviPanel::Description(9), "ID: 9");

  panel.timeShow = 0;  // past the opening's guard time
  panel.selected = 2;
  CustomPanelMenu::DoFire(panel);
  EXPECT_TRUE(panel.isClose) << "the panel closes";
  EXPECT_EQ(tripTo(), 9);

  // Trip 9 must be over before the second half, or the final check for no trip would find it.
  ZiviController::gI().finishZivi();
  ZiviPanel::Show(maps);
  // The first firing left isClose set. Unless showing the panel clears it, the check after the
  // second firing would prove nothing.
  ASSERT_FALSE(panel.isClose);
  panel.timeShow = 0;
  panel.selected = -1;
  CustomPanelMenu::DoFire(panel);
  EXPECT_TRUE(panel.isClose) << "no row: the panel only closes";
  EXPECT_EQ(tripTo(), std::nullopt);
}

}  // namespace
