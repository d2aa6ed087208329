/*
 * Gives tests a known starting state for the client's static world data and short helpers that
 * fill it. reset runs before and after each test, because the lists, tables, map and canvas size
 * are static and would carry over to the next one. The add helpers build an object, put it in the
 * matching GameScr list and return it for further changes. Helpers that use templates register
 * them before the object that looks them up. A test that needs ground calls flatMap first, since
 * setCell writes into the arrays it sizes.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "client/core/GameCanvas.h"
#include "client/net/Session_ME.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/Npc.h"
#include "client/world/Skill.h"
#include "client/world/SkillPaint.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"

namespace world {

using namespace CLIENT_NS;

// A clean world of one instance: empty lists and tables, no map, the camera
// at the origin of a 320 x 240 canvas and game tick 0.
class ObjectsFixture : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static void reset() {
    // templates() is a static of this fixture, so it outlives a single test and has to be emptied
    // along with the client's own lists.
    templates().clear();
    // Requests made without a connection wait in the send queue: drop them.
    Session_ME::gI().clearSendingMessage();
    Char::clearMyChar();
    Char::isManualFocus = false;
    Char::ischangingMap = false;
    Char::vItemTime.removeAllElements();
    Char::idHead.clear();
    Char::idAvatar.clear();
    Char::Arr_Head_2Fr.clear();
    GameScr::instance.reset();
    GameScr::vCharInMap.removeAllElements();
    GameScr::vMob.removeAllElements();
    GameScr::vNpc.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    // With the camera at the origin, world coordinates and canvas coordinates are the same, so a
    // test can use one set of numbers for both.
    GameScr::cmx = GameScr::cmy = 0;
    GameScr::cmdBarH = 0;
    GameScr::notPaint = false;
    GameScr::parts.clear();
    GameScr::efs.clear();
    GameScr::sks.clear();
    GameScr::arrs.clear();
    GameScr::exps.clear();
    GameScr::iOptionTemplates.clear();
    GameScr::keySkill.clear();
    TileMap::tmw = TileMap::tmh = 0;
    TileMap::types.clear();
    TileMap::maps.clear();
    TileMap::pxw = TileMap::pxh = 0;
    TileMap::mapID = 0;
    TileMap::vGo.removeAllElements();
    Mob::arrMobTemplate.clear();
    Mob::newMob.removeAllElements();
    Npc::arrNpcTemplate.clear();
    ItemTemplates::removeAll();
    GameCanvas::gameTick = 0;
    GameCanvas::w = 320;
    GameCanvas::h = 240;
    GameCanvas::isTouch = false;
  }

  // A map of w x h cells whose row groundRow is walkable ground (T_TOP).
  static void flatMap(int w, int h, int groundRow) {
    // The size is stored in cells and in pixels, and both must agree. setCell needs tmw for its
    // index, so this comes before the ground row is marked. groundRow must be less than h.
    TileMap::tmw = w;
    TileMap::tmh = h;
    TileMap::pxw = w * TileMap::size;
    TileMap::pxh = h * TileMap::size;
    TileMap::types.assign(static_cast<size_t>(w * h), 0);
    TileMap::maps.assign(static_cast<size_t>(w * h), 0);
    for (int x = 0; x < w; ++x) setCell(x, groundRow, TileMap::T_TOP);
  }
  static void setCell(int tx, int ty, int bits) {
    // Cells are stored row by row: in a map 20 wide, cell (3, 8) is entry 8 * 20 + 3 = 163. The
    // bits are added to those already set, so a cell can carry several. The cell must lie inside
    // the map.
    TileMap::types[static_cast<size_t>(ty * TileMap::tmw + tx)] |= bits;
  }
  // The pixel row of the top of ground row r.
  static int groundY(int row) { return row * TileMap::size; }

  // The own character at (x, y), standing, with an attack skill whose reach
  // is (dx, dy), of class classId.
  static Char& me(int x, int y, int dx = 30, int dy = 20, int classId = 0) {
    Char& c = *Char::myCharz();
    c.cx = x;
    c.cy = y;
    c.statusMe = Char::A_STAND;
    // Type 1 with template id 0 counts as an attack; ids 20, 22 and 23 would not.
    c.myskill = skill(1, 0, dx, dy);
    auto cls = std::make_shared<NClass>();
    cls->classId = classId;
    c.nClass = cls;
    return c;
  }
  static std::shared_ptr<Skill> skill(int type, int templateId = 0, int dx = 30, int dy = 20) {
    auto t = std::make_shared<SkillTemplate>();
    t->id = static_cast<int8_t>(templateId);
    t->type = type;
    auto s = std::make_shared<Skill>();
    s->template_ = t;
    // Skill and template refer to each other, so either can be reached from the one in hand.
    t->skills.push_back(s);
    templates().push_back(t);  // a skill's template is owned elsewhere (its class)
    s->dx = dx;
    s->dy = dy;
    return s;
  }
  static std::vector<std::shared_ptr<SkillTemplate>>& templates() {
    // Created on first use and shared by all tests. Its entries keep the templates alive until
    // reset clears them.
    static std::vector<std::shared_ptr<SkillTemplate>> kept;
    return kept;
  }
  static std::shared_ptr<Mob> addMob(int x, int y, int status = Mob::MA_STANDWAIT) {
    auto m = std::make_shared<Mob>();
    // The number is read before the monster is added, so the first gets 0 and the next 1. Numbers
    // stay distinct as long as nothing is removed from the list in between. The template id is
    // left for the caller to set.
    m->mobId = GameScr::vMob.size();
    m->x = m->xFirst = x;
    m->y = m->yFirst = y;
    m->xSd = x;
    m->ySd = y;
    m->status = status;
    GameScr::vMob.addElement(m);
    return m;
  }
  static std::shared_ptr<Npc> addNpc(int x, int y, int templateId) {
    // Fills the table up to the wanted id so that each index equals its id: with an empty table,
    // templateId 5 adds templates 0 to 5. templateId must be zero or more, since the cast turns a
    // negative one into a huge number.
    while (Npc::arrNpcTemplate.size() <= static_cast<size_t>(templateId)) {
      auto t = std::make_shared<NpcTemplate>();
      t->npcTemplateId = static_cast<int>(Npc::arrNpcTemplate.size());
      t->name = "npc" + std::to_string(t->npcTemplateId);
      Npc::arrNpcTemplate.push_back(t);
    }
    auto n = std::make_shared<Npc>(GameScr::vNpc.size(), Char::A_STAND, x, y, templateId, 0);
    GameScr::vNpc.addElement(n);
    return n;
  }
  static std::shared_ptr<Char> addChar(int id, int x, int y) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cx = x;
    c->cy = y;
    // Full health, 100 of 100, so the character counts as unhurt until a test changes it.
    c->cHP = c->cHPFull = 100;
    c->statusMe = Char::A_STAND;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  static std::shared_ptr<ItemMap> addItem(int x, int y, int type = 0) {
    // Each item gets a template of its own, numbered from 100 by the length of the list: 100 for
    // the first, 101 for the second. It is registered before the ItemMap is made, which finds its
    // template by that id.
    auto t = std::make_shared<ItemTemplate>(static_cast<int16_t>(100 + GameScr::vItemMap.size()), static_cast<int8_t>(type), 0,
                                            "item", "", 0, 0, 32100, -1, false);
    ItemTemplates::add(t);
    auto i = std::make_shared<ItemMap>(-1, GameScr::vItemMap.size(), t->id, x, y, 0);
    GameScr::vItemMap.addElement(i);
    return i;
  }
};

}  // namespace world
