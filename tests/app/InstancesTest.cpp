/*
 * Checks that the two client instances are separate: each reports its own tab, from which its
 * scene and display names follow, and their world locks differ.
 */
#include <gtest/gtest.h>

#include "app/ClientInstance.h"

namespace {

TEST(Instances, EachNamespaceCarriesItsOwnTabAndLock) {
  ClientInstance& one = Game1::clientInstance();
  ClientInstance& two = Game2::clientInstance();
  EXPECT_EQ(one.tab(), TabType::Tab1);
  EXPECT_EQ(two.tab(), TabType::Tab2);
  EXPECT_NE(&one.worldLock(), &two.worldLock());
  EXPECT_EQ(tabSceneName(one.tab()), "ZAZU");
  EXPECT_EQ(tabSceneName(two.tab()), "ZAZU1");
  EXPECT_EQ(tabName(one.tab()), "Tab1");
  EXPECT_EQ(tabName(two.tab()), "Tab2");
}

}  // namespace
