#pragma once
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/world/Effect2.h"

namespace CLIENT_NS {

class Char;
class EffectCharPaint;
class Mob;

// An effect ordered by the server: a frame list of the game screen's table
// played at a point or on a character or monster, for a number of rounds or
// until a time. Lives in Effect2::vEffect2.
class ServerEffect : public Effect2 {
 public:
  std::shared_ptr<EffectCharPaint> eff;
  int i0 = 0;
  int dx0 = 0, dy0 = 0;
  int x = 0, y = 0;
  std::shared_ptr<Char> c;
  std::shared_ptr<Mob> m;
  short loopCount = 0;
  // Milliseconds; 0 when the effect runs by loop count.
  int64_t endTime = 0;
  int trans = 0;

  // Each starts effect id (GameScr::efs[id - 1]) and returns it; an id
  // without an entry starts nothing and returns null.
  static std::shared_ptr<ServerEffect> addServerEffect(int id, int x, int y, int loopCount);
  static std::shared_ptr<ServerEffect> addServerEffect(int id, int x, int y, int loopCount, int trans);
  static std::shared_ptr<ServerEffect> addServerEffect(int id, std::shared_ptr<Mob> m, int loopCount);
  static std::shared_ptr<ServerEffect> addServerEffect(int id, std::shared_ptr<Char> c, int loopCount);
  static std::shared_ptr<ServerEffect> addServerEffect(int id, std::shared_ptr<Char> c, int loopCount, int trans);
  static std::shared_ptr<ServerEffect> addServerEffectWithTime(int id, int x, int y, int seconds);
  static std::shared_ptr<ServerEffect> addServerEffectWithTime(int id, std::shared_ptr<Char> c, int seconds);

  void update() override;
  void paint(mGraphics& g) override;

 private:
  // A new effect of id joined to vEffect2, or null for an unknown id.
  static std::shared_ptr<ServerEffect> start(int id, int loopCount);
  void finish();
};

}  // namespace CLIENT_NS
