// The custom backgrounds' settings files: reading them at the game's start,
// writing them after a loading pass, on pause and on closing.
#include <string_view>

#include "mod/foundation/Utils.h"
#include "mod/look/CustomBackground.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

// The separator of the own-mode lines.
constexpr std::string_view kLineSeparator = "\n";

struct ModeName {
  int mode;
  const char* name;
};
// Both directions use this table. ScaleModeFileName also serves as the test whether a mode number
// is known, so a new mode needs a row here to be saved and read.
constexpr ModeName kModeNames[] = {{ExtensionMethods::SCALE_STRETCH_TO_FILL, "StretchToFill"},
                                   {ExtensionMethods::SCALE_AND_CROP, "ScaleAndCrop"},
                                   {ExtensionMethods::SCALE_TO_FIT, "ScaleToFit"}};

}  // namespace

const char* CustomBackground::ScaleModeFileName(int mode) {
  for (const auto& m : kModeNames) {
    if (m.mode == mode) return m.name;
  }
  return nullptr;
}

// Takes a name from the table or a number of one or two digits: "2" and "02" both give mode 2,
// while "7" has no name and gives nothing. The length limit keeps the number below 100, so it
// cannot overflow.
std::optional<int> CustomBackground::ParseScaleMode(const std::string& text) {
  for (const auto& m : kModeNames) {
    if (text == m.name) return m.mode;
  }
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (!ScaleModeFileName(value)) return std::nullopt;
  return value;
}

void CustomBackground::LoadData() {
  // A bad or repeated line is logged and skipped; the rest still loads.
  if (auto modes = Utils::TryLoadDataString(kOverrideModesKey)) {
    for (const std::string_view piece : platform::text::words(*modes, "\r\n")) {
      const std::string line(piece);
      // Split at the last bar: "a.png|ScaleToFit" gives the path "a.png" and its mode. With no bar
      // the mode stays empty and the line is skipped below.
      const size_t bar = line.rfind('|');
      std::optional<int> mode;
      if (bar != std::string::npos) mode = ParseScaleMode(line.substr(bar + 1));
      const std::string path = bar == std::string::npos ? line : line.substr(0, bar);
      if (!mode || path.empty() || overrideScaleMode.contains(path)) {
        platform::Log::warning("custom background: own scale mode line skipped: " + line);
        continue;
      }
      overrideScaleMode.emplace(path, *mode);
    }
  }
  const std::string paths = Utils::TryLoadDataString(kPathsKey).value_or("");
  for (const std::string_view piece : platform::text::words(paths, "|")) {
    const std::string path(piece);
    if (IndexOf(path) >= 0) {
      platform::Log::warning("custom background: path listed twice: " + path);
      continue;
    }
    customBgs.emplace_back(path, nullptr);
  }
  isAllBgsLoaded = false;
  // This setting decides whether the index and the default mode are read at all. Without it both
  // keep their values and the automatic change is off, although the field starts as true.
  if (auto change = Utils::TryLoadDataBool(kChangeKey)) {
    isChangeBg = *change;
    // kMaxIntervalMs equals the largest 32-bit int, so an index that passes the test fits the
    // cast.
    if (auto index = Utils::TryLoadDataLong(kIndexKey))
      bgIndex = *index < 0 || *index > kMaxIntervalMs ? 0 : static_cast<int>(*index);
    if (auto mode = Utils::TryLoadDataLong(kDefaultModeKey); mode && ScaleModeFileName(static_cast<int>(*mode)))
      defaultScaleMode_ = static_cast<int>(*mode);
  } else {
    isChangeBg = false;
  }
  // Needs the list read above: a saved index of 4 falls back to 0 when only 3 paths are listed.
  if (bgIndex >= static_cast<int>(customBgs.size())) bgIndex = 0;
  if (auto s = Utils::TryLoadDataDouble(kSpeedKey)) speed = ClampSpeed(*s);
  if (auto interval = Utils::TryLoadDataLong(kIntervalKey)) intervalChangeBg = ClampInterval(*interval);
}

void CustomBackground::SaveData() {
  std::string paths;
  for (const auto& [path, bg] : customBgs) {
    if (!paths.empty()) paths += '|';
    paths += path;
  }
  Utils::TrySaveData(kPathsKey, std::string_view(paths));
  Utils::TrySaveData(kChangeKey, isChangeBg);
  Utils::TrySaveData(kIndexKey, int64_t{bgIndex});
  Utils::TrySaveData(kSpeedKey, static_cast<double>(speed));
  Utils::TrySaveData(kIntervalKey, int64_t{intervalChangeBg});
  Utils::TrySaveData(kDefaultModeKey, int64_t{defaultScaleMode_});
  std::string modes;
  // Own modes of paths no longer in the list are written too, so a path added again gets its mode
  // back.
  for (const auto& [path, mode] : overrideScaleMode) {
    const char* name = ScaleModeFileName(mode);
    if (!name) continue;
    if (!modes.empty()) modes += kLineSeparator;
    modes += path + "|" + name;
  }
  Utils::TrySaveData(kOverrideModesKey, std::string_view(modes));
}

}  // namespace CLIENT_NS
