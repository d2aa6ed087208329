#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/travel/GroupMap.h"
#include "mod/travel/MapNext.h"

namespace CLIENT_NS {

// One map graph: for every map id below size(), the links that leave it, in
// the order they were read. Built from two link texts (each a resource
// "TextData/<name>" and then, added after it, an optional file
// "<name>.txt" under the mod's root data folder's "TextData"), from links of
// the own character's race and quest, and, right before a route search, from
// the destination list of a capsule.
//
// The main thread loads it (Load); a worker reads it only once isLoaded is
// set, and the main thread leaves it alone from then on.
class ZiviData {
 public:
  static constexpr int kMinMaps = 300;
  static constexpr int32_t ID_MAP_SIEU_THI = 84;  // the market: a menu to the own station
  static constexpr int32_t ID_MAP_TPVGT = 19;     // the city with the way to the cold planet
  static constexpr int32_t ID_MAP_TO_COLD = 109;  // the cold planet's first map
  static constexpr int kNpcSieuThi = 10;          // the market's menu keeper
  static constexpr int kNpcToCold = 12;           // the guide to the cold planet
  static constexpr int kTaskToCold = 27;          // the quest from which the guide takes one there
  static constexpr int kCapsulePolls = 24;        // checks for the capsule's list ...
  static constexpr int kCapsulePollMs = 50;       // ... this far apart

  static constexpr std::string_view kLinksText = "LinkMapsZivi";
  static constexpr std::string_view kChainText = "AutoLinkMapsWaypoint";
  static constexpr std::string_view kGroupsText = "GroupMapsZivi";
  // "TextData/<name>" in the resource store.
  static std::string resourcePath(std::string_view text);
  // "<root data folder>/TextData/<name>.txt".
  static std::filesystem::path overridePath(std::string_view text);

  // An empty graph of max(300, number of known map names) lists (read
  // holding the world lock).
  ZiviData();
  // An empty graph of size lists (at least one).
  explicit ZiviData(int size);
  ZiviData(const ZiviData&) = delete;
  ZiviData& operator=(const ZiviData&) = delete;

  int size() const { return static_cast<int>(links.size()); }

  // Main thread. The link texts, the chain texts, then the home, market and
  // cold-planet links. A missing link resource or a bad line in it ends the
  // load with GameError, keeping what was read; a bad line of any other
  // text ends that text only and is logged. isLoaded is set in every case.
  void Load();
  // The travel worker, after Load: asks the main thread to use a capsule
  // (the special one when allowed, else the normal one), waits up to 24
  // times 50 ms for its destination list, and adds a capsule link from the
  // current map for every entry naming a known map. Never holds the world
  // lock while it sleeps. True when a capsule use was asked for, whether or
  // not a list came; false at once while the own character teleports or a
  // map changes or loads, or when no capsule may be used. shouldContinue,
  // when given, is asked before every check; false ends the wait there.
  bool LoadLinkMapCapsule(const std::function<bool()>& shouldContinue = {});

  // Main thread. Rebuilds groups from the group texts (resource, then the
  // file), dropping other races' homes after each. A failed resource shows
  // its error in the game screen's info line; a failed file is only logged.
  static void LoadGroupMaps();

  // ---- the grammars, over one whole text (source names it in errors)
  // Link lines "from to type [info...]". A piece that is no number raises
  // GameError "source:line: ..."; the links read before it stay.
  void LoadLinks(std::string_view text, std::string_view source);
  // Chain lines "m1 m2 ... mk" of neighbouring maps, linked both ways.
  void LoadLinksAutoWaypoint(std::string_view text, std::string_view source);
  // Pairs of a caption line "vi|en|id" and an id line "id id ..."; groups
  // with equal captions merge. A bad id or a caption line without an id
  // line raises GameError; the groups read before stay.
  static void LoadGroups(std::vector<GroupMap>& into, std::string_view text, std::string_view source);
  // Takes the first occurrence of the other races' homes out of every group.
  static void RemoveMapsHomeInGroupMaps(std::vector<GroupMap>& from, int gender);

  // ---- links of the own character's race and quest
  void AddLinksHome();
  void LoadLinkSieuThi();
  void LoadLinkToCold();

  std::vector<std::vector<MapNext>> links;
  std::atomic<bool> isLoaded{false};

  // The travel menu's destination groups (main thread only).
  static inline std::vector<GroupMap> groups;

 private:
  // Appends the link to its start's list (the caller checked the start).
  void add(MapNext link);
  // The resource's text, a byte-order mark left out; nothing when missing.
  static std::optional<std::string> readResource(std::string_view text);
  // The file's text; nothing when it is missing, or, logged, when it cannot
  // be read or is not UTF-8.
  static std::optional<std::string> readOverride(std::string_view text);
  // Reads one optional text with reader; its errors are logged, not raised.
  void loadQuietly(const std::optional<std::string>& text, const std::string& source,
                   void (ZiviData::*reader)(std::string_view, std::string_view));
};

}  // namespace CLIENT_NS
