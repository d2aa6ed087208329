#pragma once
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/Effect2.h"

namespace CLIENT_NS {

class EffectCharPaint;
class mGraphics;

// An effect of the game screen's catalogue (GameScr::efs) played in screen
// space over the panels, for a number of rounds: the upgrade animation's
// sparks and results. Lives in EffectPanel::vEffect, ticked by the main
// panel and painted with the animation.
class EffectPanel : public Effect2 {
 public:
  static inline MyVector<std::shared_ptr<EffectPanel>> vEffect;

  // Starts effect id at (x, y) for loopCount rounds; an id without a
  // catalogue entry starts nothing and returns null.
  static std::shared_ptr<EffectPanel> addServerEffect(int id, int x, int y, int loopCount);
  // One tick of every effect; those past their last round leave the list.
  static void updateAll();
  static void paintAll(mGraphics& g);
  static void clear() { vEffect.removeAllElements(); }

  void update() override;
  void paint(mGraphics& g) override;
  bool isEnded() const { return loopCount <= 0; }

  int id = 0;
  int x = 0, y = 0;
  int frame = 0;
  int loopCount = 0;

 private:
  std::shared_ptr<EffectCharPaint> eff;
};

}  // namespace CLIENT_NS
