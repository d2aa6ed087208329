#pragma once
// The wearing threads of the equipment sets. Each wear runs on a thread of
// its own, counted among the instance's workers; several may run at once.
// A thread goes over its set in passes: each pass copies the set's entries
// and asks for every entry still in the bag (SetDo::GetItem), 100 ms apart;
// the first pass that asks for nothing ends it, and so does the 20th pass,
// so an item the server never moves is not asked for without end. The quit
// retires every running wearing (WorkerThreads::cancelAll).
#include <memory>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadAction.h"

namespace CLIENT_NS {

class SetDo;

class SetDoWearing final : public ThreadAction<SetDoWearing> {
 public:
  static constexpr int kRequestGapMs = 100;
  static constexpr int kMaxPasses = 20;

  // Starts a wearing of set with the transfer code (Panel::BAG_BODY or
  // Panel::BAG_PET; for the disciple only the kinds it wears).
  void start(std::shared_ptr<const SetDo> set, int code);

  // Always on: a wearing ends by itself or when the quit retires its
  // generation.
  bool IsActing() const override { return true; }

 protected:
  // Every wearing runs on its own thread (start); nothing runs here.
  void action(int) override {}

 private:
  void wear(const SetDo& set, int code, int generation);

  bool enrolled_ = false;  // among the quit's features; under threadLock
};

}  // namespace CLIENT_NS
