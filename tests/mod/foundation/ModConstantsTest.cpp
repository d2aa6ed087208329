/*
 * Pins the numeric item type codes: which values from 0 to 37 have a name, which are gaps, and
 * which code has two names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "mod/foundation/ItemTemplateType.h"
#include "mod/foundation/MonsterType.h"

namespace {

using namespace CLIENT_NS;
using T = ItemTemplateType;

// 33 names but 32 codes, as Miscellaneous and EventItem are both 27. Too large a size would go
// unnoticed: the spare elements become 0, itself a named code.
constexpr std::array<int8_t, 33> kNamedTypes = {
    T::Shirt,
    T::Pants,
    T::Gloves,
    T::Shoes,
    T::Radar,
    T::AvatarAndDisguise,
    T::MagicBean,
    T::SkillBook,
    T::QuestItem,
    T::Gold,
    T::GreenGem,
    T::Backpack,
    T::Lumora,
    T::Charm,
    T::UpgradeStone,
    T::Rubble,
    T::MagicBottle,
    T::Satellite,
    T::FlyPlatform,
    T::VIPFlyPlatform,
    T::TenRadarsPack,
    T::Miscellaneous,
    T::EventItem,
    T::Flag,
    T::ConsumableBuffItem,
    T::Crystal,
    T::VietnameseCake,
    T::TrainingSuite,
    T::CollectionCard,
    T::Ruby,
    T::SecretSkillsBook,
    T::Title,
    T::SkillBook2,
};

TEST(ModConstants, ItemTypesHaveTheirGapsAndOneSharedCode) {
  EXPECT_EQ(T::Miscellaneous, T::EventItem);
  EXPECT_EQ(T::EventItem, 27);
  for (int type = 0; type <= 37; ++type) {
    const bool named = std::ranges::find(kNamedTypes, type) != kNamedTypes.end();
    // Checked both ways: 17 to 21 and 26 must have no name, and the other 32 of the 38 values must
    // have one.
    EXPECT_EQ(named, !((type >= 17 && type <= 21) || type == 26)) << type;
  }
  EXPECT_EQ(MonsterType::Fly, 4);
}

}  // namespace
