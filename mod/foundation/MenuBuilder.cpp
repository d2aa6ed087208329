/*
 * Turns captioned actions into the game's popup menu and brings the player's choice back to the
 * right action. start makes one command per entry, each carrying a MenuSelection; when such a
 * command reaches perform, onMenuSelected unpacks the record and invokes its action. The builder
 * must already be owned by a shared_ptr when start is called, because the records share that
 * ownership.
 */
#include "mod/foundation/MenuBuilder.h"

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
#include "client/world/Npc.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {

MenuBuilder& MenuBuilder::addItem(std::string caption, MenuAction action) {
  menuItems.emplace_back(std::move(caption), std::move(action));
  return *this;
}

MenuBuilder& MenuBuilder::addItem(bool ifCondition, std::string caption, MenuAction action) {
  if (ifCondition) addItem(std::move(caption), std::move(action));
  return *this;
}

MenuBuilder& MenuBuilder::setChatPopup(std::string text) {
  chatPopup = std::move(text);
  return *this;
}

MenuBuilder& MenuBuilder::setPos(int px, int py) {
  isPosDefault = false;
  x = px;
  y = py;
  return *this;
}

MyVector<std::shared_ptr<Command>> MenuBuilder::getMyVectorStartMenu() {
  MyVector<std::shared_ptr<Command>> commands;
  const auto self = shared_from_this();
  for (size_t i = 0; i < menuItems.size(); ++i) {
    std::vector<std::string> captions;
    captions.reserve(menuItems.size());
    for (const MenuItem& item : menuItems) captions.push_back(item.caption);
    // With three entries, the second gets selected 1 and all three captions, so its action can be
    // given the full list without asking the builder.
    MenuSelection record{static_cast<int>(i), menuItems[i].action, std::move(captions), self};
    commands.addElement(std::make_shared<Command>(menuItems[i].caption, this, ID_SELECT, std::move(record)));
  }
  return commands;
}

void MenuBuilder::start() {
  const auto commands = getMyVectorStartMenu();
  // Without entries no menu opens, yet a speech box with text is still shown.
  if (commands.size() > 0) {
    if (isPosDefault) {
      GameCanvas::menu.startAt(commands, POS_DEFAULT);
    } else {
      GameCanvas::menu.startAt(commands, x, y);
    }
  }
  // After the menu: opening it empties the game's speech boxes.
  if (chatPopup && !chatPopup->empty()) {
    // The avatar given here is the mark by which onMenuSelected later recognises the box as the
    // mod's own.
    auto speaker = std::make_shared<Npc>(SPEAKER_NPC_ID, SPEAKER_STATUS, SPEAKER_CX, SPEAKER_CY, SPEAKER_TEMPLATE,
                                         Utils::ID_NPC_MOD_FACE);
    ChatPopup::addChatPopup(*chatPopup, CHAT_POPUP_TIME, std::move(speaker));
  }
}

void MenuBuilder::perform(int idAction, const std::any& p) {
  if (idAction == ID_SELECT) onMenuSelected(p);
}

void MenuBuilder::onMenuSelected(const std::any& p) {
  // The pointer form of any_cast yields null for another type instead of throwing
  // std::bad_any_cast, so the failure is raised as a GameError.
  const auto* record = std::any_cast<MenuSelection>(&p);
  if (!record) throw GameError("a menu command without its selection");
  if (record->selected < 0 || static_cast<size_t>(record->selected) >= record->captions.size()) {
    throw GameError("a menu selection outside its captions");
  }
  // Copies: the action may start a new menu, which drops this command.
  const MenuSelection chosen = *record;
  // A box whose speaker has another face stays. This comes before the action, so a box that the
  // action opens itself is not removed.
  if (Char::chatPopup && Char::chatPopup->c && Char::chatPopup->c->avatar == Utils::ID_NPC_MOD_FACE) {
    Char::chatPopup.reset();
  }
  chosen.action.Invoke(chosen.selected, chosen.captions[static_cast<size_t>(chosen.selected)], chosen.captions);
}

}  // namespace CLIENT_NS
