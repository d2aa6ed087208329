#pragma once
// Not yet built: arrows. Only the fields a character's skill animation sets
// when it starts one; it does not fly yet. Filled in with the effects.
#include <memory>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class mGraphics;

class Arrowpaint {
 public:
  int id = 0;
  int life = 0;
  int ax = 0, ay = 0;
  int axTo = 0, ayTo = 0;
  int avx = 0, avy = 0;
  int adx = 0, ady = 0;
  std::shared_ptr<Char> charBelong;
  std::vector<int> imgId;

  void update() {}
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
