// The mod features' settings files, as each feature reads them at start:
// whatever the files hold, a mod menu value read lies inside its range, the
// custom backgrounds get distinct paths, a valid index, speed, interval and
// scale modes, and the Vietnamese input a valid method;
// nothing but GameError is raised. The input is a selector byte
// (fuzzinputs::ModSettings), then files as FuzzSupport's messages cut
// them: the command byte picks one of the feature's keys, the payload is
// that key's file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "client/core/Rms.h"
#include "mod/foundation/Utils.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/VietnameseInput.h"
#include "mod/menu/ModMenuItemValues.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/VietnameseEngine.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::ModSettings;
using fuzzsupport::require;

constexpr size_t kMaxFiles = 12;

std::vector<std::string> keysOf(ModSettings feature) {
  switch (feature) {
    case ModSettings::MenuValues: {
      std::vector<std::string> keys;
      for (const auto& item : *ModMenuMain::modMenuItemValues) {
        if (item && !item->RMSName().empty()) keys.push_back(item->RMSName());
      }
      return keys;
    }
    case ModSettings::Backgrounds:
      return {CustomBackground::kPathsKey,       CustomBackground::kChangeKey,   CustomBackground::kIndexKey,
              CustomBackground::kSpeedKey,       CustomBackground::kIntervalKey, CustomBackground::kDefaultModeKey,
              CustomBackground::kOverrideModesKey};
    case ModSettings::VietnameseInput:
      return {VietnameseInput::kEnabledKey, VietnameseInput::kMethodKey, VietnameseInput::kDiacriticsKey,
              VietnameseInput::kConsumeRepeatKey};
    case ModSettings::Count: break;
  }
  return {};
}

std::vector<double> menuValues() {
  std::vector<double> out;
  for (const auto& item : *ModMenuMain::modMenuItemValues) out.push_back(item ? item->SelectedValue() : 0);
  return out;
}

// A value is the feature's own (some start outside the item's range, as the
// frame rate's "no cap") or one read inside the range.
void checkMenuValues(const std::vector<double>& before) {
  const auto& items = *ModMenuMain::modMenuItemValues;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (!item || item->RMSName().empty()) continue;
    const double v = item->SelectedValue();
    const bool inside = (v >= item->MinValue() && v <= item->MaxValue()) || v == before[i];
    if (!inside) {
      std::fprintf(stderr, "%s: %g outside %g..%g\n", item->RMSName().c_str(), v, item->MinValue(), item->MaxValue());
    }
    require(inside, "a menu value stays inside its range");
  }
}

void checkBackgrounds() {
  using CB = CustomBackground;
  std::set<std::string> paths;
  for (const auto& [path, bg] : CB::customBgs) {
    require(!path.empty() && paths.insert(path).second, "background paths are distinct and not empty");
  }
  require(CB::bgIndex >= 0 && (CB::customBgs.empty() ? CB::bgIndex == 0 : CB::bgIndex < static_cast<int>(CB::customBgs.size())),
          "the background index names a background");
  require(CB::speed == CB::ClampSpeed(CB::speed), "the speed is in range");
  require(CB::intervalChangeBg == CB::ClampInterval(CB::intervalChangeBg), "the interval is in range");
  require(CB::ScaleModeFileName(CB::DefaultScaleMode()) != nullptr, "the default scale mode is one");
  for (const auto& [path, mode] : CB::overrideScaleMode) {
    require(!path.empty() && CB::ScaleModeFileName(mode) != nullptr, "an own scale mode is one");
  }
}

void resetBackgrounds() {
  using CB = CustomBackground;
  CB::customBgs.clear();
  CB::overrideScaleMode.clear();
  CB::bgIndex = 0;
  CB::speed = 1;
  CB::intervalChangeBg = CB::kDefaultIntervalMs;
  CB::isChangeBg = true;
}

}  // namespace

void fuzzsupport::setUpTarget() {
  std::error_code ec;
  std::filesystem::create_directories(Utils::dataPath(), ec);
  ModMenuMain::LoadModMenuItems();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto feature = static_cast<ModSettings>(data[0] % static_cast<uint8_t>(ModSettings::Count));
  const auto keys = keysOf(feature);
  if (keys.empty()) return 0;
  std::vector<std::filesystem::path> written;
  for (const auto& file : fuzzsupport::messages({data + 1, size - 1}, kMaxFiles)) {
    const auto& key = keys[static_cast<uint8_t>(file.command) % keys.size()];
    const auto path = Utils::dataPath() / Rms::escapeKey(key);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(file.payload.data()), static_cast<std::streamsize>(file.payload.size()));
    written.push_back(path);
  }
  switch (feature) {
    case ModSettings::MenuValues:
      ModMenuMain::LoadModMenuItems();
      {
        const auto before = menuValues();
        fuzzsupport::refusing([] { ModMenuMain::LoadData(); });
        checkMenuValues(before);
      }
      break;
    case ModSettings::Backgrounds:
      resetBackgrounds();
      fuzzsupport::refusing([] { CustomBackground::LoadData(); });
      checkBackgrounds();
      resetBackgrounds();
      break;
    case ModSettings::VietnameseInput: {
      fuzzsupport::refusing([] { VietnameseInput::LoadData(); });
      const int method = static_cast<int>(platform::VietnameseEngine::method());
      require(method >= 0 && method < platform::VietnameseEngine::kMethodCount, "the input method is one");
      break;
    }
    case ModSettings::Count: break;
  }
  std::error_code ec;
  for (const auto& path : written) std::filesystem::remove(path, ec);
  return 0;
}
