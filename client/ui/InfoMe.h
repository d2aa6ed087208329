#pragma once
// Not yet built: the information line. Only what start-up uses.
#include "client/core/Tab.h"
#include <string>
namespace CLIENT_NS {

class InfoMe {
 public:
  static void loadCharId() {}
  void addInfo(const std::string&, int) {}
};

}  // namespace CLIENT_NS
