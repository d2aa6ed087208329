#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ClanMessage;

// The clan's bean requests: the own request, at most every five minutes,
// and the donations to other members' open requests. The spacing runs on
// the steady clock, so setting the wall clock back cannot hold requests up.
class ClanUtils {
 public:
  static constexpr int64_t PeanRequestIntervalMs = 5 * 60 * 1000;
  // The clan channel's answer to a clan message ("none" for a bean request).
  static constexpr int kNoClan = -1;

  // True when no request went out yet, or the last one is at least five
  // minutes old.
  static bool CanAskForPeans();
  static void RequestPeans();
  // Other members' bean requests that are not filled yet, in list order.
  static std::vector<std::shared_ptr<ClanMessage>> GetDonationMsgs();
  static bool CanDonatePeans();
  // One donation per open request.
  static void DonatePeans();

  // Forgets the last request (a new client, and tests).
  static void Reset() { lastRequestedPean.reset(); }

 private:
  // Steady time of the last request.
  static inline std::optional<int64_t> lastRequestedPean;
};

}  // namespace CLIENT_NS
