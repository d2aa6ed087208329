// The button layout's full-screen editor: drag a control, change its size,
// save, cancel or go back to the defaults.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

// One press of plus or minus; stepScale rounds to tenths, so a finer step would need its rounding
// changed as well.
constexpr float kScaleStep = 0.1f;
// A press above this line (the header and its lower line) selects nothing.
constexpr int kFirstPressY = TouchConfig::HEADER_H + 1;
// Drags keep the control this far from the edges and below the header.
constexpr int kEdgeGap = 2, kBelowHeader = 36;

// The header's buttons, from the right edge W of the canvas.
struct HeaderButton {
  // Distance from the canvas's right edge to the button's left side: on a canvas 400 wide, cancel
  // covers x 358 to 390.
  int fromRight, w;
  int fill, outline;
  // Held by address, so the caption is read when it is painted and not while these constants are
  // set up, when strings of another source file may not exist yet.
  const std::string* text;
  bool bold;
  // The caption's centre, also measured from the right edge: 400 - 26 = 374, the middle of
  // cancel's 358 to 390.
  int textFromRight, textY;
};
constexpr int kButtonY = 4, kButtonH = 26;
const HeaderButton kCancel{42, 32, 0xC0392B, 0xE74C3C, &Strings::touchEditorCancel, true, 26, 11};
const HeaderButton kSave{86, 38, 0x27AE60, 0x2ECC71, &Strings::touchEditorSave, true, 67, 11};
const HeaderButton kDefault{152, 60, 0x4A69BD, 0x6A89CC, &Strings::touchEditorDefault, false, 122, 11};
const std::string kPlusText = "+", kMinusText = "-";
const HeaderButton kPlus{186, 26, 0x555555, 0x888888, &kPlusText, true, 173, 10};
const HeaderButton kMinus{256, 26, 0x555555, 0x888888, &kMinusText, true, 243, 10};
// Midway between minus and plus: on a canvas 400 wide they cover 144 to 170 and 214 to 240, and
// the percentage is centred at 192.
constexpr int kSizeTextFromRight = 208, kSizeTextY = 11;

constexpr int kShade = 0x000000, kHeaderFill = 0x181818, kHeaderLine = 0x444444;
constexpr int kSelectedColour = 0xFFFF00, kOtherColour = 0xFFFFFF;
constexpr float kShadeAlpha = 0.45f, kSelectedAlpha = 0.9f, kOtherAlpha = 0.35f, kHeaderAlpha = 0.95f;
constexpr int kHandle = 6;

// Tests the same rectangle that PaintEdit fills, so a button moved in its constant moves in both
// places.
bool pressed(const HeaderButton& b, int w) {
  return GameCanvas::isPointerHoldIn(w - b.fromRight, kButtonY, b.w, kButtonH);
}

void text(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
  if (font) font->drawString(g, s, x, y, align);
}

// A control's name over its box, moved in from the canvas's sides and below
// the box when the header would cover it.
constexpr int kSelectedLabelAbove = 12, kLabelAbove = 10, kLabelBelow = 3;
// A box whose top is at 40 would put a label 12 above it at 28, inside the header of 34, so the
// label goes 3 below the box instead. When the text is wider than the canvas, the left limit wins.
void label(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, const TouchButton& b, int above,
           int canvasW) {
  if (!font) return;
  const int half = font->getWidth(s) / 2;
  const int x = std::max(half + kEdgeGap, std::min(canvasW - half - kEdgeGap, b.cx));
  int y = b.GetY() - above;
  if (y < TouchConfig::HEADER_H) y = b.GetY() + b.GetH() + kLabelBelow;
  font->drawString(g, s, x, y, mFont::CENTER);
}

// The scale shown as a whole percentage; rounded, as 0.7f is a hair below 0.7.
std::string percent(float scale) { return std::to_string(std::lround(scale * 100)) + "%"; }

}  // namespace

// What the layout writes into the game screen, as it was.
struct TouchConfig::GamePlacement {
  // Part of the snapshot because ApplyToGame sets the flag; without it a cancelled first edit
  // would leave the layout marked as customised.
  bool customized = false;
  GameScr::TouchBtn fire{}, focus{};
  // Tells a pad that was absent from one whose values are all 0.
  bool hasPad = false;
  int padX = 0, padY = 0, padR = 0, zoneX = 0, zoneY = 0, zoneW = 0, zoneH = 0;
  int xSkill = 0, ySkill = 0, wSkill = 0;
  std::vector<int> xS, yS;

  // Must run before the editor's first ApplyToGame, which overwrites the fields copied here.
  static GamePlacement now() {
    GamePlacement p;
    p.customized = isCustomized;
    p.fire = GameScr::btnFire;
    p.focus = GameScr::btnFocus;
    if (const auto& pad = GameScr::gamePad) {
      p.hasPad = true;
      p.padX = pad->xC;
      p.padY = pad->yC;
      p.padR = pad->R;
      p.zoneX = pad->xZone;
      p.zoneY = pad->yZone;
      p.zoneW = pad->wZone;
      p.zoneH = pad->hZone;
    }
    p.xSkill = GameScr::xSkill;
    p.ySkill = GameScr::ySkill;
    p.wSkill = GameScr::wSkill;
    p.xS = GameScr::xS;
    p.yS = GameScr::yS;
    return p;
  }
  void restore() const {
    isCustomized = customized;
    GameScr::btnFire = fire;
    GameScr::btnFocus = focus;
    // A pad that appeared after the snapshot is left alone, as there are no saved values for it,
    // and one that has gone is skipped.
    if (const auto& pad = GameScr::gamePad; pad && hasPad) {
      pad->xC = padX;
      pad->yC = padY;
      pad->R = padR;
      pad->xZone = zoneX;
      pad->yZone = zoneY;
      pad->wZone = zoneW;
      pad->hZone = zoneH;
    }
    GameScr::xSkill = xSkill;
    GameScr::ySkill = ySkill;
    GameScr::wSkill = wSkill;
    // A skill bar that changed its number of slots meanwhile keeps its own.
    if (GameScr::xS.size() == xS.size()) GameScr::xS = xS;
    if (GameScr::yS.size() == yS.size()) GameScr::yS = yS;
  }
};

// Null when the index names no control, so callers test the result before use. The index follows
// the order of allButtons(), which is also the order of the ids.
TouchButton* TouchConfig::selected() {
  if (selectedIndex < 0 || selectedIndex >= kButtons) return nullptr;
  return allButtons()[static_cast<size_t>(selectedIndex)];
}

float TouchConfig::stepScale(float scale, float step) {
  // One decimal, a midpoint to even, in range.
  const double tenths = std::nearbyint((static_cast<double>(scale) + static_cast<double>(step)) * 10.0);
  // Going through whole tenths keeps repeated steps from gathering float error: a stored 1.23
  // steps up to 1.3, then to 1.4. From 1.6 a step up gives 1.7, which is cut back to 1.6.
  return std::clamp(static_cast<float>(tenths / 10.0), TouchButton::kMinScale, TouchButton::kMaxScale);
}

// Takes two backups, the controls as text and the game screen's placement as values, because the
// game screen need not have been showing this layout. Both must be taken before the ApplyToGame at
// the end.
void TouchConfig::StartEdit() {
  EnsureDefaults();
  backupState = ExportString();
  beforeEdit_ = std::make_shared<const GamePlacement>(GamePlacement::now());
  isEditing = true;
  isDragging = false;
  // Starts with the fire button selected, so plus, minus and default have a control to work on at
  // once.
  selectedIndex = 0;
  if (GameCanvas::panel && GameCanvas::panel->isShow) GameCanvas::panel->hide();
  // The controls under the editor's boxes are where the boxes say.
  ApplyToGame();
}

void TouchConfig::ChatCmdStartEdit() { gI().StartEdit(); }

std::shared_ptr<ModMenuItemFunctionConfig> TouchConfig::CustomTouchControlsItem() {
  auto item = std::make_shared<ModMenuItemFunctionConfig>();
  item->ID = "CustomTouchControls";
  item->Title = Strings::customTouchControlsTitle;
  item->Description = Strings::customTouchControlsDescription;
  // Looks up gI() when the item is chosen, so an item made before resetInstance() still reaches
  // the current layout.
  item->Action = [] { gI().StartEdit(); };
  return item;
}

void TouchConfig::CancelEdit() {
  isEditing = false;
  isDragging = false;
  // Puts back the controls only; the game screen's fields follow from the snapshot on the next
  // line. Calling ApplyToGame here would set isCustomized and replace a placement that was the
  // game screen's own.
  if (!backupState.empty()) ImportString(backupState);
  // The member is emptied as the snapshot is taken out, so each snapshot is put back at most once.
  if (const auto before = std::exchange(beforeEdit_, nullptr)) before->restore();
}

void TouchConfig::SaveAndClose() {
  isEditing = false;
  isDragging = false;
  // Once the layout is accepted there is nothing to go back to.
  beforeEdit_.reset();
  Save();
  ApplyToGame();
  Utils::ShowInfo(Strings::touchLayoutSaved);
}

void TouchConfig::ResetAll() {
  // Works the centres out from the current canvas, so the result does not depend on the default
  // centres held in the controls.
  InitDefaultButtons();
  ApplyToGame();
  Save();
  Utils::ShowInfo(Strings::touchLayoutDefaultsRestored);
}

// Runs one tick of the editor. Header buttons act on release and are tried first; after that a
// press selects a control and records the grip, later ticks with the pointer held move it, and a
// release ends the drag.
void TouchConfig::UpdateEdit() {
  if (!isEditing) return;
  const int w = canvasW(), h = canvasH();
  const int px = GameCanvas::px, py = GameCanvas::py;
  if (GameCanvas::isPointerJustRelease) {
    const std::pair<const HeaderButton*, std::function<void()>> actions[] = {
        {&kCancel, [this] { CancelEdit(); }},
        {&kSave, [this] { SaveAndClose(); }},
        {&kDefault,
         [this] {
           // With a control selected only that one goes back, and the change is not written to the
           // record here; the whole layout is reset when none is selected.
           if (TouchButton* b = selected()) {
             b->ResetDefault();
             ApplyToGame();
             Utils::ShowInfo(platform::text::format(Strings::touchButtonReset, {ButtonName(b->id)}));
           } else {
             ResetAll();
           }
         }},
        {&kPlus,
         [this] {
           if (TouchButton* b = selected()) {
             b->scale = stepScale(b->scale, kScaleStep);
             ApplyToGame();
           }
         }},
        {&kMinus,
         [this] {
           if (TouchButton* b = selected()) {
             b->scale = stepScale(b->scale, -kScaleStep);
             ApplyToGame();
           }
         }},
    };
    for (const auto& [button, act] : actions) {
      if (!pressed(*button, w)) continue;
      act();
      // Clearing follows the action, and the return keeps the same release from going on to the
      // drag code below.
      GameCanvas::clearAllPointerEvent();
      return;
    }
  }
  if (GameCanvas::isPointerJustDown) {
    // The editor takes the press: the canvas keeps the flag up while the
    // pointer is held, and a drag only moves once it is down.
    GameCanvas::isPointerJustDown = false;
    // The selection survives a press in the header, which plus and minus rely on: they act on the
    // selected control when the pointer is released.
    if (py < kFirstPressY) return;
    const auto buttons = allButtons();
    for (int i = 0; i < kButtons; ++i) {
      const TouchButton& b = *buttons[static_cast<size_t>(i)];
      // Where boxes overlap, the first in allButtons() order takes the press. A press that hits
      // none leaves the selection as it was.
      if (!b.IsPointerInside(px, py)) continue;
      selectedIndex = i;
      isDragging = true;
      // Remembers where the box was gripped, so it does not jump to the pointer. Fire at 370,210
      // pressed at 380,205 gives 10,-5, and moving the pointer to 300,150 puts the centre at
      // 290,155.
      dragOffsetX = px - b.cx;
      dragOffsetY = py - b.cy;
      break;
    }
  } else if (GameCanvas::isPointerDown && isDragging && selected()) {
    TouchButton& b = *selected();
    // Limits apply to the centre, hence the half sizes: a 40 x 40 box on a 400 x 240 canvas keeps
    // its centre within 22 to 378 across and 56 to 218 down.
    const int hw = b.GetW() / 2, hh = b.GetH() / 2;
    // When the box cannot fit, the lower bound wins.
    b.cx = std::max(hw + kEdgeGap, std::min(w - hw - kEdgeGap, px - dragOffsetX));
    b.cy = std::max(hh + kBelowHeader, std::min(h - hh - kEdgeGap, py - dragOffsetY));
    // Applied on each tick of the drag, so the game screen's own controls move along under the
    // box.
    ApplyToGame();
  } else if (GameCanvas::isPointerJustRelease) {
    // Ends the drag but keeps the selection for the header's buttons.
    isDragging = false;
  }
}

void TouchConfig::PaintEdit(mGraphics& g) {
  if (!isEditing) return;
  const int w = canvasW(), h = canvasH();
  // The whole canvas, untranslated; the painter after this gets its own back.
  const int savedTX = g.translateX, savedTY = g.translateY, savedClipTX = g.clipTX, savedClipTY = g.clipTY;
  const bool savedIsTranslate = g.isTranslate, savedIsClip = g.isClip;
  // The state is copied field by field and written back the same way at the end; a new return
  // between the two would leave the next painter with the editor's clip and translation.
  const int savedClip[] = {g.clipX, g.clipY, g.clipW, g.clipH};
  g.translateX = g.translateY = 0;
  g.isTranslate = false;
  g.setClip(0, 0, w, h);

  // The shade comes before the boxes, so it dims the game screen and not the editor's own drawing.
  g.setColor(kShade, kShadeAlpha);
  g.fillRect(0, 0, w, h);

  const auto buttons = allButtons();
  for (int i = 0; i < kButtons; ++i) {
    const TouchButton& b = *buttons[static_cast<size_t>(i)];
    const int x = b.GetX(), y = b.GetY(), bw = b.GetW(), bh = b.GetH();
    if (i == selectedIndex) {
      g.setColor(kSelectedColour, kSelectedAlpha);
      g.drawRect(x, y, bw, bh);
      // A second outline one pixel further out makes the selected box's frame two pixels thick.
      g.drawRect(x - 1, y - 1, bw + 2, bh + 2);
      // Each corner handle reaches 2 pixels outside the box and 4 inside, which is why the right
      // and lower ones start at the far edge minus 4.
      for (const auto& [hx, hy] : {std::pair{x - 2, y - 2}, {x + bw - 4, y - 2}, {x - 2, y + bh - 4},
                                  {x + bw - 4, y + bh - 4}}) {
        g.fillRect(hx, hy, kHandle, kHandle);
      }
      label(g, mFont::tahoma_7b_yellow, ButtonName(b.id) + " (" + percent(b.scale) + ")", b, kSelectedLabelAbove, w);
    } else {
      g.setColor(kOtherColour, kOtherAlpha);
      g.drawRect(x, y, bw, bh);
      label(g, mFont::tahoma_7_white, ButtonName(b.id), b, kLabelAbove, w);
    }
  }

  // Painted after the controls, so the header covers whatever part of a box or label lies beneath
  // it.
  g.setColor(kHeaderFill, kHeaderAlpha);
  g.fillRect(0, 0, w, HEADER_H);
  g.setColor(kHeaderLine);
  g.fillRect(0, HEADER_H - 1, w, 1);
  text(g, mFont::tahoma_7b_white, Strings::touchEditorTitle, 10, 10, mFont::LEFT);

  for (const HeaderButton* b : {&kCancel, &kSave, &kDefault, &kPlus, &kMinus}) {
    const int x = w - b->fromRight;
    g.setColor(b->fill);
    g.fillRect(x, kButtonY, b->w, kButtonH);
    g.setColor(b->outline);
    g.drawRect(x, kButtonY, b->w, kButtonH);
    text(g, b->bold ? mFont::tahoma_7b_white : mFont::tahoma_7_white, *b->text, w - b->textFromRight, b->textY,
         mFont::CENTER);
  }
  const TouchButton* sel = selected();
  // Without a selection the neutral 100% stands in the size field.
  text(g, mFont::tahoma_7b_yellow, sel ? percent(sel->scale) : "100%", w - kSizeTextFromRight, kSizeTextY,
       mFont::CENTER);
  text(g, mFont::tahoma_7_white, Strings::touchEditorHint, w / 2, h - 14,
       mFont::CENTER);

  g.translateX = savedTX;
  g.translateY = savedTY;
  g.isTranslate = savedIsTranslate;
  g.isClip = savedIsClip;
  g.clipX = savedClip[0];
  g.clipY = savedClip[1];
  g.clipW = savedClip[2];
  g.clipH = savedClip[3];
  g.clipTX = savedClipTX;
  g.clipTY = savedClipTY;
}

}  // namespace CLIENT_NS
