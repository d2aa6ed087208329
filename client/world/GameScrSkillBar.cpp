// The game screen's skill bars: the order of the own skills, the bars'
// layouts (stored by the server, or the learnt skills in template order),
// and the editors that put a skill in a slot.
#include <algorithm>
#include <any>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"

namespace CLIENT_NS {
namespace {

using Bar = std::vector<std::shared_ptr<Skill>>;
// The argument of a key slot command: the slot and the skill.
using SlotChoice = std::pair<int, std::shared_ptr<Skill>>;

constexpr int8_t kNoSkill = -1;

// Where a template stands in the own class (templates of another class
// after, by id).
int templateRank(int templateId) {
  const auto& cls = Char::myCharz()->nClass;
  if (cls) {
    const auto& list = cls->skillTemplates;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] && list[i]->id == templateId) return static_cast<int>(i);
    }
  }
  return static_cast<int>(cls ? cls->skillTemplates.size() : 0) + 256 + templateId;
}

int rankOf(const std::shared_ptr<Skill>& s) {
  return s ? templateRank(s->templateId()) : std::numeric_limits<int>::max();
}

void sortByTemplate(MyVector<std::shared_ptr<Skill>>& list) {
  std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<Skill>& a, const std::shared_ptr<Skill>& b) {
    return rankOf(a) < rankOf(b);
  });
}

// The own learnt skill of a template id, or null.
std::shared_ptr<Skill> learnt(int templateId) {
  if (templateId < 0) return nullptr;
  for (const auto& s : Char::myCharz()->vSkill) {
    if (s && s->templateId() == templateId) return s;
  }
  return nullptr;
}

// A bar of `slots` slots from a layout: at most `slots` bytes are read; a
// byte naming no learnt skill, or one already placed, leaves its slot empty.
Bar fromLayout(const std::vector<int8_t>& layout, int slots) {
  Bar bar(static_cast<size_t>(slots));
  for (size_t i = 0; i < bar.size() && i < layout.size(); ++i) {
    const auto s = learnt(layout[i]);
    if (s && std::find(bar.begin(), bar.end(), s) == bar.end()) bar[i] = s;
  }
  return bar;
}

// The learnt skills in template order, as many as fit.
Bar inTemplateOrder(int slots) {
  MyVector<std::shared_ptr<Skill>> skills;
  for (const auto& s : Char::myCharz()->vSkill) {
    if (s && s->tmpl()) skills.addElement(s);
  }
  sortByTemplate(skills);
  Bar bar(static_cast<size_t>(slots));
  const int n = std::min(slots, skills.size());
  for (int i = 0; i < n; ++i) bar[static_cast<size_t>(i)] = skills.elementAt(i);
  return bar;
}

std::vector<int8_t> layoutOf(const Bar& bar) {
  std::vector<int8_t> out;
  out.reserve(bar.size());
  for (const auto& s : bar) out.push_back(s ? static_cast<int8_t>(s->templateId()) : kNoSkill);
  return out;
}

}  // namespace

int GameScr::keySkillSlots() { return Main::isPC ? numSkill : numSkill_2; }

void GameScr::sortSkill() {
  const auto& me = Char::myCharz();
  sortByTemplate(me->vSkill);
  sortByTemplate(me->vSkillFight);
  refreshSkillBars();
}

void GameScr::loadSkillShortcut() {
  const auto& keys = Main::isPC ? layoutKSkill : layoutCSkill;
  keySkill = keys ? fromLayout(*keys, keySkillSlots()) : inTemplateOrder(keySkillSlots());
  onScreenSkill = layoutOSkill ? fromLayout(*layoutOSkill, skillSlots()) : inTemplateOrder(skillSlots());
}

void GameScr::refreshSkillBars() {
  for (Bar* bar : {&keySkill, &onScreenSkill}) {
    for (auto& s : *bar) {
      if (s) s = learnt(s->templateId());
    }
  }
}

void GameScr::onKSkill(const std::vector<int8_t>& layout) {
  layoutKSkill = layout;
  if (Main::isPC) keySkill = fromLayout(layout, keySkillSlots());
}

void GameScr::onOSkill(const std::vector<int8_t>& layout) {
  layoutOSkill = layout;
  onScreenSkill = fromLayout(layout, skillSlots());
}

void GameScr::onCSkill(const std::vector<int8_t>& layout) {
  layoutCSkill = layout;
  if (!Main::isPC) keySkill = fromLayout(layout, keySkillSlots());
}

void GameScr::placeSkill(Bar& bar, int slots, int slot, const std::shared_ptr<Skill>& skill) {
  if (slot < 0 || slot >= slots || !skill) return;
  bar.resize(static_cast<size_t>(slots));
  for (auto& s : bar) {
    if (s && s->templateId() == skill->templateId()) s.reset();
  }
  bar[static_cast<size_t>(slot)] = skill;
  const auto layout = layoutOf(bar);
  if (&bar == &onScreenSkill) {
    layoutOSkill = layout;
  } else {
    (Main::isPC ? layoutKSkill : layoutCSkill) = layout;
  }
  // The request carries one byte per touch slot.
  std::vector<int8_t> sent = layout;
  if (sent.size() < onScreenSkill.size()) sent.resize(onScreenSkill.size(), kNoSkill);
  Service::gI().changeOnKeyScr(sent);
}

void GameScr::doSetKeySkill(const std::shared_ptr<SkillTemplate>& t) {
  const auto skill = t ? learnt(t->id) : nullptr;
  if (!skill) return;
  const auto& captions = Main::isPC ? mResources::key_skill_qwerty : mResources::key_skill;
  MyVector<std::shared_ptr<Command>> items;
  for (int i = 0; i < keySkillSlots() && static_cast<size_t>(i) < captions.size(); ++i) {
    items.addElement(
        std::make_shared<Command>(captions[static_cast<size_t>(i)], ACTION_SET_KEY_SKILL, SlotChoice{i, skill}));
  }
  GameCanvas::menu.startAt(items, 0);
}

void GameScr::placeKeySkill(const std::any& choice) {
  if (const auto* c = std::any_cast<SlotChoice>(&choice)) placeSkill(keySkill, keySkillSlots(), c->first, c->second);
}

void GameScr::doSetOnScreenSkill(const std::shared_ptr<SkillTemplate>& t) {
  skillToPlace = t ? learnt(t->id) : nullptr;
}

void GameScr::placeOnScreenSkill(int i) {
  const auto skill = std::move(skillToPlace);
  skillToPlace.reset();
  placeSkill(onScreenSkill, skillSlots(), i, skill);
}

}  // namespace CLIENT_NS
