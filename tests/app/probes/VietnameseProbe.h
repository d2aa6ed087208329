#pragma once
// Probes of the Vietnamese typing menu compiled into each instance (see InstanceProbe.h).
#include <string>

#define TWINTAB_DECLARE_VIETNAMESE_PROBE(NS)                                              \
  namespace NS::vnprobe {                                                                 \
  void loadTexts();             /* the client's Vietnamese texts (on and off) */         \
  void chooseModeItem();        /* the menu built and its first item (the mode) chosen */ \
  std::string modeCaption();    /* the first item's caption of a menu built now */        \
  std::string modeOnCaption();  /* that caption when the mode is on */                    \
  }

TWINTAB_DECLARE_VIETNAMESE_PROBE(Game1)
TWINTAB_DECLARE_VIETNAMESE_PROBE(Game2)
