/*
 * Builds a graph of map links as one list per start map, indexed by map id. Load reads the link
 * text first, then the chain text, each followed by its override file, and last adds the links
 * that depend on the own character. The readers append straight into the lists, so a text that
 * breaks off halfway leaves its earlier links in place. The number of lists is set at
 * construction, and the readers check a link's start against it because add does not.
 */
#include "mod/travel/ZiviData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/WorldLock.h"
#include "client/world/Char.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

namespace {

constexpr std::string_view kPieceSeparators = " \t";

[[noreturn]] void badLine(std::string_view source, size_t line, std::string_view why) {
  throw GameError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

// Every piece as a whole number (an optional sign), or the text ends here.
std::vector<int32_t> numbers(const std::vector<std::string_view>& pieces, std::string_view source, size_t line) {
  std::vector<int32_t> out;
  out.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    const auto v = platform::text::parseInt<int32_t>(piece, platform::text::kLenient);
    if (!v) badLine(source, line, "'" + std::string(piece) + "' is not a whole number");
    out.push_back(*v);
  }
  return out;
}

// The line's pieces, or nothing for a comment or an empty line.
std::optional<std::vector<std::string_view>> pieces(std::string_view line) {
  line = platform::text::trim(line);
  // The trim comes first, so an indented '#' line counts as a comment too; a '#' after other text
  // is an ordinary piece.
  if (line.empty() || line.front() == '#') return std::nullopt;
  return platform::text::words(line, kPieceSeparators);
}

}  // namespace

std::string ZiviData::resourcePath(std::string_view text) { return "TextData/" + std::string(text); }

std::filesystem::path ZiviData::overridePath(std::string_view text) {
  return Utils::GetRootDataPath() / "TextData" / (std::string(text) + ".txt");
}

ZiviData::ZiviData() {
  size_t n = 0;
  {
    const WorldLock hold;
    n = TileMap::mapNames.size();
  }
  links.resize(std::max<size_t>(kMinMaps, n));
}

// A size of 0 or -5 gives one list, so size() is at least 1.
ZiviData::ZiviData(int size) : links(static_cast<size_t>(std::max(size, 1))) {}

// The index is unchecked. mapStart is read before push_back moves the link's contents.
void ZiviData::add(MapNext link) { links[static_cast<size_t>(link.mapStart)].push_back(std::move(link)); }

void ZiviData::Load() {
  // Set however the load ends: the controller goes on with what was read.
  struct MarkLoaded {
    ZiviData& data;
    ~MarkLoaded() { data.isLoaded = true; }
  } mark{*this};

  const std::string linksPath = resourcePath(kLinksText);
  const auto linksText = readResource(kLinksText);
  if (!linksText) throw GameError(linksPath + ": no such resource");
  // Called directly, not through loadQuietly: a GameError here leaves Load at once, and the
  // override, chain and character links below are then not added.
  LoadLinks(*linksText, linksPath);
  loadQuietly(readOverride(kLinksText), overridePath(kLinksText).string(), &ZiviData::LoadLinks);

  const std::string chainPath = resourcePath(kChainText);
  const auto chainText = readResource(kChainText);
  if (!chainText) platform::Log::warning(chainPath + ": no such resource");
  loadQuietly(chainText, chainPath, &ZiviData::LoadLinksAutoWaypoint);
  loadQuietly(readOverride(kChainText), overridePath(kChainText).string(), &ZiviData::LoadLinksAutoWaypoint);

  AddLinksHome();
  LoadLinkSieuThi();
  LoadLinkToCold();
}

void ZiviData::loadQuietly(const std::optional<std::string>& text, const std::string& source,
                           void (ZiviData::*reader)(std::string_view, std::string_view)) {
  if (!text) return;
  try {
    (this->*reader)(*text, source);
  } catch (const GameError& e) {
    platform::Log::warning(std::string("map graph: ") + e.what());
  }
}

std::optional<std::string> ZiviData::readResource(std::string_view text) {
  const auto bytes = platform::Resources::readBytes(resourcePath(text));
  if (!bytes) return std::nullopt;
  bool malformed = false;
  return platform::utf8::decodeMarked(*bytes, malformed);
}

std::optional<std::string> ZiviData::readOverride(std::string_view text) {
  const auto path = overridePath(text);
  std::error_code ec;
  // With ec given, a failed check raises nothing and counts as a missing file.
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  const auto bytes = platform::Resources::readFile(path);
  if (!bytes) {
    platform::Log::warning("map graph: " + path.string() + ": cannot be read");
    return std::nullopt;
  }
  bool malformed = false;
  std::string decoded = platform::utf8::decodeMarked(*bytes, malformed);
  if (malformed) {
    platform::Log::warning("map graph: " + path.string() + ": not UTF-8 text, skipped");
    return std::nullopt;
  }
  return decoded;
}

void ZiviData::LoadLinks(std::string_view text, std::string_view source) {
  const int n = size();
  const auto all = platform::text::lines(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const auto p = pieces(all[i]);
    // Short lines are dropped before their pieces are parsed, so two words of plain text raise no
    // error here.
    if (!p || p->size() < 3) continue;
    std::vector<int32_t> v = numbers(*p, source, i + 1);
    const int32_t from = v[0], to = v[1];
    // The target is not bounded here: the route search passes over it.
    if (from < 0 || to < 0 || from >= n) continue;
    // '5 6 2 10 0' becomes a link from 5 to 6 of type 2 with info {10, 0}; with just three pieces
    // the info is empty.
    add({from, to, static_cast<TypeMapNext>(v[2]), std::vector<int32_t>(v.begin() + 3, v.end())});
  }
}

// Each map links to its neighbours on the line, the previous one first: '5 6 7' adds 5 to 6, 6 to
// 5, 6 to 7 and 7 to 6. A single id adds nothing.
void ZiviData::LoadLinksAutoWaypoint(std::string_view text, std::string_view source) {
  const int n = size();
  const auto all = platform::text::lines(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const auto p = pieces(all[i]);
    if (!p || p->empty()) continue;
    const std::vector<int32_t> chain = numbers(*p, source, i + 1);
    for (size_t k = 0; k < chain.size(); ++k) {
      const int32_t m = chain[k];
      // Only the start is bounded: with 300 lists, '5 400 7' adds 5 to 400 and 7 to 400 but
      // nothing leaving 400.
      if (m < 0 || m >= n) continue;
      if (k > 0) add({m, chain[k - 1], TypeMapNext::AutoWaypoint, {}});
      if (k + 1 < chain.size()) add({m, chain[k + 1], TypeMapNext::AutoWaypoint, {}});
    }
  }
}

void ZiviData::AddLinksHome() {
  const auto& me = Char::myCharz();
  if (!me) return;
  const int n = size();
  const int32_t home = ZiviUtils::getIdMapHome(me->cgender);
  const int32_t village = ZiviUtils::getIdMapLang(me->cgender);
  // Both maps start a link, so both need a list. Race 1 gives home 22 and village 7.
  if (home < 0 || village < 0 || village >= n || home >= n) return;
  add({home, village, TypeMapNext::AutoWaypoint, {}});
  add({village, home, TypeMapNext::AutoWaypoint, {}});
}

void ZiviData::LoadLinkSieuThi() {
  const auto& me = Char::myCharz();
  if (!me || size() <= ID_MAP_SIEU_THI) return;
  add({ID_MAP_SIEU_THI, ZiviUtils::getIdMapStation(me->cgender), TypeMapNext::NpcMenu, {kNpcSieuThi, 0}});
}

void ZiviData::LoadLinkToCold() {
  const auto& me = Char::myCharz();
  // Quest 26 adds nothing, 27 and later do. The link starts at map 19, so at least 20 lists are
  // needed.
  if (!me || !me->taskMaint || me->taskMaint->taskId < kTaskToCold || size() <= ID_MAP_TPVGT) return;
  add({ID_MAP_TPVGT, ID_MAP_TO_COLD, TypeMapNext::NpcMenu, {kNpcToCold, 0}});
}

}  // namespace CLIENT_NS
