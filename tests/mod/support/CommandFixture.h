#pragma once
// A started first instance whose requests land in a recording session and
// whose info line exists, for the chat commands and hotkeys.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "tests/client/support/RecordingSession.h"
#include "tests/mod/support/InstanceEngine.h"

namespace modtest {

class CommandFixture : public InstanceEngine {
 protected:
  void SetUp() override {
    InstanceEngine::SetUp();
    if (HasFatalFailure()) return;
    using CLIENT_NS::GameScr;
    saved = CLIENT_NS::Service::gI().session;
    CLIENT_NS::Service::gI().session = &session;
    if (!GameScr::info1) GameScr::info1 = std::make_shared<CLIENT_NS::InfoMe>();
  }
  void TearDown() override {
    CLIENT_NS::Service::gI().session = saved;
    InstanceEngine::TearDown();
  }
  // The newest line queued on the info line ("" for none).
  static std::string lastInfo() {
    const auto& info = CLIENT_NS::GameScr::info1->info;
    if (!info || info->infoWaitToShow.size() == 0) return "";
    const auto last = info->infoWaitToShow.lastElement();
    return last ? last->s : "";
  }
  // Sent requests as (command, payload).
  std::vector<std::pair<int, std::vector<int8_t>>> requests() const {
    std::vector<std::pair<int, std::vector<int8_t>>> out;
    for (const auto& m : session.sent) out.emplace_back(m.command, m.getData());
    return out;
  }

  testsupport::RecordingSession session;
  CLIENT_NS::ISession* saved = nullptr;
};

}  // namespace modtest
