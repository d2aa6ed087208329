// The drop-down list against the started client: pointer sequences through
// the canvas's pointer entry points, keys through the key flags, and the
// frame and the open list read back from the headless window.
#include "mod/look/ComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "platform/GameError.h"
#include "platform/Renderer.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/mod/support/CanvasStatics.h"
#include "tests/mod/support/InstanceEngine.h"

namespace {

using namespace CLIENT_NS;

class ComboBoxTest : public modtest::InstanceEngine {
 protected:
  static constexpr int kX = 20, kY = 5, kW = 120;

  void SetUp() override {
    InstanceEngine::SetUp();
    // The logical canvas of the 320 x 240 window.
    modtest::CanvasStatics::canvas(320 / zoom(), 240 / zoom());
    // The started client is still on its splash: the fonts and the row
    // height come as the canvas would make them.
    if (!mFont::tahoma_8b) mFont::init();
    mScreen::ITEM_HEIGHT = mFont::tahoma_8b->getHeight() + 8;
    pointer::reset();
    GameCanvas::clearKeyPressed();
    ComboBox::ResetGraphics();
    box = std::make_unique<ComboBox>("Server", std::make_shared<std::vector<std::string>>(
                                                   std::vector<std::string>{"One", "Two", "Three"}));
    box->X(kX);
    box->Y(kY);
    box->Width(kW);
    paint();  // places the expand button
  }
  void TearDown() override {
    box.reset();
    pointer::reset();
    GameCanvas::clearKeyPressed();
    InstanceEngine::TearDown();
  }

  modtest::CanvasStatics canvas;
  testsupport::FakeClock clock;

  void paint() {
    engine->renderer().beginFrame();
    engine->renderer().clear({0, 0, 0, 255});
    mGraphics g;
    box->Paint(g);
    g.resetClip();
  }
  // One input tick, then the frame's end: the owner clears the keys and
  // the release is forgotten; queued choices run once due.
  void tick() {
    box->UpdateKey();
    GameCanvas::clearKeyPressed();
    GameCanvas::isPointerJustDown = false;
    settle();
  }
  // The list's choice waits on the test's clock: once its delay has gone
  // by, the next pass of the main-thread queue runs it.
  void settle() {
    clock.advance(ScrollableMenuItems<std::string>::kTapSelectDelayMs);
    MainThreadDispatcher::update();
  }
  void tap(int x, int y) {
    pointer::press(x, y);
    tick();
    pointer::release(x, y);
    tick();
  }
  void key(CanvasKey::Index k) {
    GameCanvas::keyPressed[k] = true;
    tick();
  }
  // A row's middle in the open list.
  std::pair<int, int> row(int i) const {
    const auto& list = box->ListItems();
    return {list.X() + list.Width() / 2, list.Y() + i * box->Height() + box->Height() / 2};
  }
  static int zoom() { return std::max(mGraphics::zoomLevel, 1); }
  uint32_t pixel(int x, int y) { return engine->renderer().readPixel(x * zoom(), y * zoom()) & 0xFFFFFF; }

  std::unique_ptr<ComboBox> box;
};

TEST_F(ComboBoxTest, TheListLiesBelowTheBoxOnceItIsPlaced) {
  ComboBox fresh("", {});
  EXPECT_EQ(fresh.ListItems().X(), 0);
  EXPECT_EQ(fresh.ListItems().Y(), 0);
  EXPECT_EQ(fresh.ListItemsWidth(), 0);
  EXPECT_EQ(box->Height(), mScreen::ITEM_HEIGHT + 2);
  EXPECT_EQ(box->ListItems().X(), kX + 5);
  EXPECT_EQ(box->ListItems().Y(), kY + box->Height() + 5);
  EXPECT_EQ(box->ListItemsWidth(), kW - 10);
  EXPECT_EQ(box->ListItemsHeight(), 4 * box->Height());
  EXPECT_EQ(box->ListItems().ItemHeight(), box->Height());
}

TEST_F(ComboBoxTest, TheChosenValueIsAnEntryOfTheList) {
  const std::pair<int, const char*> cases[] = {{0, "One"}, {2, "Three"}};
  for (const auto& [index, value] : cases) {
    box->SelectedIndex = index;
    EXPECT_EQ(box->GetSelectedValue(), value);
  }
  for (const int outside : {-1, 3}) {
    box->SelectedIndex = outside;
    EXPECT_THROW(box->GetSelectedValue(), GameError) << outside;
  }
}

// Each step of a session with the box, in order, and the state after it.
TEST_F(ComboBoxTest, PointerAndKeysMoveThroughTheStates) {
  const auto& button = *box->ExpandButton();
  struct Step {
    const char* what;
    std::function<void()> act;
    bool focus, open;
    int selected;
  };
  const int boxMidX = kX + 20, boxMidY = kY + box->Height() / 2;
  const Step steps[] = {
      {"the fire key does nothing unfocused", [&] { key(CanvasKey::fire()); }, false, false, 0},
      {"a tap on the box focuses it", [&] { tap(boxMidX, boxMidY); }, true, false, 0},
      {"a second tap on the box opens nothing", [&] { tap(boxMidX, boxMidY); }, true, false, 0},
      {"the fire key opens the list", [&] { key(CanvasKey::fire()); }, true, true, 0},
      {"the fire key without a highlight chooses nothing", [&] { key(CanvasKey::fire()); }, true, true, 0},
      {"a drag from the list to outside keeps it open",
       [&] {
         const auto [x, y] = row(1);
         pointer::press(x, y);
         tick();
         pointer::drag(x, y + 80);
         tick();
         pointer::release(x, y + 80);
         tick();
       },
       true, true, 0},
      {"a tap outside closes it without choosing", [&] { tap(5, 5); }, true, false, 0},
      {"a tap on the button opens it",
       [&] { tap(button.x + button.w / 2, button.y + button.h / 2); }, true, true, 0},
      {"a tap on row 2 chooses it and closes the list", [&] { tap(row(2).first, row(2).second); }, true, false, 2},
      {"a release outside the closed box takes the focus", [&] { tap(5, 5); }, false, false, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    paint();
    s.act();
    EXPECT_EQ(box->IsFocus, s.focus);
    EXPECT_EQ(box->IsShowingListItems(), s.open);
    EXPECT_EQ(box->SelectedIndex, s.selected);
  }
}

// The open list highlights the row last chosen through it, not the index the
// owner set; the down key highlights from the first row.
TEST_F(ComboBoxTest, TheOpenListShowsTheRowLastChosenThroughIt) {
  box->IsFocus = true;
  key(CanvasKey::fire());
  ASSERT_TRUE(box->IsShowingListItems());
  EXPECT_EQ(box->ListItems().CurrentItemIndex(), -1);
  key(CanvasKey::down());
  EXPECT_EQ(box->ListItems().CurrentItemIndex(), 0);
  key(CanvasKey::down());
  key(CanvasKey::fire());
  EXPECT_FALSE(box->IsShowingListItems());
  EXPECT_EQ(box->SelectedIndex, 1);

  box->SelectedIndex = 2;
  key(CanvasKey::fire());
  ASSERT_TRUE(box->IsShowingListItems());
  EXPECT_EQ(box->ListItems().CurrentItemIndex(), 1);
}

// The frame's tiles come from the unfocused or the focused rows of the text
// field picture (grey or orange edges); the open list covers the canvas below
// the box, its empty fourth row in the list's background colour.
TEST_F(ComboBoxTest, FrameAndOpenListArePainted) {
  constexpr uint32_t kGreyEdge = 0x8C8C8C, kOrangeEdge = 0xCE5E0C, kListBackground = 0xD3A46F;
  const int listBottomRow = box->ListItems().Y() + 3 * box->Height() + box->Height() / 2;
  paint();
  EXPECT_EQ(pixel(kX, kY), kGreyEdge);
  EXPECT_EQ(pixel(kX + kW / 2, kY - 1), kGreyEdge);
  EXPECT_EQ(pixel(kX + kW - 1, kY + 5), kGreyEdge);
  EXPECT_EQ(pixel(kX + kW / 2, listBottomRow), 0u) << "closed: nothing below the box";

  box->IsFocus = true;
  paint();
  EXPECT_EQ(pixel(kX, kY), kOrangeEdge);
  EXPECT_EQ(pixel(kX + kW / 2, kY - 1), kOrangeEdge);
  EXPECT_NE(pixel(box->ExpandButton()->x + box->ExpandButton()->w / 2,
                  box->ExpandButton()->y + box->ExpandButton()->h / 2),
            0xFFFFFFu)
      << "the expand button is drawn over the field";

  box->IsShowingListItems(true);
  paint();
  EXPECT_TRUE(testsupport::near(pixel(kX + kW / 2, listBottomRow), kListBackground));
  EXPECT_EQ(pixel(row(0).first + 30, row(0).second), 0xFFFFFFu) << "a row without highlight is white";
  EXPECT_EQ(box->ExpandButton()->img, ComboBox::imgCollapse);
  ASSERT_TRUE(ComboBox::imgExpand);
  EXPECT_EQ(mGraphics::getImageWidth(ComboBox::imgExpand.get()), 16) << "shown at a quarter of its pixels";
}

}  // namespace
