#pragma once
// Not yet built: darts thrown by a character's skill. Only what the
// character asks of a flying dart. Filled in with the darts.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class SkillPaint;
class mGraphics;

class PlayerDart {
 public:
  // The skill animation whose hit the dart carries.
  std::shared_ptr<SkillPaint> skillPaint;
  void update() {}
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
