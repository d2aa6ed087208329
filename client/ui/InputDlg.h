#pragma once
// Not yet built: the text input dialog. Only the field the canvas reads and
// its show, which takes the OK command and makes the dialog current.
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Tab.h"
#include "client/ui/Dialog.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

class InputDlg : public Dialog {
 public:
  std::shared_ptr<TField> tfInput = std::make_shared<TField>();
  void show(const std::string& /*info*/, std::shared_ptr<Command> ok, int type) {
    tfInput->setText("");
    tfInput->setIputType(type);
    center = std::move(ok);
    show();
  }
  void show() override { GameCanvas::currentDialog = shared_from_this(); }
};

}  // namespace CLIENT_NS
