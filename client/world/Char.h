#pragma once
// Partly built: characters. Only what the canvas keys, a restart, the exits,
// the effects and the arrows use; the rest comes with the characters.
#include <memory>

#include "client/core/Tab.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

class Arrowpaint;
class Mob;

class Char {
 public:
  // The own character.
  static const std::shared_ptr<Char>& myCharz() {
    static const std::shared_ptr<Char> me = std::make_shared<Char>();
    return me;
  }
  static void clearMyChar() {}
  // Whether a small image belongs to a loaded character's body.
  static bool isCharBodyImageID(int) { return false; }

  bool isAttack = false;
  int cx = 24, cy = 24;
  int cw = 22, ch = 32;
  int cdir = 1;
  int cgender = 0;
  bool isTeleport = false;
  bool isUsePlane = false;
  std::shared_ptr<Mob> mobFocus;
  std::shared_ptr<Char> charFocus;
  // The arrow in flight.
  std::shared_ptr<Arrowpaint> arr;

  // In an exit of the current map, unless teleporting or using the plane.
  bool isInWaypoint() const { return !isTeleport && !isUsePlane && TileMap::isInWaypoint(cx, cy); }
  void setAttack() {}
  void saveLoadPreviousSkill() {}
};

}  // namespace CLIENT_NS
