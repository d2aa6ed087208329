#pragma once
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// Weather over the map, started by the map's effects ("beff") and the
// scenery's rain: effect 0 is rain, any other id drifting flakes. The
// particles live in view coordinates and are drawn in front of the world.
class BackgroudEffect {
 public:
  static constexpr int RAIN = 0;
  static constexpr int kParticles = 40;

  static inline MyVector<std::shared_ptr<BackgroudEffect>> vBgEffect;
  static inline bool isFog = false;
  // The fog line's height in map pixels.
  static inline int yfog = 0;

  int typeEff = RAIN;

  explicit BackgroudEffect(int typeEff);

  // Starts effect id unless it already runs.
  static void addEffect(int id);
  // No effect, no fog.
  static void clearEffects();
  static void updateEff();
  // Behind the tiles, behind the world and in front of it.
  static void paintBehindTileAll(mGraphics&) {}
  static void paintBackAll(mGraphics&) {}
  static void paintFrontAll(mGraphics& g);

  void update();
  void paintFront(mGraphics& g) const;

 private:
  struct Particle {
    int x = 0, y = 0, vx = 0, vy = 0;
  };
  void respawn(Particle& p, bool anywhere) const;
  std::vector<Particle> particles;
};

}  // namespace CLIENT_NS
