#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ItemOption;

// One card of the radar screen, as the server describes it; the radar
// screen draws it.
class Info_RadaScr {
 public:
  int16_t id = 0;
  int16_t idIcon = 0;
  int8_t rank = 0;
  int8_t amount = 0, max_amount = 0;
  int8_t type = 0;
  // The character the card shows: template, head, body and leg.
  int16_t charTemplate = -1, head = -1, body = -1, leg = -1;
  std::string name, info;
  int8_t level = 0;
  bool isUse = false;
  std::vector<std::shared_ptr<ItemOption>> itemOption;

  void SetCharInfo(int16_t templateId, int16_t h, int16_t b, int16_t l) {
    charTemplate = templateId;
    head = h;
    body = b;
    leg = l;
  }
  void SetUse(bool use) { isUse = use; }
  void SetLevel(int8_t lv) { level = lv; }
  void SetAmount(int8_t a, int8_t maxA) {
    amount = a;
    max_amount = maxA;
  }
};

}  // namespace CLIENT_NS
