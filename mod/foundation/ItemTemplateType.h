/*
 * Gives names to the numeric codes of item types, as int8_t constants that can be compared with a
 * type directly.
 */
#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The kinds an item template's type names. The codes have gaps (17 to 21 and
// 26 name nothing), and Miscellaneous and EventItem are the same code.
struct ItemTemplateType {
  static constexpr int8_t Shirt = 0;
  static constexpr int8_t Pants = 1;
  static constexpr int8_t Gloves = 2;
  static constexpr int8_t Shoes = 3;
  static constexpr int8_t Radar = 4;
  static constexpr int8_t AvatarAndDisguise = 5;
  // Related names are still separate kinds: SkillBook (7) and SkillBook2 (37), or FlyPlatform (23)
  // and VIPFlyPlatform (24), need a test each.
  static constexpr int8_t MagicBean = 6;
  static constexpr int8_t SkillBook = 7;
  static constexpr int8_t QuestItem = 8;
  static constexpr int8_t Gold = 9;
  static constexpr int8_t GreenGem = 10;
  static constexpr int8_t Backpack = 11;
  static constexpr int8_t Lumora = 12;
  static constexpr int8_t Charm = 13;
  static constexpr int8_t UpgradeStone = 14;
  static constexpr int8_t Rubble = 15;
  static constexpr int8_t MagicBottle = 16;
  static constexpr int8_t Satellite = 22;
  static constexpr int8_t FlyPlatform = 23;
  static constexpr int8_t VIPFlyPlatform = 24;
  static constexpr int8_t TenRadarsPack = 25;
  // A test for this code is also true for EventItem, so the type alone cannot tell the two apart,
  // and a switch with a case for both does not compile.
  static constexpr int8_t Miscellaneous = 27;
  static constexpr int8_t EventItem = 27;
  static constexpr int8_t Flag = 28;
  static constexpr int8_t ConsumableBuffItem = 29;
  static constexpr int8_t Crystal = 30;
  static constexpr int8_t VietnameseCake = 31;
  static constexpr int8_t TrainingSuite = 32;
  static constexpr int8_t CollectionCard = 33;
  static constexpr int8_t Ruby = 34;
  static constexpr int8_t SecretSkillsBook = 35;
  static constexpr int8_t Title = 36;
  static constexpr int8_t SkillBook2 = 37;
};

}  // namespace CLIENT_NS
