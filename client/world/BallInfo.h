#pragma once

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One ball of the lucky draw: where it is and where it goes, the prize
// picture it shows once revealed, and how far it has come.
struct BallInfo {
  // yTo of a ball that has not been chosen.
  static constexpr int kNotChosen = -999;

  int x = 0, y = 0;
  int xTo = 0, yTo = kNotChosen;
  // Its point on the ring while the balls circle.
  int count = 0;
  // Falling speed, and flying-out speed.
  int vy = 0, vx = 0;
  // The prize's small image: the offered one, then the won one once revealed.
  int idImg = -1;
  bool isPaint = true;
  // Chosen and landed on the line.
  bool isDone = false;
  // Shows a won prize.
  bool isSetImg = false;

  bool chosen() const { return yTo != kNotChosen; }
};

}  // namespace CLIENT_NS
