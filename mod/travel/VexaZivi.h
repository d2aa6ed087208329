#pragma once
// Automatic travel's actions on the current map: taking one link of a route
// (NextMap), leaving through an exit and going to a position, by teleport or
// by walking along a tile path on a background walk; the re-entry of the
// current map and the capsule switches.
#include <atomic>
#include <memory>
#include <random>
#include <string>

#include "client/core/Tab.h"
#include "mod/travel/MapNext.h"

namespace CLIENT_NS {

class Waypoint;

class VexaZivi {
 public:
  // Enters the current map again (a plain arrival) and tells the server it
  // is loaded.
  static void FixBlackScreen();

  // ---- map-change actions (VexaZiviNextMap.cpp), on the main thread or
  // under the world lock.
  // The NPC that wanders between maps 27, 28 and 29.
  static constexpr int kWanderingNpc = 38;
  static constexpr int kWanderingNpcMapA = 27;
  static constexpr int kWanderingNpcMapMiddle = 28;
  static constexpr int kWanderingNpcMapB = 29;

  // Takes one link by its type; a type without an action, or an info too
  // short for its type (logged), does nothing.
  static void NextMap(const MapNext& mapNext);
  static void NextMapAutoWaypoint(const MapNext& mapNext);
  static void NextMapNpcMenu(const MapNext& mapNext);
  static void NextMapNpcPanel(const MapNext& mapNext);
  static void NextMapPosition(const MapNext& mapNext);
  static void NextMapCapsule(const MapNext& mapNext);
  // Leaves through the exit (nothing for none): teleport and ask, or an exit
  // walk unless one runs.
  static void ChangeMap(const std::shared_ptr<Waypoint>& waypoint);
  // Brings the own character to the pixel position: teleport, or a position
  // walk unless one runs.
  static void MoveMyChar(int x, int y);

  // ---- walking (VexaZiviWalk.cpp)
  static constexpr int kDefaultAStarTimeoutSeconds = 60;
  static inline std::atomic<bool> isZiviAStar{false};
  // A walk of that kind runs: set before its thread starts, cleared when it
  // ends, whatever the outcome.
  static inline std::atomic<bool> isChangingMap{false};
  static inline std::atomic<bool> isMovingMyChar{false};
  static inline std::atomic<int> aStarTimeout{kDefaultAStarTimeoutSeconds};
  // This thread's own random source (seeded once per thread).
  static std::mt19937& random();

 private:
  // Each starts its walk's thread; the walk's flag is already set and the
  // walk clears it when it ends (here too, when no thread could be made).
  static void StartExitWalk(const std::shared_ptr<Waypoint>& waypoint);
  static void StartPositionWalk(int x, int y);

 public:

  // ---- capsule switches (VexaZiviCapsule.cpp)
  // Travel may use the normal capsule (193) or the special one (194) for a
  // step of a route.
  static inline bool isUseCapsuleNormal = false;
  static inline bool isUseCapsuleVip = true;
  // The switch is on, the own character is alive and carries that capsule.
  static bool CanUseCapsuleNormal();
  static bool CanUseCapsuleVip();

  // ---- the travel menus (VexaZiviMenu.cpp), main thread
  // The walking time limit's accepted range, in seconds.
  static constexpr int kMinAStarTimeout = 10, kMaxAStarTimeout = 300;
  // Flips the capsule switch and shows its new state in the info line.
  static void ToggleUseCapsuleVip();
  static void ToggleUseCapsuleNormal();
  // Flips walking between maps' places and shows its new state.
  static void ToggleUseAStar();
  // Ends a running trip; otherwise the destination groups and the settings.
  static void ShowZiviMenu();
  // The two capsule switches, walking and the time limit.
  static void ShowZiviSettings();
  // The number prompt for the walking time limit (ZiviChatable answers it).
  static void ShowTimeoutPrompt();
  // The prompt's answer: a number in range is taken and the chat line is
  // plain again; anything else is an OK dialog and the prompt stays.
  static void OnTimeoutAnswer(const std::string& text);
};

}  // namespace CLIENT_NS
