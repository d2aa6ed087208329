#pragma once
#include <string>
#include <utility>

#include "client/core/Tab.h"
#include "mod/foundation/MenuAction.h"

namespace CLIENT_NS {

// One entry of a popup menu: the caption the game menu shows, unchanged, and
// what runs when it is chosen. Fixed once made.
class MenuItem {
 public:
  MenuItem(std::string caption, MenuAction action) : caption(std::move(caption)), action(std::move(action)) {}

  const std::string caption;
  const MenuAction action;
};

}  // namespace CLIENT_NS
