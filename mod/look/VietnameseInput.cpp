/*
 * Connects the shared typing engine to the client: its settings are loaded and saved, shown as a
 * menu, and its conversion is offered to text fields. The engine itself holds the four settings,
 * so the captions, SaveData and the menu's actions read them from there and no copy is kept here.
 * The menu's actions change the engine only; SaveData is what writes the settings to storage.
 */
#include "mod/look/VietnameseInput.h"

#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/VietnameseInputChatable.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "platform/Utf8.h"
#include "platform/VietnameseEngine.h"

namespace CLIENT_NS {
namespace {

using Engine = platform::VietnameseEngine;

constexpr const char* kTest = "Test";
// The two samples show the same syllables with the tone mark on the other vowel, so the caption
// explains the setting by example.
constexpr const char* kClassicSample = "òa, úy";
constexpr const char* kModernSample = "oà, uý";

// Positions in the array StatusLines returns; the two orders must change together, or menu items
// would carry each other's captions.
enum Line : size_t { kModeLine, kMethodLine, kDiacriticsLine, kRepeatLine };

std::string line(const std::string& caption, std::string_view value) { return caption + ": " + std::string(value); }

// Each caption is built from the engine's state at the time of the call, so calling it again after
// a change gives the new value.
std::string modeLine() { return line(Strings::vnInputEnable, Strings::OnOffStatus(Engine::enabled())); }
std::string methodLine() { return line(Strings::vnInputInputMethod, Engine::methodName(Engine::method())); }
std::string diacriticsLine() {
  return line(Strings::vnInputDiacritics, Engine::classicTonePlace() ? kClassicSample : kModernSample);
}
std::string repeatLine() {
  return line(Strings::vnInputConsumeRepeatKey, Strings::OnOffStatus(Engine::consumeRepeatedToneKey()));
}

void openTest() {
  auto& tf = ChatTextField::gI();
  tf.strChat = kTest;
  tf.tfChat->name = kTest;
  tf.startChat2(&VietnameseInputChatable::gI(), "");
}

}  // namespace

void VietnameseInput::LoadData() {
  // A setting with no stored value is skipped, which leaves the engine's current one in force.
  if (const auto on = Utils::TryLoadDataBool(kEnabledKey)) Engine::setEnabled(*on);
  if (const auto method = Utils::TryLoadDataLong(kMethodKey)) Engine::setMethod(*method);
  if (const auto classic = Utils::TryLoadDataBool(kDiacriticsKey)) Engine::setClassicTonePlace(*classic);
  if (const auto consume = Utils::TryLoadDataBool(kConsumeRepeatKey)) Engine::setConsumeRepeatedToneKey(*consume);
}

void VietnameseInput::SaveData() {
  Utils::TrySaveData(kEnabledKey, Engine::enabled());
  // Stored as a 64-bit number, to match the TryLoadDataLong that reads it back.
  Utils::TrySaveData(kMethodKey, int64_t{static_cast<int>(Engine::method())});
  Utils::TrySaveData(kDiacriticsKey, Engine::classicTonePlace());
  Utils::TrySaveData(kConsumeRepeatKey, Engine::consumeRepeatedToneKey());
}

std::array<std::string, 4> VietnameseInput::StatusLines() {
  return {modeLine(), methodLine(), diacriticsLine(), repeatLine()};
}

void VietnameseInput::ShowMenu() { BuildMenu()->start(); }

std::shared_ptr<ModMenuItemFunctionConfig> VietnameseInput::OpenMenuItem() {
  auto item = std::make_shared<ModMenuItemFunctionConfig>();
  item->ID = "OpenVietnameseInputMenu";
  item->Title = Strings::openVietnameseInputMenuTitle;
  item->Description = Strings::openVietnameseInputMenuDescription;
  item->Action = [] { ShowMenu(); };
  return item;
}

std::shared_ptr<MenuBuilder> VietnameseInput::BuildMenu() {
  const auto lines = StatusLines();
  std::string bubble;
  for (const auto& l : lines) bubble += (bubble.empty() ? "" : "\n") + l;
  auto menu = MenuBuilder::make();
  // Captions and bubble are fixed when the menu is built; after a change the action builds its
  // line anew for the message.
  menu->setChatPopup(bubble)
      .addItem(lines[kModeLine],
               [] {
                 Engine::setEnabled(!Engine::enabled());
                 Utils::ShowInfo(modeLine());
               })
      .addItem(lines[kMethodLine],
               [] {
                 // Steps by number, so the order of the method values is the order in which
                 // presses go through them.
                 Engine::setMethod(static_cast<int>(Engine::method()) + 1);
                 Utils::ShowInfo(methodLine());
               })
      .addItem(lines[kDiacriticsLine],
               [] {
                 Engine::setClassicTonePlace(!Engine::classicTonePlace());
                 Utils::ShowInfo(diacriticsLine());
               })
      .addItem(lines[kRepeatLine],
               [] {
                 Engine::setConsumeRepeatedToneKey(!Engine::consumeRepeatedToneKey());
                 Utils::ShowInfo(repeatLine());
               })
      .addItem(kTest, [] { openTest(); });
  return menu;
}

// The return value decides whether result may be used: it is empty when conversion is refused, and
// holds the same text when nothing changed. caretPos moves only on true.
bool VietnameseInput::ToVietnamese(const std::string& str, std::string& result, int& caretPos, int inputType) {
  result.clear();
  if (!Engine::enabled() || inputType != TField::INPUT_TYPE_ANY || str.starts_with('/')) return false;
  const std::u32string before = platform::utf8::decode(str);
  // The engine is given the index of the character just before the caret.
  const std::u32string after = Engine::convert(before, caretPos - 1);
  result = platform::utf8::encode(after);
  if (after == before) return false;
  // Lengths are counted in code points, not bytes. If "aa" with the caret at 2 becomes "â", the
  // caret moves to 1; in UTF-8 both take two bytes, and the difference would be lost.
  caretPos += static_cast<int>(after.size()) - static_cast<int>(before.size());
  return true;
}

}  // namespace CLIENT_NS
