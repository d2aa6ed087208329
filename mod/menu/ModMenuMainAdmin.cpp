#include <algorithm>

#include "client/ui/TextCase.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Text.h"
#include "twintab/BuildSettings.h"

namespace CLIENT_NS {

bool ModMenuMain::NameLess::operator()(std::string_view a, std::string_view b) const {
  return TextCase::toLower(a) < TextCase::toLower(b);
}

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

std::set<std::string, ModMenuMain::NameLess> ModMenuMain::AdminNames{adminNames().begin(), adminNames().end()};

}  // namespace CLIENT_NS
