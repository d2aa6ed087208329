#pragma once
#include "client/core/Tab.h"
#include "client/world/Char.h"

namespace CLIENT_NS {

// The Gumo event's creature, a character the server adds with clan id -100.
// It is drawn and moved like any character; its skill and its eating are
// filled in with the second handler.
class Gumo : public Char {
 public:
  void setSkill() {}
  void eat() {}
};

}  // namespace CLIENT_NS
