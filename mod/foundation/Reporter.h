#pragma once
#include <functional>
#include <utility>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// An overlay painter: draws its block from height y of the game screen and
// returns the height the block takes (0 while its feature is off). Two
// painters are equal when they have the same identity: the function itself
// for a plain function, or the owner given with any other callable.
class Reporter {
 public:
  using Paint = int (*)(int y, mGraphics& g);

  Reporter(Paint paint) : call_(paint), identity_(reinterpret_cast<const void*>(paint)) {}
  Reporter(std::function<int(int, mGraphics&)> paint, const void* owner)
      : call_(std::move(paint)), identity_(owner) {}

  int operator()(int y, mGraphics& g) const { return call_(y, g); }
  bool operator==(const Reporter& o) const { return identity_ == o.identity_; }

 private:
  std::function<int(int, mGraphics&)> call_;
  const void* identity_;
};

}  // namespace CLIENT_NS
