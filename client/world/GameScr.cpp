#include "client/world/GameScr.h"

#include "client/world/Char.h"

namespace CLIENT_NS {

bool GameScr::isBagFull() {
  for (const auto& item : Char::myCharz()->arrItemBag) {
    if (!item) return false;
  }
  return true;
}

}  // namespace CLIENT_NS
