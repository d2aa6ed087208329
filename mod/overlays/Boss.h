#pragma once
// The boss list: the bosses the server announced (which one, where, how long
// ago, killed by whom), the one-tap boss hunt that travels to a listed boss
// and searches its map's zones, and the panel at the right edge of the game
// screen that shows the list. One Boss object is one announced boss; the
// class-wide state (one per client instance) holds the list, the switch, the
// hunt and the panel. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextStyle.h"

namespace CLIENT_NS {

class Char;
class mGraphics;
struct ModMenuItemBooleanConfig;

class Boss {
 public:
  // ---- one announced boss
  std::string name;
  std::string map;  // "" when known only from a kill line
  int mapId = -1;
  int zoneId = -1;
  int64_t AppearTime = 0;  // client clock, ms
  bool isDied = false;
  std::string killer;

  // The row's display cache and the key it was built for.
  std::string cachedPlainText, cachedRichText;
  int cachedRowNum = -1;
  int64_t cachedSecondKey = std::numeric_limits<int64_t>::min();
  int cachedMapState = std::numeric_limits<int>::min();
  int cachedZoneState = std::numeric_limits<int>::min();
  bool cachedDiedState = false;
  bool cachedTargetState = false;
  int cachedPlainWidth = 0;
  int cachedStyleZoom = -1;
  bool cachedStyleIsPC = false;
  bool cachedStyleCompactH = false;

  Boss(std::string name, std::string map);

  // Sets mapId from the map name, with the maps shared by several bosses.
  void GetMapId(std::string_view bossName, std::string_view mapName);
  // The plain row text, and the one with colour tags.
  std::string ToString() const;
  std::string ToString(bool enableRichText) const;
  void RefreshDisplayCache(int rowNumber, int64_t currentSecond, const TextStyle& itemStyle);

  // ---- the list
  static constexpr int MAX_BOSS = 100;
  static inline std::deque<std::shared_ptr<Boss>> listBosses;
  static inline bool isEnabled = false;
  static const std::array<std::string_view, 9> strBossHasBeenKilled;
  static const std::array<std::string_view, 7> strBossAppeared;

  // Reads one announcement line (a kill line or an appearance line).
  static void AddBoss(const std::string& chatVip);
  // The id of the map with that name in the client's map table, or -1.
  static int GetMapID(std::string_view mapName);
  // The living character of the zone that stands for the named boss.
  static std::shared_ptr<Char> FindBossInCurrentMap(std::string_view bossName);
  static void setState(bool value);
  // Chat commands.
  static void ToggleBoss();
  static void Test();
  // The on/off item of the mod menu ("NotifyBoss_Toggle").
  static std::shared_ptr<ModMenuItemBooleanConfig> NotifyBossItem();

  // ---- the hunt
  static constexpr int MOVE_COOLDOWN_TIME = 800;
  static constexpr int64_t AUTO_BOSS_TIMEOUT_MS = 240000;
  static constexpr int64_t ZONE_CHANGE_COOLDOWN_MS = 5300;
  static constexpr int64_t ZONE_LIST_RETRY_MS = 2000;
  static constexpr int64_t ZONE_LIST_WAIT_MS = 4000;
  static constexpr int64_t ZONE_ANSWER_MS = 5000;
  static constexpr int64_t TRAVEL_START_GRACE_MS = 2000;
  static constexpr int MAX_ZONE_LIST_QUERIES = 3;

  // The hunted entry, held so that trimming the list cannot end it.
  static inline std::shared_ptr<Boss> targetAutoBoss;
  static inline int64_t timeStartAutoBoss = 0;
  static inline int64_t lastTimeMoveToBoss = 0;
  static inline bool hasStartedZivi = false;
  static inline int64_t ziviStartedTime = 0;
  static inline int lastScannedMapId = -1;
  static inline std::set<int> visitedZonesForTarget;
  static inline bool isWaitingZoneList = false;
  static inline int64_t lastZoneListQueryTime = 0;
  static inline int zoneListQueryAttempts = 0;
  static inline int pendingScanZone = -1;
  static inline int pendingScanAttempts = 0;
  static inline int64_t lastTimeAutoZoneRetry = 0;

  static void HandleBossRowClick(const std::shared_ptr<Boss>& boss);
  // Every game-screen update: learning from the zone, the hunt, the wheel.
  static void Update();
  static bool TryTeleportToFoundBoss(const std::shared_ptr<Char>& ch, const std::shared_ptr<Boss>& bossInfo);
  static int GetNextZoneToScan();
  static void ResetAutoBossState(bool stopZivi);
  // True when the hunt takes the answer (then the client's own handling of
  // it is skipped).
  static bool HandleZoneDataReceived();
  static bool HandleZonePopupMessage(const std::string& message);
  static bool HandleZoneOKDlg(const std::string& info);

  // ---- the panel: layout and drawing
  static inline int x = 6;
  static inline int y = 50;
  static inline int distanceBetweenLines = 23;
  static inline int rowHeight = 20;
  static inline int rowGap = 3;
  static inline int titleHeight = 21;
  static inline int titleWidth = 84;
  static inline int scrollBarWidth = 22;
  static inline int scrollArrowHeight = 18;
  static inline int scrollThumbMinH = 20;
  static inline int collapseButtonW = 22, collapseButtonH = 20;
  static inline int cancelButtonW = 42;
  static inline int cachedItemTextOffsetY = 1;
  static inline int cachedTitleTextOffsetY = 1;
  static inline int maxLength = 0;
  static inline int stableMaxLength = 0;
  static inline int offset = 0;
  static inline bool isCollapsed = false;
  static inline std::optional<TextStyle> cachedTitleStyle, cachedItemStyle, cachedEmptyStyle, cachedCancelStyle;
  static inline int cachedZoomLevel = -1;
  static inline bool cachedIsPC = false, cachedCompactH = false;
  static inline int cachedMeasuredItemH = 0, cachedMeasuredTitleH = 0;
  static inline int cachedCancelTextW = 30;
  // The title and the cancel label as they were measured (the mod's texts
  // change with the client's language).
  static inline std::string cachedLabels;

  static constexpr EngineColor colorBg{0.15f, 0.15f, 0.15f, 0.62f};
  static constexpr EngineColor colorDied{0.15f, 0.15f, 0.15f, 0.30f};
  static constexpr EngineColor colorHover{0.25f, 0.35f, 0.45f, 0.85f};
  static constexpr EngineColor colorTrackingRow{0.08f, 0.42f, 0.28f, 0.85f};
  static constexpr EngineColor colorScrollBg{0.10f, 0.10f, 0.10f, 0.78f};
  static constexpr EngineColor colorArrowBtn{0.24f, 0.24f, 0.24f, 0.92f};
  static constexpr EngineColor colorThumbBorder{0.95f, 0.82f, 0.15f, 1};
  static constexpr EngineColor colorDimBg{0, 0, 0, 0.30f};
  static constexpr EngineColor colorCancelBg{0.68f, 0.16f, 0.16f, 0.92f};
  static constexpr EngineColor colorWhite{1, 1, 1, 1};
  static constexpr EngineColor colorYellow{1, 0.92156863f, 0.015686275f, 1};

  struct PanelGeometry {
    int shownCount = 0;
    bool hasScroll = false;
    int panelRight = 0, contentRight = 0, contentWidth = 0, contentX = 0;
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0, listStartY = 0;
  };
  struct Point {
    int x = 0, y = 0;
  };
  struct ScrollBar {
    int barWidth = 0, trackHeight = 0, thumbHeight = 0;
  };

  // The overlay painter: the height used, 0 while off.
  static int Paint(int _y, mGraphics& g);
  static int getSpaceOccupied();
  static bool IsCompactHeight();
  static void EnsureLayoutMetrics();
  static void UpdateCachedStyles();
  static int GetVisibleBossCapacity();
  static int MAX_BOSS_DISPLAY() { return GetVisibleBossCapacity(); }
  static int GetStartIndex(int visibleCap);
  static void ClampOffset();
  static PanelGeometry GetPanelGeometry(int visibleCap);
  static int GetTitleBoxWidth();
  static Point getButtonUp();
  static Point getButtonDown(int visibleCap);
  static ScrollBar getScrollBar(int visibleCap);
  static Point getCollapseButton();
  static Point getCancelButton();
  // The painter's top, 50 before the first paint.
  static int panelTop() { return y > 0 ? y : 50; }
  // A hunt or travel runs: the stop button shows.
  static bool hasCancel();

  // ---- the panel: pointer and wheel
  enum class TouchTarget { None = 0, Header = 1, Cancel = 2, ScrollUp = 3, ScrollDown = 4, ScrollTrack = 5, ListBody = 6 };
  static constexpr int64_t SCROLL_FIRST_REPEAT_MS = 180;
  static constexpr int64_t SCROLL_REPEAT_MS = 90;
  static inline TouchTarget activeTouchTarget = TouchTarget::None;
  static inline bool isDraggingList = false;
  static inline int touchStartX = 0, touchStartY = 0;
  static inline int touchStartOffset = 0;
  static inline int pressedRowIndex = -1;
  static inline int64_t lastScrollRepeatTime = 0;

  static bool UpdateTouch();
  static int HitTestBossRow(int px, int py);
  static void UpdateScrollFromPointerY(int pointerY, int visibleCap);
  static void ResetTouchGesture();
  static bool IsPointInRect(int px, int py, int rx, int ry, int rw, int rh);

  // Everything back to a new instance's state (the list emptied, the
  // feature off, no hunt, the panel as at start).
  static void Reset();

 private:
  struct Hit;  // the panel's parts for one pointer update
  static TouchTarget IdentifyTouchTarget(int px, int py, int visibleCap, int maxOffset, const Hit& hit);
  static void ExecuteTap(TouchTarget target, int initialRow, int releasePx, int releasePy, int maxOffset,
                         const Hit& hit);
  static void takePointer();
  static void scrollBy(int rows, int maxOffset);
  static void UpdateMouseWheel();
  static void LearnFromZone();
  static void UpdateAutoBoss();
  static void scanZones(const std::shared_ptr<Boss>& target);
  static void PaintListBosses(mGraphics& g);
  static void PaintEmptyBosses(mGraphics& g);
  static void PaintScroll(mGraphics& g);
  static void PaintRect(mGraphics& g);
  static void info(const std::string& text);
};

}  // namespace CLIENT_NS
