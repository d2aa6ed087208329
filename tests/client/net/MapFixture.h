#pragma once
// The login fixture's client with a clean world: empty zone lists, no map,
// the own character loaded (so a map entry shows the game screen), the
// generated tile properties, NPC templates 0..19, monster templates 0..72
// (template 1 walks) and the four item templates of the sample item set
// (2 is a bean).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/myReader.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/BgItem.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/Skills.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "tests/client/net/LoginFixture.h"
#include "tests/support/GameWorld.h"

namespace dispatch {

class MapFixture : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    resetWorld();
  }
  void TearDown() override {
    resetWorld();
    LoginFixture::TearDown();
  }

  static void resetWorld() {
    using namespace CLIENT_NS;
    GameScr::resetAllvector();
    GameScr::clearGameScr();
    GameScr::instance.reset();
    GameCanvas::currentScreen.reset();
    Char::clearMyChar();
    Char::isLoadingMap = Char::ischangingMap = Char::isLockKey = false;
    GameCanvas::isLoading = false;
    GameCanvas::lowGraphic = false;
    GameCanvas::panel.reset();
    Panel::graphics = 0;
    Controller::isStopReadMessage = false;
    Controller::loadedChar = Char::myCharz();
    Controller::isMapWaiting = false;
    Teleport::vTeleport.removeAllElements();
    TileMap::vGo.removeAllElements();
    TileMap::vItemBg.removeAllElements();
    TileMap::vCurrItem.removeAllElements();
    TileMap::tmw = TileMap::tmh = TileMap::pxw = TileMap::pxh = 0;
    TileMap::mapID = TileMap::tileID = 0;
    TileMap::maps.clear();
    TileMap::types.clear();
    BgItem::imgNew.clear();
    BackgroudEffect::clearEffects();
    EffecMn::vEff.removeAllElements();
    PopUp::vPopups.removeAllElements();
    InfoDlg::hide();
    myReader tiles(std::vector<int8_t>{1, 2, 0, 0, 0, 2, 2, 1, 3, 0, 0, 0, 0x0C, 1, 4});
    TileMap::readTileSet(tiles);
    Npc::arrNpcTemplate.clear();
    for (int i = 0; i < 20; ++i) {
      auto t = std::make_shared<NpcTemplate>();
      t->npcTemplateId = i;
      t->name = "npc" + std::to_string(i);
      Npc::arrNpcTemplate.push_back(t);
    }
    Mob::arrMobTemplate.clear();
    Mob::newMob.removeAllElements();
    for (int i = 0; i <= 72; ++i) {
      auto t = std::make_shared<MobTemplate>();
      t->mobTemplateId = i;
      t->type = i == 1 ? Mob::TYPE_DI : Mob::TYPE_DUNG;
      Mob::arrMobTemplate.push_back(t);
    }
    ItemTemplates::removeAll();
    const std::pair<int8_t, int16_t> items[] = {{0, 10}, {1, 11}, {6, -1}, {11, 205}};  // type, part
    for (int16_t id = 0; id < 4; ++id) {
      ItemTemplates::add(std::make_shared<ItemTemplate>(id, items[id].first, 0, "item" + std::to_string(id), "", 0,
                                                        0, 0, items[id].second, false));
    }
    GameScr::hpPotion = 0;
  }

  // A bare map: map 0 of the generated tiles, no contents; x, y is the own
  // entry place.
  static testsupport::MapSpec bareMap(int id = 0, int x = 150, int y = 264) {
    testsupport::MapSpec m;
    m.id = id;
    m.name = "map" + std::to_string(id);
    m.x = x;
    m.y = y;
    return m;
  }
  static CLIENT_NS::Char& me() { return *CLIENT_NS::Char::myCharz(); }
};

}  // namespace dispatch
