#pragma once
// Probes of the cooldown image compiled into each instance (see InstanceProbe.h).

#define TWINTAB_DECLARE_COOLDOWN_PROBE(NS)                                                   \
  namespace NS::cooldownprobe {                                                              \
  void start();  /* the client's start-up step for the image */                              \
  void forget(); /* no image again */                                                        \
  /* a full white cooldown box w x w centred on (x, y) at zoom 1, into the current frame */ \
  void drawFull(int x, int y, int w);                                                        \
  }

TWINTAB_DECLARE_COOLDOWN_PROBE(Game1)
TWINTAB_DECLARE_COOLDOWN_PROBE(Game2)
