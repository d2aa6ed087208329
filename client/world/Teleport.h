#pragma once
#include <array>
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Image;
class mGraphics;

// The spaceship that lands with a character (an arrival) or takes one away
// (a departure). The ship comes down from above the view onto the
// character's feet, waits, then rises out of the view again. An arriving
// character steps out when the ship has landed; a departing one boards it.
// When the ship has gone the character's isTeleport is cleared; the own
// character's departure also lets the dispatcher read messages again.
class Teleport {
 public:
  static constexpr int kDeparture = 0;
  static constexpr int kArrival = 1;
  // Ticks the ship stands on the ground before it rises.
  static constexpr int kPrepareTicks = 12;
  // Ticks the engine fires before it lifts off.
  static constexpr int kFireTicks = 8;

  static inline MyVector<std::shared_ptr<Teleport>> vTeleport;
  // "/mainImage/myTexture2dmaybay" + n + ".png" (n = planet + 1) and the hole.
  static inline std::array<std::shared_ptr<Image>, 3> maybay;
  static inline std::shared_ptr<Image> hole;

  int id = 0;  // the character's id
  int x = 0, y = 0;  // the character's feet
  int y2 = 0;  // the ship's bottom
  int headId = 0;
  int dir = 1;
  int type = kArrival;
  bool isMe = false;
  int planet = 0;
  bool isUp = false, isDown = true;
  int vy = 0;
  int tPrepare = 0, tFire = 0, tHole = 0;
  bool isDone = false;

  Teleport(int x, int y, int headId, int dir, int type, bool isMe, int planet);

  static void addTeleport(const std::shared_ptr<Teleport>& t);
  // Drops every ship; their characters are out of the ship at once (a
  // dropped landing would otherwise leave the character teleporting).
  static void removeAll();
  // One tick of every ship; the ones that have gone leave the list.
  static void updateAll();
  static void paintAll(mGraphics& g);
  static void paintHoles(mGraphics& g);
  static bool isTeleporting(int charId);

  void update();
  void paint(mGraphics& g) const;
  void paintHole(mGraphics& g) const;

 private:
  std::shared_ptr<Char> character() const;
  void land();
  void finish();
  static void loadImages();
};

}  // namespace CLIENT_NS
