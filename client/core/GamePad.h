#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// The analog stick of phones: a thumb drag that began in the stick's area
// becomes the direction key flags. Owned by the game screen.
class GamePad {
 public:
  // Centre of the base, the knob, and the knob's last place inside the base.
  int xC = 0, yC = 0;
  int xM = 0, yM = 0;
  int xMLast = 0, yMLast = 0;
  // Radius of the base.
  int R = 28;
  int r = 0;
  // Distance of the pointer from the centre.
  int d = 0;
  // Where the current touch began.
  int xTemp = 0, yTemp = 0;
  int deltaX = 0, deltaY = 0;
  int delta = 0;
  // Direction of the pointer from the centre in whole degrees (0 right, 90 down).
  int angle = 0;
  // The area in which a touch takes the stick: left, top, right and bottom edges.
  int xZone = 0, yZone = 0, wZone = 0, hZone = 0;
  // A stick touch is in progress.
  bool isGamePad = false;
  bool isSmallGamePad = false, isMediumGamePad = false, isLargeGamePad = false;

  GamePad();

  void update();
  void paint(mGraphics& g);
  // False when the last drag steps moved more than distance on both axes.
  bool checkPointerMove(int distance);
  void resetHold();
  // The game screen leaves a drag alone while the stick holds it.
  bool disableCheckDrag() const;
  // The game screen does not walk to a tap on the stick's area or the right edge.
  bool disableClickMove() const;
};

}  // namespace CLIENT_NS
