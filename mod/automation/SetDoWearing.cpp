/*
 * Moves the items of an equipment set out of the bag from a worker thread, by repeated requests.
 * start notes the current generation and hands it to the worker together with shared ownership of
 * this object and of the set, so both outlive the caller. wear then runs on that worker and gives
 * up as soon as its generation is no longer active.
 */
#include "mod/automation/SetDoWearing.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/ui/panel/Panel.h"
#include "mod/automation/SetDo.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

void SetDoWearing::start(std::shared_ptr<const SetDo> set, int code) {
  auto self = std::static_pointer_cast<SetDoWearing>(shared_from_this());
  const int generation = [&] {
    std::lock_guard lock(threadLock());
    if (!enrolled_) {
      WorkerThreads::enrolFeature(self);
      enrolled_ = true;
    }
    return CurrentGeneration();
  }();
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "SetDoWearing";
  WorkerThreads::spawn([self, set = std::move(set), code, generation, worker,
                        running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    try {
      self->wear(*set, code, generation);
    } catch (const GameError& e) {
      platform::Log::error(std::string("a set's wearing ended by an error: ") + e.what());
    }
  });
}

void SetDoWearing::wear(const SetDo& set, int code, int generation) {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    std::vector<SetDo::ItemSet> entries;
    {
      // The lock covers only the copy. Requests and pauses run on the copy, so the world is not
      // held locked for the 100 ms after each request, and a change to the set shows in the next
      // pass.
      WorldLock lock;
      entries = set.items;
    }
    bool asked = false;
    for (const auto& entry : entries) {
      if (!IsGenerationActive(generation)) return;
      if (code == Panel::BAG_PET && entry.type >= SetDo::kPetWornTypes) continue;
      if (!SetDo::GetItem(entry, code)) continue;
      // Skipped entries and those GetItem refuses do not count, so a pass made only of these ends
      // the wearing.
      asked = true;
      if (!sleepFor(generation, kRequestGapMs)) return;
    }
    if (!asked) return;
  }
  platform::Log::info("a set's wearing stopped after " + std::to_string(kMaxPasses) + " passes");
}

}  // namespace CLIENT_NS
