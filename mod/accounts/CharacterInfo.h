#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A snapshot of one character (or disciple) as last seen while its login
// was selected.
class CharacterInfo {
 public:
  std::string Name = "unknown";
  int64_t MaxHP = 0;
  int64_t MaxMP = 0;
  // The character's power.
  int64_t EXP = 0;
  // The race as the client numbers it; 0..2 are known, the rest unknown.
  int8_t Gender = -1;
  // Avatar small-image id; -1 none.
  int32_t Icon = -1;
  int32_t CharID = 0;

  // The race's name from the client's text list, or "Unknown".
  std::string GetGender() const;

  // The object with the properties in their stored order.
  nlohmann::ordered_json ToJson() const;
  // Missing properties keep their defaults, unknown ones are ignored. Throws
  // GameError for a property of the wrong kind or out of its range.
  static CharacterInfo FromJson(const nlohmann::json& j);
};

}  // namespace CLIENT_NS
