/*
 * Keeps the list of overlay painters and runs it once per paint call; the three edits here bump a
 * counter that the pass compares after each painter.
 */
#include "mod/foundation/UIReportersManager.h"

#include <algorithm>

#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

void UIReportersManager::AddReporter(Reporter reporter) {
  reporters.push_back(std::move(reporter));
  ++changes_;
}

void UIReportersManager::RemoveReporter(const Reporter& reporter) {
  const auto it = std::find(reporters.begin(), reporters.end(), reporter);
  if (it == reporters.end()) return;
  reporters.erase(it);
  ++changes_;
}

void UIReportersManager::ClearReporters() {
  reporters.clear();
  ++changes_;
}

void UIReportersManager::handlePaintGameScr(mGraphics& g) {
  const uint64_t atStart = changes_;
  int y = MinY;
  for (size_t i = 0; i < reporters.size(); ++i) {
    // A copy: the painter may drop itself from the list while it runs.
    const Reporter painter = reporters[i];
    try {
      // Heights 20 and 30 move y from 50 to 75, then to 110. A painter that raises leaves y
      // unchanged.
      y += painter(y, g) + ItemGap;
    } catch (const GameError& e) {
      platform::Log::error(std::string("Loi UIReporter: ") + e.what());
    }
    // Stands outside the try, so the catch can't swallow it, and also notices a painter that
    // changed the list and then raised.
    if (changes_ != atStart) throw GameError("the overlay painters changed while they were painted");
  }
  lastYOccupied = y;
}

}  // namespace CLIENT_NS
