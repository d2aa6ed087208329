// The mod's texts follow the client's language: the server list's interface
// language and the language of the server connected to give the mod menu's
// page its tab names and row titles in that language.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/mod/support/ModMenuRoad.h"

namespace {

using namespace CLIENT_NS;

struct Language {
  int code;
  const char* firstTab;
  const char* fightTitle;
};

class LanguageRoad : public modtest::ModMenuRoad, public testing::WithParamInterface<Language> {
 protected:
  void TearDown() override {
    ModMenuRoad::TearDown();
    Strings::LoadLanguageVI();
  }
};

TEST_P(LanguageRoad, TheModMenuSpeaksTheServersLanguage) {
  const Language& l = GetParam();
  // One server of that language, the interface in it too.
  std::ofstream config(Rms::serverConfigPath());
  config << "Test:127.0.0.1:" << server.port() << ":" << l.code << "\n" << l.code << "\n0\n";
  config.close();

  ASSERT_NO_FATAL_FAILURE(enterAndStand());
  EXPECT_EQ(mResources::language, l.code);
  ASSERT_NO_FATAL_FAILURE(openTab(ModMenuMain::TAB_BOOLS));
  const auto& page = GameCanvas::panel2;
  ASSERT_FALSE(page->currentTabName.empty());
  EXPECT_EQ(page->currentTabName[0][0], l.firstTab);
  std::string title;
  for (const auto& item : *ModMenuMain::modMenuItemBools) {
    if (item->ID() == "PickMob_Toggle") title = item->Title();
  }
  EXPECT_EQ(title, l.fightTitle);
}

std::string languageName(const testing::TestParamInfo<Language>& i) {
  switch (i.param.code) {
    case 0: return "Vietnamese";
    case 1: return "English";
    default: return "Indonesian";
  }
}

// The mod has no Indonesian texts: English stands in.
INSTANTIATE_TEST_SUITE_P(, LanguageRoad,
                         testing::Values(Language{0, "Bật/tắt", "Tự động đánh quái"},
                                         Language{1, "Toggle", "Auto fight"}, Language{2, "Toggle", "Auto fight"}),
                         languageName);

}  // namespace
