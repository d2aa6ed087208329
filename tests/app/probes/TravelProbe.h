#pragma once
// Probes of travel compiled into each instance (see InstanceProbe.h).
#include <string>
#include <vector>

#define TWINTAB_DECLARE_TRAVEL_PROBE(NS)                                             \
  namespace NS::travelprobe {                                                        \
  int tripTo();                           /* the running trip's map, -1 for none */ \
  std::string shownInfo();                /* the info line shown now, "" for none */ \
  std::vector<std::string> menuCaptions(); /* of the open game menu */             \
  }

TWINTAB_DECLARE_TRAVEL_PROBE(Game1)
TWINTAB_DECLARE_TRAVEL_PROBE(Game2)
