#pragma once
// Not yet built: the own character's clan record. Only its id, which the
// mod's clan test reads. Filled in with the clan pages.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Clan {
 public:
  int ID = 0;
};

}  // namespace CLIENT_NS
