#pragma once
// The main road against the scripted world at zoom 1, so that the tests'
// pixels are the canvas's logical pixels.
#include "client/core/Rms.h"
#include "tests/client/world/InWorldFixture.h"

namespace road {

class ZoomOneFixture : public InWorldFixture {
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
};

}  // namespace road
