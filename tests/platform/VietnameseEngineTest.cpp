// The input-method engine: keys typed one at a time, as a text field hands
// them over, in each scheme, and single keys typed inside a text.
#include "platform/VietnameseEngine.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8.h"

namespace {

using platform::VietnameseEngine;
using Method = VietnameseEngine::Method;

struct Settings {
  Method method = Method::Telex;
  bool classic = false;
  bool consume = false;
  bool smart = true;
};

class VietnameseEngineTest : public testing::Test {
 protected:
  void TearDown() override { use({}); }
  static void use(const Settings& s) {
    VietnameseEngine::setMethod(static_cast<int>(s.method));
    VietnameseEngine::setClassicTonePlace(s.classic);
    VietnameseEngine::setConsumeRepeatedToneKey(s.consume);
    VietnameseEngine::setSmartMarking(s.smart);
  }
  // Types each key at the end of the text, converting after each one.
  static std::string type(const std::string& keys) {
    std::u32string text;
    for (char32_t c : platform::utf8::decode(keys)) {
      text += c;
      text = VietnameseEngine::convert(text, static_cast<int>(text.size()) - 1);
    }
    return platform::utf8::encode(text);
  }
};

struct Typed {
  Settings settings;
  const char* keys;
  const char* expected;
};

TEST_F(VietnameseEngineTest, EachSchemeTurnsItsKeysIntoLetters) {
  const Settings telex{}, viqr{Method::Viqr}, vni{Method::Vni}, automatic{Method::Auto};
  const Settings classic{Method::Telex, true}, consume{Method::Telex, false, true};
  const Settings loose{Method::Telex, false, false, false};
  const Typed cases[] = {
      // One word per scheme.
      {telex, "vieetj", "việt"},
      {vni, "vie65t", "việt"},
      {viqr, "vie^.t", "việt"},
      {telex, "dd", "đ"},
      {vni, "d9", "đ"},
      {viqr, "dd", "đ"},
      {automatic, "vieetj", "việt"},
      {automatic, "vie65t", "việt"},
      // Free order: the tone before the shape, the stroke after the vowels.
      {telex, "vietje", "việt"},
      {telex, "did", "đi"},
      // Tone place, modern and classic, and the tone following the word.
      {telex, "hoaf", "hoà"},
      {classic, "hoaf", "hòa"},
      {classic, "hoafn", "hoàn"},
      {telex, "thuyr", "thuỷ"},
      {classic, "thuyr", "thủy"},
      {telex, "hoas", "hoá"},
      {telex, "hosa", "hoá"},
      {telex, "muaf", "mùa"},
      {telex, "quas", "quá"},
      {telex, "giaf", "già"},
      {telex, "gif", "gì"},
      {telex, "nguwowif", "người"},
      {telex, "nguoiwf", "người"},
      {telex, "ruwowuj", "rượu"},
      {telex, "tieengs", "tiếng"},
      {telex, "khuyeen", "khuyên"},
      {telex, "oaif", "oài"},
      {telex, "xoawns", "xoắn"},
      {telex, "muwa", "mưa"},
      {telex, "Vieetj Nam", "Việt Nam"},
      {telex, "DDaau", "Đâu"},
      {vni, "nguoi72", "người"},
      {vni, "tuo6i3", "tuổi"},
      {vni, "a8n", "ăn"},
      {viqr, "ca'", "cá"},
      {viqr, "a(n", "ăn"},
      {viqr, "tu+o+`i", "tười"},
      // Tones changed and removed.
      {telex, "asf", "à"},
      {telex, "asz", "a"},
      {vni, "a120", "a"},
      // A repeated key takes its mark off and is typed; a consumed tone key
      // is not.
      {telex, "ass", "as"},
      {consume, "ass", "a"},
      {consume, "asss", "á"},
      {telex, "aaa", "aa"},
      {consume, "aaa", "aa"},
      {telex, "ddd", "dd"},
      {telex, "uww", "uw"},
      {vni, "a11", "a1"},
      // Smart marking leaves words that are no Vietnamese syllable alone.
      {telex, "class", "class"},
      {telex, "bas", "bá"},
      {telex, "bacf", "bacf"},
      {telex, "bacs", "bác"},
      {loose, "bacf", "bàc"},
      {telex, "ok", "ok"},
      {viqr, "ok.", "ok."},
      {telex, "z", "z"},
      {telex, "s", "s"},
      // Keys of another scheme are plain characters.
      {telex, "a1", "a1"},
      {vni, "as", "as"},
      {viqr, "as", "as"},
  };
  for (const Typed& c : cases) {
    use(c.settings);
    EXPECT_EQ(type(c.keys), c.expected) << "keys " << c.keys << ", method " << static_cast<int>(c.settings.method);
  }
}

TEST_F(VietnameseEngineTest, AKeyInsideATextChangesOnlyTheWordBeforeIt) {
  struct Case {
    const char* text;
    int caret;
    const char* expected;
  };
  const Case cases[] = {
      {"tieeng viet", 3, "tiêng viet"},
      {"tieng vietj", 10, "tieng viẹt"},
      {"ban as cua", 5, "ban á cua"},
      {"xin chaof", 8, "xin chào"},
      {"xin chaof", 3, "xin chaof"},   // the space is no key
      {"abc", 3, "abc"},               // caret past the end
      {"abc", -1, "abc"},
      {"", 0, ""},
      {"s", 0, "s"},                   // no word before the key
      {"việt", 3, "việt"},             // a letter that marks nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VietnameseEngine::convert(std::string(c.text), c.caret), c.expected) << c.text << " @" << c.caret;
  }
}

TEST_F(VietnameseEngineTest, AMethodNumberOutsideTheFourIsTelex) {
  for (const int64_t n : {int64_t{-1}, int64_t{4}, int64_t{1} << 40}) {
    VietnameseEngine::setMethod(2);
    VietnameseEngine::setMethod(n);
    EXPECT_EQ(VietnameseEngine::method(), Method::Telex) << n;
  }
  VietnameseEngine::setMethod(3);
  EXPECT_EQ(VietnameseEngine::methodName(VietnameseEngine::method()), "Auto");
}

}  // namespace
