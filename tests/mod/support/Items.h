#pragma once
// Items, options and skills built by hand for the mod's helpers, with the
// templates they need and nothing looked up in the game screen's tables.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"

namespace modtest {

using namespace CLIENT_NS;

inline std::shared_ptr<ItemOption> option(int id, int param, std::string name = "#") {
  auto o = std::make_shared<ItemOption>();
  o->optionTemplate = std::make_shared<ItemOptionTemplate>();
  o->optionTemplate->id = id;
  o->optionTemplate->name = std::move(name);
  o->param = param;
  return o;
}

// Options as option template id and value, each named "#".
inline std::shared_ptr<Item> item(int templateId, int type, std::initializer_list<std::pair<int, int>> options = {}) {
  auto i = std::make_shared<Item>();
  i->template_ = std::make_shared<ItemTemplate>();
  i->template_->id = static_cast<int16_t>(templateId);
  i->template_->type = static_cast<int8_t>(type);
  for (const auto& [id, param] : options) i->itemOption.push_back(option(id, param));
  return i;
}

inline std::shared_ptr<Item> templateless() {
  auto i = std::make_shared<Item>();
  i->itemOption.push_back(option(102, 1));
  return i;
}

// A learnt skill with its template; the template lives as long as the skill
// is held through keep.
struct LearntSkill {
  std::shared_ptr<SkillTemplate> templ;
  std::shared_ptr<Skill> skill;
};
inline LearntSkill learnt(int templateId, int point = 1, std::string name = "") {
  LearntSkill l{std::make_shared<SkillTemplate>(), std::make_shared<Skill>()};
  l.templ->id = static_cast<int8_t>(templateId);
  l.templ->name = std::move(name);
  l.templ->skills.push_back(l.skill);
  l.skill->template_ = l.templ;
  l.skill->point = point;
  return l;
}

}  // namespace modtest
