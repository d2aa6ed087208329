// The on-screen control layout of both client instances: each keeps its own
// record, so one tab's edits never move the other's buttons.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/probes/TouchLayoutProbe.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr const char* kDefaults = "690,290,1|690,238,1|632,294,1|45,265,1|360,298,1";

class TouchLayoutTabs : public testing::Test {
 protected:
  void SetUp() override {
    engine = testsupport::makeHeadlessEngine(64, 32);
    Game1::touchlayoutprobe::start(720, 320);
    Game2::touchlayoutprobe::start(720, 320);
  }
  void TearDown() override {
    Game1::touchlayoutprobe::forget();
    Game2::touchlayoutprobe::forget();
  }
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(TouchLayoutTabs, EachTabKeepsItsOwnRecord) {
  Game1::touchlayoutprobe::moveFireAndSave(100, 120);
  const std::string first = Game1::touchlayoutprobe::stored();
  ASSERT_EQ(first, "100,120,1|690,238,1|632,294,1|45,265,1|360,298,1");
  EXPECT_EQ(Game2::touchlayoutprobe::stored(), "") << "tab 1's save leaves tab 2 without a record";

  // Tab 2 saves its own layout, twice: tab 1's record and layout stay.
  Game2::touchlayoutprobe::moveFireAndSave(500, 200);
  Game2::touchlayoutprobe::moveFireAndSave(400, 180);
  EXPECT_EQ(Game2::touchlayoutprobe::stored(), "400,180,1|690,238,1|632,294,1|45,265,1|360,298,1");
  EXPECT_EQ(Game1::touchlayoutprobe::stored(), first);
  EXPECT_EQ(Game1::touchlayoutprobe::restarted(), first);
  EXPECT_EQ(Game2::touchlayoutprobe::restarted(), Game2::touchlayoutprobe::stored());

  // Without a record of its own a tab starts from the defaults, whatever the
  // other one holds.
  Game1::touchlayoutprobe::dropRecord();
  EXPECT_EQ(Game1::touchlayoutprobe::restarted(), kDefaults);
  EXPECT_EQ(Game2::touchlayoutprobe::restarted(), "400,180,1|690,238,1|632,294,1|45,265,1|360,298,1");
}

}  // namespace
