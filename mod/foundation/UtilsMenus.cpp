#include "mod/foundation/Utils.h"

#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr int INFO_PLAIN = 0;

// The NPC's name as the menu shows it: its kind's name as it is, or
// "(no name)" when that is empty or blank.
std::string captionOf(const Npc& npc) {
  const std::string name = npc.template_ ? npc.template_->name : std::string();
  return platform::text::trim(name).empty() ? std::string("(no name)") : name;
}

}  // namespace

void Utils::showMenuTeleNpc() {
  if (GameScr::vNpc.size() == 0) {
    if (GameScr::info1) GameScr::info1->addInfo(Strings::noNpcHere, INFO_PLAIN);
    return;
  }
  auto menu = MenuBuilder::make();
  menu->map(GameScr::vNpc, [](const std::shared_ptr<Npc>& npc) {
    return MenuItem(npc ? captionOf(*npc) : std::string("(no name)"), [npc] { teleToNpc(npc); });
  });
  menu->start();
}

void Utils::menuZone() {
  Service::gI().openUIZone();
  if (!GameCanvas::panel) return;
  GameCanvas::panel->setTypeZone();
  GameCanvas::panel->show();
}

}  // namespace CLIENT_NS
