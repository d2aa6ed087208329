#pragma once
#include <string>

#include "client/core/Tab.h"
#include "mod/automation/Setup.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

// The automatic chat: while on, sends line 1 of the automatic chat file in
// the map's chat, marked with "pzk", a random number 10..99 and ": ", then
// waits the delay (Setup::delayAutoChat, read anew before every wait). The
// worker reads the file without the world lock and sends holding it; it
// never waits holding it. A file it cannot use sends nothing.
class AutoChat : public ThreadActionUpdate<AutoChat> {
 public:
  static constexpr int kMarkMin = 10, kMarkEnd = 100;  // the number drawn, [10, 100)

  // Chat command "openachat": the feature's popup menu (switch, the two
  // prompts, the file's content).
  static void showMenu();
  // The menu's switch: flips the worker; switched off, it cleans the chat
  // history and says so.
  static void toggleFromMenu();

  // One pass of the worker.
  void update(int generation) override;

 protected:
  int Interval() override { return Setup::delayAutoChat; }
};

}  // namespace CLIENT_NS
