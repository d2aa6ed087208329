/*
 * Drives the touch control layout through its stored record. The canvas, pad, record and layout
 * instance are shared static state, so start comes before the other calls and forget puts it all
 * away after them.
 */
#include "tests/app/probes/TouchLayoutProbe.h"

#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/Rms.h"
#include "client/world/GameScr.h"
#include "mod/look/TouchConfig.h"

namespace CLIENT_NS::touchlayoutprobe {

void start(int w, int h) {
  GameCanvas::w = w;
  GameCanvas::h = h;
  GameCanvas::isTouch = true;
  GameScr::gamePad = std::make_shared<GamePad>();
  Rms::DeleteStorage(TouchConfig::kRecord);
  // Reset once the old record is gone, so no layout made from that record lives on.
  TouchConfig::resetInstance();
}
void moveFireAndSave(int cx, int cy) {
  TouchConfig& layout = TouchConfig::gI();
  layout.StartEdit();
  layout.btnFire.cx = cx;
  layout.btnFire.cy = cy;
  layout.SaveAndClose();
}
std::string stored() { return Rms::loadRMSString(TouchConfig::kRecord).value_or(""); }
void dropRecord() { Rms::DeleteStorage(TouchConfig::kRecord); }
std::string restarted() {
  // The record stays; only the instance goes, so the export shows what a new layout takes from
  // storage.
  TouchConfig::resetInstance();
  return TouchConfig::gI().ExportString();
}
void forget() {
  TouchConfig::resetInstance();
  Rms::DeleteStorage(TouchConfig::kRecord);
  GameScr::gamePad.reset();
  GameCanvas::isTouch = false;
}

}  // namespace CLIENT_NS::touchlayoutprobe
