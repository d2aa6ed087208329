#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One item of the game news the server sends: its id, title and text, and
// whether the player opened it (kept in the records).
class GameInfo {
 public:
  int id = 0;
  std::string main;
  std::string content;
  bool hasRead = false;
};

}  // namespace CLIENT_NS
