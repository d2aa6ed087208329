/*
 * Turns the server's announcement lines into a bounded list of boss entries, keeps those entries
 * current from the characters in the zone, and renders them as row text. AddBoss appends at the
 * back and trims at the front, so searches that want the newest entry walk backwards. An entry
 * gets its map id from its name and map together, and that id decides whether LearnFromZone and
 * the coloured text treat it as being on the player's map. Switching off goes through setState,
 * which also ends the touch gesture and the hunt.
 */
#include "mod/overlays/Boss.h"

#include <string>
#include <vector>

#include "client/core/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TextCase.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {

// Finding one of these phrases anywhere marks a kill line, and the same phrases are then the cut
// points between killer and boss.
const std::array<std::string_view, 9> Boss::strBossHasBeenKilled{
    " mọi người đều ngưỡng mộ.", " everyone admired.", " semua orang mengagumi.",
    " đã đánh bại và nhận được cải trang thành ", " killed and receive disguise of ", " membunuh Dan menerima disguise ",
    ": Đã tiêu diệt được ", ": defeated ", ": mengalahkan "};
// AddBoss tests the first element by index as the required start of an appearance line, so it has
// to stay in front.
const std::array<std::string_view, 7> Boss::strBossAppeared{
    "BOSS ", " vừa xuất hiện tại ", " appear at ", " muncul di ", " khu vực ", " zone ", " zona "};

namespace {

constexpr std::string_view kSeparator = "|";
constexpr int kMinKillPieces = 2;
// The cut at the leading "BOSS " leaves an empty first piece, so name and map are pieces 1 and 2
// and the optional zone is piece 3.
constexpr int kMinAppearPieces = 3;
constexpr size_t kZonePiece = 3;
constexpr int64_t kSecondMs = 1000, kMinuteS = 60, kHourS = 3600;

std::string trimmed(std::string_view s) { return std::string(platform::text::trimWhiteSpace(s)); }

void replaceAll(std::string& s, std::string_view what, std::string_view with) {
  // An empty pattern matches at every position, so the loop below would never end.
  if (what.empty()) return;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
}

// Works on its own copy of the line: "A: defeated B everyone admired." becomes "A|B|", so piece 0
// is the killer and piece 1 the boss.
template <size_t N>
std::vector<std::string> piecesOf(std::string line, const std::array<std::string_view, N>& phrases) {
  for (const auto phrase : phrases) replaceAll(line, phrase, kSeparator);
  return platform::text::splitCopy(line, '|');
}

bool startsWithAny(std::string_view s, std::initializer_list<std::string_view> heads) {
  for (const auto h : heads) {
    if (s.starts_with(h)) return true;
  }
  return false;
}

// The character stands for the named boss: its name, or its name without
// the clan tag.
bool namedAs(const std::shared_ptr<Char>& c, std::string_view name) {
  return c->cName == name || ExtensionMethods::GetNameWithoutClanTag(c, false) == name;
}

// A negative character id is enough to count as a boss, even when IsBoss says no.
bool bossLike(const std::shared_ptr<Char>& c) { return ExtensionMethods::IsBoss(c) || c->charID < 0; }

struct Elapsed {
  int64_t hours, minutes, seconds;
};
Elapsed elapsedSince(int64_t appear) {
  // A clock that was set back gives 0 rather than a negative time. For example, 3725000 ms is 3725
  // s, split into 1 h, 2 min and 5 s.
  const int64_t total = std::max<int64_t>(0, (mSystem::currentTimeMillis() - appear) / kSecondMs);
  return {total / kHourS, total % kHourS / kMinuteS, total % kMinuteS};
}

std::string colored(std::string_view colour, std::string_view text) {
  return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

// The newest living entry of that name (only one without a map, when asked).
std::shared_ptr<Boss> lastLiving(const std::string& bossName, bool withoutMap) {
  for (auto it = Boss::listBosses.rbegin(); it != Boss::listBosses.rend(); ++it) {
    const Boss& b = **it;
    if (b.name == bossName && !b.isDied && (!withoutMap || b.map.empty())) return *it;
  }
  return nullptr;
}

}  // namespace

Boss::Boss(std::string bossName, std::string mapName)
    : name(std::move(bossName)), map(std::move(mapName)), AppearTime(mSystem::currentTimeMillis()) {
  // The members are passed because the parameters have already been moved from.
  GetMapId(name, map);
}

void Boss::AddBoss(const std::string& chatVip) {
  if (chatVip.empty()) return;
  bool killLine = false;
  for (const auto phrase : strBossHasBeenKilled) killLine = killLine || chatVip.find(phrase) != std::string::npos;
  if (killLine) {
    const auto pieces = piecesOf(chatVip, strBossHasBeenKilled);
    if (pieces.size() < kMinKillPieces) return;
    const std::string who = trimmed(pieces[0]);
    const std::string bossName = trimmed(pieces[1]);
    if (bossName.empty()) return;
    // The kill goes to the newest living entry of that name. Without one, an entry with no map is
    // added, already marked dead, so that the kill still shows.
    std::shared_ptr<Boss> entry = lastLiving(bossName, false);
    if (!entry) {
      entry = std::make_shared<Boss>(bossName, "");
      listBosses.push_back(entry);
    }
    entry->killer = who;
    entry->isDied = true;
  } else {
    if (!chatVip.starts_with(strBossAppeared[0])) return;
    const auto pieces = piecesOf(chatVip, strBossAppeared);
    if (pieces.size() < kMinAppearPieces) return;
    const std::string bossName = trimmed(pieces[1]);
    const std::string mapName = trimmed(pieces[2]);
    if (bossName.empty()) return;
    // Only a living entry whose map is still empty is completed here. Otherwise the appearance
    // becomes a new entry, so one boss name can stand in the list several times.
    std::shared_ptr<Boss> entry = lastLiving(bossName, true);
    if (entry) {
      entry->map = mapName;
      entry->GetMapId(entry->name, entry->map);
      entry->AppearTime = mSystem::currentTimeMillis();
    } else {
      entry = std::make_shared<Boss>(bossName, mapName);
      listBosses.push_back(entry);
    }
    if (pieces.size() > kZonePiece) {
      // A zone that does not parse leaves zoneId as it was, which is -1 for a new entry.
      if (const auto zone = platform::text::parseInt<int>(trimmed(pieces[kZonePiece]))) entry->zoneId = *zone;
    }
  }
  // Removing the front entry moves the others down by one index, so the pressed row is shifted to
  // stay on its entry, and a press on the removed entry itself becomes -1.
  while (listBosses.size() > static_cast<size_t>(MAX_BOSS)) {
    listBosses.pop_front();
    if (offset > 0) --offset;
    if (pressedRowIndex > 0) {
      --pressedRowIndex;
    } else if (pressedRowIndex == 0) {
      pressedRowIndex = -1;
    }
  }
  ClampOffset();
}

// Some map names do not settle the id alone, so the boss name decides: "Rừng đá" gives 77 for a
// name containing "Rombo" and 36 for the others. These cases have to come before the table lookup,
// which sees only the map name.
void Boss::GetMapId(std::string_view bossName, std::string_view mapName) {
  const std::string n = trimmed(bossName);
  const std::string m = trimmed(mapName);
  constexpr std::string_view kRockForest = "Rừng đá", kStation = "Trạm tàu vũ trụ";
  if (m.empty()) {
    mapId = -1;
  } else if (m == "Vách núi Aru") {
    mapId = 42;
  } else if (m == "Vách núi Morin") {
    mapId = 43;
  } else if (m == kRockForest) {
    mapId = n.find("Rombo") != std::string::npos ? 77 : 36;
  } else if (m == kStation && startsWithAny(n, {"Số ", "Tiểu đội"})) {
    mapId = 25;
  } else if (m == kStation &&
             (n.find("Bozar") != std::string::npos || startsWithAny(n, {"Bulin", "Bidro", "Zanna", "Kogo"}))) {
    mapId = 24;
  } else {
    // Also reached for "Trạm tàu vũ trụ" when the boss name matches neither group above.
    mapId = GetMapID(m);
  }
}

// The id is the index in the map table. The exact pass runs over the whole table first, so an
// exact name wins over an earlier one that differs only in case or outer blanks.
int Boss::GetMapID(std::string_view mapName) {
  const auto& names = TileMap::mapNames;
  if (mapName.empty() || names.empty()) return -1;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == mapName) return static_cast<int>(i);
  }
  const std::string wanted = TextCase::toLower(platform::text::trimWhiteSpace(mapName));
  for (size_t i = 0; i < names.size(); ++i) {
    if (TextCase::toLower(platform::text::trimWhiteSpace(names[i])) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// A boss-like match is returned at once; any other living character of that name is only a
// fallback, used when the whole zone holds no better one.
std::shared_ptr<Char> Boss::FindBossInCurrentMap(std::string_view bossName) {
  if (bossName.empty()) return nullptr;
  const auto& me = Char::myCharz();
  std::shared_ptr<Char> anyMatch;
  for (const auto& c : GameScr::vCharInMap) {
    if (!c || c == me || ExtensionMethods::IsCharDead(c) || !namedAs(c, bossName)) continue;
    if (bossLike(c)) return c;
    if (!anyMatch) anyMatch = c;
  }
  return anyMatch;
}

void Boss::LearnFromZone() {
  if (Char::isLoadingMap) return;
  const auto& me = Char::myCharz();
  // Every entry for this map is checked, not just the newest. For each, the first boss-like
  // character of its name settles the matter, and namesakes that are not boss-like are passed
  // over.
  for (auto it = listBosses.rbegin(); it != listBosses.rend(); ++it) {
    Boss& entry = **it;
    if (entry.mapId != TileMap::mapID) continue;
    for (const auto& c : GameScr::vCharInMap) {
      if (!c || c == me || !namedAs(c, entry.name)) continue;
      const bool dead = ExtensionMethods::IsCharDead(c);
      if (!dead && bossLike(c)) {
        // Only an unknown zone is filled in; one that was announced or learnt earlier is kept.
        if (entry.zoneId == -1) entry.zoneId = TileMap::zoneID;
        break;
      }
      if (!entry.isDied && dead && bossLike(c)) {
        // No killer is known from seeing the body, so the row text falls back to the plain "died"
        // wording.
        entry.isDied = true;
        break;
      }
    }
  }
}

std::string Boss::ToString() const {
  std::string s = name + " - ";
  s += map.empty() ? Strings::bossUnknownMap : map + " [" + std::to_string(mapId) + "]";
  s += " - ";
  // A dead entry ends here, without zone or elapsed time.
  if (isDied) return s + (killer.empty() ? Strings::bossDied : platform::text::format(Strings::bossKilledBy, {killer}));
  if (zoneId >= 0) s += Strings::zone + " " + std::to_string(zoneId) + " - ";
  const Elapsed e = elapsedSince(AppearTime);
  if (e.hours > 0) s += std::to_string(e.hours) + "h";
  // Zero units are left out, so 3605 s reads "1h5s".
  if (e.minutes > 0) s += std::to_string(e.minutes) + "m";
  return s + std::to_string(e.seconds) + "s";
}

// Builds the same text as the plain form, with colour tags added. On the player's map the name is
// red while a living match stands in the zone and orange otherwise; the zone number turns red only
// when it is the player's own.
std::string Boss::ToString(bool enableRichText) const {
  if (!enableRichText) return ToString();
  const bool here = mapId == TileMap::mapID;
  const std::string_view mapColour = here ? "red" : "yellow";
  const std::string_view nameColour = here ? (FindBossInCurrentMap(name) ? "red" : "orange") : "yellow";
  std::string s = colored(nameColour, name) + " - ";
  s += map.empty() ? Strings::bossUnknownMap
                   : colored(mapColour, map) + " [" + colored(mapColour, std::to_string(mapId)) + "]";
  s += " - ";
  if (isDied) {
    return s + (killer.empty() ? Strings::bossDied
                               : platform::text::format(Strings::bossKilledBy, {colored("orange", killer)}));
  }
  if (zoneId >= 0) {
    const std::string zone = std::to_string(zoneId);
    if (!here) {
      s += Strings::zone + " " + colored("yellow", zone) + " - ";
    } else if (zoneId == TileMap::zoneID) {
      s += colored("yellow", Strings::zone) + " " + colored("red", zone) + " - ";
    } else {
      s += colored("yellow", Strings::zone + " " + zone) + " - ";
    }
  }
  const Elapsed e = elapsedSince(AppearTime);
  if (e.hours > 0) s += colored("orange", std::to_string(e.hours)) + "h";
  if (e.minutes > 0) s += colored("orange", std::to_string(e.minutes)) + "m";
  return s + colored("orange", std::to_string(e.seconds)) + "s";
}

void Boss::info(const std::string& text) {
  Utils::ShowInfo(text);
}

// The chat toggle and the menu item both come through here, so switching off by either way also
// drops a held touch and a running hunt.
void Boss::setState(bool value) {
  isEnabled = value;
  if (!value) {
    ResetTouchGesture();
    ResetAutoBossState(true);
  }
}

void Boss::ToggleBoss() {
  setState(!isEnabled);
  info(Strings::notifyBossTitle + ": " + Strings::OnOffStatus(isEnabled));
}

void Boss::Test() {
  isEnabled = true;
  // AddBoss would cut this line into the name "Vorax đại ca", the map "Núi Arlo" and zone 1.
  GameEvents::OnChatVip("BOSS Vorax đại ca vừa xuất hiện tại Núi Arlo khu vực 1");
  GameEvents::OnChatVip("BOSS Siêu bọ hung vừa xuất hiện tại Đấu trường khu vực 2");
  info(Strings::bossSamplesAdded);
}

std::shared_ptr<ModMenuItemBooleanConfig> Boss::NotifyBossItem() {
  auto item = std::make_shared<ModMenuItemBooleanConfig>();
  item->ID = "NotifyBoss_Toggle";
  item->Title = Strings::notifyBossTitle;
  item->Description = Strings::notifyBossDescription;
  // The settings code loads and saves a switch under this key, so a renamed key would no longer
  // find the value stored before.
  item->RMSName = "notify_boss";
  item->GetValueFunc = [] { return isEnabled; };
  item->SetValueAction = [](bool value) { setState(value); };
  return item;
}

// Repeats the starting values of the header, for example 6 and 50 for the position and 84 for the
// title width, so a changed default has to be changed in both places. The switch is cleared
// directly rather than through setState, and the hunt is reset with false where setState passes
// true.
void Boss::Reset() {
  listBosses.clear();
  isEnabled = false;
  ResetAutoBossState(false);
  lastTimeMoveToBoss = 0;
  ResetTouchGesture();
  x = 6;
  y = 50;
  offset = 0;
  isCollapsed = false;
  maxLength = stableMaxLength = 0;
  cachedTitleStyle.reset();
  cachedItemStyle.reset();
  cachedEmptyStyle.reset();
  cachedCancelStyle.reset();
  cachedZoomLevel = -1;
  cachedIsPC = cachedCompactH = false;
  cachedMeasuredItemH = cachedMeasuredTitleH = 0;
  cachedCancelTextW = 30;
  cachedItemTextOffsetY = cachedTitleTextOffsetY = 1;
  titleWidth = 84;
}

}  // namespace CLIENT_NS
