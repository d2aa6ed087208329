/*
 * Puts the global state that auto-fight reads back to a known start and offers builders that write
 * skills, monsters and items straight into it. The lists are static, so whatever a builder adds
 * stays until clean() or the test empties them, and their order is the order of the calls. item()
 * makes a missing template itself, while mob() only notes the template's index, so mobTemplate()
 * has to be called wherever the template is read. What the engine sent is read back through
 * commands().
 */
#pragma once
// The first instance started, its requests recorded, with a small zone for
// auto-fight: the own character, a class with skills, monster and item
// templates, and the feature's settings back at their start values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/ItemTime.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"
#include "mod/automation/PickMobController.h"
#include "mod/automation/VexaPickMob.h"
#include "tests/mod/support/ResettingFixture.h"

namespace modtest {

using namespace CLIENT_NS;

class PickMobFixture : public ResettingFixture {
 protected:
  void clean() override {
    VexaPickMob::ResetAll();
    PickMobController::Reset();
    *Char::myCharz() = Char();
    // The character has just been overwritten in place with a fresh one, so these values must be
    // set after that; references from me() stay valid.
    me().me = true;
    me().cHP = me().cHPFull = 100;
    me().cMP = me().cMPFull = 100;
    me().statusMe = Char::A_STAND;
    Char::vItemTime.removeAllElements();
    GameScr::vMob.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    Mob::arrMobTemplate.clear();
    ItemTemplates::removeAll();
    TileMap::mapID = 5;
    // Emptied after the resets above, so that a test counts only its own requests.
    session.sent.clear();
    if (GameScr::info1 && GameScr::info1->info) GameScr::info1->info->infoWaitToShow.removeAllElements();
  }

  static Char& me() { return *Char::myCharz(); }

  // A class whose skill templates carry these ids, named "skill <id>".
  static void givenClass(const std::vector<int8_t>& ids) {
    auto c = std::make_shared<NClass>();
    for (const int8_t id : ids) {
      auto t = std::make_shared<SkillTemplate>();
      t->id = id;
      t->name = "skill " + std::to_string(id);
      c->skillTemplates.push_back(t);
    }
    me().nClass = c;
  }
  // A learnt skill of template id with this cool-down and mana need.
  static std::shared_ptr<Skill> learn(int8_t id, int coolDown = 500, int manaUse = 1, int manaUseType = 0) {
    // Each call makes a template of its own, even for an id used before, and does not look at the
    // class from givenClass().
    auto t = std::make_shared<SkillTemplate>();
    t->id = id;
    t->name = "skill " + std::to_string(id);
    t->manaUseType = manaUseType;
    auto s = std::make_shared<Skill>();
    s->template_ = t;
    s->coolDown = coolDown;
    s->manaUse = manaUse;
    t->skills.push_back(s);
    // Holds the template beyond this call, however the skill refers to it.
    keep().push_back(t);
    me().vSkill.addElement(s);
    return s;
  }
  // Monster template index i (its table id is i) of this move type and hp.
  static void mobTemplate(int i, const std::string& name, int8_t type = 0, int hp = 100) {
    // Slots skipped on the way stay null: with an empty table, index 1 alone gives two slots, of
    // which slot 0 is null.
    if (static_cast<int>(Mob::arrMobTemplate.size()) <= i) Mob::arrMobTemplate.resize(static_cast<size_t>(i) + 1);
    auto t = std::make_shared<MobTemplate>();
    t->mobTemplateId = i;
    t->name = name;
    t->type = type;
    t->hp = hp;
    Mob::arrMobTemplate[static_cast<size_t>(i)] = t;
  }
  static std::shared_ptr<Mob> mob(int mobId, int templateId, int x, int y, int hp = 100) {
    auto m = std::make_shared<Mob>();
    m->mobId = mobId;
    m->templateId = templateId;
    m->x = m->xFirst = x;
    m->y = m->yFirst = y;
    // The hp comes from the argument, not from the template: a monster of a 5000 hp template still
    // has 100 by default.
    m->hp = m->maxHp = hp;
    m->status = Mob::MA_STANDWAIT;
    GameScr::vMob.addElement(m);
    return m;
  }
  static std::shared_ptr<ItemTemplate> itemTemplate(int16_t id, int8_t type, const std::string& name) {
    auto t = std::make_shared<ItemTemplate>();
    t->id = id;
    t->type = type;
    t->name = name;
    ItemTemplates::add(t);
    return t;
  }
  static std::shared_ptr<ItemMap> item(int itemMapId, int16_t templateId, int x, int y, int owner = -1) {
    auto i = std::make_shared<ItemMap>();
    i->itemMapID = itemMapId;
    i->template_ = ItemTemplates::get(templateId);
    // The fallback is of type 0 and is registered, so later items with this id share it.
    if (!i->template_) i->template_ = itemTemplate(templateId, 0, "item " + std::to_string(templateId));
    i->x = i->xEnd = x;
    i->y = i->yEnd = y;
    i->playerId = owner;
    GameScr::vItemMap.addElement(i);
    return i;
  }

  // The info line's texts, oldest first.
  static std::vector<std::string> infoLines() {
    std::vector<std::string> out;
    // A null entry becomes an empty text, so positions match the queue. GameScr::info1 and its
    // info must exist here.
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i ? i->s : "");
    return out;
  }
  std::vector<int> commands() const {
    std::vector<int> out;
    for (const auto& m : session.sent) out.push_back(m.command);
    return out;
  }

 private:
  static std::vector<std::shared_ptr<SkillTemplate>>& keep() {
    // Lives until the process ends and is not emptied by clean().
    static std::vector<std::shared_ptr<SkillTemplate>> templates;
    return templates;
  }
};

}  // namespace modtest
