/*
 * Converts a character snapshot to and from its JSON object and gives the race its display name.
 * Reading starts from a default snapshot and passes each default as the fallback, so older or
 * partial objects still load.
 */
#include "mod/accounts/CharacterInfo.h"

#include <nlohmann/json.hpp>

#include "client/text/mResources.h"
#include "mod/accounts/AccountJson.h"

namespace CLIENT_NS {

namespace {
constexpr uint8_t kLastKnownGender = 2;
}

std::string CharacterInfo::GetGender() const {
  // The unsigned cast turns -1 into 255, so the upper bound rejects negative values too.
  const auto g = static_cast<uint8_t>(Gender);
  if (g > kLastKnownGender || g >= mResources::MENUGENDER.size()) return "Unknown";
  return mResources::MENUGENDER[g];
}

nlohmann::ordered_json CharacterInfo::ToJson() const {
  // Keep equal to the number of properties written below; it sizes the reservation.
  constexpr size_t kProperties = 7;
  nlohmann::ordered_json j = accountjson::objectFor(kProperties);
  j["name"] = Name;
  j["max_hp"] = MaxHP;
  j["max_mp"] = MaxMP;
  j["exp"] = EXP;
  j["gender"] = Gender;
  j["icon"] = Icon;
  j["char_id"] = CharID;
  return j;
}

CharacterInfo CharacterInfo::FromJson(const nlohmann::json& j) {
  CharacterInfo c;
  if (!j.is_object()) accountjson::wrongKind("info", "an object");
  c.Name = accountjson::text(j, "name", c.Name);
  c.MaxHP = accountjson::integer<int64_t>(j, "max_hp", c.MaxHP);
  c.MaxMP = accountjson::integer<int64_t>(j, "max_mp", c.MaxMP);
  c.EXP = accountjson::integer<int64_t>(j, "exp", c.EXP);
  // Limited only by int8_t: 5 loads and later shows as "Unknown", while 200 throws.
  c.Gender = accountjson::integer<int8_t>(j, "gender", c.Gender);
  c.Icon = accountjson::integer<int32_t>(j, "icon", c.Icon);
  c.CharID = accountjson::integer<int32_t>(j, "char_id", c.CharID);
  return c;
}

}  // namespace CLIENT_NS
