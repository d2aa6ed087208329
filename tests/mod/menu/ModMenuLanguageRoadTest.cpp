// The mod's texts in the client's language, against the scripted world: the
// server list names the language, the client takes it and the mod's texts
// follow. The mod menu's rows, the info line of a switched row, the button
// layout editor and the tab switch button are read as they are drawn, and
// nothing drawn comes from the other language's pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "mod/foundation/Strings.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;

// Every text of the mod's table as it stands: the texts, the list entries
// and the tab captions' lines.
std::set<std::string> packTexts() {
  std::set<std::string> out;
#define MRES_TEXT(n) out.insert(Strings::n);
#define MRES_NULL(n) out.insert(Strings::n.str());
#define MRES_LIST(n, ...) \
  for (const auto& e : *Strings::n.get()) out.insert(e);
#define MRES_LISTS(n, ...)                                 \
  for (const auto& tab : *Strings::n.get()) {              \
    for (const auto& line : tab) out.insert(line);         \
  }
#include "mod/foundation/StringsSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS
  out.erase("");
  return out;
}

struct Language {
  int8_t code;
  const char* name;
  // What the client and the mod show in it.
  const char* switchCaption;
  const char* on;
  const char* off;
  const char* editorTitle;
  // The mod's pack: 0 Vietnamese, 1 English.
  int modPack;
};
constexpr Language kLanguages[] = {
    {0, "Vietnamese", "Đổi\nTab 2", "Bật", "Tắt", "CÀI ĐẶT PHÍM ẢO", 0},
    {1, "English", "Switch\nTab 2", "On", "Off", "ON-SCREEN BUTTONS", 1},
    {2, "Indonesian", "Switch\nTab 2", "On", "Off", "ON-SCREEN BUTTONS", 1},
};

class ModMenuLanguageRoad : public road::InWorldFixture, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    const int code = GetParam().code;
    std::ofstream config(Rms::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":" << code << "\n" << code << "\n0\n";
    config.close();
    Strings::LoadLanguage(GetParam().modPack == 0 ? 1 : 0);
    other_ = packTexts();
    Strings::LoadLanguage(static_cast<int8_t>(GetParam().modPack));
    own_ = packTexts();
    // The instance starts as a fresh client would: Vietnamese until the
    // server list names a language.
    Strings::LoadLanguage(0);
    mFont::drawnTextProbe = [this](const mFont::DrawnText& d) { drawn_.emplace_back(d.text); };
  }
  void TearDown() override {
    mFont::drawnTextProbe = nullptr;
    TouchConfig::isEditing = false;
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    InWorldFixture::TearDown();
  }

  static bool pageShown() {
    const auto& p = GameCanvas::panel2;
    return p && p->isShow && p->type == CustomPanelMenu::TYPE;
  }
  // The texts drawn in the next few frames.
  std::vector<std::string> drawnOver(int frames) {
    drawn_.clear();
    for (int i = 0; i < frames; ++i) frame();
    return drawn_;
  }
  static bool has(const std::vector<std::string>& texts, std::string_view t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // t drawn whole, or cut to fit its box: a start of it with "..." after.
  static bool hasWholeOrCut(const std::vector<std::string>& texts, std::string_view t) {
    constexpr std::string_view kEllipsis = "...";
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& d) {
      if (d == t) return true;
      if (d.size() <= kEllipsis.size() || !d.ends_with(kEllipsis)) return false;
      const std::string_view start(d.data(), d.size() - kEllipsis.size());
      return start.size() > 3 && t.starts_with(start);
    });
  }
  // A text of the language's pack that the other pack does not have.
  void expectOwn(const std::string& text, const std::string& what) {
    EXPECT_TRUE(own_.contains(text)) << what << " \"" << text << "\" is no text of the " << GetParam().name
                                     << " pack";
    EXPECT_FALSE(other_.contains(text) && !own_.contains(text)) << what << " \"" << text << "\"";
  }
  // Nothing drawn is a text of the other pack alone.
  void expectNoOtherPack(const std::vector<std::string>& texts, const std::string& where) {
    for (const auto& t : texts) {
      EXPECT_FALSE(other_.contains(t) && !own_.contains(t)) << where << " shows \"" << t << "\" of the other pack";
    }
  }
  void openPage() {
    ASSERT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr && !InfoDlg::isShow; }, 400));
    tap(*ModMenuMain::cmdOpenModMenu);
    ASSERT_TRUE(run([] { return pageShown(); }, 50)) << "the page did not open";
    const auto page = GameCanvas::panel2;
    ASSERT_TRUE(run([&] { return page->cmx == page->cmtoX && page->timeShow <= 0; }, 100)) << "no slide-in";
  }
  void showTab(int tab) {
    const auto page = GameCanvas::panel2;
    tap(page->startTabPos + tab * page->TAB_W + page->TAB_W / 2, 64);
    ASSERT_TRUE(run([&] { return page->currentTabIndex == tab; }, 20)) << "no tab " << tab;
  }
  // Each row of the shown tab selected with the down key in turn: its
  // number and title, and its second line (description or chosen value),
  // are drawn, and all come from the language's pack.
  template <class Item>
  void readRows(const std::vector<std::shared_ptr<Item>>& items, const std::string& tabName) {
    const auto page = GameCanvas::panel2;
    for (size_t i = 0; i < items.size(); ++i) {
      for (int presses = 0; page->selected != static_cast<int>(i) && presses < 3; ++presses) press(K::DownArrow);
      ASSERT_EQ(page->selected, static_cast<int>(i)) << tabName << ": the down key did not reach row " << i;
      const auto texts = drawnOver(3);
      const auto& item = *items[i];
      const std::string where = tabName + " row " + std::to_string(i + 1) + " (" + item.ID() + ")";
      expectOwn(item.Title(), where + " title");
      EXPECT_TRUE(hasWholeOrCut(texts, std::to_string(i + 1) + ". " + item.Title())) << where << ": the title is not drawn";
      std::string second = item.Description();
      if constexpr (std::is_same_v<Item, ModMenuItemValues>) {
        if (item.IsChoice()) second = item.getSelectedValue();
      }
      expectOwn(second, where + " second line");
      EXPECT_TRUE(hasWholeOrCut(texts, second)) << where << ": \"" << second << "\" is not drawn";
      expectNoOtherPack(texts, where);
    }
  }

  std::set<std::string> own_, other_;
  std::vector<std::string> drawn_;
};

TEST_P(ModMenuLanguageRoad, TheMenuTheInfoLineTheEditorAndTheSwitchButtonReadInTheClientsLanguage) {
  const Language& lang = GetParam();
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(mResources::language, lang.code) << "the client took the server list's language";

  const auto world = drawnOver(3);
  EXPECT_TRUE(has(world, lang.switchCaption)) << "the tab switch button";
  expectNoOtherPack(world, "the game screen");

  openPage();
  ASSERT_FALSE(HasFatalFailure());
  const auto page = GameCanvas::panel2;
  for (const auto& tab : page->currentTabName) {
    for (const auto& line : tab) {
      if (!line.empty()) expectOwn(line, "tab caption");
    }
  }
  ASSERT_TRUE(ModMenuMain::modMenuItemBools && ModMenuMain::modMenuItemValues && ModMenuMain::modMenuItemFunctions);
  readRows(*ModMenuMain::modMenuItemBools, "switch tab");
  showTab(ModMenuMain::TAB_VALUES);
  ASSERT_FALSE(HasFatalFailure());
  readRows(*ModMenuMain::modMenuItemValues, "number tab");
  showTab(ModMenuMain::TAB_FUNCTIONS);
  ASSERT_FALSE(HasFatalFailure());
  readRows(*ModMenuMain::modMenuItemFunctions, "action tab");

  // A switch row pressed: its title and the new state, in one language.
  showTab(ModMenuMain::TAB_BOOLS);
  ASSERT_FALSE(HasFatalFailure());
  const auto& bools = *ModMenuMain::modMenuItemBools;
  const auto fps = std::find_if(bools.begin(), bools.end(), [](const auto& b) { return b->ID() == "Show_FPS_Toggle"; });
  ASSERT_NE(fps, bools.end());
  const int row = static_cast<int>(fps - bools.begin());
  ASSERT_TRUE(run([&] { return page->cmy == page->cmtoY; }, 50));
  page->cmtoY = page->cmy = 0;
  frame();
  const bool was = (*fps)->Value();
  tap(page->xScroll + 30, page->yScroll + row * page->ITEM_HEIGHT + page->ITEM_HEIGHT / 2);
  ASSERT_TRUE(run([&] { return (*fps)->Value() != was; }, 50)) << "the row did not switch";
  const std::string line = (*fps)->Title() + ": " + (was ? lang.off : lang.on);
  EXPECT_TRUE(run([&] { return has(drawn_, line); }, 100)) << "the info line \"" << line << "\" was not shown";
  (*fps)->SwitchSelection();

  // The layout editor from its action row.
  showTab(ModMenuMain::TAB_FUNCTIONS);
  ASSERT_FALSE(HasFatalFailure());
  const auto& actions = *ModMenuMain::modMenuItemFunctions;
  const auto editor =
      std::find_if(actions.begin(), actions.end(), [](const auto& a) { return a->ID() == "CustomTouchControls"; });
  ASSERT_NE(editor, actions.end());
  const auto index = static_cast<int>(editor - actions.begin());
  for (int presses = 0; page->selected != index && presses < 40; ++presses) press(K::DownArrow);
  ASSERT_EQ(page->selected, index);
  press(K::Return);
  ASSERT_TRUE(run([] { return TouchConfig::isEditing; }, 100)) << "the editor did not open";
  const auto shown = drawnOver(3);
  EXPECT_TRUE(has(shown, lang.editorTitle)) << "the editor's title";
  for (const std::string* label : {&Strings::touchEditorHint, &Strings::touchEditorCancel, &Strings::touchEditorSave,
                                   &Strings::touchEditorDefault}) {
    expectOwn(*label, "editor label");
    EXPECT_TRUE(has(shown, *label)) << "the editor's \"" << *label << "\" is not drawn";
  }
  for (int id = 0; id < TouchConfig::kButtons; ++id) {
    const std::string& name = TouchConfig::ButtonName(id);
    expectOwn(name, "control name");
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return t.starts_with(name); }))
        << "the control \"" << name << "\" is not named";
  }
  expectNoOtherPack(shown, "the editor");
}

INSTANTIATE_TEST_SUITE_P(Languages, ModMenuLanguageRoad, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
