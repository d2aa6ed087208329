#pragma once
// The client's main road at zoom 1 for the panel's tests: the scripted world,
// the panel, and frames played without the world's answers counted.
#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/Panel.h"
#include "tests/client/world/InWorldFixture.h"

namespace road {

class PanelRoadFixture : public InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    CLIENT_NS::Rms::saveRMSInt("custom_zoom", 1);
  }
  void TearDown() override {
    CLIENT_NS::Rms::DeleteStorage("custom_zoom");
    InWorldFixture::TearDown();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  static CLIENT_NS::Panel& panel() { return *CLIENT_NS::GameCanvas::panel; }
};

}  // namespace road
