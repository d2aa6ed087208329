#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Vietnamese input method: turns plain keystrokes into Vietnamese
// letters with their marks, one key at a time. Its settings exist once per
// process (every client shares them) and may be read and changed from any
// thread. The key rules of each scheme are tabled in docs/vietnamese-typing.md.
class VietnameseEngine {
 public:
  enum class Method : int { Telex = 0, Viqr = 1, Vni = 2, Auto = 3 };
  static constexpr int kMethodCount = 4;

  static bool enabled() { return enabled_; }
  static void setEnabled(bool on) { enabled_ = on; }
  // Keys act only on a word that is a Vietnamese syllable (initial, vowels,
  // final and, for c/ch/p/t endings, only the rising or heavy tone).
  static bool smartMarking() { return smartMarking_; }
  static void setSmartMarking(bool on) { smartMarking_ = on; }
  static Method method() { return static_cast<Method>(method_.load()); }
  // A number outside the methods sets Telex.
  static void setMethod(int64_t number);
  // Classic: the tone of an open "oa", "oe", "uy" on its first vowel ("hòa");
  // modern: on the second ("hoà").
  static bool classicTonePlace() { return classicTonePlace_; }
  static void setClassicTonePlace(bool on) { classicTonePlace_ = on; }
  // A tone key pressed again on its own tone takes the tone off; consumed,
  // the key itself is not typed either.
  static bool consumeRepeatedToneKey() { return consumeRepeatedToneKey_; }
  static void setConsumeRepeatedToneKey(bool on) { consumeRepeatedToneKey_ = on; }

  static std::string_view methodName(Method m);

  // The text after the key at caretIndex (code points) has been typed: that
  // key applied to the word just before it. A caret outside the text, or a
  // key that marks nothing, gives the text unchanged. Ignores the mode.
  static std::u32string convert(std::u32string_view text, int caretIndex);
  static std::string convert(std::string_view utf8, int caretIndex);

 private:
  static inline std::atomic<bool> enabled_{false};
  static inline std::atomic<bool> smartMarking_{true};
  static inline std::atomic<int> method_{0};
  static inline std::atomic<bool> classicTonePlace_{false};
  static inline std::atomic<bool> consumeRepeatedToneKey_{false};
};

}  // namespace platform
