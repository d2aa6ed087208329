/*
 * Edits, scrolls and draws one line of text. Keys enter through keyPressed, while text from the
 * on-screen keyboard is copied in by update. The edits decode the UTF-8 text to code points,
 * change it at caretPos and encode it back. They then rebuild paintedText with setPasswordTest
 * before computing offsetX, because the scroll is measured on the painted text and not on the real
 * one. The letter mode, the last key, the linked field and the keyboard are static, so all fields
 * share them. The timers count calls of update, except the tone-mark one, which uses the clock.
 */
#include "client/ui/TField.h"

#include <algorithm>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/TextCase.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/StaticObj.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// Keypad letters by key (code - 48): any text, and letters and digits only.
const std::array<std::u32string, 12> kPrint = {
    U" 0",
    U".,@?!_1\"/$-():*+<=>;%&~#%^&*{}[];'/1",
    U"abc2\u00E1\u00E0\u1EA3\u00E3\u1EA1\u00E2\u1EA5\u1EA7\u1EA9\u1EAB\u1EAD\u0103\u1EAF\u1EB1\u1EB3\u1EB5\u1EB72",
    U"def3\u0111\u00E9\u00E8\u1EBB\u1EBD\u1EB9\u00EA\u1EBF\u1EC1\u1EC3\u1EC5\u1EC73",
    U"ghi4\u00ED\u00EC\u1EC9\u0129\u1ECB4",
    U"jkl5",
    U"mno6\u00F3\u00F2\u1ECF\u00F5\u1ECD\u00F4\u1ED1\u1ED3\u1ED5\u1ED7\u1ED9\u01A1\u1EDB\u1EDD\u1EDF\u1EE1\u1EE36",
    U"pqrs7",
    U"tuv8\u00FA\u00F9\u1EE7\u0169\u1EE5\u01B0\u1EE9\u1EEB\u1EED\u1EEF\u1EF18",
    U"wxyz9\u00FD\u1EF3\u1EF7\u1EF9\u1EF59",
    U"*",
    U"#",
};
// Also serves password fields. The last two entries belong to '*' and '#', which type 0 here
// because neither sign would pass as a letter or digit.
const std::array<std::u32string, 12> kPrintA = {U"0",    U"1",     U"abc2", U"def3", U"ghi4", U"jkl5",
                                                U"mno6", U"pqrs7", U"tuv8", U"wxyz9", U"0",    U"0"};
// Twelve vowels, each followed by its five tone-marked forms.
const std::u32string kPrintDau =
    U"a\u00E1\u00E0\u1EA3\u00E3\u1EA1"
    U"\u00E2\u1EA5\u1EA7\u1EA9\u1EAB\u1EAD"
    U"\u0103\u1EAF\u1EB1\u1EB3\u1EB5\u1EB7"
    U"e\u00E9\u00E8\u1EBB\u1EBD\u1EB9"
    U"\u00EA\u1EBF\u1EC1\u1EC3\u1EC5\u1EC7"
    U"i\u00ED\u00EC\u1EC9\u0129\u1ECB"
    U"o\u00F3\u00F2\u1ECF\u00F5\u1ECD"
    U"\u00F4\u1ED1\u1ED3\u1ED5\u1ED7\u1ED9"
    U"\u01A1\u1EDB\u1EDD\u1EDF\u1EE1\u1EE3"
    U"u\u00FA\u00F9\u1EE7\u0169\u1EE5"
    U"\u01B0\u1EE9\u1EEB\u1EED\u1EEF\u1EF1"
    U"y\u00FD\u1EF3\u1EF7\u1EF9\u1EF5";

bool isAsciiAlnum(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'); }

// The clock in tenths of a second, the unit of timeDau.
int64_t tenthsNow() { return mSystem::currentTimeMillis() / 100; }

std::string encode(std::u32string_view s) { return platform::utf8::encode(s); }

}  // namespace

TField::TField() { init(); }

TField::TField(mScreen* parent) : parentScr(parent) { init(); }

TField::TField(int x0, int y0, int w, int h) {
  init();
  x = x0;
  y = y0;
  width = w;
  height = h;
}

TField::TField(std::string t, int maxLen, int type) {
  init();
  text = std::move(t);
  maxTextLenght = maxLen;
  inputType = type;
  isTfield = true;
}

TField::~TField() {
  // The pointer is shared and doesn't own the field, so it must not outlive it: setFocus on
  // another field reads currentTField->text.
  if (currentTField == this) currentTField = nullptr;
}

void TField::init() {
  CARET_HEIGHT = mScreen::ITEM_HEIGHT + 1;
  cmdClear = std::make_shared<Command>(mResources::DELETE, this, 1000, std::any{});
  // Picks the longest multi-tap wait of the table, 30 updates instead of the 11 that the default
  // index 2 gives. The setting is static and so changes for every field.
  if (Main::isPC) typeXpeed = 0;
  if (!imgTf) imgTf = GameCanvas::loadImage("/mainImage/myTexture2dtf.png");
}

std::u32string TField::chars() const { return platform::utf8::decode(text); }

void TField::setChars(const std::u32string& s) { text = encode(s); }

int TField::textWidth(std::string_view s) const { return mFont::tahoma_8b ? mFont::tahoma_8b->getWidth(s) : 0; }

std::string TField::paintedPrefix() const {
  const std::u32string p = platform::utf8::decode(paintedText);
  // Cuts by code points, so a multi-byte letter is never split, and limits the caret to the
  // painted text, which may still be shorter than text.
  return encode(std::u32string_view(p).substr(0, std::min<size_t>(static_cast<size_t>(caretPos), p.size())));
}

void TField::setOffset() {
  // Puts the caret 12 pixels inside the right edge once the text before it is too long, and never
  // shifts the text right. With width 100, a prefix of 150 gives -62, and a prefix of 50 gives 38,
  // cut to 0.
  offsetX = std::min(width - textWidth(paintedPrefix()) - 12, 0);
}

// Moves the text only when it must. With width 100, text 200 and offset -150, the text would end
// at 50, so the offset becomes -110. A caret at the end is then at 90, beyond the limit of 88, and
// the offset becomes -118. A caret with prefix 60 would be at -50 instead, so the offset becomes
// -20 and shows it at 40.
void TField::setOffsetKeepCaret() {
  const int prefix = textWidth(paintedPrefix());
  if (offsetX < 0 && textWidth(paintedText) + offsetX < width - 17) offsetX = width - textWidth(paintedText) - 10;
  if (prefix + offsetX <= 0) {
    offsetX = 40 - prefix;
  } else if (prefix + offsetX >= width - 12) {
    offsetX = width - prefix - 18;
  }
  // A short prefix makes the branch above positive, such as 40 for a caret at the start; the text
  // must still begin at the left edge.
  offsetX = std::min(offsetX, 0);
}

void TField::setPasswordTest() {
  if (inputType == INPUT_TYPE_PASSWORD) {
    const std::u32string t = chars();
    std::u32string masked(t.size(), U'*');
    // While a keypad letter is pending, the character before the caret stays readable: "abc" with
    // the caret at 3 paints as "**c". The mask has one star per code point, so caretPos fits both
    // strings.
    if (keyInActiveState > 0 && caretPos > 0 && static_cast<size_t>(caretPos) <= t.size()) {
      masked[static_cast<size_t>(caretPos - 1)] = t[static_cast<size_t>(caretPos - 1)];
    }
    passwordText = encode(masked);
    paintedText = passwordText;
  } else {
    paintedText = text;
  }
}

void TField::syncKeyboard() {
  if (kb) kb->setText(text);
}

void TField::insertChar(char32_t c) {
  const bool filtered = inputType == INPUT_TYPE_PASSWORD || inputType == INPUT_ALPHA_NUMBER_ONLY;
  if (!filtered || isAsciiAlnum(c)) {
    std::u32string t = chars();
    if (static_cast<int>(t.size()) < maxTextLenght) {
      // caretPos and text are public and can be changed apart from each other, so the index is
      // brought into range before it is used as an iterator offset.
      caretPos = std::clamp(caretPos, 0, static_cast<int>(t.size()));
      t.insert(t.begin() + caretPos, c);
      setChars(t);
      ++caretPos;
      // Must come before setOffset, which measures paintedText; the other way round the scroll
      // would lag one character behind.
      setPasswordTest();
      setOffset();
    }
  }
  syncKeyboard();
}

// Hands the text and a copy of the caret to the hook. If it returns false, the field stays as
// typed; otherwise the converted text replaces the whole text, and the caret is limited to its new
// length in code points.
void TField::applyTypingHook() {
  std::string converted;
  int caret = caretPos;
  if (!GameEvents::OnTFieldKeyTyped(text, converted, caret, inputType)) return;
  text = std::move(converted);
  caretPos = std::clamp(caret, 0, static_cast<int>(chars().size()));
  setPasswordTest();
  setOffset();
  syncKeyboard();
}

bool TField::keyPressed(int keyCode) {
  using platform::KeyCode;
  const bool control = platform::Input::getKey(KeyCode::LeftControl) || platform::Input::getKey(KeyCode::RightControl);
  if (control && (keyCode == 'v' || keyCode == 'V')) {
    const std::string clip = platform::Application::clipboardText();
    if (!clip.empty()) {
      // Pasting goes through insertChar, so the type filter and the maximum length hold for each
      // character: what doesn't fit is dropped. The typing hook isn't run for pasted text.
      for (char32_t c : platform::utf8::decode(clip)) insertChar(c);
      return false;
    }
  }
  if (keyCode == -8 && Main::isPC) {
    // Limits a held key to one deletion per update, since update counts this delay back to 0.
    if (timeDelayKyCode > 0) return true;
    timeDelayKyCode = 1;
    clear();
    return true;
  }
  if (keyCode == -8 || keyCode == 8 || keyCode == 204) {
    clear();
    return true;
  }
  // Must follow the delete tests, as 204 is also above 32. The arrow keys 14 and 15 and the key 19
  // are below 32 and go on to the code further down.
  if (keyCode >= 32 && isQwerty) {
    insertChar(static_cast<char32_t>(keyCode));
    applyTypingHook();
    return false;
  }
  if (keyCode == changeDau && inputType == INPUT_TYPE_ANY) {
    toneMark();
    return false;
  }
  if (!isQwerty) {
    const int original = keyCode;
    // Moves '*' and '#' next to the digits, so that keyCode - 48 gives the indexes 10 and 11 of
    // the letter tables.
    if (keyCode == '*') keyCode = 58;
    if (keyCode == '#') keyCode = 59;
    if (keyCode >= 48 && keyCode <= 59) {
      if (inputType == INPUT_TYPE_ANY || inputType == INPUT_TYPE_PASSWORD || inputType == INPUT_ALPHA_NUMBER_ONLY) {
        multiTap(keyCode);
      } else if (inputType == INPUT_TYPE_NUMERIC) {
        // Uses the code from before the mapping, so that '*' is typed as itself and not as
        // character 58.
        insertChar(static_cast<char32_t>(original));
        keyInActiveState = 1;
      }
      return true;
    }
  }
  // Any key that gets this far ends the multi-tap run, so the next keypad letter is inserted
  // instead of replacing the one before the caret.
  indexOfActiveChar = 0;
  lastKey = NO_KEY;
  if (keyCode == KEY_CLEAR) {
    clear();
    return false;
  }
  if (!lockArrow && keyCode == KEY_RIGHT) {
    if (caretPos < static_cast<int>(chars().size())) {
      ++caretPos;
      setOffset();
      // Keeps the caret lit for the next 10 updates, so that it doesn't blink out while it moves.
      showCaretCounter = MAX_SHOW_CARET_COUNER;
      return false;
    }
    return true;
  }
  if (!lockArrow && keyCode == KEY_LEFT) {
    if (caretPos > 0) {
      --caretPos;
      setOffset();
      showCaretCounter = MAX_SHOW_CARET_COUNER;
      return false;
    }
    return true;
  }
  lastKey = keyCode;
  return true;
}

// Repeated taps of one key step through its letters in place. In a password field, key 50 types a,
// then turns it into b, c and 2, and the fifth tap wraps to a. Another key, or a pause long enough
// for update to reset lastKey, starts a new letter.
void TField::multiTap(int keyCode) {
  const auto key = static_cast<size_t>(keyCode - 48);
  const std::u32string& letters = inputType == INPUT_TYPE_ANY ? kPrint[key] : kPrintA[key];
  std::u32string t = chars();
  caretPos = std::clamp(caretPos, 0, static_cast<int>(t.size()));
  const auto chosen = [&](char32_t c) {
    if (mode == 0) return TextCase::toLower(c);
    // The last entry of each row is the key's own digit or sign, which makes mode 3 the number
    // mode.
    if (mode == 3) return letters.back();
    return TextCase::toUpper(c);
  };
  if (keyCode == lastKey && caretPos > 0) {
    indexOfActiveChar = (indexOfActiveChar + 1) % static_cast<int>(letters.size());
    t[static_cast<size_t>(caretPos - 1)] = chosen(letters[static_cast<size_t>(indexOfActiveChar)]);
  } else if (static_cast<int>(t.size()) < maxTextLenght) {
    // Mode 1 capitalises one letter. It falls back to lower case here when the next letter comes
    // while a key is still pending, and in update when the wait runs out.
    if (mode == 1 && lastKey != NO_KEY) mode = 0;
    indexOfActiveChar = 0;
    t.insert(t.begin() + caretPos, chosen(letters[0]));
    ++caretPos;
  } else {
    // A full field takes no new letter, but the branch for a repeated key still works because it
    // doesn't lengthen the text.
    return;
  }
  setChars(t);
  keyInActiveState = MAX_TIME_TO_CONFIRM_KEY[static_cast<size_t>(typeXpeed)];
  lastKey = keyCode;
  setPasswordTest();
  setOffsetKeepCaret();
  syncKeyboard();
}

void TField::toneMark() {
  timeDau = tenthsNow();
  std::u32string t = chars();
  if (indexDau == -1) {
    for (int i = std::min(caretPos, static_cast<int>(t.size())) - 1; i >= 0; --i) {
      const size_t at = kPrintDau.find(t[static_cast<size_t>(i)]);
      if (at == std::u32string::npos) continue;
      // The vowel's group in the table; a toned vowel steps on within it.
      indexDau = i;
      indexTemplate = static_cast<int>(at - at % 6);
      indexCong = static_cast<int>(at % 6);
      return;
    }
    return;
  }
  // The text may have become shorter since the vowel was picked.
  if (indexDau >= static_cast<int>(t.size())) {
    indexDau = -1;
    return;
  }
  indexCong = (indexCong + 1) % 6;
  t[static_cast<size_t>(indexDau)] = kPrintDau[static_cast<size_t>(indexTemplate + indexCong)];
  setChars(t);
  setPasswordTest();
  syncKeyboard();
}

void TField::update() {
  isPaintCarret = true;
  if (Main::isPC && timeDelayKyCode > 0) --timeDelayKyCode;
  if (kb && currentTField == this) {
    // This copy keeps the keyboard alive through the block even if the done action closes it and
    // resets kb.
    const auto keyboard = kb;
    // Text longer than the maximum is ignored as a whole, not cut. Text that fits goes through
    // setText, which puts the caret at the end.
    if (isFocus && platform::utf8::decode(keyboard->text()).size() <= static_cast<size_t>(maxTextLenght)) {
      setText(keyboard->text());
    }
    if (keyboard->status() == platform::ScreenKeyboard::Status::Done) {
      if (const auto done = cmdDoneAction) done->performAction();
      clearKb();
    }
  }
  ++counter;
  if (keyInActiveState > 0 && --keyInActiveState == 0) {
    indexOfActiveChar = 0;
    if (mode == 1 && lastKey != changeModeKey && isFocus) mode = 0;
    lastKey = NO_KEY;
    // The pending time is now 0, so this masks the password character that was still readable.
    setPasswordTest();
  }
  if (showCaretCounter > 0) --showCaretCounter;
  if (GameCanvas::isPointerJustRelease) {
    // The clear area is the clear icon's, which only a touch screen draws
    // and only over a text; elsewhere the whole box focuses.
    const bool clearIcon = GameCanvas::isTouch && !text.empty();
    // The touch area begins 20 pixels inside the right edge and reaches 20 beyond it. Clearing
    // focuses the field without opening the keyboard.
    if (clearIcon && GameCanvas::isPointerHoldIn(x + width - 20, y, 40, height)) {
      clearAllText();
      setFocus(true);
    } else if (GameCanvas::isPointerHoldIn(x, y, clearIcon ? width - 20 : width, height)) {
      setFocusWithKb(true);
    } else {
      setFocus(false);
    }
  }
  if (indexDau != -1 && tenthsNow() - timeDau >= 6) indexDau = -1;
}

void TField::setText(const std::string& t) {
  text = t;
  paintedText = t;
  // Ends a pending letter first, so that setPasswordTest masks the new text completely.
  keyInActiveState = 0;
  lastKey = NO_KEY;
  setPasswordTest();
  caretPos = static_cast<int>(chars().size());
  setOffsetKeepCaret();
}

// Call setMaxTextLenght after this, not before, or the limit is lost.
void TField::setIputType(int t) {
  inputType = t;
  maxTextLenght = 500;
}

void TField::clear() {
  std::u32string t = chars();
  caretPos = std::clamp(caretPos, 0, static_cast<int>(t.size()));
  if (caretPos > 0) {
    t.erase(static_cast<size_t>(caretPos - 1), 1);
    setChars(t);
    --caretPos;
    setPasswordTest();
    setOffset();
  }
  syncKeyboard();
}

// Takes off the last character of the text wherever the caret is, and moves the caret back by one.
// It does nothing with the caret at 0.
void TField::clearAll() {
  std::u32string t = chars();
  if (caretPos > 0 && !t.empty()) {
    t.pop_back();
    setChars(t);
    caretPos = std::min(caretPos - 1, static_cast<int>(t.size()));
    setPasswordTest();
    setOffsetKeepCaret();
    setFocusWithKb(true);
    if (kb) kb->setText("");
  }
}

void TField::clearAllText() {
  text.clear();
  // Without this, update would copy the keyboard's old text back into the linked field.
  if (kb) kb->setText("");
  caretPos = 0;
  setPasswordTest();
  setOffset();
}

void TField::insertText(std::string_view t) {
  std::u32string s = chars();
  const std::u32string add = platform::utf8::decode(t);
  caretPos = std::clamp(caretPos, 0, static_cast<int>(s.size()));
  s.insert(static_cast<size_t>(caretPos), add);
  setChars(s);
  // Counts code points, not bytes, as the caret does.
  caretPos += static_cast<int>(add.size());
  setPasswordTest();
  setOffsetKeepCaret();
}

void TField::setFocus(bool b) {
  if (isFocus != b) mode = 0;
  lastKey = NO_KEY;
  timeChangeMode = mSystem::currentTimeMillis();
  isFocus = b;
  // Losing focus here leaves currentTField linked, unlike in setFocusWithKb.
  if (b) currentTField = this;
  if (kb) kb->setText(currentTField ? currentTField->text : std::string());
}

void TField::setFocusWithKb(bool b) {
  if (isFocus != b) mode = 0;
  lastKey = NO_KEY;
  timeChangeMode = mSystem::currentTimeMillis();
  isFocus = b;
  if (b) {
    currentTField = this;
  } else if (currentTField == this) {
    currentTField = nullptr;
  }
  TField* field = currentTField;
  if (!field || Main::isPC || platform::Application::isEditor()) return;
  // The platform keyboard has no own input line to hide: showSubTextField
  // changes nothing here.
  using Layout = platform::ScreenKeyboard::Layout;
  kb = platform::ScreenKeyboard::open(field->text,
                                      field->inputType == INPUT_TYPE_NUMERIC ? Layout::Numeric : Layout::Default,
                                      field->inputType == INPUT_TYPE_PASSWORD, field->name);
  if (kb) kb->setText(field->text);
  // The field's text stays out of the log.
  Cout::LogWarning("SHOW KEYBOARD FOR");
}

void TField::clearKb() {
  if (!kb) return;
  kb->setText("");
  kb->setActive(false);
  kb.reset();
}

void TField::perform(int idAction, const std::any&) {
  if (idAction == 1000) clear();
}

const std::shared_ptr<mFont>& TField::hintFont() const {
  // The field's tiles are light, as its typed text is dark: the hint reads in
  // a dark green while the field has focus and a grey without.
  return isFocus ? mFont::tahoma_7b_green2 : mFont::tahoma_7_grey;
}

void TField::paint(mGraphics& g) {
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  setPasswordTest();
  const int anchor = StaticObj::TOP_LEFT;
  const int tile = isFocus ? 81 : 0;
  g.drawRegion(imgTf, 0, tile, 29, 27, mGraphics::TRANS_NONE, x, y - 1, anchor);
  g.drawRegion(imgTf, 0, tile + 54, 29, 27, mGraphics::TRANS_NONE, x + width - 29, y - 1, anchor);
  // Fills what the whole tiles of the loop leave over. With width 160 the loop draws 3 tiles, from
  // 29 to 116, and this one covers 102 to 131, where the right end begins.
  g.drawRegion(imgTf, 0, tile + 27, 29, 27, mGraphics::TRANS_NONE, x + width - 58, y - 1, anchor);
  if (width - 58 >= 29) {
    for (int i = 0; i < (width - 58) / 29; ++i) {
      g.drawRegion(imgTf, 0, tile + 27, 29, 27, mGraphics::TRANS_NONE, x + 29 + 29 * i, y - 1, anchor);
    }
  }
  g.setClip(x + 3, y, width - 4, height + 5);
  const auto& font = mFont::tahoma_8b;
  const int fontH = font ? font->getHeight() : 0;
  const int textX = x + TEXT_GAP_X + offsetX + 1;
  const int textY = y + (height - fontH) / 2 + 2;
  if (!paintedText.empty()) {
    if (font) font->drawString(g, paintedText, textX, textY, mFont::LEFT);
  } else if (const auto& hint = hintFont()) {
    hint->drawString(g, name, textX, textY, mFont::LEFT);
  }
  g.setClip(x + 3, y + 1, width - 4, height - 2);
  if (isFocus && isPaintMouse && isPaintCarret && keyInActiveState == 0) {
    // Lit for 5 updates out of 20, or steadily while showCaretCounter runs.
    const bool lit = showCaretCounter > 0 || (counter / CARET_SHOWING_TIME) % 4 == 0;
    if (lit) {
      g.setColor(7999781);
      const int caretX =
          x + TEXT_GAP_X + offsetX + textWidth(paintedPrefix() + "a") - textWidth("a") - CARET_WIDTH + 1;
      g.fillRect(caretX, y + (height - CARET_HEIGHT) / 2 + 5, CARET_WIDTH, CARET_HEIGHT);
    }
  }
  GameCanvas::resetTrans(g);
  if (GameCanvas::isTouch && !text.empty()) {
    g.drawImage(GameCanvas::imgClear, x + width - 13, y + height / 2 + 3, StaticObj::VCENTER_HCENTER);
  }
}

}  // namespace CLIENT_NS
