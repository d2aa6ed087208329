// The button layout editor on the game screen against the scripted world:
// opened from the chat line, a control dragged and saved, and the game
// screen's control standing where it was left.
#include <gtest/gtest.h>

#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/look/TouchConfig.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;

class TouchLayoutRoad : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    Rms::DeleteStorage(TouchConfig::kRecord);
    TouchConfig::resetInstance();
  }
  void TearDown() override {
    TouchConfig::resetInstance();
    Rms::DeleteStorage(TouchConfig::kRecord);
    InWorldFixture::TearDown();
  }
  platform::Vec2 device(int x, int y) const {
    const int z = mGraphics::zoomLevel;
    return {static_cast<float>(x * z), static_cast<float>(y * z)};
  }
  // Press at `from`, move to `to` over a few frames, let go there.
  void drag(int fromX, int fromY, int toX, int toY) {
    engine->injectMouseButton(0, true, device(fromX, fromY));
    frame();
    frame();
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
      engine->injectMouseMove(device(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps));
      frame();
      frame();
    }
    engine->injectMouseButton(0, false, device(toX, toY));
    frame();
    frame();
  }
};

TEST_F(TouchLayoutRoad, ChatLineOpensTheEditorAndASavedDragStays) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());

  auto& chat = ChatTextField::gI();
  press(K::Return);
  ASSERT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
  RoadFixture::type("caiphim");
  ASSERT_EQ(chat.tfChat->getText(), "caiphim");
  press(K::Return);
  ASSERT_TRUE(run([] { return TouchConfig::isEditing; }, 50)) << "the editor did not open";

  TouchConfig& layout = TouchConfig::gI();
  const int w = GameCanvas::w, h = GameCanvas::h;
  const int fromX = layout.btnFire.cx, fromY = layout.btnFire.cy;
  const int toX = w / 2, toY = h / 2;
  drag(fromX, fromY, toX, toY);
  ASSERT_TRUE(TouchConfig::isEditing);
  EXPECT_EQ(layout.btnFire.cx, toX);
  EXPECT_EQ(layout.btnFire.cy, toY);
  EXPECT_FALSE(Rms::loadRMSString(TouchConfig::kRecord)) << "nothing is stored before the save";

  // The header's save button, 86 from the right edge.
  tap(w - 86 + 5, 10);
  ASSERT_TRUE(run([] { return !TouchConfig::isEditing; }, 50)) << "the save did not close the editor";
  const auto record = Rms::loadRMSString(TouchConfig::kRecord);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->substr(0, record->find('|')), std::to_string(toX) + "," + std::to_string(toY) + ",1");

  // The game screen places its fire control there, also after a fresh start
  // of the layout from the record.
  const auto& fire = GameScr::fireButton();
  EXPECT_EQ(fire.x + fire.w / 2, toX);
  EXPECT_EQ(fire.y + fire.h / 2, toY);
  TouchConfig::resetInstance();
  EXPECT_EQ(TouchConfig::gI().ExportString(), *record);
  run([] { return false; }, 10);
  EXPECT_EQ(GameScr::fireButton().x + GameScr::fireButton().w / 2, toX);
}

}  // namespace
