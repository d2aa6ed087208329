// The button layout: defaults, its record, what it places on a real game
// screen, and the editor driven through the canvas's pointer entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/core/GamePad.h"
#include "client/core/Rms.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "tests/client/ui/WidgetFixture.h"
#include "tests/support/CommaLocale.h"

namespace widgets {
namespace {

class TouchLayout : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Main::isPC = false;
    GameCanvas::isTouch = true;
    Rms::DeleteStorage(TouchConfig::kRecord);
    TouchConfig::resetInstance();
    GameScr::gamePad = std::make_shared<GamePad>();
    GameScr::xS.clear();
    GameScr::yS.clear();
  }
  void TearDown() override {
    TouchConfig::resetInstance();
    Rms::DeleteStorage(TouchConfig::kRecord);
    GameScr::gamePad.reset();
    GameScr::xS.clear();
    GameScr::yS.clear();
    GameCanvas::panel.reset();
    WidgetFixture::TearDown();
  }
  // One game-screen tick; the canvas clears its one-tick pointer flags after.
  static void tick() {
    GameScr::gI().update();
    GameCanvas::isPointerJustDown = GameCanvas::isPointerJustRelease = false;
  }
  static void tap(int x, int y) {
    pointer::press(x, y);
    tick();
    pointer::release(x, y);
    tick();
  }
  static TouchConfig& layout() { return TouchConfig::gI(); }
};

TEST_F(TouchLayout, DefaultsFollowTheCanvas) {
  setCanvas(720, 320);
  EXPECT_EQ(layout().ExportString(), "690,290,1|690,238,1|632,294,1|45,265,1|360,298,1");
  // Another canvas: StartEdit moves the defaults along, the centres stay.
  setCanvas(801, 400);
  layout().StartEdit();
  EXPECT_EQ(layout().btnSkill.defaultCx, 400);
  EXPECT_EQ(layout().btnFire.defaultCy, 370);
  EXPECT_EQ(layout().btnFire.cx, 690);
  EXPECT_EQ(TouchConfig::gI().selectedIndex, 0);
}

TEST_F(TouchLayout, RecordGroupsReadIntoTheControls) {
  setCanvas(720, 320);
  const std::string rest = "|1,2,1|3,4,1|5,6,1|7,8,1";
  const struct {
    const char* name;
    std::string record;
    int cx, cy;
    float scale;
  } cases[] = {
      {"a field that does not read keeps its value", "690,abc,1.2" + rest, 690, 290, 1.2f},
      {"nan leaves the scale", "1,2,nan" + rest, 1, 2, 1.0f},
      {"infinity leaves the scale", "1,2,inf" + rest, 1, 2, 1.0f},
      {"too small a scale", "1,2,0.3" + rest, 1, 2, 0.6f},
      {"too large a scale", "1,2,2" + rest, 1, 2, 1.6f},
      {"blanks, signs and an exponent", " 5 ,+7, 1.5e0 " + rest, 5, 7, 1.5f},
      {"a decimal comma is no number", "1,2,1,5" + rest, 1, 2, 1.0f},
      {"a short group changes nothing", "1,2" + rest, 690, 290, 1.0f},
      {"four groups change nothing", "1,2,1.5|1,2,1|3,4,1|5,6,1", 690, 290, 1.0f},
      {"empty", "", 690, 290, 1.0f},
      {"a sixth group is ignored", "9,9,0.8" + rest + "|100,100,1.5", 9, 9, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TouchConfig::resetInstance();
    layout().ImportString(c.record);
    EXPECT_EQ(layout().btnFire.cx, c.cx);
    EXPECT_EQ(layout().btnFire.cy, c.cy);
    EXPECT_EQ(layout().btnFire.scale, c.scale);
  }
  TouchConfig::resetInstance();
  layout().ImportString("1,2,1.5|3,4,0.7|5,6,1|7,8,1|9,10,1.6|x");
  EXPECT_EQ(layout().ExportString(), "1,2,1.5|3,4,0.7|5,6,1|7,8,1|9,10,1.6");
}

TEST_F(TouchLayout, TheRecordIsTheSameUnderACommaLocale) {
  setCanvas(720, 320);
  std::string written;
  bool changed = false;
  {
    testsupport::CommaLocale comma;
    changed = comma.changed();
    layout().ImportString("1,2,1.2|3,4,0.6|5,6,1.6|7,8,1|9,10,1.5");
    written = layout().ExportString();
  }
  EXPECT_EQ(written, "1,2,1.2|3,4,0.6|5,6,1.6|7,8,1|9,10,1.5");
  EXPECT_EQ(layout().btnFire.scale, 1.2f);
  if (!changed) GTEST_SKIP() << "no comma locale installed";
}

TEST_F(TouchLayout, LoadAppliesEvenARecordThatChangesNothing) {
  setCanvas(720, 320);
  Rms::saveRMSString(TouchConfig::kRecord, "1,2,1|3,4,1|5,6,1|7,8,1");
  GameScr::setTouchBtn();
  EXPECT_TRUE(TouchConfig::isCustomized);
  EXPECT_EQ(GameScr::fireButton().x, 670);
  EXPECT_EQ(GameScr::fireButton().y, 270);
  EXPECT_EQ(GameScr::fireButton().w, 40);
  EXPECT_EQ(layout().ExportString(), "690,290,1|690,238,1|632,294,1|45,265,1|360,298,1");

  // Saved, then read back by the next start of the client.
  layout().btnPad.scale = 1.3f;
  layout().btnPad.cx = 80;
  layout().Save();
  TouchConfig::resetInstance();
  EXPECT_EQ(layout().btnPad.cx, 80);
  EXPECT_EQ(layout().btnPad.scale, 1.3f);
  EXPECT_TRUE(TouchConfig::isCustomized);
}

// Centres at the ends of int, or just off the canvas: kept on the canvas,
// so the boxes and the pad's zone worked out from them stay on it too.
TEST_F(TouchLayout, ARecordsCentresAreKeptOnTheCanvas) {
  setCanvas(320, 240);
  Rms::saveRMSString(TouchConfig::kRecord,
                     "-2147483648,2147483647,1.6|2147483647,-2147483648,1|-1,241,1|2147483647,2147483647,1.6|"
                     "-2147483647,-5,1.6");
  GameScr::xS.assign(7, 0);
  GameScr::yS.assign(7, 0);
  GameScr::setTouchBtn();
  ASSERT_TRUE(TouchConfig::isCustomized);
  TouchConfig& l = layout();
  EXPECT_EQ(l.ExportString(), "0,240,1.6|320,0,1|0,240,1|320,240,1.6|0,0,1.6");
  const GamePad& pad = *GameScr::gamePad;
  EXPECT_EQ(pad.xZone, 320 - 88);
  EXPECT_EQ(pad.wZone, 320);
  EXPECT_EQ(pad.yZone, 240 - 88);
  EXPECT_EQ(pad.hZone, 240);
  EXPECT_EQ(GameScr::fireButton().x, -32);
  EXPECT_EQ(GameScr::fireButton().y, 240 - 32);
  EXPECT_EQ(GameScr::xSkill, -5 * 51 / 2);
  EXPECT_EQ(GameScr::skillSlot(6).y, -51 / 2 - 51);
}

TEST_F(TouchLayout, NoRecordLeavesTheGameScreensOwnPlaces) {
  setCanvas(320, 240);
  GameScr::gW = 320;
  GameScr::gH = 240;
  GameScr::setTouchBtn();
  EXPECT_FALSE(TouchConfig::isCustomized);
  EXPECT_EQ(GameScr::fireButton().x, 320 - 48);
}

TEST_F(TouchLayout, AppliedPlacesOnTheGameScreen) {
  setCanvas(320, 240);
  TouchConfig& l = layout();
  l.btnPad = {TouchConfig::kPad, 30, 220, 60, 60};
  l.btnPad.scale = 1.5f;
  l.btnFocus.scale = 0.6f;
  l.btnSkill.scale = 1.25f;  // slots of 40
  GameScr::xS.assign(5, 0);
  GameScr::yS.assign(5, 0);
  l.ApplyToGame();

  const GamePad& pad = *GameScr::gamePad;
  EXPECT_EQ(pad.xC, 30);
  EXPECT_EQ(pad.yC, 220);
  EXPECT_EQ(pad.R, 42);
  // Reach 82: cut at the left and bottom edges; wZone and hZone are edges.
  EXPECT_EQ(pad.xZone, 0);
  EXPECT_EQ(pad.yZone, 138);
  EXPECT_EQ(pad.wZone, 112);
  EXPECT_EQ(pad.hZone, 240);
  EXPECT_EQ(GameScr::fireButton().x, 270);
  EXPECT_EQ(l.btnFocus.GetW(), 20);
  EXPECT_EQ(l.btnFocus.GetX(), 280);

  EXPECT_EQ(GameScr::wSkill, 40);
  EXPECT_EQ(GameScr::xSkill, 160 - 100);
  EXPECT_EQ(GameScr::ySkill, 218 - 20);
  for (int k = 0; k < 5; ++k) {
    const auto slot = GameScr::skillSlot(k);
    EXPECT_EQ(slot.x, 60 + 40 * k);
    EXPECT_EQ(slot.y, 198);
    EXPECT_EQ(slot.w, 40);
  }
  // Seven slots: the two past five make a row above, centred over the first.
  GameScr::xS.assign(7, 0);
  GameScr::yS.assign(7, 0);
  l.ApplySkillBar();
  EXPECT_EQ(GameScr::skillSlot(4).x, 60 + 160);
  EXPECT_EQ(GameScr::skillSlot(5).x, 60 + 60);
  EXPECT_EQ(GameScr::skillSlot(6).x, 60 + 100);
  EXPECT_EQ(GameScr::skillSlot(6).y, 158);
}

TEST_F(TouchLayout, EditorStartsFromTheChatLineAndSelectsByPress) {
  setCanvas(320, 240);
  ChatCommandHandler::loadDefault();
  ASSERT_TRUE(ChatCommandHandler::handleChatText("cp"));
  ChatCommandHandler::chatCommands.clear();
  ASSERT_TRUE(TouchConfig::isEditing);
  TouchConfig& l = layout();
  EXPECT_EQ(l.selectedIndex, 0);

  // Two overlapping controls: the earlier in order wins.
  l.btnFocus.cx = l.btnFire.cx;
  l.btnFocus.cy = l.btnFire.cy;
  l.selectedIndex = 4;
  tap(l.btnFire.cx, l.btnFire.cy);
  EXPECT_EQ(l.selectedIndex, 0);

  // A control reaching into the header: a press at y 34 selects nothing, 35 does.
  l.btnPad.cy = 40;  // box from 10 to 70
  l.selectedIndex = 0;
  tap(l.btnPad.cx, 34);
  EXPECT_EQ(l.selectedIndex, 0);
  tap(l.btnPad.cx, 35);
  EXPECT_EQ(l.selectedIndex, TouchConfig::kPad);
  // A press on no control keeps the selection.
  tap(160, 120);
  EXPECT_EQ(l.selectedIndex, TouchConfig::kPad);
}

TEST_F(TouchLayout, EditorDragsClampedAndMovesTheRealControl) {
  setCanvas(320, 240);
  TouchConfig& l = layout();
  l.StartEdit();
  // Grab the fire button 5 px right of its centre, pull it up into the header.
  pointer::press(l.btnFire.cx + 5, l.btnFire.cy);
  tick();
  EXPECT_TRUE(l.isDragging);
  pointer::drag(200, 0);
  tick();
  EXPECT_EQ(l.btnFire.cx, 195);
  EXPECT_EQ(l.btnFire.cy, 20 + 36);
  EXPECT_EQ(GameScr::fireButton().y, 36);
  // Past the right edge.
  pointer::drag(400, 150);
  tick();
  EXPECT_EQ(l.btnFire.cx, 320 - 20 - 2);
  pointer::release(400, 150);
  tick();
  EXPECT_FALSE(l.isDragging);
}

TEST_F(TouchLayout, HeaderButtonsStepSaveCancelAndReset) {
  setCanvas(320, 240);
  TouchConfig& l = layout();
  const int w = 320;
  l.StartEdit();
  const auto release = [](int x, int y) {
    pointer::press(x, y);
    GameCanvas::isPointerJustDown = false;
    pointer::release(x, y);
    tick();
  };
  // Minus five times from 1, then plus at the top.
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    release(w - 256 + 5, 10);
    seen.push_back(l.btnFire.scale);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f, 0.6f}));
  l.btnFire.scale = 1.6f;
  release(w - 186 + 5, 10);
  EXPECT_EQ(l.btnFire.scale, 1.6f);

  // Cancel: back to the layout the editor started from; the record untouched.
  release(w - 42 + 5, 10);
  EXPECT_FALSE(TouchConfig::isEditing);
  EXPECT_EQ(l.btnFire.scale, 1.0f);
  EXPECT_FALSE(TouchConfig::isCustomized) << "the game screen places its controls itself again, as before";
  EXPECT_FALSE(Rms::loadRMSString(TouchConfig::kRecord));

  // Default with a selection resets that control only; save writes the record.
  l.StartEdit();
  l.btnFire.cx = 100;
  l.btnFocus.cx = 100;
  release(w - 152 + 5, 10);
  EXPECT_EQ(l.btnFire.cx, 290);
  EXPECT_EQ(l.btnFocus.cx, 100);
  release(w - 86 + 5, 10);
  EXPECT_FALSE(TouchConfig::isEditing);
  EXPECT_EQ(Rms::loadRMSString(TouchConfig::kRecord), l.ExportString());

  // Without a selection, default resets everything and saves.
  l.StartEdit();
  l.selectedIndex = -1;
  release(w - 152 + 5, 10);
  EXPECT_EQ(l.btnFocus.cx, 290);
  EXPECT_EQ(Rms::loadRMSString(TouchConfig::kRecord), "290,210,1|290,158,1|232,214,1|45,185,1|160,218,1");
}

TEST_F(TouchLayout, MenuItemStartsTheEditor) {
  const auto item = TouchConfig::CustomTouchControlsItem();
  EXPECT_EQ(item->ID, "CustomTouchControls");
  item->Action();
  EXPECT_TRUE(TouchConfig::isEditing);
}

TEST_F(TouchLayout, EditorPixels) {
  TouchConfig& l = layout();
  l.StartEdit();
  renderer_->clear({0, 0, 0, 255});
  g.translate(7, 9);  // undone by the editor, given back after it
  l.PaintEdit(g);
  EXPECT_EQ(g.getTranslateX(), 7);
  // Header over the shade: 0x181818 at 0.95 over black.
  EXPECT_TRUE(is(3, 30, 0x171717));
  EXPECT_TRUE(is(150, 33, 0x444444));
  // Button fills and outlines.
  EXPECT_TRUE(is(kW - 42 + 2, 6, 0xC0392B));
  EXPECT_TRUE(is(kW - 42, 4, 0xE74C3C));
  EXPECT_TRUE(is(kW - 86 + 2, 6, 0x27AE60));
  EXPECT_TRUE(is(kW - 256 + 2, 6, 0x555555));
  // The selected fire button: yellow at 0.9 outline and a second ring one
  // pixel out; the inside shows only the shade.
  const int x = l.btnFire.GetX(), y = l.btnFire.GetY() + 20;
  EXPECT_TRUE(is(x, y, 0xE5E500));
  EXPECT_TRUE(is(x - 1, y, 0xE5E500));
  EXPECT_TRUE(is(x + 5, y, 0x000000));
  // An unselected one: white at 0.35.
  EXPECT_TRUE(is(l.btnPad.GetX(), l.btnPad.cy, 0x595959));
  // Not editing: nothing.
  renderer_->clear({0, 0, 0, 255});
  l.CancelEdit();
  l.PaintEdit(g);
  const auto all = renderer_->readPixels({0, 0, kW, kH});
  EXPECT_EQ(std::count(all.begin(), all.end(), 0xFF000000u), kW * kH);
}

}  // namespace
}  // namespace widgets
