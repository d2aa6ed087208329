// TeleportMenuMain: the teleport menu, the short list, the character-id
// prompt, sorting and the name filling.
#include "mod/travel/TeleportMenuMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/travel/TeleportMenuChatable.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

namespace tx = platform::text;
using Target = TeleportMenuMain::Target;

// Zero is accepted as an id: OnCharIdAnswer refuses -1 but takes 0.
constexpr int kSmallestCharId = 0;

std::string idText(const TeleportChar& t) { return std::to_string(t.ID); }

// The add and remove items: the word, the name and the id on three lines.
std::string threeLines(const std::string& word, const TeleportChar& t) {
  return tx::format("{0}\n{1}\n[{2}]", {word, t.Name, idText(t)});
}

// The target built from a normal player, or nothing.
std::shared_ptr<TeleportChar> targetOf(const std::shared_ptr<Char>& ch) {
  // ShowMenu may pass an empty pointer here, so this test has to come before the target is built
  // from the character.
  if (!ExtensionMethods::IsNormalChar(ch, false, false)) return nullptr;
  return std::make_shared<TeleportChar>(ch);
}

// Does not look for duplicates itself: ShowMenu offers this action only when Contains found no
// equal target. The front position puts the new target into the short list at once, ahead of older
// ones.
void addInFront(const Target& target) {
  auto& list = TeleportMenuMain::listTeleportChars;
  list.insert(list.begin(), target);
  TeleportMenuMain::SaveData();
  Utils::ShowInfo(tx::format(Strings::teleportMenuCharacterAdded, {target->ToString()}) + "!");
}

// Finds the saved object by value, because the focused target was built afresh from the character
// and is a different object from the one in the list.
void removeFirstEqual(const TeleportChar& target) {
  auto& list = TeleportMenuMain::listTeleportChars;
  const auto it = std::find_if(list.begin(), list.end(), [&](const Target& t) { return t->Equals(target); });
  if (it == list.end()) return;
  // The pointer is copied out first because Remove takes a reference and still uses it after the
  // erase; a reference into the vector would by then name the next element or none.
  const Target gone = *it;
  TeleportMenuMain::Remove(gone);
}

// Contains is asked again for each character, so targets added earlier in the same loop count too.
// The file is written once, after the loop.
void addEveryoneInZone() {
  auto& list = TeleportMenuMain::listTeleportChars;
  for (const auto& ch : GameScr::vCharInMap) {
    auto target = targetOf(ch);
    if (target && !TeleportMenuMain::Contains(*target)) list.push_back(std::move(target));
  }
  TeleportMenuMain::SaveData();
  Utils::ShowInfo(Strings::teleportMenuEveryoneAdded + "!");
}

// ShowMenu has read the file before this can be chosen, so SaveData finds it loaded for the same
// server and writes the empty list rather than merging the old records back in.
void clearList() {
  auto& list = TeleportMenuMain::listTeleportChars;
  while (!list.empty()) list.pop_back();
  TeleportMenuMain::SaveData();
  Utils::ShowInfo(Strings::teleportMenuCleared + "!");
}

void askCharId() {
  auto& tf = ChatTextField::gI();
  if (!tf.tfChat) throw GameError("a chat box without its text field");
  tf.strChat = "";
  tf.tfChat->name = Strings::teleportMenuInputCharIDTextFieldHint;
  tf.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
  // OnCharIdAnswer compares its second argument with this same title string; if the two differ,
  // the answer is dropped.
  tf.startChat2(&TeleportMenuChatable::gI(), Strings::teleportMenuInputCharIDTextFieldName);
}

}  // namespace

// Compares with Equals, so a target freshly built from a character matches its saved record.
// Remove compares pointers instead.
bool TeleportMenuMain::Contains(const TeleportChar& target) {
  return std::any_of(listTeleportChars.begin(), listTeleportChars.end(),
                     [&](const Target& t) { return t->Equals(target); });
}

void TeleportMenuMain::ShowMenu() {
  // Must come first, as the tests below look at the list. When the file cannot be read this raises
  // and no menu opens.
  LoadData();
  const auto& me = Char::myCharz();
  const auto focus = me ? me->charFocus.lock() : nullptr;
  const auto focused = targetOf(focus);
  // The nearest player is looked up only when the focus gives no target, which includes a focus
  // that targetOf refuses. Without an own character there is no candidate at all.
  const auto candidate = focused ? focused : (me ? targetOf(ExtensionMethods::ClosestChar(me, kCandidateDistance, true)) : nullptr);
  const bool any = !listTeleportChars.empty();
  auto menu = MenuBuilder::make();
  menu->addItem(any, Strings::teleportMenuOpenSavedCharList, [] { ShowListChars(TeleportStatus::TeleportTo); });
  // A player is offered for adding or for removal, not both. Removal is offered for the focus
  // alone: a nearest player who is already saved gets neither item.
  if (candidate && !Contains(*candidate)) {
    menu->addItem(threeLines(Strings::add, *candidate), [candidate] { addInFront(candidate); });
  }
  if (focused && Contains(*focused)) {
    menu->addItem(threeLines(Strings::delete_, *focused), [focused] { removeFirstEqual(*focused); });
  }
  menu->addItem(any, Strings::teleportMenuSelectTarget, [] { ShowListChars(TeleportStatus::AutoTeleportTo); })
      .addItem(Strings::teleportMenuAddCharacterByID, askCharId)
      .addItem(GameScr::vCharInMap.size() > 1, Strings::teleportMenuAddEveryoneInZone, addEveryoneInZone)
      .addItem(any, Strings::teleportMenuRemoveCharacter, [] { ShowListChars(TeleportStatus::Delete); })
      .addItem(any, Strings::deleteAll, clearList)
      .start();
}

// Takes the targets in the list's present order without sorting. With 7 targets the first 5 get an
// item and the condition for "more" holds; with 5 it does not.
void TeleportMenuMain::ShowListChars(TeleportStatus status) {
  auto menu = MenuBuilder::make();
  const size_t shown = std::min(listTeleportChars.size(), kShortListLength);
  for (size_t i = 0; i < shown; ++i) {
    // A copy of the shared pointer, so the item's action still has its target if the list changes
    // while the menu is open.
    const Target target = listTeleportChars[i];
    const std::string caption = tx::format("{0}\n[{1}]", {target->Name, idText(*target)});
    if (status == TeleportStatus::Delete) {
      menu->addItem(caption, [target] { Remove(target); });
    } else {
      menu->addItem(caption, [target] { TeleportTo(target); });
    }
  }
  // The status has to be stored before the page opens, because the page's row popup reads it from
  // currentTeleportStatus.
  menu->addItem(listTeleportChars.size() > kShortListLength, Strings::more + "...", [status] {
    currentTeleportStatus = status;
    showTeleportCharListPanel();
  });
  if (menu->menuItems.empty()) {
    Utils::ShowInfo(Strings::teleportMenuNoRemovableChar + "!");
    return;
  }
  menu->start();
}

// Stamps the time on the shared object, so SortList puts this target first next time. Nothing is
// written here; the time reaches the file with the next save.
void TeleportMenuMain::TeleportTo(const Target& target) {
  Utils::ShowInfo(tx::format(Strings::teleportMenuTeleportingToCharacter, {target->ToString()}) + "...");
  TeleportToPlayer(target->ID, true);
  target->LastTimeTeleportTo = mSystem::currentTimeMillis();
}

void TeleportMenuMain::Remove(const Target& target) {
  auto& list = listTeleportChars;
  // Looks for the very same object, not an equal one. A pointer kept from before the list was
  // cleared or reloaded is not found, and then nothing is saved or shown.
  const auto it = std::find(list.begin(), list.end(), target);
  if (it == list.end()) return;
  list.erase(it);
  SaveData();
  Utils::ShowInfo(tx::format(Strings::teleportMenuCharacterRemoved, {target->ToString()}) + "!");
}

void TeleportMenuMain::TeleportToPlayer(int charId, bool isAutoUseYarden) {
  // The hook is asked first, and the request is sent only when it returns false, so one call does
  // not travel both ways.
  if (!GameEvents::OnGotoPlayer(charId, isAutoUseYarden)) Service::gI().gotoPlayer(charId);
}

// Copies pointers, not targets: a name filled in by Update shows in both lists, but an added or
// removed target appears here only after the next rebuild.
void TeleportMenuMain::OrderByName() {
  listTeleportChars_orderByName = listTeleportChars;
  std::stable_sort(listTeleportChars_orderByName.begin(), listTeleportChars_orderByName.end(),
                   [](const Target& a, const Target& b) { return tx::collateLess(a->Name, b->Name); });
}

// The name copy is made before the list is reordered, so equal names keep the order the list had
// until now. Times 0, 500 and 300 end up as 500, 300, 0.
void TeleportMenuMain::SortList() {
  OrderByName();
  std::vector<Target> byTime = listTeleportChars;
  std::stable_sort(byTime.begin(), byTime.end(), [](const Target& a, const Target& b) {
    return a->LastTimeTeleportTo > b->LastTimeTeleportTo;
  });
  listTeleportChars = std::move(byTime);
}

void TeleportMenuMain::Update() {
  const float every = static_cast<float>(kNameFillTicks) * platform::Time::timeScale();
  // At time scale 1 this passes on ticks 0, 60, 120 and so on, at scale 2 on every 120th. A scale
  // of 0 makes fmod give NaN, which is unequal to 0, so nothing is filled in.
  if (std::fmod(static_cast<float>(GameCanvas::gameTick), every) != 0.0f) return;
  for (const auto& t : listTeleportChars) {
    // Names already known are left alone, even if the character now carries another one.
    if (t->Name != TeleportChar::kNoName) continue;
    if (const auto ch = GameScr::findCharInMap(t->ID)) t->Name = ch->cName;
  }
}

void TeleportMenuMain::OnCharIdAnswer(const std::string& text, const std::string& to) {
  auto& tf = ChatTextField::gI();
  // The chat line is shared, so an answer given under another title is not taken as an id; it is
  // put back to plain, as for an empty answer.
  if (text.empty() || to != Strings::teleportMenuInputCharIDTextFieldName) {
    ExtensionMethods::ResetTF(tf);
    return;
  }
  const auto id = tx::parseInt<int32_t>(text, tx::kLenient);
  // A negative number returns before the reset below, so the chat line is not put back to plain.
  // Text that is no number gives an empty optional, skips this test and ends in the dialog further
  // down.
  if (id && *id < kSmallestCharId) {
    GameCanvas::startOKDlg(
        tx::format(Strings::inputNumberMustBeBiggerThanOrEqual, {std::to_string(kSmallestCharId)}) + "!");
    return;
  }
  if (id) {
    listTeleportChars.push_back(std::make_shared<TeleportChar>(*id));
    if (SaveData()) {
      Utils::ShowInfo(tx::format(Strings::teleportMenuAddedCharacterWithID, {std::to_string(*id)}) + "!");
    } else {
      // Logged where it failed; the target stays in the list for the next save.
      GameCanvas::startOKDlg(Strings::invalidValue + "!");
    }
  } else {
    GameCanvas::startOKDlg(Strings::invalidValue + "!");
  }
  ExtensionMethods::ResetTF(tf);
  // Runs after the save, so the new order is in memory now and goes to the file with a later save.
  SortList();
}

}  // namespace CLIENT_NS
