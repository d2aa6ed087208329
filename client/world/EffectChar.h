#pragma once
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/EffectTemplate.h"

namespace CLIENT_NS {

// One timed effect on a character (Char::vEff): its kind, when it started,
// how long it lasts and its parameter. The kinds' table is filled in with the
// game data that brings it; until then an effect has no kind.
class EffectChar {
 public:
  static inline std::vector<std::shared_ptr<EffectTemplate>> effTemplates;

  std::shared_ptr<EffectTemplate> template_;  // `template` (a keyword here)
  int timeStart = 0;
  int timeLenght = 0;
  int param = 0;

  // The kind is looked up in effTemplates; an id outside it leaves none.
  EffectChar(int templateId, int timeStart, int timeLength, int param);
  // The kind's type, or -1 without a kind.
  int type() const { return template_ ? template_->type : -1; }
};

}  // namespace CLIENT_NS
