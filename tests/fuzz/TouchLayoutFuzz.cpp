// The button layout record: whatever the record holds, loading it keeps
// every centre it reads on the canvas and every scale in range, places the
// game screen's controls without overflow (UBSan watches the arithmetic),
// and the layout written back reads as itself (default centres off a tiny
// canvas come back on it, and from then on stay). The input is the canvas
// width and height (16 plus 8 times each of two bytes), the number of skill
// slots (a byte, at most 12), then the record's text.
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/Rms.h"
#include "client/world/GameScr.h"
#include "mod/look/TouchConfig.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

constexpr size_t kMaxText = 32767;  // longest text record
constexpr int kMaxSlots = 12;

void checkButtons(TouchConfig& layout) {
  for (const TouchButton* b : layout.allButtons()) {
    // On a canvas smaller than the defaults assume, a default centre may lie
    // off it; one read from the record never does.
    const bool onCanvas = b->cx >= 0 && b->cx <= GameCanvas::w && b->cy >= 0 && b->cy <= GameCanvas::h;
    require(onCanvas || (b->cx == b->defaultCx && b->cy == b->defaultCy), "a control's centre lies on the canvas");
    require(b->scale >= TouchButton::kMinScale && b->scale <= TouchButton::kMaxScale, "a control's scale is in range");
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  GameCanvas::w = 16 + 8 * data[0];
  GameCanvas::h = 16 + 8 * data[1];
  const int slots = data[2] % (kMaxSlots + 1);
  const std::string text(reinterpret_cast<const char*>(data + 3), std::min(size - 3, kMaxText));

  GameScr::gamePad = std::make_shared<GamePad>();
  GameScr::xS.assign(static_cast<size_t>(slots), 0);
  GameScr::yS.assign(static_cast<size_t>(slots), 0);
  TouchConfig::resetInstance();
  Rms::saveRMSString(TouchConfig::kRecord, text);
  TouchConfig& layout = TouchConfig::gI();  // loads and applies the record
  checkButtons(layout);
  // The pad's zone, once placed from a centre on the canvas.
  const TouchButton& padButton = layout.btnPad;
  if (TouchConfig::isCustomized && padButton.cx >= 0 && padButton.cx <= GameCanvas::w && padButton.cy >= 0 &&
      padButton.cy <= GameCanvas::h) {
    const GamePad& pad = *GameScr::gamePad;
    require(pad.xZone >= 0 && pad.xZone <= pad.wZone && pad.wZone <= GameCanvas::w, "the pad's zone lies across");
    require(pad.yZone >= 0 && pad.yZone <= pad.hZone && pad.hZone <= GameCanvas::h, "the pad's zone lies down");
  }

  bool allOnCanvas = true;
  for (const TouchButton* b : layout.allButtons()) {
    allOnCanvas = allOnCanvas && b->cx >= 0 && b->cx <= GameCanvas::w && b->cy >= 0 && b->cy <= GameCanvas::h;
  }
  const std::string written = layout.ExportString();
  TouchConfig::resetInstance();
  TouchConfig& again = TouchConfig::gI();
  again.ImportString(written);
  const std::string reread = again.ExportString();
  require(!allOnCanvas || reread == written, "a written layout on the canvas reads as itself");
  again.ImportString(reread);
  require(again.ExportString() == reread, "a layout read back once reads as itself");

  TouchConfig::resetInstance();
  Rms::DeleteStorage(TouchConfig::kRecord);
  GameScr::gamePad.reset();
  return 0;
}
