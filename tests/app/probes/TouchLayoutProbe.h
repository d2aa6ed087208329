#pragma once
// Probes of the on-screen control layout compiled into each instance (see
// InstanceProbe.h).

#include <string>

#define TWINTAB_DECLARE_TOUCH_LAYOUT_PROBE(NS)                                               \
  namespace NS::touchlayoutprobe {                                                           \
  void start(int w, int h); /* a touch canvas of w x h, no record, a fresh layout */         \
  void moveFireAndSave(int cx, int cy); /* the fire button's centre, then the editor save */ \
  std::string stored();     /* the instance's layout record, "" when none */                 \
  void dropRecord();        /* deletes the instance's layout record */                       \
  std::string restarted();  /* the layout a fresh start reads, exported */                   \
  void forget();            /* no layout, record or pad again */                             \
  }

TWINTAB_DECLARE_TOUCH_LAYOUT_PROBE(Game1)
TWINTAB_DECLARE_TOUCH_LAYOUT_PROBE(Game2)
