// The player's guide (docs/guide.md) against the command table: every chat
// keyword and hotkey the table binds is in the guide's tables, and the
// guide's tables name nothing the table does not bind.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mod/foundation/CommandUtils.h"
#include "mod/menu/ModMenuMain.h"

namespace {

using namespace CLIENT_NS;

std::string readGuide() {
  // The test data lie in tests/data; the guide in docs/ at the top.
  std::ifstream in(std::string(TWINTAB_TEST_DATA) + "/../../docs/guide.md");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The code spans of a Markdown text ("`a`, `b`" and "`` ` ``"), as written.
std::vector<std::string> codeSpans(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while ((i = text.find('`', i)) != std::string_view::npos) {
    size_t n = 0;
    while (i + n < text.size() && text[i + n] == '`') ++n;
    const std::string fence(n, '`');
    const size_t end = text.find(fence, i + n);
    if (end == std::string_view::npos) break;
    std::string span(text.substr(i + n, end - i - n));
    if (n > 1 && span.size() >= 2 && span.front() == ' ' && span.back() == ' ') span = span.substr(1, span.size() - 2);
    out.push_back(span);
    i = end + n;
  }
  return out;
}

// The code spans of the first column of the table under the heading.
std::set<std::string> firstColumn(const std::string& guide, std::string_view heading) {
  std::set<std::string> out;
  const size_t start = guide.find("\n## " + std::string(heading) + "\n");
  if (start == std::string::npos) return out;
  const size_t end = guide.find("\n## ", start + 1);
  std::istringstream section(guide.substr(start, end - start));
  for (std::string line; std::getline(section, line);) {
    if (!line.starts_with("| `")) continue;
    const size_t cellEnd = line.find(" |", 2);
    for (auto& span : codeSpans(std::string_view(line).substr(1, cellEnd - 1))) out.insert(span);
  }
  return out;
}

TEST(GuideCommands, EveryKeywordAndHotkeyOfTheTableIsInTheGuideAndNoOther) {
  const std::string guide = readGuide();
  ASSERT_FALSE(guide.empty()) << "no docs/guide.md";
  const auto chat = firstColumn(guide, "Chat commands");
  const auto keys = firstColumn(guide, "Hotkeys");
  ASSERT_FALSE(chat.empty()) << "no command table under \"## Chat commands\"";
  ASSERT_FALSE(keys.empty()) << "no key table under \"## Hotkeys\"";

  // The developer command's keyword is a build setting: the guide names it
  // in its text, not in the table.
  const std::string& developer = ModMenuMain::adminCommandKeyword();
  std::set<std::string> bound, hotkeys;
  for (const auto& m : CommandUtils::GetMethods()) {
    for (const auto& k : m.keywords) {
      if (k == developer) continue;
      bound.insert(k);
      EXPECT_TRUE(chat.contains(k)) << "the guide's command table lacks `" << k << "` (" << m.classPath << "."
                                    << m.name << ")";
    }
    if (m.hotkey != 0) {
      const std::string key = CommandUtils::characterText(m.hotkey);
      hotkeys.insert(key);
      EXPECT_TRUE(keys.contains(key)) << "the guide's hotkey table lacks `" << key << "` (" << m.name << ")";
    }
  }
  for (const auto& k : chat) EXPECT_TRUE(bound.contains(k)) << "the guide lists `" << k << "`, which no command binds";
  for (const auto& k : keys) {
    EXPECT_TRUE(hotkeys.contains(k)) << "the guide lists the key `" << k << "`, bound to nothing";
  }
  EXPECT_NE(guide.find("developer command"), std::string::npos) << "the developer command is not described";
}

}  // namespace
