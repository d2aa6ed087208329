#pragma once
// Hints. Built: the task marks refreshed on map entry (clickNpc, clickMob).
// Not yet built: the hint arrow itself; only what a restart clears, what the
// canvas calls and what the map-exit labels set.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class Hint {
 public:
  static inline bool isShow = false;
  static void update() {}
  static void paint(mGraphics&) {}
  static inline bool isPaint = false;

  // Marks the NPC of the own task's current step (its template and map from
  // GameScr::tasks and GameScr::mapTasks) with the task mark; every other
  // NPC of the zone loses its mark.
  static void clickNpc();
  // Clears the monsters' hint focus: no task step names a monster, so none
  // carries a hint after a map entry.
  static void clickMob();

  // Not yet built: whether the hint is at a task's step, and what
  // the world map's opening marks of it.
  static bool isOnTask(int, int) { return false; }
  static inline bool isViewMap = false;
  static inline bool isViewPotential = false;
};

}  // namespace CLIENT_NS
