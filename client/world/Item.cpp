/*
 * Answers questions about an item from its template, its two option lists and its expiry flag.
 */
#include "client/world/Item.h"

#include "client/text/mResources.h"

namespace CLIENT_NS {

bool Item::isTypeBody() const {
  if (!template_) return false;
  const int t = template_->type;
  // The range ends at TYPE_HAIR (5), so a bean (6) gives false, as does TYPE_MOUNT_VIP (24).
  return (t >= TYPE_AO && t <= TYPE_HAIR) || t == TYPE_BALO || t == TYPE_MOUNT || t == TYPE_TRAINSUIT ||
         t == TYPE_HAT;
}

bool Item::isHaveOption(int id) const {
  // Null options and options without a kind never match.
  const auto is = [id](const std::shared_ptr<ItemOption>& o) {
    return o && o->optionTemplate && o->optionTemplate->id == id;
  };
  for (const auto& o : itemOption) {
    if (is(o)) return true;
  }
  for (const auto& o : options) {
    if (is(o)) return true;
  }
  return false;
}

std::string Item::getExpireString() const { return isExpires ? mResources::expire : std::string(); }

}  // namespace CLIENT_NS
