#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The request builder. Not yet built: requests are not sent (filled in with
// the dispatcher and request builder).
class Service {
 public:
  static Service& gI();
  void requestIcon(int id);
  void getEffData(int id);
};

}  // namespace CLIENT_NS
