#pragma once
#include <memory>
#include <utility>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/Info_RadaScr.h"

namespace CLIENT_NS {

// Not yet built: the card radar screen. Only its card lists as the radar
// command leaves them (the screen is not shown).
class RadarScr {
 public:
  static inline MyVector<std::shared_ptr<Info_RadaScr>> list;
  // The cards in use.
  static inline MyVector<std::shared_ptr<Info_RadaScr>> listUse;
  // Cards owned (with a level) and cards in all.
  static inline int num = 0, numMax = 0;

  static std::shared_ptr<Info_RadaScr> find(int16_t id) {
    for (const auto& c : list) {
      if (c && c->id == id) return c;
    }
    return nullptr;
  }
  static void SetRadarScr(MyVector<std::shared_ptr<Info_RadaScr>> cards) {
    list = std::move(cards);
    SetListUse();
    SetNum();
  }
  static void SetListUse() {
    listUse.removeAllElements();
    for (const auto& c : list) {
      if (c && c->isUse) listUse.addElement(c);
    }
  }
  static void SetNum() {
    num = 0;
    numMax = list.size();
    for (const auto& c : list) {
      if (c && c->level > 0) ++num;
    }
  }
};

}  // namespace CLIENT_NS
