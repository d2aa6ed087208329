// SetDo: the set file, one per account identity in the shared folder (the
// external manager's, else the login made), as compact JSON:
// [{"items":[{"name","fullName","gender","type"}...],"Name"}...].
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "mod/automation/SetDo.h"
#include "mod/foundation/Utils.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

using Json = nlohmann::ordered_json;

// A file the last load could not read: its key and text, copied aside before
// a save replaces it.
struct Unreadable {
  std::string key, text;
};
std::optional<Unreadable> unreadable;

std::string keyOf(std::string_view user, std::string_view ip, std::string_view port) {
  return "setdo_" + std::string(user) + "_" + std::string(ip) + "_" + std::string(port);
}

// A text property as its text, a number as its decimal digits.
std::optional<std::string> plainText(const nlohmann::json& server, const char* property) {
  if (!server.is_object()) return std::nullopt;
  const auto it = server.find(property);
  if (it == server.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return it->dump();
  return std::nullopt;
}

// The value of a text property, or fallback when it is absent or null; none
// for another kind.
std::optional<std::string> textOr(const Json& object, const char* property, std::string fallback) {
  const auto it = object.find(property);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<int> numberOr(const Json& object, const char* property, int fallback) {
  const auto it = object.find(property);
  if (it == object.end() || it->is_null()) return fallback;
  if (it->is_number_unsigned()) {
    const auto n = it->get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(n);
  }
  if (!it->is_number_integer()) return std::nullopt;
  const auto n = it->get<int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<SetDo::ItemSet> entryOf(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  SetDo::ItemSet e;
  auto name = textOr(j, "name", e.name);
  auto fullName = textOr(j, "fullName", e.fullName);
  const auto gender = numberOr(j, "gender", e.gender);
  const auto type = numberOr(j, "type", e.type);
  if (!name || !fullName || !gender || !type) return std::nullopt;
  e.name = std::move(*name);
  e.fullName = std::move(*fullName);
  e.gender = *gender;
  e.type = *type;
  return e;
}

std::shared_ptr<SetDo> setOf(const Json& j) {
  if (!j.is_object()) return nullptr;
  auto set = std::make_shared<SetDo>();
  if (const auto items = j.find("items"); items != j.end() && !items->is_null()) {
    if (!items->is_array()) return nullptr;
    for (const auto& item : *items) {
      auto entry = entryOf(item);
      if (!entry) return nullptr;
      set->items.push_back(std::move(*entry));
    }
  }
  if (const auto name = j.find("Name"); name != j.end() && !name->is_null()) {
    if (!name->is_string()) return nullptr;
    set->Name = name->get<std::string>();
  }
  return set;
}

// The external manager's identity: its user name and server.
std::optional<std::string> linkKey() {
  const auto ip = plainText(Utils::server, "ip");
  const auto port = plainText(Utils::server, "port");
  if (!ip || !port) return std::nullopt;
  return keyOf(Utils::username, *ip, *port);
}

}  // namespace

std::optional<std::string> SetDo::FileKey() {
  if (auto key = linkKey()) return key;
  return loginKey;
}

void SetDo::UseLogin(const std::string& user, const std::string& host, uint16_t port) {
  if (linkKey() || user.empty()) return;
  std::string key = keyOf(user, host, std::to_string(port));
  if (key == loginKey) return;
  loginKey = std::move(key);
  setDos.clear();
  offset = 0;
  LoadData();
}

std::string SetDo::Serialize(std::span<const std::shared_ptr<SetDo>> sets) {
  Json all = Json::array();
  for (const auto& set : sets) {
    Json items = Json::array();
    for (const auto& e : set->items) {
      items.push_back(Json{{"name", e.name}, {"fullName", e.fullName}, {"gender", e.gender}, {"type", e.type}});
    }
    Json one = Json::object();
    one["items"] = std::move(items);
    one["Name"] = set->Name ? Json(*set->Name) : Json(nullptr);
    all.push_back(std::move(one));
  }
  // Names come from items the server describes: bad UTF-8 is written as
  // U+FFFD rather than failing the save.
  return all.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<std::shared_ptr<SetDo>>> SetDo::Parse(std::string_view text) {
  const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<std::shared_ptr<SetDo>> sets;
  for (const auto& one : j) {
    auto set = setOf(one);
    if (!set) return std::nullopt;
    sets.push_back(std::move(set));
  }
  return sets;
}

void SetDo::LoadData() {
  const auto key = FileKey();
  if (!key) return;
  std::string text = Utils::LoadDataString(*key);
  if (text.empty()) return;
  if (auto sets = Parse(text)) {
    setDos = std::move(*sets);
    return;
  }
  platform::Log::warning("equipment sets: " + *key + " holds no list of sets; none loaded");
  unreadable = Unreadable{*key, std::move(text)};
}

void SetDo::SaveData() {
  const auto key = FileKey();
  if (!key) return;
  if (unreadable && unreadable->key == *key) {
    // The file that could not be read is overwritten only once its copy is
    // written; a failed copy (logged) leaves both as they are.
    if (!Utils::TrySaveData(AsideKey(*key), unreadable->text)) return;
    unreadable.reset();
  }
  Utils::TrySaveData(*key, Serialize(setDos));
}

}  // namespace CLIENT_NS
