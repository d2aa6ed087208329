#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/Dialog.h"

namespace CLIENT_NS {

class Command;
class TField;
class mGraphics;

// The text input dialog: a framed prompt over one text field, a close button,
// the caller's OK button and the field's delete button. The caller reads the
// typed text from tfInput in its OK action.
class InputDlg : public Dialog {
 public:
  std::vector<std::string> info;
  std::shared_ptr<TField> tfInput;
  int padLeft = 40;

  InputDlg();

  void show(const std::string& info, std::shared_ptr<Command> ok, int type);
  void show() override;
  void keyPress(int keyCode) override;
  void update() override;
  void paint(mGraphics& g) override;
  void hide();
};

}  // namespace CLIENT_NS
