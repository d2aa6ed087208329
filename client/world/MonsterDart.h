#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Effect2.h"

namespace CLIENT_NS {

class Char;
class DartInfo;
class mGraphics;

// A dart thrown by a monster (or a healing pet) at a character: it flies in
// Effect2::vEffect2 to the middle of its target and, on arrival, shows the
// damage on it and leaves. Pictures and speed come from the dart table entry
// of its kind; a kind without an entry flies unseen.
class MonsterDart : public Effect2 {
 public:
  int x = 0, y = 0;
  bool isBoss = false;
  int dame = 0, dameMp = 0;
  int dartType = 0;
  std::weak_ptr<Char> target;
  std::shared_ptr<DartInfo> info;
  int life = 0;
  int tick = 0;
  int dir = 1;
  std::vector<std::pair<int, int>> trail;

  // Starts a dart of that kind at (x, y) toward c and joins it to vEffect2;
  // null without a target.
  static std::shared_ptr<MonsterDart> addMonsterDart(int x, int y, bool isBoss, int dame, int dameMp,
                                                     const std::shared_ptr<Char>& c, int dartType);

  void update() override;
  void paint(mGraphics& g) override;

 private:
  void hit(Char& c);
};

}  // namespace CLIENT_NS
