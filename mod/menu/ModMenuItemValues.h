#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"
#include "mod/menu/ModMenuItem.h"
#include "mod/menu/ModMenuItemValuesConfig.h"

namespace CLIENT_NS {

class ChatTextField;

// A number or choice setting. A number is typed into a prompt on a chat
// input line; a choice steps to the next one. Every write goes through the
// range check of setSelectedValue.
//
// Made with std::make_shared: the prompt reaches the item through a weak
// reference, so an item dropped while its prompt is open takes no answer.
class ModMenuItemValues : public ModMenuItem,
                          public IChatable,
                          public std::enable_shared_from_this<ModMenuItemValues> {
 public:
  // Fails (GameError "Values and description cannot be null at the same
  // time") for a record with neither choices nor a description.
  explicit ModMenuItemValues(std::shared_ptr<const ModMenuItemValuesConfig> config);

  // GetValueFunc's answer; 0 without one.
  double SelectedValue() const;
  // SetValueAction(value) when MinValue <= value <= MaxValue; else nothing,
  // silently.
  void setSelectedValue(double value);

  const std::function<double()>& GetValueFunc() const;
  const std::function<void(double)>& SetValueAction() const;
  const std::vector<std::string>& Values() const;
  const std::string& RMSName() const;
  double MinValue() const;
  double MaxValue() const;
  bool IsFloatingPoint() const;
  // The record's TextFieldTitle.
  const std::string& TextFieldName() const;
  const std::string& TextFieldHint() const;
  // The item has choices.
  bool IsChoice() const { return !Values().empty(); }

  // The chat input line of the last number prompt; null before the first.
  std::shared_ptr<ChatTextField> currentCTF;

  // The choice text of the value; a value outside the choices shows as the
  // number itself.
  std::string getSelectedValue() const;
  // The next choice, the first after the last; nothing for a number item.
  void SwitchSelection();
  // Opens the number prompt on textField, holding the current value.
  void StartChat(const std::shared_ptr<ChatTextField>& textField);

  // The prompt's answer: the new value, or a dialog saying why not.
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;

 private:
  void closePrompt();

  std::shared_ptr<const ModMenuItemValuesConfig> config_;
};

}  // namespace CLIENT_NS
