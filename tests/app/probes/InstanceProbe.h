#pragma once
// Test probes compiled into each instance (CLIENT_NS=Game1 and Game2), so one
// host test can look inside both.
#include <functional>

#define TWINTAB_DECLARE_PROBE(NS)                                              \
  namespace NS::probe {                                                        \
  bool hasCanvas();                                                            \
  int logicTicks();          /* ticks of the instance's main object */         \
  void installCountingScreen();                                                \
  int screenPaints();        /* paints of the counting screen */               \
  void installFillScreen(int rgb); /* a screen filling the canvas */           \
  int fillScreenUpdates();                                                     \
  int fillScreenPaints();                                                      \
  int canvasWidth();                                                           \
  int zoom();                                                                  \
  void dispatch(std::function<void()> action); /* on the main-thread queue */  \
  bool leftSoftKeyPressed(); /* canvas flag 12 */                              \
  bool anyKeyHeld();                                                           \
  void holdKey(int index);                                                     \
  void resetSound();         /* no sound bank */                               \
  bool hasSoundBank();                                                         \
  void raiseSounds();        /* an effect, a one-shot music and the rain */    \
  int soundsPlaying();       /* voices of the instance's sources */            \
  bool musicPlaying();       /* the background loop */                         \
  bool listenerEnabled();                                                      \
  /* the restart message that ends a start with no server answering */        \
  bool showsRestartDialog();                                                   \
  void endDialog();                                                            \
  }

TWINTAB_DECLARE_PROBE(Game1)
TWINTAB_DECLARE_PROBE(Game2)
