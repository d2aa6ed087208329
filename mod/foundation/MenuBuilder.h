#pragma once
#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"
#include "mod/foundation/MenuItem.h"

namespace CLIENT_NS {

class Command;
class MenuBuilder;

// The argument of each command a started menu holds: the entry's index, its
// action and all captions (its own copy). It keeps the builder, the
// commands' listener, alive for as long as the game menu keeps the command.
struct MenuSelection {
  int selected = 0;
  MenuAction action;
  std::vector<std::string> captions;
  std::shared_ptr<MenuBuilder> builder;
};

// The client's element lists read by index (MyVector, the zone's lists).
template <class V>
concept IndexedList = requires(const V& v, int i) {
  { v.size() } -> std::convertible_to<int>;
  v.elementAt(i);
};

// The one way the mod shows a choice menu: entries of a caption and an
// action, opened as the game's popup menu, optionally with a text in the
// speech box of the mod's NPC face. The chosen entry's action runs after the
// menu has closed. Made with make(), filled by chained calls, started once;
// main thread only.
class MenuBuilder : public IActionListener, public std::enable_shared_from_this<MenuBuilder> {
 public:
  // The action id of the menu's commands.
  static constexpr int ID_SELECT = 1;
  // The game menu's position code for its default place (not read by it).
  static constexpr int POS_DEFAULT = 3;
  // How long the speech box is shown, in the box's own ticks.
  static constexpr int CHAT_POPUP_TIME = 100000;
  // The speaker made for the speech box: NPC id, state, place and template.
  static constexpr int SPEAKER_NPC_ID = 5, SPEAKER_STATUS = 0, SPEAKER_CX = -100, SPEAKER_CY = 100,
                       SPEAKER_TEMPLATE = 5;

  static std::shared_ptr<MenuBuilder> make() { return std::shared_ptr<MenuBuilder>(new MenuBuilder()); }

  std::optional<std::string> chatPopup;
  bool isPosDefault = true;
  int x = 0, y = 0;
  std::vector<MenuItem> menuItems;

  MenuBuilder& addItem(std::string caption, MenuAction action);
  MenuBuilder& addItem(bool ifCondition, std::string caption, MenuAction action);

  // Appends func(e) for each element of a client list, index 0 upward, the
  // size read anew before each element.
  template <IndexedList V, class F>
  MenuBuilder& map(const V& list, F func) {
    for (int i = 0; i < list.size(); ++i) menuItems.push_back(func(list.elementAt(i)));
    return *this;
  }
  // Appends func(v) for each value, in order. A failing func leaves the
  // entries made before it.
  template <std::ranges::input_range R, class F>
    requires(!IndexedList<std::remove_cvref_t<R>>)
  MenuBuilder& map(R&& values, F func) {
    for (auto&& v : values) menuItems.push_back(func(v));
    return *this;
  }

  MenuBuilder& setChatPopup(std::string text);
  MenuBuilder& setPos(int x, int y);

  // Opens the game menu (when there is an entry), then shows the speech box
  // (when there is a text).
  void start();
  // The game commands, new at each call; each holds its MenuSelection.
  MyVector<std::shared_ptr<Command>> getMyVectorStartMenu();

  void perform(int idAction, const std::any& p) override;
  // Runs the chosen entry: drops the mod's speech box, then the action.
  // GameError when p is not a MenuSelection.
  static void onMenuSelected(const std::any& p);

 private:
  MenuBuilder() = default;
};

}  // namespace CLIENT_NS
