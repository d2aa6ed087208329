/*
 * Keeps one shared on-screen keyboard and edits its text from key events. open makes it current,
 * feed types into it, and setActive(false) releases it; a caller that holds the pointer can still
 * read the text and status afterwards.
 */
#include "platform/ScreenKeyboard.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Utf8.h"

namespace platform {
namespace {
std::shared_ptr<ScreenKeyboard> openKeyboard;

}  // namespace

bool ScreenKeyboard::isSupported() { return Application::forceTouch(); }

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::open(std::string text, Layout layout, bool secure,
                                                     std::string placeholder) {
  if (!isSupported()) return nullptr;
  auto kb = std::make_shared<ScreenKeyboard>();
  kb->text_ = std::move(text);
  kb->layout_ = layout;
  kb->secure_ = secure;
  kb->placeholder_ = std::move(placeholder);
  openKeyboard = kb;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  return kb;
}

bool ScreenKeyboard::visible() { return openKeyboard && openKeyboard->active_; }
std::shared_ptr<ScreenKeyboard> ScreenKeyboard::current() { return openKeyboard; }

void ScreenKeyboard::setActive(bool on) {
  active_ = on;
  // Only the current keyboard clears the slot, so closing one that was replaced leaves its
  // successor open.
  if (!on && openKeyboard.get() == this) openKeyboard.reset();
}

void ScreenKeyboard::feed(const GuiEvent& e) {
  // This copy keeps the keyboard alive when setActive(false) resets openKeyboard below.
  auto kb = openKeyboard;
  if (!kb || !kb->active_ || e.type != GuiEvent::Type::KeyDown) return;
  // An event that carries a character never reaches the key switch; control characters below 0x20
  // are dropped here. Return therefore finishes only when its event has character 0.
  if (e.character != 0) {
    if (e.character >= 0x20) utf8::append(kb->text_, e.character);
    return;
  }
  switch (e.keyCode) {
    case KeyCode::Backspace: utf8::popBack(kb->text_); break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      kb->status_ = Status::Done;
      kb->setActive(false);
      break;
    case KeyCode::Escape:
      kb->status_ = Status::Canceled;
      kb->setActive(false);
      break;
    default: break;
  }
}

}  // namespace platform
