#include "platform/ScreenKeyboard.h"

#include <SDL.h>

#include "platform/Application.h"

namespace platform {
namespace {
std::shared_ptr<ScreenKeyboard> openKeyboard;

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void popUtf8(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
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
  if (!on && openKeyboard.get() == this) openKeyboard.reset();
}

void ScreenKeyboard::feed(const GuiEvent& e) {
  auto kb = openKeyboard;
  if (!kb || !kb->active_ || e.type != GuiEvent::Type::KeyDown) return;
  if (e.character != 0) {
    if (e.character >= 0x20) appendUtf8(kb->text_, e.character);
    return;
  }
  switch (e.keyCode) {
    case KeyCode::Backspace: popUtf8(kb->text_); break;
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
