/*
 * Answers questions about the own character's skills, bag, worn items and disciple from the
 * client's lists, and sends the requests that build on them, such as casting, using an item or
 * inviting to a trade. The bag actions share one path: getIndexItemBag finds the slot, then
 * useFromBag either sends it or shows a notice. The option checks read template ids through
 * optionId, so an option without a template matches nothing.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/foundation/CharGender.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/ItemTemplateType.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The order gives no preference: the search walks the bag and takes the first slot holding either
// one.
constexpr int16_t kCapsules[] = {193, 194};
constexpr int16_t kEarrings[] = {921, 454};
// Option templates: stars, star slots, and the range of activation options
// (127, 132 and 134 name the three sets).
constexpr int kOptionStars = 102;
constexpr int kOptionStarSlots = 107;
constexpr int kFirstActivationOption = 127;
constexpr int kLastActivationOption = 144;
constexpr int kOptionTXHSet = 127;
constexpr int kOptionDemonLordSet = 132;
constexpr int kOptionCadroSet = 134;
// The five body slots a set is worn in.
constexpr int kBodySlots = 5;
// A bag index goes out as one signed byte.
constexpr int kLastNamedBagSlot = 127;
// GetPetGender's answer when the disciple's first skill belongs to no class.
constexpr int kNoClass = 3;
constexpr int kClassesCompared = 3;
// useItem: use (type 0) from the bag (place 1).
constexpr int kUseItem = 0;
constexpr int kFromBag = 1;
// giaodich: the invitation.
constexpr int kTradeInvite = 0;

// The option's template id, or nothing for a missing option or template.
std::optional<int> optionId(const std::shared_ptr<ItemOption>& o) {
  if (!o || !o->optionTemplate) return std::nullopt;
  return o->optionTemplate->id;
}

bool hasOption(const Item& item, int id) {
  // An empty optional equals no number, so a missing option is passed over without a separate
  // test.
  return std::ranges::any_of(item.itemOption, [&](const auto& o) { return optionId(o) == id; });
}

void useFromBag(std::span<const int16_t> templates, const std::string& notFound) {
  const int8_t index = Utils::getIndexItemBag({templates.begin(), templates.end()});
  if (index == -1) {
    Utils::ShowInfo(notFound);
    return;
  }
  Service::gI().useItem(kUseItem, kFromBag, index, -1);
}

bool wearingSetOfRace(int race, int option) {
  // The race is tested first: for another race the body list isn't read, so a short one raises no
  // error.
  return Char::myCharz()->cgender == race && Utils::isMeWearingActivationSet(option);
}

}  // namespace

// Looks the skill up through a throwaway template that carries just the id. The argument is
// overwritten in both cases, with null when the answer is false.
bool Utils::canBuffMe(std::shared_ptr<Skill>& skill) {
  auto healing = std::make_shared<SkillTemplate>();
  healing->id = ID_SKILL_BUFF;
  skill = Char::myCharz()->getSkill(healing);
  return skill != nullptr;
}

MyVector<std::shared_ptr<Char>> Utils::getMyVectorMe() {
  MyVector<std::shared_ptr<Char>> me;
  me.addElement(Char::myCharz());
  return me;
}

void Utils::buffMe() {
  std::shared_ptr<Skill> healing;
  if (!canBuffMe(healing)) {
    Utils::ShowInfo(Strings::noHealingSkill);
    return;
  }
  // The healing skill must be selected before the attack request, which names the own character as
  // its one player target.
  Service::gI().selectSkill(ID_SKILL_BUFF);
  Service::gI().sendPlayerAttack({}, getMyVectorMe(), -1);
  // Back to the attack skill; without one selected there is nothing to go
  // back to.
  const Char& me = *Char::myCharz();
  if (me.myskill && me.myskill->tmpl()) Service::gI().selectSkill(me.myskill->tmpl()->id);
  // The time goes on the skill that canBuffMe found, not on myskill, which may be a different one.
  healing->lastTimeUseThisSkill = mSystem::currentTimeMillis();
}

int8_t Utils::getIndexItemBag(const std::vector<int16_t>& templatesId) {
  const auto& bag = Char::myCharz()->arrItemBag;
  // Keeps the cast below in range: in a bag of 200 slots the search stops after slot 127, as 128
  // would turn into -128. A bag of 20 is searched whole.
  const int slots = std::min(static_cast<int>(bag.size()), kLastNamedBagSlot + 1);
  for (int i = 0; i < slots; ++i) {
    const auto& item = bag[static_cast<size_t>(i)];
    if (!item || !item->template_) continue;
    if (std::ranges::find(templatesId, item->template_->id) != templatesId.end()) return static_cast<int8_t>(i);
  }
  return -1;
}

void Utils::useCapsule() { useFromBag(kCapsules, Strings::noCapsule); }

void Utils::useFusora() { useFromBag(kEarrings, Strings::noEarring); }

bool Utils::isMeWearingActivationSet(int idSet) {
  const auto& body = Char::myCharz()->arrItemBody;
  // Guards the indexing below. An empty slot in a long enough list is no error and just answers
  // false.
  if (body.size() < kBodySlots) throw GameError("the body list holds fewer than five slots");
  for (int i = 0; i < kBodySlots; ++i) {
    const auto& item = body[static_cast<size_t>(i)];
    if (!item || !item->template_ || item->itemOption.empty()) return false;
    if (!hasOption(*item, idSet)) return false;
  }
  return true;
}

bool Utils::isMeWearingTXHSet() { return wearingSetOfRace(CharGender::Earth, kOptionTXHSet); }
bool Utils::isMeWearingDemonLordSet() { return wearingSetOfRace(CharGender::Sylvan, kOptionDemonLordSet); }
bool Utils::isMeWearingCadroSet() { return wearingSetOfRace(CharGender::Korran, kOptionCadroSet); }

// One option in the range is enough, both ends included: 127 and 144 count, 145 doesn't. Unlike
// the set checks, this looks at a single item, worn or not.
bool Utils::HasActivateOption(const std::shared_ptr<Item>& item) {
  if (!item) return false;
  return std::ranges::any_of(item->itemOption, [](const auto& o) {
    const auto id = optionId(o);
    return id && *id >= kFirstActivationOption && *id <= kLastActivationOption;
  });
}

// An item listing 3 stars and then 7 slots gives star 3, starE 4 and true; 3 stars with no slot
// option give 3, 0 and true; 7 slots alone give 0, 7 and true.
bool Utils::HasStarOption(const std::shared_ptr<Item>& item, uint32_t& star, uint32_t& starE) {
  // Cleared before the early returns, so a caller never reads stale counts after them.
  star = 0;
  starE = 0;
  if (!item || !item->template_ || item->itemOption.empty()) return false;
  const int8_t type = item->template_->type;
  // Relies on the numeric order of the item types. The comparison is strict at both ends, so Shirt
  // and Radar themselves are left out.
  const bool starred =
      (type > ItemTemplateType::Shirt && type < ItemTemplateType::Radar) || type == ItemTemplateType::TrainingSuite;
  if (!starred) return false;
  uint32_t total = 0;
  for (const auto& o : item->itemOption) {
    const auto id = optionId(o);
    if (id == kOptionStars) {
      star = static_cast<uint32_t>(o->param);
      total = star;
    } else if (id == kOptionStarSlots) {
      total = static_cast<uint32_t>(o->param);
    }
  }
  // Fewer slots than stars leave no empty slot.
  starE = total >= star ? total - star : 0;
  return total != 0;
}

// Finds the class by comparing the name of the disciple's first skill with the first skill of each
// of the first three classes. An empty skill list raises GameError, while a first entry that is
// null or has no template ends in kNoClass.
int Utils::GetPetGender() {
  const auto& skills = Char::myPetz()->arrPetSkill;
  if (skills.empty()) throw GameError("the disciple has no skill");
  if (GameScr::nClasss.size() < kClassesCompared) throw GameError("fewer than three classes");
  const auto& first = skills.front();
  const auto petTemplate = first ? first->tmpl() : nullptr;
  for (int i = 0; i < kClassesCompared; ++i) {
    const auto& c = GameScr::nClasss[static_cast<size_t>(i)];
    // Checked class by class as the loop goes, so a broken class behind the matching one goes
    // unnoticed.
    if (!c || c->skillTemplates.empty() || !c->skillTemplates.front()) {
      throw GameError("a class without a first skill");
    }
    // The answer is the class's own classId, not its place in the list.
    if (petTemplate && petTemplate->name == c->skillTemplates.front()->name) return c->classId;
  }
  return kNoClass;
}

void Utils::sendGiaoDichToCharFocusing() {
  // The focus doesn't keep the character alive; the locked pointer does until the notice with its
  // name is shown. A focus that is unset or gone gets the other notice.
  const auto partner = Char::myCharz()->charFocus.lock();
  if (!partner) {
    Utils::ShowInfo(Strings::noTradeFocus);
    return;
  }
  Service::gI().giaodich(kTradeInvite, partner->charID, -1, -1);
  Utils::ShowInfo(platform::text::format(Strings::tradeInviteSent, {partner->cName}));
}

std::shared_ptr<Char> Utils::FindCharInMap(std::string_view name) {
  for (const auto& c : GameScr::vCharInMap) {
    // The name without its clan tag must match exactly; of several equal names the first in the
    // list wins.
    if (c && ExtensionMethods::GetNameWithoutClanTag(c, false) == name) return c;
  }
  return nullptr;
}

}  // namespace CLIENT_NS
