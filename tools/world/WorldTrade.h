#pragma once
// The scripted world's trading partner, shopkeeper and upgrading NPC for one
// client: it invites the client to trade, opens the trade when the client
// accepts, answers the client's lock with its own locked offer, and answers
// an upgrade request with the result it was given. It records every trade
// and upgrade request the client made.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

namespace tradecmd {
constexpr int8_t GIAO_DICH = -86;
constexpr int8_t ACCEPT_INVITE_TRADE = 37;
constexpr int8_t CANCEL_INVITE_TRADE = 50;
constexpr int8_t COMBINNE = -81;
// Trade actions.
constexpr int INVITE = 0, OPEN = 1, OFFER = 2, CANCEL = 3, LOCK = 5, PARTNER_OFFER = 6, CONFIRM = 7, ENDED = 7;
// Upgrade actions of the client.
constexpr int COMBINE = 1;
}  // namespace tradecmd

// One item of the partner's offer.
struct OfferSpec {
  int templateId = 0;
  int quantity = 1;
};

// An upgrade result: the result action (2 to 8), success, the NPC template
// and the result icon.
struct CombineResultSpec {
  int action = 2;
  bool success = true;
  int npcTemplate = 0;
  int icon = 0;
};

class WorldTrade {
 public:
  explicit WorldTrade(FrameSink& out) : out_(out) {}

  // A frame of the client; true when it was a trade or upgrade request.
  bool onFrame(const WireFrame& f);

  // The partner of this id invites the client.
  void invite(int32_t partnerId);
  // What the partner offers once the client locks.
  void setPartnerOffer(int gold, std::vector<OfferSpec> items) {
    partnerGold_ = gold;
    partnerItems_ = std::move(items);
  }
  // The answer to the client's next upgrade request.
  void setCombineResult(CombineResultSpec r) { combineResult_ = r; }

  // The trade actions the client sent, in order, and their payloads.
  const std::vector<WireFrame>& tradeRequests() const { return trade_; }
  const std::vector<WireFrame>& combineRequests() const { return combine_; }
  int acceptedInvites() const { return accepted_; }
  int declinedInvites() const { return declined_; }

 private:
  void send(int8_t command, std::span<const uint8_t> payload) { out_.send(command, payload); }

  FrameSink& out_;
  int32_t partnerId_ = 0;
  int partnerGold_ = 0;
  std::vector<OfferSpec> partnerItems_;
  std::optional<CombineResultSpec> combineResult_;
  std::vector<WireFrame> trade_, combine_;
  int accepted_ = 0, declined_ = 0;
};

}  // namespace scripted
