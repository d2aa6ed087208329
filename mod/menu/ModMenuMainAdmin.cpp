// The mod menu's administrator gate: the configured names, the session flag
// and the two chat commands it guards.
#include <algorithm>
#include <string_view>

#include "client/ui/InfoMe.h"
#include "client/ui/TextCase.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/GameData.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Text.h"
#include "twintab/BuildSettings.h"

namespace CLIENT_NS {
namespace {

// The words of the administrator command that flip the session flag.
constexpr std::string_view kFlipWords[] = {"toggle", "1", "on"};

void tellAdminState(bool on) { Utils::ShowInfo(Strings::adminRights + ": " + Strings::OnOffStatus(on)); }

}  // namespace

// Lowercases both sides for each comparison, so "Ann" and "ann" are one key both when the set is
// filled and when IsAdmin looks a name up.
bool ModMenuMain::NameLess::operator()(std::string_view a, std::string_view b) const {
  return TextCase::toLower(a) < TextCase::toLower(b);
}

const std::vector<std::string>& ModMenuMain::adminNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto name : platform::text::split(twintab::kAdminNames, ';')) {
      // Trimming comes before the empty test, so " Ann ; ;Bob" gives "Ann" and "Bob" and no blank
      // name.
      if (const auto n = platform::text::trim(name); !n.empty()) out.emplace_back(n);
    }
    return out;
  }();
  return names;
}

const std::string& ModMenuMain::adminCommandKeyword() {
  static const std::string keyword = [] {
    const auto& names = adminNames();
    // The length is in bytes and a tie keeps the earlier name: "Anna;Bob;Tim" gives "Bob". With no
    // names the keyword is an empty string.
    const auto shortest = std::min_element(names.begin(), names.end(),
                                           [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return shortest == names.end() ? std::string() : *shortest;
  }();
  return keyword;
}

// Filled through adminNames()'s local static, so the names are ready in whatever order the
// program's statics start.
std::set<std::string, ModMenuMain::NameLess> ModMenuMain::AdminNames{adminNames().begin(), adminNames().end()};

bool ModMenuMain::IsAdmin() {
  // The session flag decides before the character is looked at, so these rights hold even while
  // there is no character.
  if (IsAdminSession) return true;
  const auto& me = Char::myCharz();
  return me && !me->cName.empty() && AdminNames.contains(me->cName);
}

void ModMenuMain::ChatAdminCommand(const std::string& text) {
  // An empty text changes nothing; it reports the combined answer of the flag and the name list.
  if (text.empty()) {
    tellAdminState(IsAdmin());
    return;
  }
  const std::string word = TextCase::toLower(text);
  if (std::find(std::begin(kFlipWords), std::end(kFlipWords), word) == std::end(kFlipWords)) return;
  IsAdminSession = !IsAdminSession;
  tellAdminState(IsAdminSession);
}

void ModMenuMain::OpenDataExtract() {
  if (IsAdmin()) {
    GameData::ShowMenu();
  } else {
    Utils::ShowInfo(Strings::adminOnly);
  }
}

}  // namespace CLIENT_NS
