/*
 * Applies one typed key to the run of letters before it and gives back the whole text. convert
 * splits that run into Letters (plain letter, shape, tone), ruleFor looks the key up in the chosen
 * scheme, apply changes a shape or the tone, and compose turns the Letters back into characters.
 * With Telex, "viet" + e gives "viêt", and + j then gives "việt". No typing state is kept between
 * calls: what earlier keys did is read back from the accented text, and only the settings are
 * shared.
 */
#include "platform/VietnameseEngine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/Utf8.h"

namespace platform {
namespace {

// The values index the six forms in Family, so their order must match the strings of kFamilies.
enum class Tone : uint8_t { None, Grave, Acute, Hook, Tilde, Dot };
enum class Shape : uint8_t { None, Circumflex, Breve, Horn, Stroke };
constexpr size_t kToneCount = 6;

// One vowel letter family: its plain letter, its shape and its six forms by
// tone (none, grave, acute, hook, tilde, dot), small and capital.
struct Family {
  char32_t base;
  Shape shape;
  std::u32string_view small;
  std::u32string_view capital;
};
constexpr std::array<Family, 12> kFamilies{{
    {U'a', Shape::None, U"aàáảãạ", U"AÀÁẢÃẠ"},
    {U'a', Shape::Breve, U"ăằắẳẵặ", U"ĂẰẮẲẴẶ"},
    {U'a', Shape::Circumflex, U"âầấẩẫậ", U"ÂẦẤẨẪẬ"},
    {U'e', Shape::None, U"eèéẻẽẹ", U"EÈÉẺẼẸ"},
    {U'e', Shape::Circumflex, U"êềếểễệ", U"ÊỀẾỂỄỆ"},
    {U'i', Shape::None, U"iìíỉĩị", U"IÌÍỈĨỊ"},
    {U'o', Shape::None, U"oòóỏõọ", U"OÒÓỎÕỌ"},
    {U'o', Shape::Circumflex, U"ôồốổỗộ", U"ÔỒỐỔỖỘ"},
    {U'o', Shape::Horn, U"ơờớởỡợ", U"ƠỜỚỞỠỢ"},
    {U'u', Shape::None, U"uùúủũụ", U"UÙÚỦŨỤ"},
    {U'u', Shape::Horn, U"ưừứửữự", U"ƯỪỨỬỮỰ"},
    {U'y', Shape::None, U"yỳýỷỹỵ", U"YỲÝỶỸỴ"},
}};
// Kept out of kFamilies because this consonant has a shape but takes no tone.
constexpr char32_t kSmallDStroke = U'đ', kCapitalDStroke = U'Đ';

// A letter of a word: its plain small letter, its marks and its case.
struct Letter {
  char32_t base = 0;
  Shape shape = Shape::None;
  Tone tone = Tone::None;
  bool capital = false;
};

bool isAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
char32_t toSmall(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }
bool isVowel(char32_t base) { return base == U'a' || base == U'e' || base == U'i' || base == U'o' || base == U'u' || base == U'y'; }

// Splits a character into letter, shape, tone and case: "ế" is e, Circumflex, Acute. Anything that
// is neither an ASCII letter nor a Vietnamese one gives nullopt, which convert takes as the edge
// of the word.
std::optional<Letter> decompose(char32_t c) {
  if (c == kSmallDStroke || c == kCapitalDStroke) return Letter{U'd', Shape::Stroke, Tone::None, c == kCapitalDStroke};
  for (const Family& f : kFamilies) {
    for (size_t t = 0; t < kToneCount; ++t) {
      if (f.small[t] == c) return Letter{f.base, f.shape, static_cast<Tone>(t), false};
      if (f.capital[t] == c) return Letter{f.base, f.shape, static_cast<Tone>(t), true};
    }
  }
  // Plain vowels were already found in the table as form 0, so only consonants get here.
  if (isAsciiLetter(c)) return Letter{toSmall(c), Shape::None, Tone::None, c < U'a'};
  return std::nullopt;
}

// The reverse of decompose. Consonants other than "đ" match no family and fall through to the last
// line, which restores only the case.
char32_t compose(const Letter& l) {
  if (l.shape == Shape::Stroke) return l.capital ? kCapitalDStroke : kSmallDStroke;
  for (const Family& f : kFamilies) {
    if (f.base == l.base && f.shape == l.shape) {
      const auto t = static_cast<size_t>(l.tone);
      return l.capital ? f.capital[t] : f.small[t];
    }
  }
  return l.capital ? l.base - (U'a' - U'A') : l.base;
}

using Word = std::vector<Letter>;

// The last syllable of a word: initial [0, vowels), vowels [vowels, final),
// final [final, end).
struct Syllable {
  size_t vowels = 0, final = 0;
};

// Finds the last run of vowels by scanning back from the end: "nguoi" gives vowels [2, 5) and an
// empty final. All letters before that run count as the initial, so a word of several syllables
// gets an initial that kInitials does not hold.
Syllable parse(const Word& w) {
  size_t end = w.size();
  while (end > 0 && !isVowel(w[end - 1].base)) --end;
  size_t begin = end;
  while (begin > 0 && isVowel(w[begin - 1].base)) --begin;
  Syllable s{begin, end};
  // Without a vowel the whole word is the initial and the vowel range is empty; callers test
  // vowels == final for this.
  if (end == 0) s = {w.size(), w.size()};
  // "qu" and "gi" before another vowel belong to the initial.
  if (s.final - s.vowels > 1 && s.vowels == 1) {
    // Two vowels starting at index 1 mean at least three letters, so both reads are in range.
    // "qua" keeps only "a" as its vowel, while "gi" alone keeps its "i", or it would have none.
    const char32_t first = w[0].base, second = w[1].base;
    if ((first == U'q' && second == U'u') || (first == U'g' && second == U'i')) ++s.vowels;
  }
  return s;
}

// Spells a range without tones and vowel shapes, for lookup in the tables below. Only "đ" stays
// apart from "d".
std::u32string bases(const Word& w, size_t from, size_t to) {
  std::u32string out;
  for (size_t i = from; i < to; ++i) out += w[i].shape == Shape::Stroke ? kSmallDStroke : w[i].base;
  return out;
}

template <size_t N>
bool among(const std::u32string& s, const std::array<std::u32string_view, N>& set) {
  return std::find(set.begin(), set.end(), s) != set.end();
}

// The empty entry admits words that start with a vowel; "qu" and "gi" are here because parse can
// hand them over whole.
constexpr std::array<std::u32string_view, 28> kInitials{
    U"",  U"b",  U"c",   U"ch", U"d", U"đ",  U"g",  U"gh", U"gi", U"h",  U"k",  U"kh", U"l", U"m",
    U"n", U"ng", U"ngh", U"nh", U"p", U"ph", U"qu", U"r",  U"s",  U"t",  U"th", U"tr", U"v", U"x"};
constexpr std::array<std::u32string_view, 9> kFinals{U"", U"c", U"ch", U"m", U"n", U"ng", U"nh", U"p", U"t"};
// Written in plain letters to match bases(): "uôi" and "ươi" are both looked up as "uoi". This
// also lets a half-typed "viet" pass before its circumflex arrives.
constexpr std::array<std::u32string_view, 36> kNuclei{
    U"a",   U"e",   U"i",   U"o",   U"u",   U"y",   U"ai",  U"ao",  U"au",  U"ay",  U"eo",  U"eu",
    U"ia",  U"ie",  U"iu",  U"oa",  U"oe",  U"oi",  U"oo",  U"ua",  U"ue",  U"ui",  U"uo",  U"uu",
    U"uy",  U"ye",  U"oai", U"oay", U"oeo", U"uay", U"uoi", U"uou", U"uya", U"uye", U"uyu", U"ieu"};
// Endings that take only the rising or the heavy tone.
constexpr std::array<std::u32string_view, 4> kStopFinals{U"c", U"ch", U"p", U"t"};

// Whether the word's last syllable is Vietnamese with the given tone.
bool isSyllable(const Word& w, Tone tone) {
  const Syllable s = parse(w);
  if (s.vowels == s.final) return false;
  const std::u32string initial = bases(w, 0, s.vowels), final = bases(w, s.final, w.size());
  if (!among(initial, kInitials) || !among(final, kFinals)) return false;
  std::u32string nucleus = bases(w, s.vowels, s.final);
  if (nucleus == U"yeu") nucleus = U"ieu";
  if (!among(nucleus, kNuclei)) return false;
  // No tone is accepted before a stop ending too, since the tone key may still follow: "cat"
  // passes, "cat" with a grave does not.
  const bool stopTone = tone == Tone::None || tone == Tone::Acute || tone == Tone::Dot;
  return !among(final, kStopFinals) || stopTone;
}

Tone toneOf(const Word& w, const Syllable& s) {
  for (size_t i = s.vowels; i < s.final; ++i) {
    if (w[i].tone != Tone::None) return w[i].tone;
  }
  return Tone::None;
}

// Where the syllable's tone stands.
size_t tonePlace(const Word& w, const Syllable& s, bool classic) {
  // The rules run from strongest to weakest: a single vowel, the last vowel with a shape ("ươ"
  // gives "ơ"), the vowel next to a final ("hoàn"), the middle of three ("ngoài"), then the open
  // pairs. Needs at least one vowel, which setTone checks.
  const size_t n = s.final - s.vowels;
  if (n == 1) return s.vowels;
  for (size_t i = s.final; i-- > s.vowels;) {
    if (w[i].shape != Shape::None) return i;
  }
  if (s.final < w.size()) return s.final - 1;
  if (n >= 3) return s.vowels + 1;
  const std::u32string pair = bases(w, s.vowels, s.final);
  if (pair == U"oa" || pair == U"oe" || pair == U"uy") return classic ? s.vowels : s.vowels + 1;
  return s.vowels;
}

// Clears the tone from the syllable's vowels before placing the new one, so the syllable never
// carries two. Passing the tone it already has just moves it to its proper place.
void setTone(Word& w, Tone tone) {
  const Syllable s = parse(w);
  for (size_t i = s.vowels; i < s.final; ++i) w[i].tone = Tone::None;
  if (tone != Tone::None && s.vowels < s.final) w[tonePlace(w, s, VietnameseEngine::classicTonePlace())].tone = tone;
}

// What a key asks for.
enum class Action { Tone, NoTone, Circumflex, Horn, HornOrBreve, Breve, Stroke };
struct KeyRule {
  char32_t key;
  Action action;
  Tone tone = Tone::None;
  char32_t target = 0;  // a circumflex key's vowel; 0 for any of a, e, o
};
constexpr std::array<KeyRule, 11> kTelex{{{U's', Action::Tone, Tone::Acute},
                                          {U'f', Action::Tone, Tone::Grave},
                                          {U'r', Action::Tone, Tone::Hook},
                                          {U'x', Action::Tone, Tone::Tilde},
                                          {U'j', Action::Tone, Tone::Dot},
                                          {U'z', Action::NoTone},
                                          {U'a', Action::Circumflex, Tone::None, U'a'},
                                          {U'e', Action::Circumflex, Tone::None, U'e'},
                                          {U'o', Action::Circumflex, Tone::None, U'o'},
                                          {U'w', Action::HornOrBreve},
                                          {U'd', Action::Stroke}}};
constexpr std::array<KeyRule, 10> kVni{{{U'1', Action::Tone, Tone::Acute},
                                        {U'2', Action::Tone, Tone::Grave},
                                        {U'3', Action::Tone, Tone::Hook},
                                        {U'4', Action::Tone, Tone::Tilde},
                                        {U'5', Action::Tone, Tone::Dot},
                                        {U'0', Action::NoTone},
                                        {U'6', Action::Circumflex},
                                        {U'7', Action::Horn},
                                        {U'8', Action::Breve},
                                        {U'9', Action::Stroke}}};
constexpr std::array<KeyRule, 9> kViqr{{{U'\'', Action::Tone, Tone::Acute},
                                        {U'`', Action::Tone, Tone::Grave},
                                        {U'?', Action::Tone, Tone::Hook},
                                        {U'~', Action::Tone, Tone::Tilde},
                                        {U'.', Action::Tone, Tone::Dot},
                                        {U'^', Action::Circumflex},
                                        {U'+', Action::Horn},
                                        {U'(', Action::Breve},
                                        {U'd', Action::Stroke}}};

template <size_t N>
const KeyRule* find(const std::array<KeyRule, N>& rules, char32_t key) {
  for (const KeyRule& r : rules) {
    // Capital keys act like small ones; digits and punctuation pass through toSmall unchanged.
    if (r.key == toSmall(key)) return &r;
  }
  return nullptr;
}

const KeyRule* ruleFor(VietnameseEngine::Method m, char32_t key) {
  using M = VietnameseEngine::Method;
  switch (m) {
    case M::Telex: return find(kTelex, key);
    case M::Viqr: return find(kViqr, key);
    case M::Vni: return find(kVni, key);
    case M::Auto: {
      // The two tables share no key (letters against digits), so the order of the lookups does not
      // change the result.
      const KeyRule* r = find(kTelex, key);
      return r ? r : find(kVni, key);
    }
  }
  return nullptr;
}

// The outcome of a key on a word: the word changed, and whether the key is
// typed after it as well.
enum class Outcome { Ignored, Marked, Undone };

// Pressing the same shape again takes it off; a different shape replaces the old one, as when "â"
// becomes "ă".
Outcome toggleShape(Letter& l, Shape shape) {
  if (l.shape == shape) {
    l.shape = Shape::None;
    return Outcome::Undone;
  }
  l.shape = shape;
  return Outcome::Marked;
}

// The last vowel of the syllable satisfying pred, or none.
template <class Pred>
std::optional<size_t> lastVowel(const Word& w, const Syllable& s, Pred pred) {
  for (size_t i = s.final; i-- > s.vowels;) {
    if (pred(w[i])) return i;
  }
  return std::nullopt;
}

Outcome horn(Word& w, const Syllable& s, bool orBreve) {
  // The pair comes first so that "muon" becomes "mươn" in one key. A pair with only one horn is
  // completed, and only a full "ươ" is undone.
  for (size_t i = s.vowels; i + 1 < s.final; ++i) {
    if (w[i].base == U'u' && w[i + 1].base == U'o') {
      // "uo" takes the horn on both letters.
      const bool both = w[i].shape == Shape::Horn && w[i + 1].shape == Shape::Horn;
      w[i].shape = w[i + 1].shape = both ? Shape::None : Shape::Horn;
      return both ? Outcome::Undone : Outcome::Marked;
    }
  }
  if (orBreve) {
    // Must come before the search for a lone "o" or "u", or "hoan" + w would put a horn on the "o"
    // instead of giving "hoăn".
    for (size_t i = s.vowels; i + 1 < s.final; ++i) {
      if (w[i].base == U'o' && w[i + 1].base == U'a') return toggleShape(w[i + 1], Shape::Breve);
    }
  }
  if (auto i = lastVowel(w, s, [](const Letter& l) { return l.base == U'o' || l.base == U'u'; })) {
    return toggleShape(w[*i], Shape::Horn);
  }
  if (auto i = lastVowel(w, s, [](const Letter& l) { return l.base == U'a'; }); i && orBreve) {
    return toggleShape(w[*i], Shape::Breve);
  }
  return Outcome::Ignored;
}

// Marks the last vowel that fits, which need not be next to the key: "viet" + e reaches back over
// the "t".
Outcome circumflex(Word& w, const Syllable& s, char32_t target) {
  const auto i = lastVowel(w, s, [target](const Letter& l) {
    return target ? l.base == target : (l.base == U'a' || l.base == U'e' || l.base == U'o');
  });
  if (!i) return Outcome::Ignored;
  const Outcome o = toggleShape(w[*i], Shape::Circumflex);
  // "ươ" becoming "uô" drops the horn of its "u".
  if (o == Outcome::Marked && *i > s.vowels && w[*i - 1].base == U'u' && w[*i].base == U'o') {
    w[*i - 1].shape = Shape::None;
  }
  return o;
}

Outcome apply(Word& w, const KeyRule& rule) {
  const bool smart = VietnameseEngine::smartMarking();
  const Syllable s = parse(w);
  // Read before any change, because the shape actions put this same tone back at the end.
  const Tone tone = toneOf(w, s);
  if (rule.action == Action::Stroke) {
    // Looks at the first letter only and needs no vowel, so "d" + d gives "đ" at once and "dan" +
    // d gives "đan".
    if (w.empty() || w[0].base != U'd') return Outcome::Ignored;
    if (smart && s.vowels != s.final && !isSyllable(w, tone)) return Outcome::Ignored;
    return toggleShape(w[0], Shape::Stroke);
  }
  if (s.vowels == s.final) return Outcome::Ignored;
  const Tone wanted = rule.action == Action::Tone ? rule.tone : Tone::None;
  // A tone key is judged by the tone it would set: "cat" + f is refused and the "f" is typed as a
  // letter. Other keys are judged by the tone already there.
  if (smart && !isSyllable(w, rule.action == Action::Tone && wanted != tone ? wanted : tone)) return Outcome::Ignored;
  Outcome o = Outcome::Ignored;
  switch (rule.action) {
    case Action::Tone:
      // The tone cases return directly, as setTone has already placed the result; the shape cases
      // go on to the common setTone below.
      if (tone == wanted) {
        setTone(w, Tone::None);
        return Outcome::Undone;
      }
      setTone(w, wanted);
      return Outcome::Marked;
    case Action::NoTone:
      if (tone == Tone::None) return Outcome::Ignored;
      setTone(w, Tone::None);
      return Outcome::Marked;
    case Action::Circumflex: o = circumflex(w, s, rule.target); break;
    case Action::Horn: o = horn(w, s, false); break;
    case Action::HornOrBreve: o = horn(w, s, true); break;
    case Action::Breve: {
      const auto i = lastVowel(w, s, [](const Letter& l) { return l.base == U'a'; });
      if (i) o = toggleShape(w[*i], Shape::Breve);
      break;
    }
    case Action::Stroke: break;
  }
  // A new shape may move the tone ("uo" + tone, then the horn).
  if (o != Outcome::Ignored) setTone(w, tone);
  return o;
}

}  // namespace

void VietnameseEngine::setMethod(int64_t number) {
  // The range is tested before narrowing to int, where a large number could wrap into a valid one.
  // method() casts the stored value without a check and relies on this.
  method_ = number >= 0 && number < kMethodCount ? static_cast<int>(number) : static_cast<int>(Method::Telex);
}

std::string_view VietnameseEngine::methodName(Method m) {
  constexpr std::array<std::string_view, kMethodCount> kNames{"Telex", "VIQR", "VNI", "Auto"};
  // A negative value becomes a huge index here, so it too falls back to the first name.
  const auto i = static_cast<size_t>(m);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

std::u32string VietnameseEngine::convert(std::u32string_view text, int caretIndex) {
  if (caretIndex < 0 || static_cast<size_t>(caretIndex) >= text.size()) return std::u32string(text);
  const auto caret = static_cast<size_t>(caretIndex);
  const char32_t key = text[caret];
  // The word is the unbroken run of letters before the key; what follows the caret is never
  // examined, only copied.
  size_t start = caret;
  while (start > 0 && decompose(text[start - 1])) --start;
  Word w;
  // The dereference holds because the scan above stopped at the first character that does not
  // decompose.
  for (size_t i = start; i < caret; ++i) w.push_back(*decompose(text[i]));
  const KeyRule* rule = ruleFor(method(), key);
  Outcome o = rule && !w.empty() ? apply(w, *rule) : Outcome::Ignored;
  const bool repeatedTone = o == Outcome::Undone && rule->action == Action::Tone;
  // After an undo the key normally appears as text: "á" + s gives "as", or just "a" when repeated
  // tone keys are consumed. An undone shape always types its key, so "â" + a gives "aa".
  const bool keyTyped = o == Outcome::Ignored || (o == Outcome::Undone && !(repeatedTone && consumeRepeatedToneKey()));
  if (o == Outcome::Ignored) {
    // A plain letter joins the word; the tone follows the new vowels or
    // ending ("hòa" + n is "hoàn").
    const auto letter = decompose(key);
    if (!letter || w.empty()) return std::u32string(text);
    const Tone tone = toneOf(w, parse(w));
    w.push_back(*letter);
    // Moves the tone only if the last syllable still holds it. In "bàn" + a the new "a" starts
    // another vowel run with no tone, so "à" stays as it is.
    if (tone != Tone::None && toneOf(w, parse(w)) == tone) setTone(w, tone);
  }
  std::u32string out(text.substr(0, start));
  for (const Letter& l : w) out += compose(l);
  // An ignored key is already in the word as its last Letter and must not be added twice.
  if (o != Outcome::Ignored && keyTyped) out += key;
  out += text.substr(caret + 1);
  return out;
}

std::string VietnameseEngine::convert(std::string_view utf8, int caretIndex) {
  // Decoding comes first because caretIndex counts code points, not bytes.
  return utf8::encode(convert(utf8::decode(utf8), caretIndex));
}

}  // namespace platform
