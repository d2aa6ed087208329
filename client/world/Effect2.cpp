/*
 * Ticks the effects held in several shared static lists. Removal is queued: updateAll() first
 * takes each queued effect out of the lists, then empties the queue and updates what is left.
 */
#include "client/world/Effect2.h"

#include <array>

namespace CLIENT_NS {
namespace {

std::array<MyVector<std::shared_ptr<Effect2>>*, 5> lists() {
  return {&Effect2::vEffect2, &Effect2::vEffect3, &Effect2::vEffect2Outside, &Effect2::vAnimateEffect,
          &Effect2::vEffectFeet};
}

}  // namespace

// Compares raw pointers, so a caller without a shared_ptr can use it. It returns right after the
// first match, because the later indexes have shifted.
void Effect2::removeFrom(MyVector<std::shared_ptr<Effect2>>& list, const Effect2* e) {
  for (int i = 0; i < list.size(); ++i) {
    if (list.elementAt(i).get() == e) {
      list.removeElementAt(i);
      return;
    }
  }
}

void Effect2::updateAll() {
  for (const auto& gone : vRemoveEffect2) {
    for (auto* list : lists()) list->removeElement(gone);
  }
  vRemoveEffect2.removeAllElements();
  for (auto* list : lists()) {
    if (list->size() == 0) continue;
    // A copy: effects may leave or join the list while it is updated.
    const auto snapshot = *list->list();
    for (const auto& e : snapshot) {
      if (e) e->update();
    }
  }
}

}  // namespace CLIENT_NS
