// Answers who a character is from its name, ids and state, and where a waypoint or the nearest
// character lies. The name tests build on one another: untagged strips the clan tag and pet marks,
// startsWithUpperCase judges what is left, and the boss and normal-character tests combine both
// with IsPet. ClosestChar walks the live zone list, so its answer holds only for the moment of the
// call. The code unit width must be defined before pcre2.h, which picks its 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Res.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Strings.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// Map items 372 to 378 are the event items of the event maps.
constexpr int kFirstEventItem = 372;
constexpr int kLastEventItem = 378;
// A boss's name is drawn this many pixels high per zoom step.
constexpr int kBossNameSize = 7;

// The colours of the race labels (Strings::raceLabels): the three races,
// then any other race.
constexpr std::array<std::string_view, 4> kRaceColours{"#0080ffff", "#00c000ff", "#ffff80ff", "magenta"};

// Flags 1 to 13.
constexpr std::array<EngineColor, 13> kFlagColors{{
    {0, 1, 1, 1},
    {1, 0, 0, 1},
    {0.56f, 0.19f, 0.77f, 1},
    {1, 0.9215686f, 0.0156863f, 1},
    {0, 1, 0, 1},
    {1, 0, 1, 1},
    {1, 0.5f, 0, 1},
    {0.18f, 0.18f, 0.18f, 1},
    {0, 0, 1, 1},
    {1, 0, 0, 1},
    {0, 0, 1, 1},
    {1, 1, 1, 1},
    {0, 0, 0, 1},
}};

using platform::need;

// Whether the text begins with a letter of the Unicode upper-case category,
// in any script ("Đ" counts). Text that is not UTF-8 does not.
bool startsWithUpperCase(std::string_view text) {
  struct CodeFree {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
  };
  struct DataFree {
    void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
  };
  // Compiled on the first call and kept for all later ones. If compiling fails the pointer stays
  // null and every text counts as not upper-case. PCRE2_UTF makes the class test a whole
  // character, not its first byte.
  static const std::unique_ptr<pcre2_code, CodeFree> pattern = [] {
    int error = 0;
    PCRE2_SIZE offset = 0;
    return std::unique_ptr<pcre2_code, CodeFree>(pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>("^\\p{Lu}"), PCRE2_ZERO_TERMINATED, PCRE2_UTF, &error, &offset, nullptr));
  }();
  if (!pattern || text.empty()) return false;
  // The match data is made anew for each call, so calls share nothing but the read-only pattern.
  const std::unique_ptr<pcre2_match_data, DataFree> match(pcre2_match_data_create_from_pattern(pattern.get(), nullptr));
  if (!match) return false;
  // PCRE2 returns a negative number both for no match and for invalid UTF-8, so one comparison
  // covers the two.
  return pcre2_match(pattern.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(),
                     nullptr) >= 0;
}

// The whole name must equal the localized one; a clan tag in front of it would make the test fail.
bool isReferee(const Char& ch) { return LocalizedString::arbitration == ch.cName; }

// Cuts through the first "]", then skips blanks and pet marks: "[AB] #tom" leaves " #tom" and then
// "tom". A name with nothing after these gives an empty text, which callers must expect.
std::string untagged(const std::string& name) {
  std::string_view rest(name);
  if (const size_t close = rest.find(']'); close != std::string_view::npos) rest.remove_prefix(close + 1);
  const size_t start = rest.find_first_not_of(" #$");
  return std::string(start == std::string_view::npos ? std::string_view() : rest.substr(start));
}

}  // namespace

bool ExtensionMethods::IsPet(const std::shared_ptr<Char>& ch) {
  if (!ch) return false;
  if (ch->isPet || ch->isMiniPet) return true;
  if (ch->cName.empty()) return false;
  // The mark counts only as the very first character of the raw name, with no tag removed.
  return ch->cName.front() == '#' || ch->cName.front() == '$';
}

// The negation works in both directions: 5 gives -5 and -5 gives 5, so a disciple's id leads to
// its owner and back.
int ExtensionMethods::GetPetId(const std::shared_ptr<Char>& ch) {
  // Minus the id, wrapping as the game's 32-bit ids do.
  return static_cast<int>(0u - static_cast<uint32_t>(need(ch, "character").charID));
}

bool ExtensionMethods::IsFromMyClan(const std::shared_ptr<Char>& ch) {
  const Char* c = &need(ch, "character");
  const Char& me = *Char::myCharz();
  if (!me.clan) return false;
  if (c->charID == me.charID) return true;
  // The own disciple counts as a clan member without a look at its clan id. The sum is taken in 64
  // bits because two 32-bit ids could overflow.
  if (static_cast<int64_t>(c->charID) + me.charID == 0) return true;
  // Declared outside the branch so that it keeps the owner alive while c points into it.
  std::shared_ptr<Char> owner;
  // Any other pet is judged by its owner's clan, and counts as a stranger when the owner is not
  // found in the map.
  if (IsPet(ch)) {
    owner = GameScr::findCharInMap(GetPetId(ch));
    if (!owner) return false;
    c = owner.get();
  }
  return c->clanID == me.clan->ID;
}

bool ExtensionMethods::IsBoss(const std::shared_ptr<Char>& ch) {
  // The pet test must come before the name test: "#Tom" is untagged to "Tom" and would otherwise
  // pass as a boss.
  if (!ch || ch->cName.empty() || IsPet(ch) || isReferee(*ch)) return false;
  return startsWithUpperCase(untagged(ch->cName));
}

bool ExtensionMethods::IsNormalChar(const std::shared_ptr<Char>& ch, bool isIncludeBoss, bool isIncludePet) {
  if (!ch || ch->cName.empty() || isReferee(*ch)) return false;
  if (!isIncludeBoss) {
    const std::string name = untagged(ch->cName);
    // A name that is only a tag or marks has no letter to judge and is turned away together with
    // the bosses.
    if (name.empty() || startsWithUpperCase(name)) return false;
  }
  if (!isIncludePet && IsPet(ch)) return false;
  return true;
}

bool ExtensionMethods::IsCharDead(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  return c.isDie || c.cHP <= 0 || c.statusMe == Char::A_DEAD;
}

std::string ExtensionMethods::GetClanTag(const std::shared_ptr<Char>& ch) {
  if (!ch) return "";
  const size_t close = ch->cName.find(']');
  return close == std::string::npos ? "" : ch->cName.substr(0, close + 1);
}

std::string ExtensionMethods::GetNameWithoutClanTag(const std::shared_ptr<Char>& ch, bool enableRichText) {
  if (!ch || ch->cName.empty()) return "";
  std::string name = untagged(ch->cName);
  if (!enableRichText) return name;
  if (IsPet(ch)) return "<color=cyan>" + name + "</color>";
  if (IsBoss(ch)) {
    // The size follows the zoom: at zoom level 2 the name is drawn with size 14.
    return "<color=red><size=" + std::to_string(kBossNameSize * mGraphics::zoomLevel) + ">" + name + "</size></color>";
  }
  return "<color=yellow>" + name + "</color>";
}

std::string ExtensionMethods::GetGender(const std::shared_ptr<Char>& ch, bool enableRichText) {
  const int race = need(ch, "character").cgender;
  const size_t unknown = kRaceColours.size() - 1;
  // Races 0 to 2 pick their own entry; -1, 3 or any other value picks the last one, index 3.
  // Strings::raceLabels must therefore have an entry at that index too.
  const size_t i = race >= 0 && static_cast<size_t>(race) < unknown ? static_cast<size_t>(race) : unknown;
  const std::string& label = Strings::raceLabels[i];
  return enableRichText ? "<color=" + std::string(kRaceColours[i]) + ">" + label + "</color>" : label;
}

EngineColor ExtensionMethods::GetFlagColor(const std::shared_ptr<Char>& ch) {
  const int flag = need(ch, "character").cFlag;
  if (flag < 1 || static_cast<size_t>(flag) > kFlagColors.size()) return {0, 0, 0, 0};
  // Flags count from 1 and the array from 0, so flag 1 reads entry 0 and flag 13 reads entry 12.
  return kFlagColors[static_cast<size_t>(flag - 1)];
}

std::shared_ptr<Char> ExtensionMethods::ClosestChar(const std::shared_ptr<Char>& ch, int maxDistance,
                                                    bool isNormalCharOnly) {
  const Char& from = need(ch, "character");
  std::shared_ptr<Char> nearest;
  int best = std::numeric_limits<int>::max();
  for (const auto& c : GameScr::vCharInMap) {
    if (!c || c == ch) continue;
    if (isNormalCharOnly && !IsNormalChar(c, false, false)) continue;
    // Entries marked as me are passed over even when ch is some other character.
    if (c->me) continue;
    const int d = Res::distance(from.cx, from.cy, c->cx, c->cy);
    if (d < best) {
      best = d;
      nearest = c;
    }
  }
  // Checking the limit once at the end is enough: if the nearest is too far, so are the rest. A
  // character at exactly maxDistance still counts.
  return nearest && best <= maxDistance ? nearest : nullptr;
}

int ExtensionMethods::GetX(const std::shared_ptr<Waypoint>& waypoint) {
  const Waypoint& w = need(waypoint, "waypoint");
  return (w.minX + w.maxX) / 2;
}

int ExtensionMethods::GetY(const std::shared_ptr<Waypoint>& waypoint) {
  const Waypoint& w = need(waypoint, "waypoint");
  return (w.minY + w.maxY) / 2;
}

int ExtensionMethods::GetXInsideMap(const std::shared_ptr<Waypoint>& waypoint) {
  const Waypoint& w = need(waypoint, "waypoint");
  const int s = TileMap::size;
  // With a tile size of 24, an exit from 0 to 20 gives 24. One reaching to 24 no longer lies in
  // the first column and gives its centre, 12.
  if (w.maxX < s) return s;
  // The mirror case: with a map 480 wide, an exit starting at 460 is past 456 and gives 456.
  if (w.minX > TileMap::pxw - s) return TileMap::pxw - s;
  return (w.minX + w.maxX) / 2;
}

bool ExtensionMethods::IsZQD(const std::shared_ptr<ItemMap>& item) {
  // An item that cannot be identified raises an error here, so false always means a known item
  // with another id.
  if (!item || !item->template_) throw GameError("a map item without template");
  const int id = static_cast<uint16_t>(item->template_->id);
  return id >= kFirstEventItem && id <= kLastEventItem;
}

}  // namespace CLIENT_NS
