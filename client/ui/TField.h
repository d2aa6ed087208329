#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "platform/ScreenKeyboard.h"

namespace CLIENT_NS {

class Image;
class mFont;
class mGraphics;
class mScreen;

// The one-line text input: a framed box, a text that scrolls to keep the
// caret visible, a blinking caret, a hint while empty, password masking,
// keypad multi-tap and a tone-mark key, paste, and a link to the device's
// on-screen keyboard. Keys arrive as key codes from the host. The caret is
// an index of characters (code points) of text, which holds UTF-8.
class TField : public IActionListener {
 public:
  static constexpr int INPUT_TYPE_ANY = 0;
  static constexpr int INPUT_TYPE_NUMERIC = 1;
  static constexpr int INPUT_TYPE_PASSWORD = 2;
  static constexpr int INPUT_ALPHA_NUMBER_ONLY = 3;
  static constexpr int KEY_LEFT = 14;
  static constexpr int KEY_RIGHT = 15;
  static constexpr int KEY_CLEAR = 19;
  static constexpr int CARET_WIDTH = 1;
  static constexpr int CARET_SHOWING_TIME = 5;
  static constexpr int TEXT_GAP_X = 4;
  static constexpr int MAX_SHOW_CARET_COUNER = 10;
  static constexpr std::array<int, 7> MAX_TIME_TO_CONFIRM_KEY = {30, 14, 11, 9, 6, 4, 2};
  // No keypad key pending.
  static constexpr int NO_KEY = -1984;

  static inline int CARET_HEIGHT = 0;
  static inline int typeXpeed = 2;
  static inline bool isQwerty = true;
  static inline int mode = 0;
  static inline const std::array<std::string, 4> modeNotify = {"abc", "Abc", "ABC", "123"};
  static inline int changeModeKey = 11;
  static inline int changeDau = 0;
  static inline int lastKey = NO_KEY;
  static inline int64_t timeChangeMode = 0;
  // The field linked to the on-screen keyboard, and the open keyboard.
  static inline TField* currentTField = nullptr;
  static inline std::shared_ptr<platform::ScreenKeyboard> kb;
  static inline std::shared_ptr<Image> imgTf;

  bool isFocus = false;
  int x = 0, y = 0, width = 0, height = 0;
  bool lockArrow = false;
  std::string text;
  std::string passwordText;
  std::string paintedText;
  int caretPos = 0;
  int counter = 0;
  int maxTextLenght = 500;
  int offsetX = 0;
  int keyInActiveState = 0;
  int indexOfActiveChar = 0;
  int showCaretCounter = MAX_SHOW_CARET_COUNER;
  int inputType = INPUT_TYPE_ANY;
  bool isTfield = false;
  bool isPaintMouse = true;
  std::string name;
  std::string strInfo;
  std::shared_ptr<Command> cmdClear;
  std::shared_ptr<Command> cmdDoneAction;
  mScreen* parentScr = nullptr;
  int timeDelayKyCode = 0;
  int indexDau = -1;
  int indexTemplate = 0;
  int indexCong = 0;
  int64_t timeDau = 0;
  bool isPaintCarret = false;
  bool showSubTextField = true;

  TField();
  explicit TField(mScreen* parentScr);
  TField(int x, int y, int w, int h);
  TField(std::string text, int maxLen, int inputType);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;
  ~TField() override;

  // One key. False after a character typed in keyboard mode, a tone-mark
  // step, a caret move or the delete key 19; true otherwise.
  bool keyPressed(int keyCode);
  void update();
  void paint(mGraphics& g);
  // The font of the hint (name) shown while the field is empty.
  const std::shared_ptr<mFont>& hintFont() const;

  void setText(const std::string& t);
  const std::string& getText() const { return text; }
  int getMaxTextLenght() const { return maxTextLenght; }
  void setMaxTextLenght(int n) { maxTextLenght = n; }
  int getIputType() const { return inputType; }
  // Sets the type and resets the maximum length to 500.
  void setIputType(int t);
  // Deletes the character before the caret.
  void clear();
  void clearAll();
  void clearAllText();
  // Inserts t at the caret (no type filter, no length check).
  void insertText(std::string_view t);
  void setFocus(bool b);
  void setFocusWithKb(bool b);
  static void clearKb();
  bool isFocused() const { return isFocus; }
  void perform(int idAction, const std::any& p) override;

 private:
  void init();
  std::u32string chars() const;
  void setChars(const std::u32string& s);
  void insertChar(char32_t c);
  // A key just typed at the caret: the mod's typing (Vietnamese marks) may
  // turn the text into another.
  void applyTypingHook();
  void multiTap(int keyCode);
  void toneMark();
  void setPasswordTest();
  void syncKeyboard();
  int textWidth(std::string_view s) const;
  std::string paintedPrefix() const;
  // After typing, deleting and caret moves.
  void setOffset();
  // After setting or inserting text and keypad letters.
  void setOffsetKeepCaret();
};

}  // namespace CLIENT_NS
