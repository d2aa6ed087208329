#pragma once
// The game's popup menu as a test reads and chooses from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"

namespace traveltest {

// The captions of the shown menu; none when it is closed.
inline std::vector<std::string> menuCaptions() {
  using CLIENT_NS::GameCanvas;
  std::vector<std::string> out;
  if (!GameCanvas::menu.showMenu) return out;
  const auto& items = GameCanvas::menu.menuItems;
  for (int i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->caption);
  return out;
}

// Runs the entry with this caption the way the game menu does once its row
// has gone; false (and a test failure) when there is none.
inline bool chooseMenuEntry(const std::string& caption) {
  using CLIENT_NS::GameCanvas;
  const auto& items = GameCanvas::menu.menuItems;
  for (int i = 0; i < items.size(); ++i) {
    if (items.elementAt(i)->caption != caption) continue;
    const auto cmd = items.elementAt(i);
    GameCanvas::menu.showMenu = false;
    cmd->performAction();
    return true;
  }
  ADD_FAILURE() << "no entry " << caption;
  return false;
}

}  // namespace traveltest
