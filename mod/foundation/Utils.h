#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class ChatTextField;
class IMapObject;
class Item;
class Npc;
class PopUp;
class Skill;
class Waypoint;
struct TextStyle;
class TextLayout;

// The mod's shared static helpers: the back key, the mod's folders and
// settings files, the platform checks and the shared defaults.
class Utils {
 public:
  // Closes the topmost open layer: main panel, second panel, (nothing while
  // the information box shows), message dialog (another dialog stays),
  // chat line, menu; with nothing open, asks whether to exit.
  static void CheckBackButtonPress();

  // ---- Text measuring and display (UtilsText.cpp). Main thread only.
  // Queues text on the game screen's info line (nothing before it exists).
  static void ShowInfo(std::string_view text);
  // The width the style draws s with, times 1.025, in logical pixels
  // (divided by the zoom level), cut toward zero; tags measured as drawn.
  static int getWidth(const TextStyle& style, std::string_view s);
  // The same of a label laid out before.
  static int getWidth(const TextLayout& label);
  // A width in screen pixels as getWidth gives it.
  static int guiWidth(int screenWidth);
  // The drawn height of content in logical pixels, cut toward zero.
  static int getHeight(const TextStyle& style, std::string_view content);
  // str when it fits width (its width without the 1.025 factor); else str
  // shortened from its end until it fits with "...", blanks trimmed, then
  // "..."; "..." alone when not even one character fits.
  static std::string TrimUntilFit(std::string str, const TextStyle& style, int width);
  // number with a thousands suffix ("", k, M, B, T), at most two decimals,
  // "." as the decimal separator: 1500 gives "1.5k".
  static std::string FormatWithSIPrefix(double number);
  // Lays the chat box out again for the canvas size (none: nothing).
  static void ResetTextField(ChatTextField* chatTextField);
  static int64_t GetLastTimePress();

  // ---- NPC teleport and zone menus (UtilsMenus.cpp)
  // The map's NPCs as a menu; the chosen one is teleported to.
  static void showMenuTeleNpc();
  // Asks for the zone list and shows the main panel's zone page.
  static void menuZone();

  // Folders. The root data folder is the persistent data folder on a phone,
  // else the record store's data folder ("Data" in the application folder).
  static std::filesystem::path PersistentDataPath();
  static std::filesystem::path GetRootDataPath();
  // The settings folder both clients share, and the data files kept there.
  static std::filesystem::path dataPath();
  static std::filesystem::path PathAutoChat();
  static std::filesystem::path PathChatCommand();
  static std::filesystem::path PathChatHistory();
  static std::filesystem::path PathHotkeyCommand();
  // The folder of settings saved with isCommon false (inside the records).
  static std::filesystem::path modDataPath();

  static bool IsAndroidBuild();
  static bool IsLinuxBuild();
  static bool IsWindowsBuild();
  static bool IsEditor();
  static bool IsMobile();
  static bool IsPC();
  static bool IsOpenedByExternalAccountManager() { return isOpenedByExternalAccountManager; }

  // Settings files: one file per key (escaped as the record store escapes
  // it, without a tab suffix) in dataPath(), or modDataPath() when isCommon
  // is false, holding the value alone: a whole number as 8 bytes and a
  // fraction as an IEEE double, both least significant byte first; an on/off
  // value as the byte 1 or 0; a text as its UTF-8 bytes.
  //
  // A save writes a temporary file and renames it over the old one, so the
  // old value stays until the new one is whole. A failed save, an empty key
  // and a file that cannot be read are logged in one line with the key and
  // the reason and raise GameError. A file of the wrong length or with bad
  // text reads as the table says (0, off, U+FFFD for bad bytes) with one
  // warning; it stays.
  static void SaveData(std::string_view name, int64_t value, bool isCommon = true);
  static void SaveData(std::string_view name, int value, bool isCommon = true) {
    SaveData(name, int64_t{value}, isCommon);
  }
  static void SaveData(std::string_view name, bool status, bool isCommon = true);
  static void SaveData(std::string_view name, double value, bool isCommon = true);
  static void SaveData(std::string_view name, std::string_view data, bool isCommon = true);
  static void SaveData(std::string_view name, const char* data, bool isCommon = true) {
    SaveData(name, std::string_view(data), isCommon);
  }
  // The same save for a caller that goes on whatever happens (a full disk,
  // a read-only folder): false when it failed, which is logged in the one
  // line above; never raises.
  static bool TrySaveData(std::string_view name, int64_t value, bool isCommon = true);
  static bool TrySaveData(std::string_view name, int value, bool isCommon = true) {
    return TrySaveData(name, int64_t{value}, isCommon);
  }
  static bool TrySaveData(std::string_view name, bool status, bool isCommon = true);
  static bool TrySaveData(std::string_view name, double value, bool isCommon = true);
  static bool TrySaveData(std::string_view name, std::string_view data, bool isCommon = true);
  static bool TrySaveData(std::string_view name, const char* data, bool isCommon = true) {
    return TrySaveData(name, std::string_view(data), isCommon);
  }

  // A missing file gives 0, false, 0.0 or the empty text.
  static int64_t LoadDataLong(std::string_view name, bool isCommon = true);
  static bool LoadDataBool(std::string_view name, bool isCommon = true);
  static double LoadDataDouble(std::string_view name, bool isCommon = true);
  static std::string LoadDataString(std::string_view name, bool isCommon = true);
  // Nothing when the file is missing or cannot be read; never raises.
  static std::optional<int64_t> TryLoadDataLong(std::string_view name, bool isCommon = true);
  static std::optional<bool> TryLoadDataBool(std::string_view name, bool isCommon = true);
  static std::optional<double> TryLoadDataDouble(std::string_view name, bool isCommon = true);
  static std::optional<std::string> TryLoadDataString(std::string_view name, bool isCommon = true);

  // ---- Teleporting the own character, the ground and distances.
  // The mod moves the own character only by teleport: it sets the position
  // and reports it with three move requests (the target, one pixel lower,
  // the target again; the target alone while the auto-training item runs).
  // x and y are kept 24 pixels inside a map larger than 48 pixels along that
  // side; a y of 0 or less stands the character on the ground under x.
  // Nothing here sleeps, waits or touches the record store: the travel worker
  // calls TeleportMyChar holding its instance's world lock.
  static void TeleportMyChar(int x, int y);
  static void TeleportMyChar(int x);
  // GameError for no object.
  static void TeleportMyChar(const std::shared_ptr<IMapObject>& obj);
  // The standing height of column x: the top of the first surface tile row
  // probed downwards from y 50 in steps of 24 pixels, the map's own tile size
  // notwithstanding.
  static int GetYGround(int x);
  // Onto the NPC's shadow row, turned to it. GameError for no NPC.
  static void teleToNpc(const std::shared_ptr<Npc>& npc);
  static bool isUsingTDLT();
  // The client's whole-number distance; GameError for a missing object.
  static int Distance(const std::shared_ptr<IMapObject>& a, const std::shared_ptr<IMapObject>& b);
  static double Distance(double x1, double y1, double x2, double y2);
  static void DoDoubleClickToObj(const std::shared_ptr<IMapObject>& obj);
  // Nudges of 50 pixels up, down, left and right, one move request each; no
  // clamping, no ground.
  static void KhinhCong();
  static void DonTho();
  static void DichTrai();
  static void DichPhai();

  // ---- Quick map exits and map changes.
  // Files the current map's exits into the left, middle and right slots.
  static void UpdateWaypointChangeMap();
  static void setWaypointChangeMap(const std::shared_ptr<Waypoint>& waypoint);
  // The label's lines joined with blanks, trimmed.
  static std::string getTextPopup(const std::shared_ptr<PopUp>& popUp);
  // Teleports onto the exit's centre and asks for the map change; nothing for
  // no exit. Called by the travel worker under the world lock.
  static void ChangeMap(const std::shared_ptr<Waypoint>& waypoint);
  static void requestChangeMap(const std::shared_ptr<Waypoint>& waypoint);
  // Hotkeys "j", "k" and "l".
  static void ChangeMapLeft();
  static void ChangeMapMiddle();
  static void ChangeMapRight();
  static bool IsMeInZQDMap();
  static int16_t getZQSDId();
  static bool CanNextMap();
  static bool IsMyCharHome();

  // ---- Game-tick beats (UtilsTicks.cpp)
  // True on every ticks-th game tick at time scale 1: the tick counter
  // leaves no floating remainder divided by ticks times the time scale (a
  // faster game runs the beat on fewer ticks).
  static bool IsGameTickBeat(int ticks);

  // ---- Skill, bag, equipment-set, item-option, disciple and trade helpers.
  // The healing skill the own character learnt; false without it.
  static bool canBuffMe(std::shared_ptr<Skill>& skill);
  static MyVector<std::shared_ptr<Char>> getMyVectorMe();
  // Casts the healing skill on the own character (hotkey "b").
  static void buffMe();
  // The first of bag slots 0 to 127 holding one of the templates; -1 when none.
  static int8_t getIndexItemBag(const std::vector<int16_t>& templatesId);
  // Uses a capsule (hotkey "c") or an earring from the bag.
  static void useCapsule();
  static void useFusora();
  // All five body items carry the option. GameError for a body list shorter
  // than five slots.
  static bool isMeWearingActivationSet(int idSet);
  static bool isMeWearingTXHSet();
  static bool isMeWearingDemonLordSet();
  static bool isMeWearingCadroSet();
  static bool HasActivateOption(const std::shared_ptr<Item>& item);
  // starE is 0 when the slots counted are fewer than the stars.
  static bool HasStarOption(const std::shared_ptr<Item>& item, uint32_t& star, uint32_t& starE);
  // The class of the disciple's first skill, 3 for none.
  static int GetPetGender();
  static void sendGiaoDichToCharFocusing();
  static std::shared_ptr<Char> FindCharInMap(std::string_view name);

  // Shared defaults.
  static constexpr int8_t ID_SKILL_BUFF = 7;           // the healing buff's skill template
  static constexpr int16_t ID_ICON_ITEM_TDLT = 4387;   // icon of the auto-training item
  static constexpr int16_t ID_NPC_MOD_FACE = 7333;     // the face of the mod's pop-ups
  static inline std::string status = "Đã kết nối";     // the account manager link's state
  static inline int myCharSpeed = 4;                   // the own character's run speed
  // The current map's quick exits; none until filed.
  static inline std::shared_ptr<Waypoint> waypointLeft, waypointMiddle, waypointRight;
  // What an external account manager would hand over; nothing sets them.
  static inline std::string username, password;
  static nlohmann::json server, sizeData;  // null: none
  static inline int channelSyncKey = -1;
  static std::mt19937 random;  // seeded anew at every start
  static inline bool isOpenedByExternalAccountManager = false;

  // ---- game setting shortcuts (chat commands), each confirmed in the info line ----
  static void setSpeedRun(int speed);      // the own character's run speed
  static void setSpeedGame(float speed);   // the application's time scale
  static void setZoomLevel(int zoom);      // 1 to 5, stored for the current mode
  static void toggleSmoothGraphics();
  static void syncKey(int channel);        // -1: off
  // A zone request (chat "k" with an argument).
  static void changeZone(int zone);
  // The zones a zone request can carry (one signed byte on the wire) and
  // the game speeds the platform runs sensibly (0 stalls both clients).
  static constexpr int MIN_ZONE = 0;
  static constexpr int MAX_ZONE = 127;
  static constexpr int ZONE_INDEX_NONE = -1;  // a zone request's list index when no list chose it
  static constexpr float MIN_GAME_SPEED = 0.25f;
  static constexpr float MAX_GAME_SPEED = 20.0f;
  // True when zone is one a request can carry; otherwise the out-of-range
  // notice names the range.
  static bool CheckZone(int zone);
};

}  // namespace CLIENT_NS
