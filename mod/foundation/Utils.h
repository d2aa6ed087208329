#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Waypoint;
class Char;

// The mod's shared static helpers: the back key, the mod's folders and
// settings files, the platform checks and the shared defaults.
class Utils {
 public:
  // Closes the topmost open layer: main panel, second panel, (nothing while
  // the information box shows), message dialog, chat line, menu; with nothing
  // open, asks whether to exit.
  static void CheckBackButtonPress();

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
  // and a file that cannot be read are logged with the key and raise
  // GameError. A file of the wrong length or with bad text reads as the
  // table says (0, off, U+FFFD for bad bytes) with one warning; it stays.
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

  // ---- operations of the other game helpers the chat line and hotkeys reach ----
  static void buffMe();
  static void showMenuTeleNpc();
  static void useCapsule();
  static void useFusora();
  static void ChangeMapLeft();
  static void ChangeMapMiddle();
  static void ChangeMapRight();
  static void sendGiaoDichToCharFocusing();
  static void menuZone();
  static std::shared_ptr<Char> FindCharInMap(const std::string& name);
  static void KhinhCong();
  static void DonTho();
  static void DichTrai();
  static void DichPhai();
  static void UpdateWaypointChangeMap();
  static int64_t GetLastTimePress();
};

}  // namespace CLIENT_NS
