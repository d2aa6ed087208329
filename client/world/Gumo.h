#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Char.h"

namespace CLIENT_NS {

// The Gumo event's creature, a character the server adds with clan id -100.
// It is drawn and moved like any character; it keeps the last skill the
// server made it use and the character it ate (their animation is left to
// its drawing).
class Gumo : public Char {
 public:
  struct Target {
    std::weak_ptr<Char> c;
    int damage = 0;
  };
  int8_t skill = -1;
  int16_t skillX = 0, skillY = 0;
  std::vector<Target> skillTargets;
  std::weak_ptr<Char> eaten;

  void setSkill(int8_t s, int16_t x, int16_t y, std::vector<Target> targets) {
    skill = s;
    skillX = x;
    skillY = y;
    skillTargets = std::move(targets);
  }
  void eat(const std::shared_ptr<Char>& c) { eaten = c; }
};

}  // namespace CLIENT_NS
