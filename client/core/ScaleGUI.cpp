/*
 * Copies the platform's screen size into the shared static floats and clears scaleScreen.
 */
#include "client/core/ScaleGUI.h"

#include "platform/Screen.h"

namespace CLIENT_NS {

void ScaleGUI::initScaleGUI() {
  WIDTH = static_cast<float>(platform::Screen::width());
  HEIGHT = static_cast<float>(platform::Screen::height());
  scaleScreen = false;
}

}  // namespace CLIENT_NS
