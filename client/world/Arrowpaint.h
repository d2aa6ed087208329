#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class mGraphics;

// An arrow flying from its shooter to the shooter's focused monster or
// character. The game data's arrow table holds id, life and imgId; a flying
// arrow is a copy with its shooter and position set.
class Arrowpaint {
 public:
  int id = 0;
  int life = 0;
  int ax = 0, ay = 0;
  int axTo = 0, ayTo = 0;
  int avx = 0, avy = 0;
  // Sub-pixel remainders, 0..15.
  int adx = 0, ady = 0;
  std::weak_ptr<Char> charBelong;
  // Small-image ids of the arrow's frames.
  std::vector<int> imgId;

  // Frame and transform per direction index; direction ranges in degrees.
  static constexpr std::array<int8_t, 25> FRAME = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                   1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};
  static constexpr std::array<int, 18> ARROWINDEX = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                     195, 217, 232, 255, 285, 307, 322, 345, 370};
  static constexpr std::array<int, 16> TRANSFORM = {0, 0, 0, 7, 6, 6, 6, 2, 2, 3, 3, 4, 5, 5, 5, 1};

  void update();
  void paint(mGraphics& g);
  // Ends the flight: the shooter loses its arrow and runs its attack.
  void endMe();
  // Direction index 0..15 of an angle in degrees (counter-clockwise, 0 to
  // the right, up positive).
  static int findDirIndexFromAngle(int angle);

 private:
  // The aim point and the half-extents of the target's central part; false
  // when the shooter has no target.
  bool target(int& tx, int& ty, int& rx, int& ry) const;
};

}  // namespace CLIENT_NS
