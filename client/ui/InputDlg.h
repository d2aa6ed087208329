#pragma once
// Not yet built: the input dialog. Only how it is opened.
#include <string>

#include "client/core/Tab.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"

namespace CLIENT_NS {

class InputDlg : public Dialog {
 public:
  // Filled in with the dialogs.
  void show(const std::string& /*info*/, const Command& /*cmd*/, int /*type*/) {}
};

}  // namespace CLIENT_NS
