#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// A walk target of a character.
class MovePoint {
 public:
  int xEnd = 0, yEnd = 0;
  int dir = 0;
  int cvx = 0, cvy = 0;
  int status = 0;

  MovePoint(int xEnd, int yEnd) : xEnd(xEnd), yEnd(yEnd) {}
  MovePoint(int xEnd, int yEnd, int act, int dir) : xEnd(xEnd), yEnd(yEnd), dir(dir), status(act) {}
};

}  // namespace CLIENT_NS
