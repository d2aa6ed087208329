#pragma once
// The host object behind --play: both tabs log in without a click. Tab 1
// takes its server list's Play button as soon as it can; then tab 2 is shown
// (which starts it) and takes its own, and tab 1 is shown again. Each tab
// plays its saved account, or a new guest account.
#include "platform/Behaviour.h"

class AutoPlay final : public platform::Behaviour {
 public:
  void update() override;
  bool done() const { return next_ == kDone; }

 private:
  static constexpr int kDone = 2;
  int next_ = 0;  // the tab whose Play button is next
};
