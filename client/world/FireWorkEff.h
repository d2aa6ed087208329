#pragma once
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// Fireworks in the sky while the game screen's fireworks are on: rockets rise
// from the bottom of the view and burst into a ring of sparks that fall and
// fade. The show runs in view coordinates; the game screen's tick advances it
// and the scenery's farthest layer paints it. Positions and speeds are in
// 1/8 px.
class FireWorkEff {
 public:
  static constexpr int kMaxRockets = 3;
  // Ticks between two launches.
  static constexpr int kLaunchEvery = 20;
  static constexpr int kSparks = 16;
  static constexpr int kSparkLife = 24;
  static constexpr int kColors[] = {0xFF5050, 0xFFD040, 0x60C0FF, 0x70FF70, 0xFF80FF};

  struct Rocket {
    int x = 0, y = 0, vy = 0, fuse = 0, color = 0;
  };
  struct Spark {
    int x = 0, y = 0, vx = 0, vy = 0, life = 0, color = 0;
  };
  static inline std::vector<Rocket> rockets;
  static inline std::vector<Spark> sparks;
  static inline int tick = 0;

  static void update();
  static void paint(mGraphics& g);
  // Ends the show at once.
  static void clear();

 private:
  static void launch();
  static void burst(const Rocket& r);
};

}  // namespace CLIENT_NS
