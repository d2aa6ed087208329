/*
 * Keeps one layout object and carries it between three forms: text in the record store, the five
 * TouchButton members, and the fields the game screen places its controls by. A stored record goes
 * through ImportString and ParseBtn into the members, and ApplyToGame copies the members on into
 * GameScr. That copy is one way and happens only when called, so code that changes a control must
 * call ApplyToGame for the game screen to follow. The defaults have to be in place before an
 * import, because a field that does not read keeps the value already there.
 */
#include "mod/look/TouchConfig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/Rms.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

// The pad's base radius and touch reach, and a skill slot's side, at scale 1.
constexpr float kPadRadius = 28, kPadReach = 55, kSkillSlot = 32;
// Slots in the lower row; ApplySkillBar puts any further ones in a second row above it.
constexpr int kSkillRow = 5;

}  // namespace

TouchConfig::TouchConfig() { InitDefaultButtons(); }

TouchConfig& TouchConfig::gI() {
  if (!instance_) {
    // The constructor is private, so std::make_unique could not reach it. The pointer is set
    // before Load runs, so a gI() call made during loading would find this object.
    instance_.reset(new TouchConfig());
    instance_->Load();
  }
  return *instance_;
}

void TouchConfig::resetInstance() {
  // Nothing is saved here, and references taken from gI() before this call are no longer valid.
  instance_.reset();
  isEditing = false;
  isCustomized = false;
}

int TouchConfig::canvasW() { return GameCanvas::w > 0 ? GameCanvas::w : platform::Screen::width(); }
int TouchConfig::canvasH() { return GameCanvas::h > 0 ? GameCanvas::h : platform::Screen::height(); }

// Centres hang from the nearest edges: on a 400 x 240 canvas fire is centred at 370,210, so its 40
// x 40 box spans 350 to 390 and 190 to 230, and the pad sits at 45,185.
TouchButton TouchConfig::defaultButton(int id, int w, int h) {
  switch (id) {
    case kFire: return {kFire, w - 30, h - 30, 40, 40};
    case kFocus: return {kFocus, w - 30, h - 82, 34, 34};
    case kBeans: return {kBeans, w - 88, h - 26, 40, 40};
    case kPad: return {kPad, 45, h - 55, 60, 60};
    default: return {kSkill, w / 2, h - 22, 160, 36};
  }
}

const std::string& TouchConfig::ButtonName(int id) {
  switch (id) {
    case kFire: return Strings::touchButtonFire;
    case kFocus: return Strings::touchButtonFocus;
    case kBeans: return Strings::touchButtonBeans;
    case kPad: return Strings::touchButtonPad;
    default: return Strings::touchButtonSkills;
  }
}

void TouchConfig::InitDefaultButtons() {
  const int w = canvasW(), h = canvasH();
  auto buttons = allButtons();
  // Replaces the whole control, so its centre and its scale go back too, unlike EnsureDefaults.
  for (int id = 0; id < kButtons; ++id) *buttons[id] = defaultButton(id, w, h);
}

void TouchConfig::EnsureDefaults() {
  const int w = canvasW(), h = canvasH();
  auto buttons = allButtons();
  for (int id = 0; id < kButtons; ++id) {
    const TouchButton d = defaultButton(id, w, h);
    // Only the reset target moves with the canvas; ResetDefault then lands where a control of
    // today's canvas size belongs.
    buttons[id]->defaultCx = d.defaultCx;
    buttons[id]->defaultCy = d.defaultCy;
  }
}

void TouchConfig::Load() {
  try {
    const auto stored = Rms::loadRMSString(kRecord);
    // Leaving before ApplyToGame keeps isCustomized as it was, so without a record the game
    // screen's own placement stands.
    if (!stored || stored->empty()) return;
    ImportString(*stored);
    ApplyToGame();
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error loading touch cfg: ") + e.what());
  }
}

void TouchConfig::Save() {
  try {
    Rms::saveRMSString(kRecord, ExportString());
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error saving touch cfg: ") + e.what());
  }
}

std::string TouchConfig::ExportString() const {
  std::string out;
  // The order must be that of allButtons(), since ImportString matches groups to controls by
  // position alone. A fire button at 370,210 with scale 1.2 gives the group "370,210,1.2".
  for (const TouchButton* b : {&btnFire, &btnFocus, &btnHP, &btnPad, &btnSkill}) {
    if (!out.empty()) out += '|';
    out += std::to_string(b->cx) + ',' + std::to_string(b->cy) + ',' + platform::text::formatShortest(b->scale);
  }
  return out;
}

void TouchConfig::ImportString(std::string_view data) {
  const auto groups = platform::text::split(data, '|');
  if (groups.size() < kButtons) return;
  auto buttons = allButtons();
  // A centre off the canvas would place nothing to press, and one near the
  // ends of int overflows the boxes and zones worked out from it.
  const int w = std::max(canvasW(), 0), h = std::max(canvasH(), 0);
  for (int id = 0; id < kButtons; ++id) {
    TouchButton& b = *buttons[id];
    ParseBtn(groups[static_cast<size_t>(id)], b);
    // Only the centre is limited, so part of a box may still hang over an edge. The bounds were
    // raised to at least 0 because std::clamp needs an upper bound no lower than the lower one.
    b.cx = std::clamp(b.cx, 0, w);
    b.cy = std::clamp(b.cy, 0, h);
  }
}

void TouchConfig::ParseBtn(std::string_view str, TouchButton& btn) {
  constexpr size_t kFields = 3;
  const auto fields = platform::text::split(str, ',');
  if (fields.size() < kFields) return;
  if (const auto cx = platform::text::parseInt<int>(fields[0], platform::text::kLenient)) btn.cx = *cx;
  if (const auto cy = platform::text::parseInt<int>(fields[1], platform::text::kLenient)) btn.cy = *cy;
  if (const auto scale = platform::text::parseFloat(fields[2], platform::text::kLenient)) {
    btn.scale = std::clamp(*scale, TouchButton::kMinScale, TouchButton::kMaxScale);
  }
}

void TouchConfig::ApplyToGame() {
  isCustomized = true;
  // Boxes go over as top-left corner and scaled size: fire centred at 370,210 with scale 1.5
  // becomes 60 x 60 at 340,180.
  GameScr::btnFire = {btnFire.GetX(), btnFire.GetY(), btnFire.GetW(), btnFire.GetH()};
  GameScr::btnFocus = {btnFocus.GetX(), btnFocus.GetY(), btnFocus.GetW(), btnFocus.GetH()};
  // The game screen has no bean button: that control is kept, edited and
  // stored, and places nothing.
  if (const auto& pad = GameScr::gamePad) {
    pad->xC = btnPad.cx;
    pad->yC = btnPad.cy;
    // The pad's size comes from the constants and the scale, not from the control's own box. At
    // scale 1.5 the radius is 42 and the reach 82 (82.5 cut), so a pad at x 45 has a zone from 0
    // to 127.
    pad->R = static_cast<int>(kPadRadius * btnPad.scale);
    const int reach = static_cast<int>(kPadReach * btnPad.scale);
    // wZone and hZone hold the zone's right and bottom edges.
    pad->xZone = std::max(0, btnPad.cx - reach);
    pad->wZone = std::min(canvasW(), btnPad.cx + reach);
    pad->yZone = std::max(0, btnPad.cy - reach);
    pad->hZone = std::min(canvasH(), btnPad.cy + reach);
  }
  ApplySkillBar();
}

void TouchConfig::ApplySkillBar() {
  const int s = static_cast<int>(kSkillSlot * btnSkill.scale);
  GameScr::wSkill = s;
  GameScr::xSkill = btnSkill.cx - kSkillRow * s / 2;
  GameScr::ySkill = btnSkill.cy - s / 2;
  auto& xs = GameScr::xS;
  auto& ys = GameScr::yS;
  // Without slots only the slot size and the bar's corner are set.
  if (xs.empty() || ys.empty()) return;
  const int n = static_cast<int>(xs.size());
  // Both lists are indexed by the same slot number below, so they must be equally long.
  ys.resize(xs.size());
  // A second row, centred over the first.
  const int c = n <= kSkillRow ? kSkillRow * s / 2 : (2 * kSkillRow - n) * s / 2;
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<size_t>(k);
    if (k < kSkillRow) {
      // The x values start at 0 and leave out xSkill, while the y values are full canvas
      // positions.
      xs[i] = k * s;
      ys[i] = GameScr::ySkill;
    } else {
      // With 8 slots of 32, c is (10 - 8) * 32 / 2 = 32, so the three upper slots stand at 32, 64
      // and 96 over a lower row 160 wide.
      xs[i] = c + (k - kSkillRow) * s;
      ys[i] = GameScr::ySkill - s;
    }
  }
}

void TouchConfig::DrawScaled(mGraphics& g, const std::shared_ptr<Image>& img, int x, int y, float scale, int anchor) {
  if (!img || !img->texture) return;
  if (!img->texture->smooth()) img->texture->setSmooth(true);
  // Close to 1 the plain draw is used; the editor's steps of 0.1 are well outside this margin.
  if (std::fabs(scale - 1.0f) < 0.02f) {
    g.drawImage(img.get(), x, y, anchor);
    return;
  }
  const float w = static_cast<float>(img->getWidth()), h = static_cast<float>(img->getHeight());
  float px = static_cast<float>(x), py = static_cast<float>(y);
  // Turns the anchored point into the image's centre, so that scaling grows it evenly. A 40 x 40
  // image anchored top-left at 100,50 is centred at 120,70; anchor 0 counts as top-left.
  if (anchor == 0 || ((anchor & mGraphics::TOP) && (anchor & mGraphics::LEFT))) {
    px += w / 2;
    py += h / 2;
  } else {
    // Each axis is settled by itself, and an axis with no flag keeps its coordinate as the centre.
    if (!(anchor & mGraphics::HCENTER)) {
      if (anchor & mGraphics::RIGHT) {
        px -= w / 2;
      } else if (anchor & mGraphics::LEFT) {
        px += w / 2;
      }
    }
    if (!(anchor & mGraphics::VCENTER)) {
      if (anchor & mGraphics::BOTTOM) {
        py -= h / 2;
      } else if (anchor & mGraphics::TOP) {
        py += h / 2;
      }
    }
  }
  g.drawImageScaled(img.get(), px, py, scale);
}

}  // namespace CLIENT_NS
