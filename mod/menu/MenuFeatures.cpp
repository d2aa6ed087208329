#include "mod/menu/MenuFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/menu/ModMenuMain.h"

namespace CLIENT_NS {

void registerMenu(FeatureRegistry& registry) {
  const std::string menu = "Mod.ModMenu.ModMenuMain";
  registry.commands(60, {
      commandMethod<&ModMenuMain::ShowPanel>(menu, "ShowPanel", {"m", "menu"}),
      commandMethod<&ModMenuMain::ChatAdminCommand>(menu, "ChatAdminCommand", {ModMenuMain::adminCommandKeyword()}),
      commandMethod<&ModMenuMain::OpenDataExtract>(menu, "OpenDataExtract", {"extract", "data"}),
  });
}

}  // namespace CLIENT_NS
