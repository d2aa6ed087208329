#pragma once
// Not yet built: message dialogs. Only what the request builder and the
// canvas call: the text is not kept yet, the commands are.
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Tab.h"
#include "client/ui/Dialog.h"

namespace CLIENT_NS {

class MsgDlg : public Dialog {
 public:
  static void pleasewait() {}
  bool isWait = false;
  void setInfo(const std::string& /*info*/, std::shared_ptr<Command> l, std::shared_ptr<Command> c,
               std::shared_ptr<Command> r) {
    left = std::move(l);
    center = std::move(c);
    right = std::move(r);
    isWait = false;
  }
  void show() override { GameCanvas::currentDialog = shared_from_this(); }
};

}  // namespace CLIENT_NS
