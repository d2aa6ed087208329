#pragma once
// Probes of the automatic chat compiled into each instance (see InstanceProbe.h).
#include <string>

#define TWINTAB_DECLARE_AUTOCHAT_PROBE(NS)                                            \
  namespace NS::chatprobe {                                                           \
  std::string filePath(); /* the automatic chat file, shared by both instances */     \
  void setDelay(int ms);  /* the delay in memory, as the prompt would set it */       \
  void switchOn();        /* the worker on */                                         \
  bool stop();            /* the worker off and its thread ended (within 5 s) */      \
  }

TWINTAB_DECLARE_AUTOCHAT_PROBE(Game1)
TWINTAB_DECLARE_AUTOCHAT_PROBE(Game2)
