#pragma once
// One saved teleport target: another player, by name and character id, with
// the time of the last teleport to it. The list, its name-ordered copy and
// the menu's actions share one instance.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;

class TeleportChar {
 public:
  // The name of a target added by id whose name has not been seen yet.
  static constexpr const char* kNoName = "no name";

  int32_t ID = 0;
  std::string Name;
  // mSystem::currentTimeMillis of the last teleport; at first, of the creation.
  int64_t LastTimeTeleportTo = 0;

  explicit TeleportChar(int32_t charId);
  TeleportChar(std::string name, int32_t charId);
  // The character's name without its clan tag, and its id; GameError for
  // no character.
  explicit TeleportChar(const std::shared_ptr<Char>& ch);
  TeleportChar(std::string name, int32_t charId, int64_t lastTimeTeleportTo);

  // "name [id]".
  std::string ToString() const;
  // The same name, byte for byte, and the same id; the time does not count.
  bool Equals(const TeleportChar& other) const { return Name == other.Name && ID == other.ID; }
  size_t GetHashCode() const;
};

}  // namespace CLIENT_NS
