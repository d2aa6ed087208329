// SetDo: one set's entries, the labels, the set menus, clear-all and the
// wearing steps.
#include "mod/automation/SetDo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplate.h"
#include "mod/automation/SetDoWearing.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The listener of the clear-all dialog's commands, which keep a plain pointer
// to it.
SetDo& dialogListener() {
  // A function-local static lives until the program ends, so the commands' pointer stays valid
  // however long a dialog is open.
  static SetDo listener;
  return listener;
}

// An entry without a race, kNone, fits everybody.
bool madeForOtherRace(const SetDo::ItemSet& e, int race) { return e.gender != SetDo::ItemSet::kNone && e.gender != race; }

// The bubble of both set menus: the count, the first sets' items, "..." for more.
std::string menuBubble() {
  const size_t n = SetDo::setDos.size();
  std::string text = platform::text::format(Strings::setsSavedCount, {std::to_string(n)});
  for (size_t i = 0; i < std::min(n, SetDo::kMenuSets); ++i) {
    text += "\nSet " + SetDo::GetSetLabel(i) + ": " + SetDo::GetSetItems(*SetDo::setDos[i]);
  }
  if (n > SetDo::kMenuSets) text += "\n...";
  return text;
}

// The number of sets the menus may index, so their loops stay inside setDos.
size_t menuSets() { return std::min(SetDo::setDos.size(), SetDo::kMenuSets); }

}  // namespace

// The identity is asked first because it also proves that the item and its template exist; without
// it all fields keep their defaults.
SetDo::ItemSet::ItemSet(const std::shared_ptr<Item>& item) {
  auto identity = IdentityOf(item);
  if (!identity) return;
  const ItemTemplate& t = *item->template_;
  name = t.name;
  fullName = std::move(*identity);
  gender = t.gender;
  type = t.type;
}

std::optional<std::string> SetDo::IdentityOf(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) return std::nullopt;
  // One option without template voids the whole identity, and the text is built only after all
  // options have passed.
  for (const auto& o : item->itemOption) {
    if (!o || !o->optionTemplate) return std::nullopt;
  }
  return ExtensionMethods::GetFullInfo(item);
}

void SetDo::AddOrReplaceItem(const std::shared_ptr<Item>& item) {
  ItemSet entry(item);
  // An empty identity text marks a default entry, which would never match an item.
  if (entry.fullName.empty()) return;
  // The new entry takes the old one's place, so the order of the set stays as it was.
  const auto same = std::ranges::find(items, entry.type, &ItemSet::type);
  if (same != items.end()) {
    *same = std::move(entry);
  } else {
    items.push_back(std::move(entry));
  }
}

// Goes by kind, not identity: passing another item of the same kind removes the entry as well.
void SetDo::RemoveItem(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) return;
  const auto same = std::ranges::find(items, int{item->template_->type}, &ItemSet::type);
  if (same != items.end()) items.erase(same);
}

bool SetDo::HasItem(const std::shared_ptr<Item>& item) const {
  const auto identity = IdentityOf(item);
  // An item without identity is never held, even if the set has a default entry with an empty
  // text.
  return identity && std::ranges::find(items, *identity, &ItemSet::fullName) != items.end();
}

bool SetDo::CanWearForMe() const {
  const int race = Char::myCharz()->cgender;
  return std::ranges::none_of(items, [race](const ItemSet& e) { return madeForOtherRace(e, race); });
}

// The disciple's race is asked only when an entry is made for one race: a
// disciple whose skills are not known yet still wears items for all races.
bool SetDo::CanWearForPet() const {
  // Filled at the first entry that needs it, then reused for the rest of the check.
  std::optional<int> race;
  return std::ranges::none_of(items, [&race](const ItemSet& e) {
    // Kinds from kPetWornTypes up cannot block the set, whatever race they are made for.
    if (e.type >= kPetWornTypes || e.gender == ItemSet::kNone) return false;
    if (!race) race = Utils::GetPetGender();
    return e.gender != *race;
  });
}

void SetDo::Wear() {
  // The race is checked once before the thread starts; a single misfit refuses the whole set.
  if (!CanWearForMe()) return Utils::ShowInfo(Strings::setsOtherRace);
  startWearing(Panel::BAG_BODY);
}

void SetDo::WearForPet() {
  if (!CanWearForPet()) return Utils::ShowInfo(Strings::setsOtherPetRace);
  startWearing(Panel::BAG_PET);
}

// The thread reads the set itself at every pass, so that changes made on the
// set page meanwhile count; a set not held by the list is worn as it is now.
void SetDo::startWearing(int code) {
  std::shared_ptr<const SetDo> set = weak_from_this().lock();
  if (!set) set = std::make_shared<SetDo>(*this);
  SetDoWearing::gI().start(std::move(set), code);
}

// An index past the end is allowed and gives just its number: with three sets, index 3 gives "4".
std::string SetDo::GetSetLabel(size_t index) {
  if (index < setDos.size() && setDos[index]->Name && !setDos[index]->Name->empty()) return *setDos[index]->Name;
  return std::to_string(index + 1);
}

void SetDo::AddSet(std::string name, std::span<const std::shared_ptr<Item>> items) {
  auto set = std::make_shared<SetDo>();
  set->Name = std::move(name);
  // No kinds are compared here, so the caller must pass at most one item per kind. An item without
  // identity becomes a default entry, which GetItem later skips.
  for (const auto& item : items) set->items.emplace_back(item);
  setDos.push_back(std::move(set));
}

std::string SetDo::GetSetItems(const SetDo& set) {
  std::string joined;
  for (size_t i = 0; i < set.items.size(); ++i) joined += (i ? ", " : "") + set.items[i].name;
  // The view points into joined, so a copy is returned. Names "A" and "" join to "A, ", which is
  // cut to "A," and then to "A".
  std::string_view cut = platform::text::trimEnd(joined);
  while (!cut.empty() && cut.back() == ',') cut.remove_suffix(1);
  return std::string(cut);
}

bool SetDo::GetItem(const ItemSet& itemSet, int type) {
  if (itemSet.fullName.empty()) return false;
  if (type != Panel::BAG_BODY && type != Panel::BAG_PET) {
    throw GameError("type: transfer code " + std::to_string(type) + " is neither 4 nor 6");
  }
  // Held while both item lists are searched, because this runs on a wearing thread while the main
  // thread may change them.
  WorldLock lock;
  const Char& receiver = *(type == Panel::BAG_BODY ? Char::myCharz() : Char::myPetz());
  for (const auto& worn : receiver.arrItemBody) {
    // Already worn means nothing to do. Empty slots have no identity and so never equal the text.
    if (IdentityOf(worn) == itemSet.fullName) return false;
  }
  for (const auto& item : Char::myCharz()->arrItemBag) {
    // The first body item in the bag with this identity is taken; equal copies after it are left.
    if (!item || !item->isTypeBody() || IdentityOf(item) != itemSet.fullName) continue;
    const int index = item->indexUI;
    // Type and index are captured by value, as the request is sent later on the main thread. True
    // therefore means queued, not yet worn.
    MainThreadDispatcher::Dispatch([type, index] { Service::gI().getItem(type, index); });
    return true;
  }
  return false;
}

std::shared_ptr<MenuBuilder> SetDo::BuildMenu() {
  auto menu = MenuBuilder::make();
  // Each menu item holds its own reference to the set, so choosing it still works if the list is
  // cleared while the menu is open.
  for (size_t i = 0; i < menuSets(); ++i) {
    menu->addItem(Strings::setsWear + GetSetLabel(i), [set = setDos[i]] { set->Wear(); });
  }
  // The disciple's menu is offered on two conditions: there is a disciple and at least one set.
  menu->addItem(Char::myCharz()->havePet && !setDos.empty(), Strings::setsWearForPet, &ShowMenuPetSet);
  menu->addItem(Strings::setsOpenPage, &ShowSetPanel);
  menu->addItem(!setDos.empty(), Strings::setsClearAll, [] {
    GameCanvas::startYesNoDlg(Strings::setsClearAllQuestion,
                              std::make_shared<Command>(mResources::YES, &dialogListener(), ID_CLEAR_ALL, std::any{}),
                              std::make_shared<Command>(mResources::NO, &dialogListener(), ID_KEEP_ALL, std::any{}));
  });
  menu->setChatPopup(menuBubble());
  return menu;
}

// Only the sets and the bubble; opening the page and clearing are left to the main menu.
std::shared_ptr<MenuBuilder> SetDo::BuildMenuPetSet() {
  auto menu = MenuBuilder::make();
  for (size_t i = 0; i < menuSets(); ++i) {
    menu->addItem(Strings::setsWearOnPet + GetSetLabel(i), [set = setDos[i]] { set->WearForPet(); });
  }
  menu->setChatPopup(menuBubble());
  return menu;
}

void SetDo::ShowMenu() { BuildMenu()->start(); }
void SetDo::ShowMenuPetSet() { BuildMenuPetSet()->start(); }

void SetDo::perform(int idAction, const std::any&) {
  if (idAction == ID_CLEAR_ALL) {
    // Asked before the sets are emptied. The offset then returns to 0 before the tabs are laid out
    // again, so that they do not start past the end of the empty list.
    const bool onPage = IsCurrentPanelIsSetDoPanel();
    setDos.clear();
    offset = 0;
    if (onPage) LayOutTabs();
    Utils::ShowInfo(Strings::setsClearedAll);
    // Writes the empty list, so the cleared sets do not come back with the next load.
    SaveData();
  }
  // Reached for either answer, so "no" just closes the dialog.
  InfoDlg::hide();
  GameCanvas::currentDialog.reset();
}

// Clears memory only and saves nothing, so the set file keeps its sets. Dropping loginKey makes
// the next login count as a new one.
void SetDo::Reset() {
  loginKey.reset();
  setDos.clear();
  offset = 0;
  arrItemBody.clear();
  arrItemBag.clear();
  arrItemBodyPet.clear();
}

}  // namespace CLIENT_NS
