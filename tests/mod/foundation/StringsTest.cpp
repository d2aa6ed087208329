/*
 * Loads the mod's text table by language code and compares its texts, choice lists and composed
 * labels with the wording expected in Vietnamese and English. The table and the client's own texts
 * are static and shared by the whole process, so the fixture saves the client words that tests
 * overwrite and puts them back afterwards, with language 0 loaded. Some tests also load the
 * client's text pack, because the on/off words and the disciple word come from there when a text
 * is read, not when the mod table is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/text/mResources.h"
#include "client/world/ServerListScreen.h"
#include "mod/foundation/Strings.h"
#include "platform/Utf8.h"

namespace {
using namespace CLIENT_NS;

// Holds the address of a slot's string, not a copy, so what is read through it is the text of
// whichever language is loaded at that moment. The name serves only the failure messages.
struct TextSlot {
  const char* name;
  const std::string* text;
};
// Every plain text slot of the table, read through the slot list itself.
std::vector<TextSlot> textSlots() {
  std::vector<TextSlot> out;
// Only plain texts expand to code; the other three macros expand to nothing, so null slots and
// lists are skipped. An entry MRES_TEXT(zone) would push {"zone", &Strings::zone}.
#define MRES_TEXT(n) out.push_back({#n, &Strings::n});
#define MRES_NULL(n)
#define MRES_LIST(n, ...)
#define MRES_LISTS(n, ...)
#include "mod/foundation/StringsSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS
  return out;
}
// Copies the texts, so one language's values survive the next LoadLanguage and can be compared
// with the other's.
std::vector<std::string> snapshot() {
  std::vector<std::string> out;
  for (const auto& s : textSlots()) out.push_back(*s.text);
  return out;
}

class StringsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The disciple word is optional; saving the optional itself also preserves the state in which
    // no word is set.
    savedPet_ = mResources::pet;
    savedOn_ = {mResources::ON, mResources::OFF};
  }
  void TearDown() override {
    Strings::LoadLanguage(0);
    mResources::pet = savedPet_;
    mResources::ON = savedOn_.first;
    mResources::OFF = savedOn_.second;
  }
  std::optional<std::string> savedPet_;
  std::pair<std::string, std::string> savedOn_;
};

TEST_F(StringsTest, TheTableHoldsEverySlotInBothLanguages) {
  const auto slots = textSlots();
  // The added 2 + 2 + 5 + 1 are the ten slots outside the plain texts, so 423 plain texts are
  // expected. A text added to the slot list needs this total raised.
  EXPECT_EQ(slots.size() + 2 + 2 + 5 + 1, 433u) << "texts, disciple labels, tab tables, choice lists, server list";
  Strings::LoadLanguage(0);
  const auto vi = snapshot();
  Strings::LoadLanguage(1);
  const auto en = snapshot();
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_FALSE(vi[i].empty()) << slots[i].name;
    EXPECT_FALSE(en[i].empty()) << slots[i].name;
    // A new text must be worded differently in the two languages, or this check fails and names
    // its slot.
    EXPECT_NE(vi[i], en[i]) << slots[i].name << " is the same in both languages";
  }
}

TEST_F(StringsTest, LanguageZeroIsVietnameseAndEveryOtherCodeEnglish) {
  const struct {
    int8_t code;
    const char* zone;
  } cases[] = {{0, "khu"}, {1, "zone"}, {2, "zone"}, {-1, "zone"}, {0, "khu"}, {127, "zone"}};
  for (const auto& c : cases) {
    Strings::LoadLanguage(c.code);
    EXPECT_EQ(Strings::zone, c.zone) << int{c.code};
  }
}

TEST_F(StringsTest, ListsHaveTheirLengthsAndTheLevelWordInside) {
  const struct {
    int8_t code;
    const char* reduced2;
    const char* tab3[2];
  } cases[] = {{0, "Đang bật (mức 2)", {"Chức", "năng"}}, {1, "Enabled (level 2)", {"Func-", "tions"}}};
  for (const auto& c : cases) {
    Strings::LoadLanguage(c.code);
    EXPECT_EQ(Strings::setReduceGraphicsChoices.size(), 4u);
    EXPECT_EQ(Strings::setGoBackChoices.size(), 3u);
    EXPECT_EQ(Strings::setAutoTrainPetChoices.size(), 4u);
    EXPECT_EQ(Strings::setAutoAttackWhenDiscipleNeededChoices.size(), 3u);
    EXPECT_EQ(Strings::setAutoRescueChoices.size(), 5u);
    EXPECT_EQ(Strings::setReduceGraphicsChoices[2], c.reduced2);
    ASSERT_EQ(Strings::modMenuPanelTabName.size(), 3u);
    ASSERT_EQ(Strings::modMenuPanelTabNameAdmin.size(), 4u);
    // A tab caption is a pair of lines; a caption that needs just one line keeps an empty second
    // entry, so the size stays 2.
    for (size_t t = 0; t < 4; ++t) EXPECT_EQ(Strings::modMenuPanelTabNameAdmin[t].size(), 2u);
    EXPECT_EQ(Strings::modMenuPanelTabName[2], (std::vector<std::string>{c.tab3[0], c.tab3[1]}));
    EXPECT_EQ(Strings::modMenuPanelTabName[0][1], "") << "a one-line caption";
  }
}

TEST_F(StringsTest, AListTakenBeforeAReloadKeepsItsEntries) {
  Strings::LoadLanguage(0);
  // The handle keeps the list that was current when it was taken. A reload installs a new list
  // instead of rewriting the old one, which is why the two handles differ at the end.
  const auto taken = Strings::setGoBackChoices.get();
  const auto tabs = Strings::modMenuPanelTabNameAdmin.get();
  Strings::LoadLanguage(1);
  EXPECT_EQ((*taken)[0], "Đang tắt");
  EXPECT_EQ((*tabs)[3][0], "Nhà phát");
  EXPECT_EQ(Strings::setGoBackChoices[0], "Disabled");
  EXPECT_NE(taken, Strings::setGoBackChoices.get());
}

TEST_F(StringsTest, QuotedTextsAreExact) {
  Strings::LoadLanguage(0);
  EXPECT_EQ(Strings::functionShouldBeDisabled, "Bạn cần tắt chức năng \"{0}\"!");
  EXPECT_EQ(Strings::inputNumberOutOfRange, "Số đã nhập phải trong khoảng {0} và {1}");
  EXPECT_EQ(Strings::delaySeconds, "Delay:\n{0} giây");
  EXPECT_EQ(Strings::inGameAccountManagerImportAccountsResult,
            "Nhập thành công {0} tài khoản ({1:F2}%), nhập thất bại {2} tài khoản ({3:F2}%)");
  // The doubled backslashes stand for single ones in the text: the help shows the pattern as a
  // user would type it, not real line breaks.
  EXPECT_NE(Strings::inGameAccountManagerImportAccountsHelp.find("(.*?)\\r?\\n"), std::string::npos);
  EXPECT_NE(Strings::inGameAccountManagerImportAccountsHelp.find("(.*)\\|(.*)\\|([0-9]*)"), std::string::npos);
  EXPECT_EQ(Strings::delete_, "Xóa");
  Strings::LoadLanguage(1);
  EXPECT_EQ(Strings::pickMobMonsterTypeAdded, "\"{0}\" [{1}] has been added to the list");
  EXPECT_EQ(Strings::communityMod, "QZO Community Mod");
}

TEST_F(StringsTest, OnOffFollowsTheClientTextsAtTheCall) {
  // Blanking the client's words first shows that loading the mod table does not fill them in.
  mResources::ON = mResources::OFF = "";
  Strings::LoadLanguage(0);
  EXPECT_EQ(Strings::OnOffStatus(true), "") << "before the client's pack";
  mResources::loadLanguague(mResources::VIETNAM);
  EXPECT_EQ(Strings::OnOffStatus(true), "Bật");
  EXPECT_EQ(Strings::OnOffStatus(false), "Tắt");
  mResources::loadLanguague(mResources::ENGLISH);
  // The mod table still holds language 0 here, yet the answer is English, so the words follow the
  // client's pack alone.
  EXPECT_EQ(Strings::OnOffStatus(true), "On") << "whichever set the mod table holds";
  EXPECT_EQ(Strings::OnOffStatus(false), "Off");
}

TEST_F(StringsTest, DiscipleLabelsReadTheDiscipleWordWhenRead) {
  mResources::pet.reset();
  Strings::LoadLanguage(0);
  EXPECT_EQ(Strings::someonePet.str(), " [<color=cyan></color> của {0}]") << "no word yet: an empty span";
  mResources::loadLanguague(mResources::VIETNAM);
  // No LoadLanguage came in between: the label is put together at each read, so the word just
  // loaded by the client appears at once.
  EXPECT_EQ(Strings::someonePet.str(), " [<color=cyan>Đệ tử</color> của {0}]");
  EXPECT_EQ(Strings::petLostMaster.str(), " [<color=cyan>Đệ tử</color> bị lạc sư phụ]");
  mResources::loadLanguague(mResources::ENGLISH);
  // Two sources meet in one label: the client's pack gives the word, the mod table the phrase
  // around it, so both must be switched to get a fully English label.
  Strings::LoadLanguage(1);
  const std::string label = Strings::someonePet;
  EXPECT_EQ(label, " [{0}'s <color=cyan>Disciple</color>]");
  EXPECT_EQ(Strings::petLostMaster.str(), " [<color=cyan>Disciple</color> lost master]");
}

TEST_F(StringsTest, TheBuiltInServerListIsTwoServersOnOneAddress) {
  const std::string before = Strings::DEFAULT_IP_SERVERS;
  Strings::LoadLanguage(1);
  EXPECT_EQ(Strings::DEFAULT_IP_SERVERS, before) << "loading a language leaves it";
  ServerListScreen::parseServerList(Strings::DEFAULT_IP_SERVERS);
  ASSERT_EQ(ServerListScreen::nameServer.size(), 2u);
  EXPECT_EQ(ServerListScreen::nameServer, (std::vector<std::string>{"Vũ Trụ 1", "Vũ Trụ 2"}));
  // The parsed lists run in parallel: entry i of the names, addresses, ports and languages belongs
  // to the same server.
  EXPECT_EQ(ServerListScreen::address[0], Strings::gameHost());
  EXPECT_EQ(ServerListScreen::address[1], Strings::gameHost());
  EXPECT_EQ(ServerListScreen::port, (std::vector<int16_t>{14445, 14446}));
  EXPECT_EQ(ServerListScreen::language, (std::vector<int8_t>{0, 0}));
  EXPECT_EQ(ServerListScreen::serverPriority, 0);
  EXPECT_EQ(mResources::language, 0) << "interface language 0";
}

}  // namespace
