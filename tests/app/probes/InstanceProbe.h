#pragma once
// Test probes compiled into each instance (CLIENT_NS=Game1 and Game2), so one
// host test can look inside both.
#include <array>
#include <functional>
#include <string>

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
  bool leftSoftKeyPressed(); /* the canvas flag of the left soft key */        \
  bool anyKeyHeld();                                                           \
  void holdLeftKey();        /* the desktop left key's held flag */           \
  void resetSound();         /* no sound bank */                               \
  bool hasSoundBank();                                                         \
  void raiseSounds();        /* an effect, a one-shot music and the rain */    \
  int soundsPlaying();       /* voices of the instance's sources */            \
  bool musicPlaying();       /* the background loop */                         \
  bool listenerEnabled();                                                      \
  /* how a start with no server answering ends: the server list, not        \
     connecting, and the message that the server cannot be reached */         \
  bool showsUnreachableOnTheList();                                            \
  void endDialog();                                                            \
  /* the login road and the world */                                          \
  void saveAccount(const std::string& user, const std::string& pass);          \
  /* the server the instance chose before (record "svselect"): its start then \
     connects to entry `index` of the server-list file only, never to the      \
     built-in list */                                                           \
  void chooseServer(int index);                                                \
  std::string serverConfigPath();                                              \
  bool showsServerList();                                                      \
  std::array<int, 4> playButton(); /* x, y, w, h; w 0 when none */             \
  bool onGameScreen();                                                         \
  int mapId();                                                                 \
  int myX();                                                                   \
  int myY();                                                                   \
  int myId();                                                                  \
  int mobCount();    /* monsters of the map */                                 \
  int charX(int id); /* -1 when not in the zone */                             \
  bool iconDecoded(int id); /* the icon's picture has its texture */           \
  int cameraX();                                                               \
  int cameraY();                                                               \
  void setCameraX(int x);                                                      \
  /* the scenery layer stands at `at` (0: still) and drifts by speed a paint */ \
  void driftScenery(int layer, int at, int speed);                            \
  /* the repaint pass alone: no logic tick; paints when the instance is shown */ \
  void repaint();                                                              \
  }

TWINTAB_DECLARE_PROBE(Game1)
TWINTAB_DECLARE_PROBE(Game2)
