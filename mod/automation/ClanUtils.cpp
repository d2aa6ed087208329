/*
 * Sends the clan's bean requests and donations, finding open requests by scanning
 * ClanMessage::vMessage afresh at each call.
 */
#include "mod/automation/ClanUtils.h"

#include "client/net/Service.h"
#include "client/ui/ClanMessage.h"
#include "client/world/Char.h"
#include "platform/Time.h"

namespace CLIENT_NS {

bool ClanUtils::CanAskForPeans() {
  // A request at 100000 ms allows the next from 400000 ms on. RequestPeans does not test this
  // itself, so callers ask first.
  return !lastRequestedPean || platform::Time::steadyMillis() - *lastRequestedPean >= PeanRequestIntervalMs;
}

void ClanUtils::RequestPeans() {
  Service::gI().clanMessage(ClanMessage::TYPE_REQUEST_PEA, "", kNoClan);
  lastRequestedPean = platform::Time::steadyMillis();
}

std::vector<std::shared_ptr<ClanMessage>> ClanUtils::GetDonationMsgs() {
  std::vector<std::shared_ptr<ClanMessage>> open;
  const int me = Char::myCharz()->charID;
  for (const auto& m : ClanMessage::vMessage) {
    if (m && m->type == ClanMessage::TYPE_REQUEST_PEA && m->recieve < m->maxCap && m->playerId != me) {
      open.push_back(m);
    }
  }
  return open;
}

bool ClanUtils::CanDonatePeans() { return !GetDonationMsgs().empty(); }

void ClanUtils::DonatePeans() {
  // The loop runs over a separate list, so changes to vMessage during sending cannot disturb it.
  for (const auto& m : GetDonationMsgs()) Service::gI().clanDonate(m->id);
}

}  // namespace CLIENT_NS
