#include <gtest/gtest.h>

#include "client/core/Tab.h"

namespace {

TEST(Tab, FirstInstanceConstants) {
  EXPECT_EQ(CLIENT_NS::kTab, TabType::Tab1);
  EXPECT_EQ(CLIENT_NS::kOtherTabIndex, 1);
  EXPECT_EQ(CLIENT_NS::kSceneName, "ZAZU");
  EXPECT_EQ(CLIENT_NS::kRecordSuffix, "Tab1");
}

}  // namespace
