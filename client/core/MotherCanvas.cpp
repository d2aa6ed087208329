/*
 * Turns the window's physical size into the logical one through the zoom level, which lives in
 * mGraphics and is set from the stored record when a MotherCanvas is constructed.
 */
#include "client/core/MotherCanvas.h"

#include "client/core/Rms.h"
#include "client/core/ScaleGUI.h"
#include "client/ui/mGraphics.h"
#include "platform/Screen.h"

namespace CLIENT_NS {

MotherCanvas::MotherCanvas() { checkZoomLevel(getWidth(), getHeight()); }

int MotherCanvas::getWidth() const {
  return ScaleGUI::WIDTH > 0 ? static_cast<int>(ScaleGUI::WIDTH) : platform::Screen::width();
}

int MotherCanvas::getHeight() const {
  return ScaleGUI::HEIGHT > 0 ? static_cast<int>(ScaleGUI::HEIGHT) : platform::Screen::height();
}

void MotherCanvas::checkZoomLevel(int, int) {
  const int stored = Rms::loadRMSInt("custom_zoom");
  mGraphics::zoomLevel = stored == 1 || stored == 2 ? stored : 2;
}

namespace {
// At zoom 2 an odd size rounds up: 1081 gives 540 + 1 = 541. The zoom test keeps out a division by
// zero.
int logical(int size, int zoom) { return zoom > 0 ? size / zoom + size % zoom : size; }
}  // namespace

int MotherCanvas::getWidthz() const { return logical(getWidth(), mGraphics::zoomLevel); }
int MotherCanvas::getHeightz() const { return logical(getHeight(), mGraphics::zoomLevel); }

}  // namespace CLIENT_NS
