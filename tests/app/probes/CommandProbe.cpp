/*
 * Lets a test read and drive the instance's chat line, command handler and notices. Most calls
 * answer at once, while queueRan hands back a predicate to poll until the main-thread queue has
 * moved on.
 */
#include "tests/app/probes/CommandProbe.h"

#include <atomic>
#include <memory>

#include "client/ui/ChatTextField.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS::cmdprobe {

int runSpeed() { return Utils::myCharSpeed; }
bool chatShown() { return ChatTextField::gI().isShow; }
void fillChat(const std::string& line) { ChatTextField::gI().tfChat->setText(line); }
std::string chatText() { return ChatTextField::gI().tfChat->getText(); }

bool handleChatText(const std::string& line) { return ChatCommandHandler::handleChatText(line); }
std::string firstChatFullName() {
  const auto& list = ChatCommandHandler::chatCommands;
  return list.empty() ? "" : list.front().fullCommand;
}

// The queued action and the returned predicate share ownership of the flag, so it outlives this
// call; it is atomic because the two may run on different threads.
std::function<bool()> queueRan() {
  // The queue runs in order: a mark queued now runs after what came before.
  auto ran = std::make_shared<std::atomic<bool>>(false);
  MainThreadDispatcher::Dispatch([ran] { *ran = true; });
  return [ran] { return ran->load(); };
}

std::string lastInfo() {
  if (!GameScr::info1 || !GameScr::info1->info) return "";
  const auto& queue = GameScr::info1->info->infoWaitToShow;
  // Waiting notices are newer than the one on show, so the queue's last entry is tried first.
  if (queue.size() > 0 && queue.lastElement()) return queue.lastElement()->s;
  const auto& shown = GameScr::info1->info->info;
  return shown ? shown->s : "";
}

}  // namespace CLIENT_NS::cmdprobe
