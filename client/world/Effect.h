#pragma once
// Not yet built: animation effects. Only the loaded effect data.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/EffectData.h"

namespace CLIENT_NS {

class Effect {
 public:
  static inline MyVector<std::shared_ptr<EffectData>> vEffData;

  // The loaded data of an effect, made and kept on first use.
  static std::shared_ptr<EffectData> getEffDataById(int id) {
    for (const auto& d : vEffData) {
      if (d && d->ID == id) return d;
    }
    auto d = std::make_shared<EffectData>();
    d->ID = id;
    vEffData.addElement(d);
    return d;
  }
};

}  // namespace CLIENT_NS
