#pragma once
// Probes of auto-fight compiled into each instance (see InstanceProbe.h).

#define TWINTAB_DECLARE_PICKMOB_PROBE(NS)                                            \
  namespace NS::pickprobe {                                                          \
  void update();        /* one engine step, as the game screen's update runs it */   \
  void reset();         /* the feature's settings and engine back to their start */  \
  int focusedMob();     /* the focused monster's index in the zone, -1 for none */   \
  int bagItems();       /* the bag's filled slots */                                 \
  }

TWINTAB_DECLARE_PICKMOB_PROBE(Game1)
TWINTAB_DECLARE_PICKMOB_PROBE(Game2)
