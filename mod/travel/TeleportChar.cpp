/*
 * Creates, prints and hashes saved teleport targets. The shorter constructors fill in a
 * placeholder name or the current time and all end in the one taking name, id and time.
 */
#include "mod/travel/TeleportChar.h"

#include <functional>
#include <utility>

#include "client/core/mSystem.h"
#include "client/world/Char.h"
#include "mod/foundation/ExtensionMethods.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {

TeleportChar::TeleportChar(int32_t charId) : TeleportChar(kNoName, charId) {}

TeleportChar::TeleportChar(std::string name, int32_t charId)
    : TeleportChar(std::move(name), charId, mSystem::currentTimeMillis()) {}

TeleportChar::TeleportChar(const std::shared_ptr<Char>& ch)
    : TeleportChar(ExtensionMethods::GetNameWithoutClanTag(ch, false), ch ? ch->charID : 0) {
  // The delegated constructor runs before this body, so the id argument above has to allow for
  // null itself.
  if (!ch) throw GameError("a teleport target without its character");
}

TeleportChar::TeleportChar(std::string name, int32_t charId, int64_t lastTimeTeleportTo)
    : ID(charId), Name(std::move(name)), LastTimeTeleportTo(lastTimeTeleportTo) {}

std::string TeleportChar::ToString() const { return platform::text::format("{0} [{1}]", {Name, std::to_string(ID)}); }

// Built from name and id, the fields Equals compares, so equal targets hash alike and a new
// teleport time changes nothing.
size_t TeleportChar::GetHashCode() const {
  const size_t h = std::hash<std::string>{}(Name);
  return h ^ (std::hash<int32_t>{}(ID) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

}  // namespace CLIENT_NS
