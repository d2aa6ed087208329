// Least forms of helpers whose real forms are built elsewhere: each does
// the smallest thing its callers rely on.
#include <memory>
#include <string>
#include <string_view>

#include "client/ui/PopUp.h"
#include "client/world/Char.h"
#include "client/world/Npc.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Utils.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

void Utils::teleToNpc(const std::shared_ptr<Npc>&) {
  static bool logged = false;
  if (!logged) platform::Log::warning("Utils::teleToNpc is not built yet");
  logged = true;
}

// ---- LocalizedString: the four texts travel compares
const LocalizedString LocalizedString::goHome{{"Về nhà", "Go home", "Pulang"}};
const LocalizedString LocalizedString::spaceshipStation{{"Trạm tàu vũ trụ", "Spaceship station", "Spaceship station"}};
const LocalizedString LocalizedString::backTo{{"Về chỗ cũ", "Back to", "Kembali ke"}};
const LocalizedString LocalizedString::stoneForest{{"Rừng đá", "Stone forest", "Stone forest"}};

bool LocalizedString::IsEqual(std::string_view str) const {
  for (const auto& v : strings) {
    if (!v.empty() && v == str) return true;
  }
  return false;
}

bool LocalizedString::ContainsReversed(std::string_view str) const {
  for (const auto& v : strings) {
    if (!v.empty() && str.find(v) != std::string_view::npos) return true;
  }
  return false;
}

std::string LocalizedString::Replace(std::string_view text, std::string_view newValue) const {
  std::string out(text);
  for (const auto& v : strings) {
    if (v.empty()) continue;
    for (size_t at = out.find(v); at != std::string::npos; at = out.find(v, at + newValue.size())) {
      out.replace(at, v.size(), newValue);
    }
  }
  return out;
}

// ---- ExtensionMethods
bool ExtensionMethods::IsCharDead(const Char& ch) {
  return ch.isDie || ch.cHP <= 0 || ch.statusMe == Char::A_DEAD;
}

// ---- Utils: map exits
std::string Utils::getTextPopup(const std::shared_ptr<PopUp>& popup) {
  if (!popup) return {};
  std::string joined;
  for (const auto& line : popup->says) joined += line + " ";
  return std::string(platform::text::trim(joined));
}

}  // namespace CLIENT_NS
