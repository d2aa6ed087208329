/*
 * Steers the instance's automatic chat through its singleton and static delay; stop switches the
 * worker off before it waits, since a running worker would otherwise use up the five seconds.
 */
#include "tests/app/probes/AutoChatProbe.h"

#include <chrono>

#include "mod/automation/AutoChat.h"
#include "mod/automation/Setup.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"

namespace CLIENT_NS::chatprobe {

std::string filePath() { return Utils::PathAutoChat().string(); }
void setDelay(int ms) { Setup::delayAutoChat = ms; }
void switchOn() { AutoChat::gI().toggle(true); }
bool stop() {
  AutoChat::gI().toggle(false);
  return WorkerThreads::awaitAll(std::chrono::seconds(5));
}

}  // namespace CLIENT_NS::chatprobe
