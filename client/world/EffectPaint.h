#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class EffectCharPaint;
class Mob;
class mGraphics;

// A hit effect playing on a target of a skill: the frames of a game-data hit
// effect over a monster or a character.
class EffectPaint {
 public:
  int index = 0;
  std::weak_ptr<Mob> eMob;
  std::weak_ptr<Char> eChar;
  std::shared_ptr<EffectCharPaint> effCharPaint;
  bool isFly = false;

  // The next frame; false once the frames are over or the target is gone.
  bool update();
  void paint(mGraphics& g);
};

}  // namespace CLIENT_NS
