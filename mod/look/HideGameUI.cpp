/*
 * Decides, picture by picture, whether the game may draw it while the interface is hidden. The
 * menu item switches the shared isEnabled flag, and ShouldDrawImage compares the given image with
 * a fixed list of button, pad and menu pictures. Nothing is unloaded, so switching off shows them
 * again at once.
 */
#include "mod/look/HideGameUI.h"

#include <array>

#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"

namespace CLIENT_NS {

std::shared_ptr<ModMenuItemBooleanConfig> HideGameUI::HideGameUIItem() {
  auto item = std::make_shared<ModMenuItemBooleanConfig>();
  item->ID = "HideGameUI_Toggle";
  item->Title = Strings::hideGameUITitle;
  item->Description = Strings::hideGameUIDescription;
  item->RMSName = "hide_game_ui";
  item->GetValueFunc = [] { return isEnabled; };
  item->SetValueAction = [](bool value) { SetState(value); };
  return item;
}

bool HideGameUI::ShouldDrawImage(const Image* image) {
  // A null image must leave here: it would otherwise match a listed picture that is not loaded
  // yet.
  if (!isEnabled || !image) return true;
  // Read at each call: the pictures are loaded (and replaced) as the game runs.
  const std::array<const std::shared_ptr<Image>*, 20> hidden{
      &GameScr::imgChat, &GameScr::imgFire, &GameScr::imgLbtn, &GameScr::imgLbtnFocus, &GameScr::imgSkill,
      &GameScr::imgFocus, &GameScr::imgAnalog1, &GameScr::imgAnalog2, &GameScr::imgNut, &GameScr::imgNutF,
      &GameScr::imgArrow, &GameScr::imgMenu, &Menu::imgMenu1, &Menu::imgMenu2, &Command::btn0left, &Command::btn0mid,
      &Command::btn0right, &Command::btn1left, &Command::btn1mid, &Command::btn1right};
  for (const auto& entry : hidden) {
    // Matched by address, not by content, so a separate copy of the same picture is still drawn.
    if (entry->get() == image) return false;
  }
  return true;
}

}  // namespace CLIENT_NS
