/*
 * Declares the foundation's own share of the registry: its commands, its start steps and one step
 * per tick. registerFoundation runs none of them; it stores function pointers and rows under ranks
 * that decide their order later. At start the language is loaded first (40), then the data folder
 * is made (50), then the chat commands (90) and the hotkeys (100) are loaded.
 */
#include "mod/foundation/FoundationFeatures.h"

#include "client/text/mResources.h"

#include <filesystem>

#include "client/world/Char.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/HotkeyCommandHandler.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

void makeDataFolder() {
  // With the error-code overload an existing folder counts as success and a failure does not throw
  // by itself. It is turned into a GameError here so that the message carries the path.
  std::error_code ec;
  std::filesystem::create_directories(Utils::dataPath(), ec);
  if (ec) throw GameError("cannot make the mod's data folder " + Utils::dataPath().string() + ": " + ec.message());
}

}  // namespace

void registerFoundation(FeatureRegistry& registry) {
  const std::string utils = "Mod.Utils", strings = "Mod.R.Strings";
  // The braces hold a command's short names and the trailing character its hotkey.
  // HotkeyCommandHandler runs the first binding that matches, ignoring ASCII case, so a letter
  // given to two rows would reach just the one that comes earlier in the table. Several rows have
  // an empty list and rely on their hotkey.
  registry.commands(30, {
      commandMethod<&Utils::setSpeedRun>(utils, "setSpeedRun", {"tdc", "cspeed", "s"}),
      commandMethod<&Utils::setSpeedGame>(utils, "setSpeedGame", {"speed"}),
      commandMethod<&Utils::setZoomLevel>(utils, "setZoomLevel", {"z", "zoom"}),
      commandMethod<&Utils::toggleSmoothGraphics>(utils, "toggleSmoothGraphics", {"krc", "smooth", "aa"}),
      commandMethod<&Utils::buffMe>(utils, "buffMe", {"hsme", "buffme"}, u'b'),
      commandMethod<&Utils::showMenuTeleNpc>(utils, "showMenuTeleNpc", {}, u'n'),
      commandMethod<&Utils::useCapsule>(utils, "useCapsule", {"csb"}, u'c'),
      commandMethod<&Utils::useFusora>(utils, "useFusora", {"bt"}, u'f'),
      commandMethod<&Utils::syncKey>(utils, "syncKey", {"skey"}),
      commandMethod<&Utils::ChangeMapLeft>(utils, "ChangeMapLeft", {}, u'j'),
      commandMethod<&Utils::ChangeMapMiddle>(utils, "ChangeMapMiddle", {}, u'k'),
      commandMethod<&Utils::ChangeMapRight>(utils, "ChangeMapRight", {}, u'l'),
      commandMethod<&Utils::sendGiaoDichToCharFocusing>(utils, "sendGiaoDichToCharFocusing", {}, u'g'),
      commandMethod<&Utils::changeZone>(utils, "changeZone", {"k"}),
      commandMethod<&Utils::menuZone>(utils, "menuZone", {}, u'm'),
      // Reachable by full name only.
      commandMethod<&Utils::FindCharInMap>(utils, "FindCharInMap"),
      commandMethod<&Utils::KhinhCong>(utils, "KhinhCong"),
      commandMethod<&Utils::DonTho>(utils, "DonTho"),
      commandMethod<&Utils::DichTrai>(utils, "DichTrai"),
      commandMethod<&Utils::DichPhai>(utils, "DichPhai"),
      commandMethod<&Utils::UpdateWaypointChangeMap>(utils, "UpdateWaypointChangeMap"),
      commandMethod<&Utils::CheckBackButtonPress>(utils, "CheckBackButtonPress"),
      commandMethod<&Utils::GetLastTimePress>(utils, "GetLastTimePress"),
  });
  // Reachable by full name only.
  registry.commands(90, {
      commandMethod<&Strings::LoadLanguage>(strings, "LoadLanguage"),
      commandMethod<&Strings::LoadLanguageVI>(strings, "LoadLanguageVI"),
      commandMethod<&Strings::LoadLanguageEN>(strings, "LoadLanguageEN"),
  });

  // The own character walks at the speed the menu sets.
  registry.start(40, {"Strings.LoadLanguage", [] { Strings::LoadLanguage(mResources::language); }});
  // create_directories makes missing parent folders too, so the step works on a first run and
  // changes nothing when the folder is there.
  registry.start(50, {"Utils.dataPath", &makeDataFolder});
  registry.start(90, {"ChatCommandHandler.loadDefault", [] { ChatCommandHandler::loadDefault(); }});
  // This loader appends to its list without clearing it, so running the step twice would list
  // every binding twice in the exported file.
  registry.start(100, {"HotkeyCommandHandler.loadDefault", [] { HotkeyCommandHandler::loadDefault(); }});

  // The speed is written again on each tick, so a value put into cspeed by other code lasts until
  // the next tick at most; a lasting change has to go through Utils::myCharSpeed. The lambda
  // captures nothing, which is what lets it convert to the plain function pointer a tick step must
  // be.
  registry.tick(20, [] { Char::myCharz()->cspeed = Utils::myCharSpeed; });
}

}  // namespace CLIENT_NS
