/*
 * Runs the number and choice rows of the menu. A choice steps through its texts by index, while a
 * number is asked for in a chat prompt that StartChat opens. The answer comes back through the
 * forwarder to onChatFromMe, which parses it, checks the range and writes it with
 * setSelectedValue. The prompt then closes, whatever the answer was.
 */
#include "mod/menu/ModMenuItemValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The chat line keeps a plain pointer to its owner, so the prompt's owner is
// this forwarder, which lives as long as the client and reaches the item
// through a weak reference: an item dropped with its catalogue while its
// prompt is open takes no answer.
class PromptOwner final : public IChatable {
 public:
  // One reference serves all prompts, so the item that opened a prompt last gets the answers.
  std::weak_ptr<ModMenuItemValues> item;

  void onChatFromMe(const std::string& text, const std::string& to) override {
    // The locked pointer keeps the item alive until the call returns, even if the catalogue is
    // rebuilt meanwhile.
    if (const auto i = item.lock()) i->onChatFromMe(text, to);
  }
  void onCancelChat() override {
    if (const auto i = item.lock()) i->onCancelChat();
  }
};

PromptOwner& promptOwner() {
  static PromptOwner owner;
  return owner;
}

std::string number(double value) { return platform::text::formatDecimalComma(value); }

// The value the answer holds for this item, or nothing when it is not a
// number of the item's kind.
std::optional<double> readAnswer(std::string text, bool isFloatingPoint) {
  // Both decimal marks are accepted: "1.5" and "1,5" are read alike.
  std::replace(text.begin(), text.end(), '.', ',');
  const auto value = platform::text::parseDecimalComma(text);
  if (!value || isFloatingPoint) return value;
  // A whole-number item needs the text to parse as a 32-bit integer too; being a valid decimal is
  // not enough.
  const auto whole = platform::text::parseInt<int32_t>(text, platform::text::kLenient);
  if (!whole) return std::nullopt;
  return static_cast<double>(*whole);
}

}  // namespace

ModMenuItemValues::ModMenuItemValues(std::shared_ptr<const ModMenuItemValuesConfig> config)
    : ModMenuItem(config), config_(std::move(config)) {
  // A choice row can do without a description because its texts fill the row; a number row has
  // nothing else to show.
  if (config_->Values.empty() && config_->Description.empty()) {
    throw GameError("Values and description cannot be null at the same time");
  }
}

double ModMenuItemValues::SelectedValue() const { return config_->GetValueFunc ? config_->GetValueFunc() : 0.0; }

void ModMenuItemValues::setSelectedValue(double value) {
  // Both bounds are allowed values, and NaN fails the comparisons, so it is never written.
  if (value >= config_->MinValue && value <= config_->MaxValue && config_->SetValueAction) {
    config_->SetValueAction(value);
  }
}

const std::function<double()>& ModMenuItemValues::GetValueFunc() const { return config_->GetValueFunc; }
const std::function<void(double)>& ModMenuItemValues::SetValueAction() const { return config_->SetValueAction; }
const std::vector<std::string>& ModMenuItemValues::Values() const { return config_->Values; }
const std::string& ModMenuItemValues::RMSName() const { return config_->RMSName; }
double ModMenuItemValues::MinValue() const { return config_->MinValue; }
double ModMenuItemValues::MaxValue() const { return config_->MaxValue; }
bool ModMenuItemValues::IsFloatingPoint() const { return config_->IsFloatingPoint; }
const std::string& ModMenuItemValues::TextFieldName() const { return config_->TextFieldTitle; }
const std::string& ModMenuItemValues::TextFieldHint() const { return config_->TextFieldHint; }

std::string ModMenuItemValues::getSelectedValue() const {
  const double value = SelectedValue();
  const auto& values = Values();
  // The value cut toward zero picks the choice; one outside them (or not a
  // number) shows as itself.
  if (value > -1.0 && value < static_cast<double>(values.size())) {
    // With three choices, 1.9 picks index 1 and -0.5 picks index 0, while 3 falls through and
    // shows as "3".
    return values[static_cast<size_t>(std::max(std::trunc(value), 0.0))];
  }
  return number(value);
}

void ModMenuItemValues::SwitchSelection() {
  const auto& values = Values();
  if (values.empty()) return;
  const double value = SelectedValue();
  // With three choices the value goes 0, 1, 2 and back to 0; one past the end also returns to 0.
  // The step still passes the range check, so the bounds must include every index.
  setSelectedValue(value < static_cast<double>(values.size()) - 1 ? value + 1 : 0);
}

void ModMenuItemValues::StartChat(const std::shared_ptr<ChatTextField>& textField) {
  // Kept even when null, so closePrompt never resets the field of an earlier prompt.
  currentCTF = textField;
  if (!textField) return;
  auto& field = platform::need(textField->tfChat, "text field of the number prompt");
  textField->initChatTextField();
  textField->strChat = "";
  field.name = TextFieldHint();
  field.setIputType(TField::INPUT_TYPE_NUMERIC);
  // Set before the prompt starts, so its answer finds this item. For an item not owned by a
  // shared_ptr the reference is empty and answers are dropped.
  promptOwner().item = weak_from_this();
  // The title doubles as the recipient name that onChatFromMe compares with.
  textField->startChat2(&promptOwner(), TextFieldName());
  field.setText(number(SelectedValue()));
}

void ModMenuItemValues::onChatFromMe(const std::string& text, const std::string& to) {
  // An empty text or another recipient's name changes nothing and only closes the prompt.
  if (!text.empty() && to == TextFieldName()) {
    const auto value = readAnswer(text, IsFloatingPoint());
    if (!value) {
      GameCanvas::startOKDlg(Strings::invalidValue + "!");
    } else if (MinValue() != MaxValue() && (*value < MinValue() || *value > MaxValue())) {
      GameCanvas::startOKDlg(
          platform::text::format(Strings::inputNumberOutOfRange, {number(MinValue()), number(MaxValue())}) + "!");
    } else {
      setSelectedValue(*value);
      if (GameScr::info1) {
        // The value is read back through the getter, so the message shows what the feature now
        // holds, not what was typed.
        GameScr::info1->addInfo(platform::text::format(Strings::valueChanged, {Title(), number(SelectedValue())}) + "!",
                                0);
      }
    }
  }
  closePrompt();
}

void ModMenuItemValues::onCancelChat() { closePrompt(); }

void ModMenuItemValues::closePrompt() {
  // The field stays in currentCTF after the reset; the next StartChat replaces it.
  if (currentCTF) ExtensionMethods::ResetTF(*currentCTF);
}

}  // namespace CLIENT_NS
