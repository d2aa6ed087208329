/*
 * Builds a timed effect from its numbers, sharing the kind's entry of effTemplates instead of
 * copying it.
 */
#include "client/world/EffectChar.h"

namespace CLIENT_NS {

EffectChar::EffectChar(int templateId, int start, int length, int parameter)
    : timeStart(start), timeLenght(length), param(parameter) {
  if (templateId >= 0 && static_cast<size_t>(templateId) < effTemplates.size()) {
    template_ = effTemplates[static_cast<size_t>(templateId)];
  }
}

}  // namespace CLIENT_NS
