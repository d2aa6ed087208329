#pragma once
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"

namespace CLIENT_NS {

class Char;
class ChatTextField;
class GameCanvas;
class GamePad;
class Item;
class ItemMap;
class ItemOption;
class Panel;
class Skill;
class Waypoint;

// Stateless questions about the client's own objects, each taking the object
// it describes first. Every feature classifies characters, reads effect
// durations and describes items through these, so all agree.
class ExtensionMethods {
 public:
  // ---- Screen layout after a size change, the prompt reset and the scale
  // mode names (ExtensionMethodsUi.cpp). Main thread only.
  // Background scale modes.
  static constexpr int SCALE_STRETCH_TO_FILL = 0;
  static constexpr int SCALE_AND_CROP = 1;
  static constexpr int SCALE_TO_FIT = 2;
  // The canvas size from the screen object and every value derived from it
  // (the canvas keeps them as statics, so gameCanvas may be none),
  // then both panels' chat boxes laid out again.
  static void ResetSize(GameCanvas* gameCanvas);
  // The pad's size class and touch zone for the canvas size.
  static void SetGamePadZone(GamePad& gamePad);
  // The panel type of the mod's custom pages (CustomPanelMenu).
  static constexpr int kCustomPageType = 27;
  // Lays the panel out as the mod's custom page, docked at the left edge
  // (position 0) or the right (1); its tab list must be set.
  static void EmulateSetTypePanel(Panel& panel, int position);
  // Gives the chat box back to plain chat after a feature used it as a prompt.
  static void ResetTF(ChatTextField& tf);
  // The display name of a background scale mode; "Unknown" for another value.
  static std::string GetName(int scaleMode);


  // ---- Characters and waypoints.
  // A disciple's id is minus its owner's; a name may begin with a clan tag
  // ending at its first "]"; a name beginning with "#" or "$" marks a pet; a
  // named character that is neither a pet nor the referee and whose untagged
  // name begins with an upper-case letter (any script) is a boss.
  // No character gives false or "" where noted; elsewhere it is a GameError.
  static bool IsPet(const std::shared_ptr<Char>& ch);  // no character: false
  static int GetPetId(const std::shared_ptr<Char>& ch);
  static bool IsFromMyClan(const std::shared_ptr<Char>& ch);
  static bool IsBoss(const std::shared_ptr<Char>& ch);  // no character: false
  static bool IsNormalChar(const std::shared_ptr<Char>& ch, bool isIncludeBoss, bool isIncludePet);  // false
  // Called by the travel worker under the world lock.
  static bool IsCharDead(const std::shared_ptr<Char>& ch);
  static std::string GetClanTag(const std::shared_ptr<Char>& ch);                                  // no character: ""
  static std::string GetNameWithoutClanTag(const std::shared_ptr<Char>& ch, bool enableRichText);  // ""
  static std::string GetGender(const std::shared_ptr<Char>& ch, bool enableRichText);
  // The colour of flags 1 to 13; transparent black for any other.
  static EngineColor GetFlagColor(const std::shared_ptr<Char>& ch);
  // The nearest other character of the zone within maxDistance (ties: the
  // earlier in the zone list), or none.
  static std::shared_ptr<Char> ClosestChar(const std::shared_ptr<Char>& ch, int maxDistance, bool isNormalCharOnly);
  // The exit area's centre.
  static int GetX(const std::shared_ptr<Waypoint>& waypoint);
  static int GetY(const std::shared_ptr<Waypoint>& waypoint);
  // Where to stand for the exit: its centre, or the inner edge of the first
  // or last tile column when it lies in that column.
  static int GetXInsideMap(const std::shared_ptr<Waypoint>& waypoint);
  // One of the seven event items lying in the event maps.
  static bool IsZQD(const std::shared_ptr<ItemMap>& item);

  // ---- Skill use and effect durations.
  // Cooled down (strictly more than coolDown ms since the last use) and
  // affordable. A missing skill or one without template cannot be used.
  static bool CanUse(const std::shared_ptr<Skill>& skill);
  static bool HasManaToUseSkill(const std::shared_ptr<Skill>& skill);
  // Whole seconds a timed effect on ch lasts, from the own class skills'
  // levels where they decide it; a skill that cannot be read gives the
  // effect's usual length. GetTimeBlind of the own Earth character without a
  // readable skill counts as another character's. GameError for no
  // character, except where the length is fixed.
  static int GetTimeHold(const std::shared_ptr<Char>& ch);
  static int GetTimeMonkey(const std::shared_ptr<Char>& ch);
  static int GetTimeShield(const std::shared_ptr<Char>& ch);
  static int GetTimeMobMe(const std::shared_ptr<Char>& ch);
  static int GetTimeHypnotize(const std::shared_ptr<Char>& ch);
  static int GetTimeStone(const std::shared_ptr<Char>& ch);
  static int GetTimeWhistle(const std::shared_ptr<Char>& ch);
  static int GetTimeChocolate(const std::shared_ptr<Char>& ch);
  static int GetTimeSelfExplode(const std::shared_ptr<Char>& ch);
  static int GetTimeQCKK(const std::shared_ptr<Char>& ch);
  static int GetTimeBlind(const std::shared_ptr<Char>& ch);

  // ---- Item descriptions and option tests.
  // The name (with "[+n]" from the first upgrade option), one line per shown
  // option, the power requirement and the description, joined by "\n". The
  // equipment sets compare these texts, so they are stable byte for byte.
  // GameError for no item, an item or option without template.
  static std::string GetFullInfo(const std::shared_ptr<Item>& item);
  // The option that decides the upgrade effect drawn over the item, or none.
  // GameError for no item.
  static std::shared_ptr<ItemOption> GetBestItemOption(const std::shared_ptr<Item>& item);
  // Worth keeping: upgraded, or a wearable with a star, activation or
  // special option.
  static bool IsWearableAndVip(const std::shared_ptr<Item>& item);
};

}  // namespace CLIENT_NS
