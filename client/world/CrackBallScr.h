#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

// Not yet built: the ball mini-game screen. Only its singleton and the
// draw's data as the lucky-draw command leaves it (the screen is not shown).
class CrackBallScr : public mScreen {
 public:
  static inline std::shared_ptr<CrackBallScr> instance;
  static CrackBallScr& gI() {
    if (!instance) instance = std::make_shared<CrackBallScr>();
    return *instance;
  }
  std::vector<int16_t> idImage;  // the offered prizes
  int8_t typePrice = 0;
  int price = 0;
  int16_t idTicket = 0;
  std::vector<int16_t> idItem;  // the won prizes
  void SetCrackBallScr(std::vector<int16_t> images, int8_t type, int cost, int16_t ticket) {
    idImage = std::move(images);
    typePrice = type;
    price = cost;
    idTicket = ticket;
    idItem.clear();
  }
  void DoneCrackBallScr(std::vector<int16_t> won) { idItem = std::move(won); }
};

}  // namespace CLIENT_NS
