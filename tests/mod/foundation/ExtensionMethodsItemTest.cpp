/*
 * Checks what the mod reads out of an item: its full description, the option that stands for it in
 * the upgrade effect, and whether it is worth keeping. The three differ in how they take
 * incomplete items. The description throws for a missing item, template, option or option kind;
 * the option search skips broken options, needs no template and throws for a null item; the keep
 * test answers false for a null item or a missing template. The expected descriptions also depend
 * on a shared resource text, which the fixture fixes for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/text/mResources.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/ItemTemplateType.h"
#include "platform/GameError.h"
#include "tests/mod/support/Items.h"

namespace {

using namespace CLIENT_NS;
using EM = ExtensionMethods;
using modtest::item;
using modtest::option;
using modtest::templateless;

// The strRequire value decides whether a requirement line appears: the shirt below has 1 and gets
// none, the pants have 2 and get one.
std::shared_ptr<Item> described(std::string name, std::string description, int strRequire) {
  auto i = item(1, ItemTemplateType::Shirt);
  i->template_->name = std::move(name);
  i->template_->description = std::move(description);
  i->template_->strRequire = strRequire;
  return i;
}

// The requirement label is a global resource string, so it is set to a known text before each test
// and the former value is put back afterwards.
class ItemDescriptions : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = mResources::pow_request;
    mResources::pow_request = "Sức mạnh yêu cầu";
  }
  void TearDown() override { mResources::pow_request = saved_; }

 private:
  std::string saved_;
};

TEST_F(ItemDescriptions, FullInfoExactTexts) {
  auto shirt = described("Áo vải", "Áo thường", 1);
  shirt->itemOption = {option(72, 5, "Cấp #")};

  auto pants = described("Quần thần linh", "", 2);
  // The first option 72 gives the "[+3]" after the name; the second, with 9, is ignored, and
  // neither gets a line of its own. Option 94 and the option with an empty text are left out. In
  // the others each '#' becomes the value, even twice in one text, and '$' disappears. With no
  // description, the text ends in the newline after the requirement.
  pants->itemOption = {
      option(72, 3, "Cấp #"),  option(47, -5, "Tấn công +#"), option(72, 9, "Cấp #"), option(93, 1, "$Sao pha lê$"),
      option(94, 2, "$Khóa$"), option(95, 0, "$Hiếm"),        option(30, 4, ""),      option(6, 20, "HP +#% và KI +#%"),
  };

  // The large requirement is expected as plain digits, without separators. With no option 72 the
  // name has no bracket.
  auto bean = described("Đậu thần", "Hồi HP và KI", 1'500'000);

  EXPECT_EQ(EM::GetFullInfo(shirt), "Áo vải [+5]\nÁo thường");
  EXPECT_EQ(EM::GetFullInfo(pants),
            "Quần thần linh [+3]\nTấn công +-5\nSao pha lê\nHiếm\nHP +20% và KI +20%\nSức mạnh yêu cầu: 2\n");
  EXPECT_EQ(EM::GetFullInfo(bean), "Đậu thần\nSức mạnh yêu cầu: 1500000\nHồi HP và KI");
  EXPECT_EQ(EM::GetFullInfo(bean), EM::GetFullInfo(described("Đậu thần", "Hồi HP và KI", 1'500'000)))
      << "the same item, the same text";
}

TEST_F(ItemDescriptions, FullInfoOfNothingOrHalfAnItemIsAnError) {
  auto noKind = described("x", "", 0);
  // The first option is sound and the second has no kind, so a good start does not lead to a
  // partial text: the whole call throws.
  noKind->itemOption = {option(47, 1), std::make_shared<ItemOption>()};
  auto noOption = described("x", "", 0);
  noOption->itemOption = {nullptr};
  EXPECT_THROW(EM::GetFullInfo(nullptr), GameError);
  EXPECT_THROW(EM::GetFullInfo(templateless()), GameError);
  EXPECT_THROW(EM::GetFullInfo(noKind), GameError);
  EXPECT_THROW(EM::GetFullInfo(noOption), GameError);
}

TEST_F(ItemDescriptions, BestOptionForTheUpgradeEffect) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> options;
    int best;  // index into options; -1 none
  };
  // For a 107 of 7, half rounded up is 4: a 72 of 3 loses to it and a 72 of 4 wins. That
  // comparison matters when 72 comes first; coming later, it replaces the 107 at any value. Option
  // 130 ends the search, so the 34 after it no longer counts, whereas 35 replaces an earlier 34.
  const std::vector<Case> cases = {
      {"72 under half of 107 rounded up", {{72, 3}, {107, 7}}, 1},
      {"72 at half of 107 rounded up", {{72, 4}, {107, 7}}, 0},
      {"72 at half of an even 107", {{72, 3}, {107, 6}}, 0},
      {"72 after 107, whatever the values", {{107, 20}, {72, 1}}, 1},
      {"a set option at once", {{72, 3}, {35, 1}, {130, 1}, {34, 1}}, 2},
      {"sun, moon or star holds", {{36, 1}, {72, 3}, {107, 9}}, 0},
      {"a later sun, moon or star replaces", {{34, 1}, {72, 3}, {35, 1}}, 2},
      {"the first 107 stays", {{107, 2}, {107, 9}}, 0},
      {"other options choose nothing", {{47, 2}, {136, 1}, {126, 1}}, -1},
      {"no options", {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto i = templateless();
    i->itemOption.clear();
    // Each case begins with a null entry and an option without a kind, which the search must skip.
    // They shift the case's own options by two places, hence the + 2 below.
    i->itemOption.push_back(nullptr);
    i->itemOption.push_back(std::make_shared<ItemOption>());
    for (const auto& [id, param] : c.options) i->itemOption.push_back(option(id, param));
    const auto expected = c.best < 0 ? nullptr : i->itemOption[static_cast<size_t>(c.best) + 2];
    // Compares pointers, so the answer must be the very option held by the item and not an equal
    // copy.
    EXPECT_EQ(EM::GetBestItemOption(i), expected);
  }
  EXPECT_THROW(EM::GetBestItemOption(nullptr), GameError);
}

TEST_F(ItemDescriptions, WorthKeeping) {
  struct Case {
    const char* name;
    std::shared_ptr<Item> it;
    bool keep;
  };
  const auto upgraded = [] {
    // Stars do not save a title in the cases below, so here the upgrade alone must decide.
    auto i = item(1, ItemTemplateType::Title);
    i->upgrade = 1;
    return i;
  };
  const auto special = [] {
    auto i = item(1, ItemTemplateType::Shirt);
    // The null entry comes first, so the check has to get past it to find the special option.
    i->itemOption = {nullptr, option(93, 9, "$Thần")};
    return i;
  };
  // The same option can count for one kind of item and not for another: 102 keeps a radar but not
  // a title. For shoes, 135 is enough and 136 is not.
  const std::vector<Case> cases = {
      {"a radar with stars", item(1, ItemTemplateType::Radar, {{102, 1}}), true},
      {"a title with stars", item(1, ItemTemplateType::Title, {{102, 1}}), false},
      {"anything upgraded", upgraded(), true},
      {"a shirt with a special option", special(), true},
      {"a training suit with option 100", item(1, ItemTemplateType::TrainingSuite, {{100, 1}}), true},
      {"shoes with a set option", item(1, ItemTemplateType::Shoes, {{135, 1}}), true},
      {"shoes with option 136", item(1, ItemTemplateType::Shoes, {{136, 1}}), false},
      {"gloves with a star", item(1, ItemTemplateType::Gloves, {{34, 1}}), true},
      {"pants with plain options", item(1, ItemTemplateType::Pants, {{47, 1}, {6, 2}}), false},
      {"pants without options", item(1, ItemTemplateType::Pants), false},
      {"an empty slot", nullptr, false},
      {"no template", templateless(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EM::IsWearableAndVip(c.it), c.keep);
  }
}

}  // namespace
