/*
 * Loads the three language packs in turn and checks the static text table they fill: list lengths,
 * exact wording, the blanks at joints and the variants chosen by client type. The packs write into
 * the one shared mResources table, so each test loads the pack it needs before reading and relies
 * on nothing an earlier test left there. Load order matters, because T3 keeps one text from the
 * pack loaded before it. Whole-table checks walk the slots through allSlots() and snapshot().
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "client/core/mSystem.h"
#include "client/text/T1.h"
#include "client/text/T2.h"
#include "client/text/T3.h"
#include "client/text/WebSite.h"
#include "tests/client/text/Slots.h"

namespace {

using Game1::mResources;
using Game1::mSystem;
using texttest::allSlots;

struct PackCase {
  const char* name;
  std::function<void()> load;
  size_t tips, desTask, clanCaption;  // lengths of tips, DES_TASK, khau_hieuu / bieu_tuongg
};

// The order is fixed: Vietnamese, English, Indonesian. Tests below use the index into this array
// to pick their expected texts. T1 also has to come before T3, so that the slot T3 leaves alone is
// already filled.
const PackCase kPacks[] = {
    {"T1", Game1::T1::load, 13, 4, 2},
    {"T2", Game1::T2::load, 13, 4, 1},
    {"T3", Game1::T3::load, 17, 5, 1},
};

// Sets the client type for one scope and puts the old value back on exit, also when a fatal
// assertion returns early. The packs look at the type while loading, so the object must exist
// before load() is called.
class ClientType {
 public:
  explicit ClientType(int type) { mSystem::clientType = type; }
  ~ClientType() { mSystem::clientType = saved_; }

 private:
  // This initializer runs before the constructor body, so it catches the old type before it is
  // overwritten.
  int saved_ = mSystem::clientType;
};

// Expected outer length of a list that is the same in all packs. Lists whose length depends on the
// pack are settled by the caller and do not get here.
size_t lengthOf(const std::string& list) {
  static const std::map<std::string, size_t> fixed = {
      {"LOGINLABELS", 2}, {"msgg", 2},     {"MENUME", 5},           {"MENUNEWCHAR", 3}, {"MENUGENDER", 3},
      {"CHAR_ORDER", 10}, {"DIES", 4},     {"key_skill_qwerty", 10}, {"key_skill", 10},  {"SYNTHESIS", 3},
      {"clanEmpty", 5},   {"mainTab1", 4}, {"mainTab2", 5},          {"petMainTab", 3},  {"petMainTab2", 2},
      {"hairStyleName", 3}};
  const auto it = fixed.find(list);
  // A new list slot with another length needs its own entry in the map, or it will be checked
  // against 2.
  return it == fixed.end() ? 2 : it->second;  // the two-line captions
}

TEST(LanguagePacks, EverySlotIsSetWithTheListLengthsOfThePack) {
  for (const PackCase& p : kPacks) {
    SCOPED_TRACE(p.name);
    p.load();
    for (const auto& r : allSlots()) {
      SCOPED_TRACE(r.name);
      const std::string name = r.name;
      // get_if returns null unless the slot holds that kind of pointer, so exactly one branch runs
      // per slot. The result points at the pointer inside the variant, which is why the text
      // itself takes two dereferences.
      if (auto* t = std::get_if<texttest::Text*>(&r.slot)) {
        EXPECT_NE(**t, "");
      } else if (auto* n = std::get_if<texttest::NullText*>(&r.slot)) {
        // T3 leaves xinchucmung as the pack before it set it.
        ASSERT_TRUE((*n)->has_value());
        EXPECT_NE(**n, "");
      } else if (auto* l = std::get_if<texttest::List*>(&r.slot)) {
        // Per-pack lengths are chosen by slot name first; tips, for example, must have 13 entries
        // in T1 and 17 in T3. Any other name falls through to lengthOf().
        const size_t expected = name == "tips"                                    ? p.tips
                                : name == "DES_TASK"                              ? p.desTask
                                : name == "khau_hieuu" || name == "bieu_tuongg" ? p.clanCaption
                                                                                  : lengthOf(name);
        EXPECT_EQ((*l)->size(), expected);
      } else {
        const auto& lists = **std::get_if<texttest::Lists*>(&r.slot);
        EXPECT_EQ(lists.size(), lengthOf(name));
        // Each inner list of hairStyleName has three names, and those of the other nested lists
        // have two caption lines. mainTab1 is therefore four lists of two.
        for (const auto& inner : lists) EXPECT_EQ(inner.size(), name == "hairStyleName" ? 3u : 2u);
      }
    }
    // Entries that are the empty text, never absent.
    EXPECT_EQ(mResources::MENUNEWCHAR[0], "");
    for (size_t i = 5; i < 10; ++i) EXPECT_EQ(mResources::key_skill[i], "");
  }
}

TEST(LanguagePacks, IndonesianKeepsTheLuckyNumberTextOfThePackBefore) {
  // T3 does not write xinchucmung, so the text shows which pack ran before it. Loading T1 and then
  // T2 ahead of T3 gives two different results, while YES and CLOSE prove that T3 itself was
  // loaded.
  Game1::T1::load();
  Game1::T3::load();
  EXPECT_EQ(mResources::xinchucmung, "Xin chúc mừng, bạn đã giành được giải thưởng Con số may mắn");
  EXPECT_EQ(mResources::YES, "Ya");
  Game1::T2::load();
  Game1::T3::load();
  EXPECT_EQ(mResources::xinchucmung, "Congratulations, you have won the Lucky Number prize");
  EXPECT_EQ(mResources::CLOSE, "Tutup");
}

TEST(LanguagePacks, RunningAPackTwiceGivesTheSameTable) {
  for (const PackCase& p : kPacks) {
    SCOPED_TRACE(p.name);
    // Starting each round from T1 gives T3 a known text to keep. The second load then runs on top
    // of the first; a pack that appended to a list instead of assigning it would show up as a
    // longer list.
    Game1::T1::load();
    p.load();
    const auto once = texttest::snapshot();
    p.load();
    EXPECT_TRUE(texttest::snapshot() == once);
  }
}

TEST(LanguagePacks, ClientTypeSevenRenamesRacesAndHairStylesInVietnameseAndEnglish) {
  const std::vector<std::string> races[] = {
      {"Trái đất", "Sylva", "Korran"}, {"Earth", "Sylvan", "Korran"}, {"Earth", "Sylvan", "Korran"}};
  // The last entry reuses the ordinary Indonesian names, since that pack ignores the client type.
  const std::vector<std::string> dragons[] = {
      {"Rồng đất", "Rồng xanh", "Rồng đỏ"}, {"Earth dragon", "Green dragon", "Red dragon"}, races[2]};
  std::vector<std::vector<std::string>> hair[3], hair7[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kPacks[i].name);
    {
      // The type is set explicitly here too, so the ordinary names do not depend on what the
      // process started with. The inner scopes end before the next load, so the two types never
      // overlap.
      ClientType type(mSystem::PC);
      kPacks[i].load();
      EXPECT_EQ(mResources::MENUGENDER, races[i]);
      // Copied, because the next load overwrites the table. The comparisons after the loop need
      // the values of all packs side by side.
      hair[i] = mResources::hairStyleName;
    }
    {
      ClientType type(mSystem::GOOGLE_PLAY);
      kPacks[i].load();
      EXPECT_EQ(mResources::MENUGENDER, dragons[i]);
      hair7[i] = mResources::hairStyleName;
    }
  }
  EXPECT_NE(hair[0], hair7[0]);
  EXPECT_EQ(hair7[0], hair7[1]);    // the same variant in both packs
  EXPECT_EQ(hair[2], hair7[2]);     // Indonesian has no variant
  for (const auto& race : hair7[0]) {
    for (const auto& name : race) EXPECT_NE(name, "");
  }
}

TEST(LanguagePacks, QuotedTextsAreExact) {
  struct Case {
    const char* slot;
    // Points at the live slot and not at a copy, so the one array of cases, built before any load,
    // shows the texts of whichever pack was loaded last.
    const std::string* value;
    const char* vi;
    const char* en;
    // Null means that the Indonesian text is not checked for this slot.
    const char* id;
  };
  const Case cases[] = {
      {"YES", &mResources::YES, "Có", "Yes", "Ya"},
      {"NO", &mResources::NO, "Không", "No", "Tidak"},
      {"ON", &mResources::ON, "Bật", "On", "Pilih"},
      {"OFF", &mResources::OFF, "Tắt", "Off", "Pilih"},
      {"LOADING", &mResources::LOADING, "Đang tải... ", "Loading... ", "Loading..."},
      {"billion", &mResources::billion, "Tỉ", "bil", "bil"},
      {"million", &mResources::million, "Tr", "mil", "mil"},
      {"press_chat_querty", &mResources::press_chat_querty, "Nhấn phím # để chat", "Press # to chat", "Tekan # untuk chat"},
      {"registerNewAcc", &mResources::registerNewAcc, "Đăng ký\ntài khoản\nmới", "Register\nnew\naccount", nullptr},
      {"PK_NOW", &mResources::PK_NOW, "Điểm hiếu chiến của bạn hiện tại là ", "You PK point is ", nullptr},
      {"alreadyHadAccount2", &mResources::alreadyHadAccount2, " từ trước ?", " before ?", "sebelumnya?"},
      {"make_shortcut", &mResources::make_shortcut, "Gán ô\nphím tắt", "Add\nShort cut", "Tambahkan\nShort cut"},
  };
  const std::vector<std::string> dies[] = {
      {"Kiệt sức", "Chờ", "Về nhà", "Hồi sinh\nngay\n(1 ngọc)"},
      {"Exhausted", "Wait", "Return\nhome", "Revive\nnow\n(1 gem)"},
      {"Darah habis", "Tunggu", "Kembali ke rumah", "Revive sekarang\n(1 gem)"}};
  const std::vector<std::vector<std::string>> mainTab1[] = {
      {{"Nhiệm", "Vụ"}, {"Hành", "Trang"}, {"Kỹ", "Năng"}, {"Chức", "Năng"}},
      {{"Quest", ""}, {"Inven-", "tory"}, {"Skill", ""}, {"Func-", "tion"}},
      {{"Quest", ""}, {"Inven-", "tory"}, {"Skill", ""}, {"Func-", "tion"}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kPacks[i].name);
    kPacks[i].load();
    for (const Case& c : cases) {
      // The pack index selects the column: 0 is Vietnamese, 1 English, 2 Indonesian.
      const char* expected = i == 0 ? c.vi : i == 1 ? c.en : c.id;
      if (expected) {
        EXPECT_EQ(*c.value, expected) << c.slot;
      }
    }
    EXPECT_EQ(mResources::DIES, dies[i]);
    EXPECT_EQ(mResources::mainTab1, mainTab1[i]);
    // The first entry of the qwerty list names key 1, while entry 4 of the other list names key
    // 11, so the two lists are not interchangeable.
    EXPECT_EQ(mResources::key_skill_qwerty[0], i == 0 ? "Vào\nphím 1" : i == 1 ? "Add\nkey 1" : "Tambah\n1");
    EXPECT_EQ(mResources::key_skill[4], i == 0 ? "Vào\nphím 11" : i == 1 ? "Add\nkey 11" : "Tambah\n11");
    EXPECT_EQ(mResources::tips.back(), i == 0 ? "Khi nào hết ngọc, bạn hãy đến chỗ Bò Mộng"
                                       : i == 1 ? "Out of Gem? Go find NPC Bora"
                                                : "Kehabisan Gem? Cari NPC Bora");
  }
}

// Texts that callers join to a name, number or further fragment carry the
// blank on the joining side; callers add none.
TEST(LanguagePacks, JoinedFragmentsCarryTheirBlanks) {
  // Three groups by where the joined value goes. A text in front of the value ends with a blank,
  // one behind it starts with a blank, and one between two values has both. With PK_NOW, "hiện tại
  // là " plus 5 reads "hiện tại là 5"; without the blank the number would stick to the word.
  const std::pair<const char*, const std::string*> before[] = {
      {"PK_NOW", &mResources::PK_NOW},
      {"LEARN_SKILL", &mResources::LEARN_SKILL},
      {"hasJustUpgrade1", &mResources::hasJustUpgrade1},
      {"use_potential_point_for1", &mResources::use_potential_point_for1},
      {"KI_consume", &mResources::KI_consume},
      {"downloading_data", &mResources::downloading_data},
      {"lost_connection", &mResources::lost_connection},
      {"cannotReachServer", &mResources::cannotReachServer},
      {"do_u_want_join_clan", &mResources::do_u_want_join_clan},
      {"not_enough_potential_point1", &mResources::not_enough_potential_point1},
      {"next_level_require", &mResources::next_level_require},
      {"learn_require", &mResources::learn_require},
      {"reward_mission", &mResources::reward_mission},
      {"can_buy_from_Uron1", &mResources::can_buy_from_Uron1},
  };
  const std::pair<const char*, const std::string*> after[] = {
      {"CUU_SAT", &mResources::CUU_SAT},       {"time", &mResources::time},
      {"for_HP", &mResources::for_HP},         {"for_KI", &mResources::for_KI},
      {"for_hit_point", &mResources::for_hit_point}, {"for_armor", &mResources::for_armor},
      {"for_crit", &mResources::for_crit},     {"want_to_trade", &mResources::want_to_trade},
      {"not_lock_trade", &mResources::not_lock_trade}, {"locked_trade", &mResources::locked_trade},
  };
  const std::pair<const char*, const std::string*> between[] = {
      {"hasJustUpgrade2", &mResources::hasJustUpgrade2},
      {"use_potential_point_for2", &mResources::use_potential_point_for2},
      {"not_enough_potential_point2", &mResources::not_enough_potential_point2},
      {"can_buy_from_Uron2", &mResources::can_buy_from_Uron2},
      {"into_place", &mResources::into_place},
  };
  for (const PackCase& p : kPacks) {
    SCOPED_TRACE(p.name);
    p.load();
    // back() and front() need a non-empty text, so an empty slot must not be added to these
    // groups.
    for (const auto& [name, text] : before) EXPECT_EQ(text->back(), ' ') << name;
    for (const auto& [name, text] : after) EXPECT_EQ(text->front(), ' ') << name;
    for (const auto& [name, text] : between) {
      EXPECT_EQ(text->front(), ' ') << name;
      EXPECT_EQ(text->back(), ' ') << name;
    }
    // DES_TASK follows the same pattern inside one list: entry 0 ends with a blank, entry 1 has
    // one on both sides, and entry 2 starts with one.
    EXPECT_EQ(mResources::DES_TASK[0].back(), ' ');
    EXPECT_EQ(mResources::DES_TASK[1].front(), ' ');
    EXPECT_EQ(mResources::DES_TASK[1].back(), ' ');
    EXPECT_EQ(mResources::DES_TASK[2].front(), ' ');
  }
}

// The panel tells its prompts' answers apart by the prompt's title.
TEST(LanguagePacks, PromptTitlesDifferWithinEachPack) {
  for (const PackCase& p : kPacks) {
    SCOPED_TRACE(p.name);
    p.load();
    // The titles are copied after each load, so only texts of the same pack are compared.
    // input_Inventory_Pass is dereferenced because its slot is an optional text and must be set by
    // then.
    const std::string titles[] = {mResources::input_clan_name,      mResources::input_clan_name_to_create,
                                  mResources::chat_clan,            mResources::input_clan_slogan,
                                  mResources::world_channel_5_luong, *mResources::input_Inventory_Pass,
                                  mResources::input_money_to_trade, mResources::input_quantity_to_trade,
                                  mResources::chat_player};
    // A set drops duplicates, so two equal titles make it smaller than the array. A new prompt
    // that is told apart by its title belongs in this list.
    const std::set<std::string> distinct(std::begin(titles), std::end(titles));
    EXPECT_EQ(distinct.size(), std::size(titles));
  }
}

TEST(LanguagePacks, WebAddressIsFilledIn) {
  const std::string site = Game1::kWebSite;
  for (const PackCase& p : kPacks) {
    SCOPED_TRACE(p.name);
    p.load();
    // The address must stand directly before the path, so the two are searched as one string.
    EXPECT_NE(mResources::goToWebForPassword.find(site + "/quen-mat-khau"), std::string::npos)
        << mResources::goToWebForPassword;
    for (const auto& r : allSlots()) {
      if (auto* t = std::get_if<texttest::Text*>(&r.slot)) {
        // A brace left in a text would mean a placeholder that was never replaced. The pack's load
        // has to fill it in, as the table is read here without further formatting.
        EXPECT_EQ((*t)->find('{'), std::string::npos) << r.name;
      }
    }
  }
}

}  // namespace
