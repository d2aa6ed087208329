#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// The server-defined input form, a screen over the game screen (which goes
// on living and is drawn behind): a title and its fields, each with its
// caption above it. Up and down (and Tab) move the focus, a tap focuses a
// field; OK (or Return) answers with every field's text
// (Service::sendClientInput) and back closes without an answer; both show
// the game screen again. A password field is drawn masked; nothing typed is
// logged.
class ClientInput : public mScreen, public IActionListener {
 public:
  enum Action : int {
    ACTION_OK = 1,
    ACTION_BACK = 2,
  };
  // The frame's largest width, the space a field takes (caption and box).
  static constexpr int kMaxWidth = 200;
  static constexpr int kFieldStep = 40;

  static inline std::shared_ptr<ClientInput> instance;
  static ClientInput& gI() {
    if (!instance) instance = std::make_shared<ClientInput>();
    return *instance;
  }

  std::string title;
  std::vector<std::shared_ptr<TField>> tf;
  // The focused field.
  int focus = 0;
  // The frame: left, top, width, height.
  int xF = 0, yF = 0, wF = 0, hF = 0;
  std::shared_ptr<Command> cmdOK, cmdBack;

  ClientInput();

  // n empty fields under the title.
  void setInput(int n, const std::string& t);
  // Makes the form the current screen, its first field focused.
  void show();

  void perform(int idAction, const std::any& p) override;
  void unLoad() override;
  void keyPress(int keyCode) override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;

 private:
  void layout();
  void focusField(int index, bool withKeyboard);
  // Back to the game screen; the fields let go of the keyboard.
  void close();
};

}  // namespace CLIENT_NS
