#pragma once
// The top-up card screen: the card's serial and code, sent to the server
// with OK; back returns to the game screen.
#include <any>
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class TField;

class MoneyCharge : public mScreen, public IActionListener {
 public:
  static MoneyCharge& gI() {
    if (!instance) instance = std::make_shared<MoneyCharge>();
    return *instance;
  }
  static inline std::shared_ptr<MoneyCharge> instance;

  enum Action : int { ACTION_SEND = 1, ACTION_BACK = 2 };

  MoneyCharge();

  std::shared_ptr<TField> tfSerial, tfCode;
  // 0 the serial is focused, 1 the code.
  int focus = 0;
  std::shared_ptr<Command> cmdSend, cmdBack;

  void switchToMe() override;
  void update() override;
  void updateKey() override;
  void keyPress(int keyCode) override;
  bool typesIntoField() const override { return true; }
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

 private:
  void focusField(int index);
  void layout();
};

}  // namespace CLIENT_NS
