#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class DartInfo;
class SkillPaint;
class mGraphics;

// A dart thrown by a character's skill frame: it flies to the thrower's
// focused monster (else character) and, on arrival, carries the skill's hit
// (Char::setAttack with the dart's skill paint). Its pictures and speed come
// from the game data's dart table (docs/data-formats.md, "ZQ_dart").
class PlayerDart {
 public:
  // Ticks a dart flies when its data gives no count.
  static constexpr int kDefaultLife = 60;
  // Pixels per tick when its data gives no speed.
  static constexpr int kDefaultSpeed = 8;
  // Within this distance the dart has arrived.
  static constexpr int kHitRange = 8;

  // The skill animation whose hit the dart carries.
  std::shared_ptr<SkillPaint> skillPaint;
  std::shared_ptr<DartInfo> info;
  std::weak_ptr<Char> charBelong;
  int x = 0, y = 0;
  int life = kDefaultLife;
  int tick = 0;
  int dir = 1;
  // Earlier positions, newest first: one per tail picture.
  std::vector<std::pair<int, int>> trail;

  PlayerDart() = default;
  PlayerDart(const std::shared_ptr<Char>& owner, std::shared_ptr<DartInfo> info, std::shared_ptr<SkillPaint> sp,
             int x, int y);

  void update();
  void paint(mGraphics& g);
  // Ends the flight: the thrower runs its attack and loses its dart.
  void endMe();

  // The dart of the table with that id, or null.
  static std::shared_ptr<DartInfo> findDart(int id);
  static int speedOf(const DartInfo* info);
  static int lifeOf(const DartInfo* info);
  // One tick of flight toward (tx, ty): the trail keeps the old position;
  // true when the dart has arrived.
  static bool fly(int& x, int& y, int tx, int ty, int speed, int& dir, std::vector<std::pair<int, int>>& trail,
                  size_t trailLength);
  // The tail pictures along the trail, then the head's current frame (its
  // border pictures first), mirrored when flying left.
  static void paintDart(mGraphics& g, const DartInfo& info, int x, int y, int dir, int tick,
                        const std::vector<std::pair<int, int>>& trail);
};

}  // namespace CLIENT_NS
