#pragma once
// The target information bar and the effect timers behind it: the bar at the
// top centre of the game screen names the focused character with its HP and
// id and shows its running effects with the seconds left; the derivation
// reads a character's state into its CharEffectTime; own effects are
// mirrored into the own timed-icon bar (Char::vItemTime); characters with a
// running effect are kept in storedChars so their timers outlive leaving the
// zone. The derivation and the hold handlers are reached through the game
// event hooks of a character's update, the own skill's use and the holds set
// and ended. One state per client instance, main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Image;
class ItemTime;
class Skill;
class mGraphics;
struct ModMenuItemBooleanConfig;

class CharEffectMain {
 public:
  static constexpr int ICON_COUNT = 20;
  // Icon slots; the black-star icons of event maps 85..91 are 0..6.
  static constexpr int ICON_BLACK_STAR = 0, ICON_SHIELD = 7, ICON_MONKEY = 8, ICON_WHISTLE = 9, ICON_MOB_ME = 10,
                       ICON_HYPNOTIZE = 11, ICON_TELEPORT = 12, ICON_BLIND = 13, ICON_TIE = 14, ICON_STONE = 15,
                       ICON_CHOCOLATE = 16, ICON_SELF_EXPLODE = 17, ICON_SYLVAN = 18, ICON_QCKK = 19;
  static constexpr int FIRST_BLACK_STAR_MAP = 85, LAST_BLACK_STAR_MAP = 91;
  static constexpr int PADDING = 5;
  // The pitch of the icon row and where a label stands under its icon.
  static constexpr int ICON_PITCH = 20, LABEL_CENTRE = 10;
  static const std::array<const char*, ICON_COUNT> iconPaths;

  static inline bool isEnabled = false;
  // Characters with a running effect, at most one per id.
  static inline std::vector<std::shared_ptr<Char>> storedChars;
  static inline bool isZQDAdded = false, isTieAdded = false, isTDHSAdded = false, isMobMeAdded = false,
                     isMonkeyAdded = false;
  static inline int16_t ZQSDImageId = 0;
  static inline std::array<std::shared_ptr<Image>, ICON_COUNT> charEffectImages;

  // The name line the bar drew last and its width, kept between frames.
  struct MeasuredLine {
    std::string text;
    const void* font;
    int zoom;
    int width;
  };
  static inline MeasuredLine nameLine{};

  // Loads the icons from the zoom folders; a missing one leaves its slot empty.
  static void Init();
  // Every game-screen update: the own bar, then the stored characters.
  static void Update();
  // The bar, while on and the own character has a focused character.
  static void Paint(mGraphics& g);
  static void setState(bool value);

  // Reads ch's state into its effect record.
  static void UpdateChar(const std::shared_ptr<Char>& ch);
  // Marks the effects the own character's skill causes on its focus.
  static void AddEffectCreatedByMe(const std::shared_ptr<Skill>& skill);
  // ch holds the character r, ch holds a monster, ch's hold ended (raised
  // for the character let go, whose tie ends with it, and for its holder).
  static void AddCharHoldChar(const std::shared_ptr<Char>& ch, const std::shared_ptr<Char>& r);
  static void AddCharHoldMob(const std::shared_ptr<Char>& ch);
  static void RemoveHold(const std::shared_ptr<Char>& ch);
  // Mirrors the own character's effects into the own timed-icon bar.
  static void updateMe();
  // Removes the first own bar entry with the probe's icon, equivalence and
  // infinity.
  static void removeElement(const ItemTime& item);
  static bool isContains(int charId);

  // The icons and labels the bar shows for a record, in the bar's order;
  // icon -1 draws no picture.
  static std::vector<std::pair<int, std::string>> EffectLabels(const Char& c);
  // The on/off item of the mod menu ("ShowTargetInfo_Toggle").
  static std::shared_ptr<ModMenuItemBooleanConfig> ShowTargetInfoItem();
  // Everything back to a new instance's state (the icons kept).
  static void Reset();
};

}  // namespace CLIENT_NS
