// The developer's data export in a client logged into the scripted world:
// the export menu's "Maps" asks the world for the map data again, and the
// names the client holds reach the clipboard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Command.h"
#include "client/world/TileMap.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Application.h"
#include "tests/client/world/InWorldFixture.h"

namespace road {
namespace {

using namespace CLIENT_NS;

// Runs one admin export end to end: the test enters the scripted world, opens the export menu,
// performs the entry found by its caption and lets the world run until the clipboard fills. The
// admin flag and the menu are static, so TearDown resets them before the base fixture goes, or the
// next test would start with an open menu.
class GameDataRoad : public InWorldFixture {
 protected:
  void TearDown() override {
    ModMenuMain::IsAdminSession = false;
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
    InWorldFixture::TearDown();
  }
  static std::shared_ptr<Command> entry(const std::string& caption) {
    for (const auto& c : GameCanvas::menu.menuItems) {
      if (c && c->caption == caption) return c;
    }
    return nullptr;
  }
};

TEST_F(GameDataRoad, TheMapsEntryAsksTheWorldAgainAndCopiesTheMapNames) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(TileMap::mapNames.empty()) << "the world sent no map names";
  // Emptied first, so the wait below ends on newly copied text and not on something left from
  // before.
  platform::Application::setClipboardText("");
  ModMenuMain::IsAdminSession = true;
  ModMenuMain::OpenDataExtract();
  ASSERT_TRUE(GameCanvas::menu.showMenu) << "no export menu";
  EXPECT_EQ(GameCanvas::menu.menuItems.size(), 13);
  const auto maps = entry("Maps");
  ASSERT_TRUE(maps);
  // Counted before the action, because only the increase past this number shows that the export
  // itself asked.
  const size_t asked = world->client().count(Cmd::NOT_MAP);
  maps->performAction();

  ASSERT_TRUE(run([] { return !platform::Application::clipboardText().empty(); }, 600)) << "nothing was copied";
  EXPECT_GT(world->client().count(Cmd::NOT_MAP), asked) << "no refresh request reached the world";
  const auto json = nlohmann::ordered_json::parse(platform::Application::clipboardText());
  ASSERT_EQ(json.size(), TileMap::mapNames.size());
  // The keys are the indices as text: mapNames[0] sits under "0".
  for (size_t i = 0; i < TileMap::mapNames.size(); ++i) EXPECT_EQ(json[std::to_string(i)], TileMap::mapNames[i]);
}

}  // namespace
}  // namespace road
