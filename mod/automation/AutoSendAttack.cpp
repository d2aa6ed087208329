/*
 * Sends attacks through two steps on two threads: update runs on the worker and only queues a
 * closure, and attackPass does the game work when the main thread runs it. The generation number
 * travels with the closure, so a pass can tell whether its worker run is still the current one.
 */
#include "mod/automation/AutoSendAttack.h"

#include <memory>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Skill.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"

namespace CLIENT_NS {

void AutoSendAttack::toggleAutoAttack() {
  auto& worker = gI();
  worker.toggle();
  if (GameScr::info1)
    GameScr::info1->addInfo(Strings::autoAttack + ": " + Strings::OnOffStatus(worker.IsActing()) + "!", 0);
}

void AutoSendAttack::update(int generation) {
  // exchange tests and sets the flag in one step, so passes cannot pile up when the main thread is
  // slower than the worker.
  if (passQueued_.exchange(true)) return;
  const auto self = std::static_pointer_cast<AutoSendAttack>(shared_from_this());
  MainThreadDispatcher::Dispatch([self, generation] {
    // Cleared before the pass, so none of its early returns can leave the flag set and block later
    // passes.
    self->passQueued_ = false;
    self->attackPass(generation);
  });
}

void AutoSendAttack::attackPass(int generation) {
  if (!IsActing() || !IsGenerationActive(generation)) return;
  const auto& me = Char::myCharz();
  if (!me) return;
  MyVector<std::shared_ptr<Mob>> mobs;
  MyVector<std::shared_ptr<Char>> chars;
  if (me->mobFocus) {
    mobs.addElement(me->mobFocus);
  } else if (const auto c = me->charFocus.lock()) {
    chars.addElement(c);
  }
  if (mobs.size() == 0 && chars.size() == 0) return;
  const auto& skill = me->myskill;
  if (!skill) return;
  const int64_t now = mSystem::currentTimeMillis();
  // The time must exceed the cool-down: with 500 ms, a pass at exactly 500 waits and one at 501
  // attacks.
  if (now - skill->lastTimeUseThisSkill <= skill->coolDown) return;
  Service::gI().sendPlayerAttack(mobs, chars, -1);
  skill->lastTimeUseThisSkill = now;
}

}  // namespace CLIENT_NS
