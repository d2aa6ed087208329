#pragma once
// Probes of the player's sweep compiled into each instance (see
// InstanceProbe.h): what the instance shows over its game screen and how a
// player closes it, the mod menu's rows, the panels' pages and the command
// table, each read from the instance's own tables. Positions are canvas
// pixels; the test turns them into pointer events.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace sweep {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};

// One row of the mod menu.
struct MenuRow {
  std::string id, title;
  std::string value;    // what the row shows of its setting
  int choices = 0;      // a choice row's number of choices
  bool number = false;  // a number row (it asks in a prompt)
  bool disabled = false;
};

// One of the canvas's two panels.
struct Page {
  bool shown = false;
  bool ready = false;  // slid in and past its opening delay
  int type = -1;
  bool modMenu = false;  // the mod menu's page
  int tab = 0;
  std::vector<Box> tabs;
  int rows = 0;
  Box list;
  int itemHeight = 0, scroll = 0, scrollLimit = 0;
  bool scrolling = false;  // the list still moves
  Box close;
  bool prompt = false;  // the page's own prompt shows
  bool waiting = false; // a tapped row has not run yet
  std::vector<std::string> rowTexts;  // the rows of a page of plain texts
  std::vector<bool> blank;            // rows with nothing in them (an empty bag slot)
};

// How a player takes a shown thing away.
struct Close {
  enum class Kind { Tap, Key, Wait } kind = Kind::Wait;
  Box at;
  platform::KeyCode key = platform::KeyCode::None;
};

// One thing shown over the game screen, topmost first.
struct Layer {
  std::string what;
  Close close;
};

// One row of the command table.
struct Command {
  std::string fullName;  // with the instance prefix
  std::string name;      // without it: "Mod.Utils.setSpeedRun"
  std::vector<std::string> keywords;
  std::string hotkey;  // UTF-8; empty: none
  std::vector<std::string> parameters;  // "int", "short", "sbyte", "float", "text", "other"; "..." after a list
};

}  // namespace sweep

#define TWINTAB_DECLARE_SWEEP_PROBE(NS)                                                        \
  namespace NS::sweepprobe {                                                                   \
  bool onGameScreen();           /* the game screen, its map loaded */                         \
  sweep::Box modMenuButton();    /* empty while there is none */                               \
  std::vector<std::vector<sweep::MenuRow>> modMenuTabs(); /* the tabs the page shows now */    \
  bool isAdmin();                                                                              \
  sweep::Page page(int slot);    /* 0 the main panel, 1 the second */                          \
  sweep::Box softKey(int slot);  /* the current screen's soft key: 0 left, 1 centre, 2 right */ \
  std::vector<sweep::Layer> layers();                                                          \
  /* the info lines queued or shown since the last mark; a mark takes the lines  \
     waiting away, so a line that repeats the last one shows again */               \
  void markInfo();                                                                             \
  std::vector<std::string> infoSinceMark();                                                    \
  std::vector<sweep::Command> commands();                                                      \
  std::string modText();        /* one of the mod's texts, in the language loaded */          \
  bool chatLineShown();                                                                        \
  std::string chatLineText();                                                                  \
  /* the test's marker message, counted when the dispatcher takes it: every    \
     message the world sent before it has then been dispatched */                    \
  void countMarkers(bool on);                                                                  \
  bool sendMarker();             /* the client sends the marker; false while not connected */ \
  int markers();                                                                               \
  /* the workers: every one retired, and how many still run */                                \
  void cancelWorkers();                                                                        \
  int workersRunning();                                                                        \
  }

TWINTAB_DECLARE_SWEEP_PROBE(Game1)
TWINTAB_DECLARE_SWEEP_PROBE(Game2)
