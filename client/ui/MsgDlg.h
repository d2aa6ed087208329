#pragma once
// Not yet built: message dialogs. Only what the request builder calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class MsgDlg {
 public:
  static void pleasewait() {}
};

}  // namespace CLIENT_NS
