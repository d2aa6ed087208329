// TeleportMenuMain: the list file of the server in use.
#include <algorithm>
#include <string>
#include <utility>

#include "client/core/GameMidlet.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/TeleportMenuMain.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr char kRecordEnd = '|';
constexpr char kFieldSeparator = ',';
constexpr char kEscape = '%';
constexpr size_t kFieldCount = 3;

// The characters of a name that would end a field or a record, and their codes.
struct Escape {
  char plain;
  std::string_view code;
};
constexpr Escape kEscapes[] = {{'%', "%25"}, {',', "%2C"}, {'|', "%7C"}};

std::string escapeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](const Escape& x) { return x.plain == c; });
    if (e != std::end(kEscapes)) {
      out += e->code;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Only the three codes are read back; any other "%" stays as written, so a
// file written before names were escaped reads as it did.
std::string unescapeName(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size();) {
    if (field[i] == kEscape) {
      const auto rest = field.substr(i);
      const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                   [rest](const Escape& x) { return rest.starts_with(x.code); });
      if (e != std::end(kEscapes)) {
        out.push_back(e->plain);
        i += e->code.size();
        continue;
      }
    }
    out.push_back(field[i++]);
  }
  return out;
}

// Appends the read targets that the list does not hold yet.
void merge(std::vector<TeleportMenuMain::Target>& list, std::vector<TeleportMenuMain::Target> read) {
  for (auto& t : read) {
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const TeleportMenuMain::Target& k) { return k->Equals(*t); });
    if (!known) list.push_back(std::move(t));
  }
}

}  // namespace

std::string TeleportMenuMain::FileName() {
  return platform::text::format("teleport_list_{0}_{1}", {GameMidlet::IP, std::to_string(GameMidlet::PORT)});
}

std::string TeleportMenuMain::Serialize(const std::vector<Target>& targets) {
  std::string text;
  for (const auto& t : targets) {
    text += escapeName(t->Name);
    text += kFieldSeparator;
    text += std::to_string(t->ID);
    text += kFieldSeparator;
    text += std::to_string(t->LastTimeTeleportTo);
    text += kRecordEnd;
  }
  return text;
}

std::vector<TeleportMenuMain::Target> TeleportMenuMain::Parse(std::string_view text, int& skipped) {
  namespace tx = platform::text;
  std::vector<Target> out;
  skipped = 0;
  for (std::string_view record : tx::split(text, kRecordEnd)) {
    if (record.empty()) continue;
    const auto fields = tx::split(record, kFieldSeparator);
    const auto id = fields.size() >= kFieldCount ? tx::parseInt<int32_t>(fields[1], tx::kLenient) : std::nullopt;
    const auto time = fields.size() >= kFieldCount ? tx::parseInt<int64_t>(fields[2], tx::kLenient) : std::nullopt;
    if (!id || !time) {
      ++skipped;
      continue;
    }
    out.push_back(std::make_shared<TeleportChar>(unescapeName(fields[0]), *id, *time));
  }
  return out;
}

void TeleportMenuMain::LoadData() {
  const std::string file = FileName();
  if (isDataLoaded && loadedFile == file) return;
  if (isDataLoaded && loadedFile) {
    // Another server now: the list goes back to its own file first.
    Utils::TrySaveData(*loadedFile, Serialize(listTeleportChars), true);
    listTeleportChars.clear();
    listTeleportChars_orderByName.clear();
    isDataLoaded = false;
    loadedFile.reset();
  }
  const std::string text = Utils::LoadDataString(file, true);  // raises, logged with the key, when unreadable
  int skipped = 0;
  merge(listTeleportChars, Parse(text, skipped));
  if (skipped > 0) {
    platform::Log::warning("teleport list " + file + ": " + std::to_string(skipped) + " bad records skipped");
  }
  isDataLoaded = true;
  loadedFile = file;
}

bool TeleportMenuMain::SaveData() {
  try {
    LoadData();
  } catch (const GameError&) {
    return false;  // logged by the reader; the file stays unread and untouched
  }
  return Utils::TrySaveData(*loadedFile, Serialize(listTeleportChars), true);
}

}  // namespace CLIENT_NS
