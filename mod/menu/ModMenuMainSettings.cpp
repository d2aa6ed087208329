// The mod menu's stored settings: one small file per keyed item in the data
// folder both clients share, applied when a catalogue is built and written
// at pause and quit.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// A stored number the item would refuse: dropped with one line naming the
// key; the next save writes the feature's value over it.
bool inRange(const ModMenuItemValues& item, double value) {
  if (value >= item.MinValue() && value <= item.MaxValue()) return true;
  platform::Log::warning("settings file " + item.RMSName() + ": the stored value " +
                         platform::text::formatDecimalComma(value) + " is outside " +
                         platform::text::formatDecimalComma(item.MinValue()) + ".." +
                         platform::text::formatDecimalComma(item.MaxValue()) + "; ignored");
  return false;
}

std::optional<double> storedValue(const ModMenuItemValues& item) {
  const std::string& key = item.RMSName();
  if (item.IsFloatingPoint()) {
    if (auto value = Utils::TryLoadDataDouble(key)) return value;
  }
  if (auto value = Utils::TryLoadDataLong(key)) return static_cast<double>(*value);
  return std::nullopt;
}

// A whole value as the 64-bit record takes it: truncated, the ends held.
int64_t wholeOf(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

void ModMenuMain::LoadData() {
  if (modMenuItemBools) {
    for (const auto& item : *modMenuItemBools) {
      if (!item || item->RMSName().empty()) continue;
      if (auto on = Utils::TryLoadDataBool(item->RMSName())) item->setValue(*on);
    }
  }
  if (modMenuItemValues) {
    for (const auto& item : *modMenuItemValues) {
      if (!item || item->RMSName().empty()) continue;
      const auto value = storedValue(*item);
      if (value && inRange(*item, *value)) item->setSelectedValue(*value);
    }
  }
}

void ModMenuMain::SaveData() {
  // Without a catalogue nothing is stored. Each key is written on its own: a
  // failed write is logged with its key and the pass goes on with the next.
  if (modMenuItemBools) {
    for (const auto& item : *modMenuItemBools) {
      if (!item || item->RMSName().empty()) continue;
      Utils::TrySaveData(item->RMSName(), item->Value());
    }
  }
  if (!modMenuItemValues) return;
  for (const auto& item : *modMenuItemValues) {
    if (!item || item->RMSName().empty()) continue;
    const double value = item->SelectedValue();
    if (item->IsFloatingPoint()) {
      Utils::TrySaveData(item->RMSName(), value);
    } else {
      Utils::TrySaveData(item->RMSName(), wholeOf(value));
    }
  }
}

}  // namespace CLIENT_NS
