#include <algorithm>

#include "mod/menu/ModMenuMain.h"
#include "platform/Text.h"
#include "twintab/BuildSettings.h"

namespace CLIENT_NS {

const std::vector<std::string>& ModMenuMain::adminNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto name : platform::text::split(twintab::kAdminNames, ';')) {
      if (const auto n = platform::text::trim(name); !n.empty()) out.emplace_back(n);
    }
    return out;
  }();
  return names;
}

const std::string& ModMenuMain::adminCommandKeyword() {
  static const std::string keyword = [] {
    const auto& names = adminNames();
    const auto shortest = std::min_element(names.begin(), names.end(),
                                           [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return shortest == names.end() ? std::string() : *shortest;
  }();
  return keyword;
}

}  // namespace CLIENT_NS
