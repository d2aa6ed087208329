/*
 * Loads the client's Vietnamese texts and works the typing menu through its first item, with a new
 * menu built for each call so the caption follows the current mode.
 */
#include "tests/app/probes/VietnameseProbe.h"

#include "client/text/mResources.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/look/VietnameseInput.h"

namespace CLIENT_NS::vnprobe {

void loadTexts() { mResources::loadLanguague(mResources::VIETNAM); }

void chooseModeItem() {
  const auto menu = VietnameseInput::BuildMenu();
  const auto& item = menu->menuItems.at(0);
  item.action.Invoke(0, item.caption, {});
}

std::string modeCaption() { return VietnameseInput::BuildMenu()->menuItems.at(0).caption; }
// Put together from the texts loaded now.
std::string modeOnCaption() { return Strings::vnInputEnable + ": " + Strings::OnOffStatus(true); }

}  // namespace CLIENT_NS::vnprobe
