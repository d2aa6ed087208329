#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// The captcha creature shown while the server asks for a typed code: it
// follows the own character on screen, shows the server's picture and the
// keys typed so far, and flies at a point when it attacks.
class MobCapcha {
 public:
  // Screen position, target and easing state.
  static inline int cmx = 0, cmy = 0;
  static inline int cmtoX = 0, cmtoY = 0;
  static inline int cmdx = 0, cmdy = 0;
  static inline int cmvx = 0, cmvy = 0;
  static inline int dir = 1;
  // Frame 0..2 and its counter.
  static inline int f = 0;
  static inline int tF = 0;
  static inline bool isAttack = false;
  static inline int delay = 0;
  static inline bool isCreateMob = false;
  static inline bool explode = false;
  // Three 40 x 40 frames stacked vertically.
  static inline std::shared_ptr<Image> imgMob;

  static constexpr int FRAME_SIZE = 40;

  static void init();
  // Draws the creature next to map point (x, y), in screen coordinates (the
  // caller has undone the camera's translation).
  static void paint(mGraphics& g, int x, int y);
  static void moveCamera();
};

}  // namespace CLIENT_NS
