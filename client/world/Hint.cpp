/*
 * Refreshes the task hints on NPCs and monsters, working on the shared lists and tables of
 * GameScr.
 */
#include "client/world/Hint.h"

#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

void Hint::clickNpc() {
  // Clearing comes first, so the early returns below leave no mark from an earlier step.
  Npc::clearEffTask();
  const auto& task = Char::myCharz()->taskMaint;
  if (!task || task->index < 0) return;
  const auto step = static_cast<size_t>(task->index);
  // The step indexes both tables, so it must lie inside each.
  if (step >= GameScr::tasks.size() || step >= GameScr::mapTasks.size()) return;
  if (GameScr::mapTasks[step] != TileMap::mapID) return;
  if (const auto npc = GameScr::findNPCInMap(GameScr::tasks[step])) npc->indexEffTask = 0;
}

void Hint::clickMob() {
  for (const auto& m : GameScr::vMob) {
    if (m) m->isHintFocus = false;
  }
}

}  // namespace CLIENT_NS
