// Operations the chat commands and hotkeys reach whose features are not built
// yet. Each logs once that it is not there and does nothing.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/TouchConfig.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

void notBuilt(std::string_view operation) {
  static std::mutex lock;
  static std::set<std::string_view> told;
  std::lock_guard guard(lock);
  if (told.insert(operation).second) platform::Log::info(std::string(operation) + ": not built yet");
}

}  // namespace

void TouchConfig::ChatCmdStartEdit() { notBuilt("TouchConfig::ChatCmdStartEdit"); }

}  // namespace CLIENT_NS
