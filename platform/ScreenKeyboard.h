#pragma once
#include <memory>
#include <string>

#include "platform/GuiEvent.h"

namespace platform {

// The device's on-screen keyboard. On a desktop it exists only in forced touch
// mode, where the physical keyboard types into it: text input appends,
// Backspace deletes, Return finishes and Escape cancels.
class ScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled };
  enum class Layout { Default, Numeric, Email };

  static bool isSupported();
  // Replaces any open keyboard. Null when not supported.
  static std::shared_ptr<ScreenKeyboard> open(std::string text, Layout layout, bool secure,
                                              std::string placeholder);
  static bool visible();
  static std::shared_ptr<ScreenKeyboard> current();

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Status status() const { return status_; }
  bool active() const { return active_; }
  void setActive(bool on);
  bool secure() const { return secure_; }
  Layout layout() const { return layout_; }
  const std::string& placeholder() const { return placeholder_; }

  // Engine side: typing while the keyboard is open.
  static void feed(const GuiEvent& event);

 private:
  std::string text_;
  std::string placeholder_;
  Layout layout_ = Layout::Default;
  bool secure_ = false;
  bool active_ = true;
  Status status_ = Status::Visible;
};

}  // namespace platform
