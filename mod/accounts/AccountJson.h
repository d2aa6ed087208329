#pragma once
// Field readers shared by the account records: a missing property keeps
// its default, one of the wrong kind or out of range is a GameError naming
// the property (never its value).
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "platform/GameError.h"

namespace CLIENT_NS::accountjson {

inline const nlohmann::json* find(const nlohmann::json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

[[noreturn]] inline void wrongKind(std::string_view key, std::string_view expected) {
  throw GameError("account file: \"" + std::string(key) + "\" is not " + std::string(expected));
}

template <class T>
T integer(const nlohmann::json& object, std::string_view key, T fallback) {
  const auto* v = find(object, key);
  if (!v) return fallback;
  if (v->is_number_unsigned()) {
    const auto u = v->get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) wrongKind(key, "a number in range");
    return static_cast<T>(u);
  }
  if (!v->is_number_integer()) wrongKind(key, "a whole number");
  const auto i = v->get<int64_t>();
  if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) || i > static_cast<int64_t>(std::numeric_limits<T>::max())) {
    wrongKind(key, "a number in range");
  }
  return static_cast<T>(i);
}

// An empty object with room for its properties: filled one by one, its
// property list would otherwise be copied again each time it grows (the
// entries of the ordered form copy rather than move).
inline nlohmann::ordered_json objectFor(size_t properties) {
  auto j = nlohmann::ordered_json::object();
  j.get_ref<nlohmann::ordered_json::object_t&>().reserve(properties);
  return j;
}

// null reads as the default too.
inline std::string text(const nlohmann::json& object, std::string_view key, std::string fallback) {
  const auto* v = find(object, key);
  if (!v || v->is_null()) return fallback;
  if (!v->is_string()) wrongKind(key, "a text");
  return v->get<std::string>();
}

}  // namespace CLIENT_NS::accountjson
