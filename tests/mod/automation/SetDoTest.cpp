// One set's entries, the races it can be worn by, labels and item lists,
// and the set file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/world/GameScr.h"
#include "client/world/NClass.h"
#include "mod/automation/SetDo.h"
#include "tests/mod/automation/SetDoFixture.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using modtest::gear;
using Entry = SetDo::ItemSet;

// Tests SetDo without opening a page: entries and race rules on sets built by hand, then labels,
// then the set file. Two keys run through the entry cases: the kind decides which entry an item
// replaces or removes, the identity text (fullName) decides whether the set holds that very item.
// SetDoFile adds the file tests, where FileKey() must yield a name, from the manager's identity or
// from a login, before SaveData or LoadData can do anything. The list of sets is static, and the
// state member clears it together with the data folder around a test.
class SetDoTables : public modtest::OwnCharFixture {
 protected:
  modtest::SetDoState state;
};

// Lists identity texts in entry order, so a comparison checks the order of the entries as well as
// their content.
std::vector<std::string> fullNames(const SetDo& set) {
  std::vector<std::string> out;
  for (const auto& e : set.items) out.push_back(e.fullName);
  return out;
}

TEST_F(SetDoTables, AnEntryPerKindReplacedByTheNextItemOfThatKind) {
  // This shirt and the next agree in name, kind and race; the option value, 5 against 9, is all
  // that sets their identities apart.
  const auto shirt = gear("Shirt", Item::TYPE_AO, 0, {{0, 5}});
  const auto betterShirt = gear("Shirt", Item::TYPE_AO, 0, {{0, 9}});
  const auto trousers = gear("Trousers", Item::TYPE_QUAN, 1);
  SetDo set;
  set.AddOrReplaceItem(shirt);
  set.AddOrReplaceItem(trousers);
  // Null and an item without a template are ignored, so the size stays at two.
  set.AddOrReplaceItem(nullptr);
  set.AddOrReplaceItem(modtest::templateless());
  ASSERT_EQ(set.items.size(), 2u);
  EXPECT_EQ(set.items[0], (Entry{"Shirt", *SetDo::IdentityOf(shirt), 0, Item::TYPE_AO}));
  EXPECT_EQ(set.items[1].gender, 1);

  // Same template, other options: another item, which takes the kind's place.
  ASSERT_NE(SetDo::IdentityOf(shirt), SetDo::IdentityOf(betterShirt));
  set.AddOrReplaceItem(betterShirt);
  // The new shirt takes over the old one's position, so it still comes before the trousers.
  EXPECT_EQ(fullNames(set), (std::vector{*SetDo::IdentityOf(betterShirt), *SetDo::IdentityOf(trousers)}));
  EXPECT_TRUE(set.HasItem(betterShirt));
  EXPECT_FALSE(set.HasItem(shirt));
  EXPECT_FALSE(set.HasItem(nullptr));
  EXPECT_FALSE(set.HasItem(modtest::templateless()));

  // An identical copy (same identity text) counts as the same item.
  EXPECT_TRUE(set.HasItem(gear("Shirt", Item::TYPE_AO, 0, {{0, 9}})));

  set.RemoveItem(shirt);  // removes the kind, whichever item holds it
  EXPECT_EQ(fullNames(set), std::vector{*SetDo::IdentityOf(trousers)});
  // Removing null changes nothing; the trousers are still there.
  set.RemoveItem(nullptr);
  EXPECT_TRUE(set.HasAnyItem());
  set.RemoveItem(trousers);
  EXPECT_FALSE(set.HasAnyItem());
}

TEST_F(SetDoTables, AnOptionWithoutTemplateGivesNoIdentityAndIsLeftOut) {
  auto odd = gear("Odd", Item::TYPE_AO);
  // A default option has no template, so no identity text can be formed. Adding the item then does
  // nothing, and an entry made from it equals a default one.
  odd->itemOption.push_back(std::make_shared<ItemOption>());
  EXPECT_FALSE(SetDo::IdentityOf(odd));
  SetDo set;
  set.AddOrReplaceItem(odd);
  EXPECT_FALSE(set.HasAnyItem());
  EXPECT_FALSE(set.HasItem(odd));
  EXPECT_EQ(Entry(odd), Entry());
}

TEST_F(SetDoTables, RacesThatMayWearTheSet) {
  // Keeps the learnt skills until the test ends, past the lambda call that makes them.
  std::vector<modtest::LearntSkill> keep;
  const auto cls = [&](int id, const std::string& skill) {
    auto c = std::make_shared<NClass>();
    c->classId = id;
    keep.push_back(modtest::learnt(id, 1, skill));
    c->skillTemplates.push_back(keep.back().templ);
    return c;
  };
  GameScr::nClasss = {cls(0, "A"), cls(1, "B"), cls(2, "C")};
  // Its id 9 matches none of the classes; the name "B", shared with class 1's skill, is what gives
  // the disciple's race.
  const auto petSkill = modtest::learnt(9, 1, "B");  // the disciple is of race 1
  Char::myPetz()->arrPetSkill = {petSkill.skill};
  me().cgender = 0;

  const auto entry = [](int gender, int type) {
    Entry e;
    e.fullName = "x";
    e.gender = gender;
    e.type = type;
    return e;
  };
  struct Case {
    const char* what;
    std::vector<Entry> items;
    bool forMe, forPet;
  };
  // Race -1 suits everyone. For the own character an entry of another race blocks the set at
  // whatever kind, while for the disciple it blocks below kind 6 and is passed over from 6 on. So
  // {2, 6} with {1, 0} fails for the own race 0, but the disciple skips the first entry and can
  // wear the second.
  const Case cases[] = {
      {"no entries", {}, true, true},
      {"for all races", {entry(-1, 0), entry(-1, 11)}, true, true},
      {"own race", {entry(0, 0)}, true, false},
      {"disciple's race", {entry(1, 2)}, false, true},
      {"another race below kind 6", {entry(2, 5)}, false, false},
      {"another race from kind 6: the disciple leaves it", {entry(2, 6), entry(1, 0)}, false, true},
      {"own race from kind 6", {entry(0, 11), entry(-1, 1)}, true, true},
  };
  for (const auto& c : cases) {
    SetDo set;
    set.items = c.items;
    EXPECT_EQ(set.CanWearForMe(), c.forMe) << c.what;
    EXPECT_EQ(set.CanWearForPet(), c.forPet) << c.what;
  }
  // The class list is global, so the made-up classes must not reach later tests.
  GameScr::nClasss.clear();
}

TEST_F(SetDoTables, LabelsAndItemLists) {
  SetDo::AddSet("", {});
  SetDo::AddSet("Farm", std::vector{gear("A", 0), gear("B", 1)});
  SetDo::setDos.push_back(std::make_shared<SetDo>());  // a name absent, as from the file
  EXPECT_EQ(SetDo::GetSetLabel(0), "1");
  EXPECT_EQ(SetDo::GetSetLabel(1), "Farm");
  // An absent name is treated like an empty one: the label is the position counted from 1.
  EXPECT_EQ(SetDo::GetSetLabel(2), "3");
  EXPECT_EQ(SetDo::GetSetItems(*SetDo::setDos[1]), "A, B");
  EXPECT_EQ(SetDo::GetSetItems(*SetDo::setDos[0]), "");

  // Writes entries straight into the set, all of kind 0, since adding them as items would let each
  // replace the one before.
  const auto listOf = [](std::vector<std::string> names) {
    SetDo set;
    for (auto& n : names) set.items.push_back(Entry{n, "x", -1, 0});
    return SetDo::GetSetItems(set);
  };
  struct Case {
    std::vector<std::string> names;
    std::string list;
  };
  // Names are joined with ", ", then trailing blanks are cut, then trailing commas, once each and
  // in that order. Two empty names give ", ", then ",", then nothing. A blank that shows up after
  // the commas are cut stays, as in "A, ".
  const Case cases[] = {
      {{"A"}, "A"},
      {{"A", ""}, "A"},           // "A, " loses the blank, then the comma
      {{"A", "B,"}, "A, B"},      // a name's own trailing comma goes too
      {{"A", " "}, "A"},          // "A,  " -> "A," -> "A"
      {{"A", ", "}, "A, "},       // "A, , " -> "A, ," -> "A, ": blanks go before commas only
      {{"A ", ","}, "A , "},      // "A , ," has no trailing blank; its commas go
      {{"", ""}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(listOf(c.names), c.list) << testing::PrintToString(c.names);

  // An absent item makes a default entry.
  SetDo::AddSet("", std::vector<std::shared_ptr<Item>>{nullptr});
  // AddSet keeps a place for a null item, unlike AddOrReplaceItem, which ignores it.
  EXPECT_EQ(SetDo::setDos.back()->items, std::vector<Entry>{Entry()});
}

// ---- the set file

class SetDoFile : public SetDoTables {
 protected:
  // Dereferences an optional, so an identity or login must be in place; tests that expect no key
  // call FileKey() itself.
  static std::string key() { return *SetDo::FileKey(); }
};

TEST_F(SetDoFile, RoundTripKeepsThePropertyOrderAndNullNames) {
  modtest::SetDoState::identity("tester", "10.0.0.7", 14445);
  EXPECT_EQ(key(), "setdo_tester_10.0.0.7_14445");
  SetDo::AddSet("", std::vector{gear("Áo", 0, 0, {{0, 3}}), gear("Quần", 1, 2)});
  // A set made directly has no name at all, which the file writes as null, whereas AddSet("")
  // writes an empty string.
  SetDo::setDos.push_back(std::make_shared<SetDo>());
  SetDo::SaveData();
  const std::string text = modtest::SetDoState::read(modtest::SetDoState::fileOf(key()));
  const std::string shirt = *SetDo::IdentityOf(gear("Áo", 0, 0, {{0, 3}}));
  const std::string trousers = *SetDo::IdentityOf(gear("Quần", 1, 2));
  // Lets the JSON library do the escaping, so the expected text is right whatever characters an
  // identity contains.
  const auto quoted = [](const std::string& s) { return nlohmann::json(s).dump(); };
  // Compares the whole text because the order of properties is part of the format. A default
  // nlohmann object sorts its keys and would put "Name" before "items".
  EXPECT_EQ(text, "[{\"items\":[{\"name\":\"Áo\",\"fullName\":" + quoted(shirt) +
                      ",\"gender\":0,\"type\":0},{\"name\":\"Quần\",\"fullName\":" + quoted(trousers) +
                      ",\"gender\":2,\"type\":1}],\"Name\":\"\"},{\"items\":[],\"Name\":null}]");

  // Copies the pointers, so the old sets outlive the clear and can be compared with the loaded
  // ones.
  const auto saved = SetDo::setDos;
  SetDo::setDos.clear();
  SetDo::LoadData();
  ASSERT_EQ(SetDo::setDos.size(), 2u);
  EXPECT_EQ(SetDo::setDos[0]->items, saved[0]->items);
  EXPECT_EQ(SetDo::setDos[0]->Name, std::optional<std::string>(""));
  EXPECT_EQ(SetDo::setDos[1]->Name, std::nullopt);
  // Writing the loaded sets again gives the same text, so the round trip loses nothing.
  EXPECT_EQ(SetDo::Serialize(SetDo::setDos), text);
}

TEST_F(SetDoFile, LenientReadsOfMissingPartsAndUnreadableFilesKeptAside) {
  modtest::SetDoState::identity("tester");
  struct Case {
    const char* what;
    std::string text;
    bool loads;
    size_t sets = 0;
  };
  // Missing or null parts are filled in and unknown properties skipped, but a value of the wrong
  // kind refuses the whole file, not just its entry. The last case has the right kind but is too
  // large: 9999999999 exceeds 2147483647, the largest 32-bit int.
  const Case cases[] = {
      {"a missing items list and null items", R"([{"Name":"A"},{"items":null,"Name":null}])", true, 2},
      {"missing entry properties take the defaults, others are ignored",
       R"([{"items":[{"fullName":"x","extra":[1]},{}],"more":1}])", true, 1},
      {"an empty list", "[]", true, 0},
      {"malformed", "[{\"items\":[", false},
      {"not a list", R"({"items":[]})", false},
      {"a set that is not an object", "[1]", false},
      {"items of another kind", R"([{"items":5}])", false},
      {"an entry that is not an object", R"([{"items":["x"]}])", false},
      {"a text gender", R"([{"items":[{"gender":"0"}]}])", false},
      {"a fraction type", R"([{"items":[{"type":1.5}]}])", false},
      {"a number name", R"([{"items":[],"Name":3}])", false},
      {"a gender beyond the integers", R"([{"items":[{"gender":9999999999}]}])", false},
  };
  const auto file = modtest::SetDoState::fileOf(key());
  const auto aside = modtest::SetDoState::fileOf(SetDo::AsideKey(key()));
  for (const auto& c : cases) {
    // Removes the previous case's copy, so the one read further down must come from this case.
    std::filesystem::remove(aside);
    SetDo::setDos.clear();
    // A marker: a load that works replaces it, even with an empty list, and a refused one leaves
    // it in memory.
    SetDo::AddSet("before", {});
    modtest::SetDoState::write(file, c.text);
    testsupport::LogCapture log;
    SetDo::LoadData();
    if (c.loads) {
      EXPECT_EQ(SetDo::setDos.size(), c.sets) << c.what;
      continue;
    }
    ASSERT_EQ(SetDo::setDos.size(), 1u) << c.what << ": nothing loaded";
    EXPECT_EQ(SetDo::GetSetLabel(0), "before") << c.what;
    EXPECT_TRUE(log.contains(key())) << c.what << ": the key is logged";
    // A text as short as "[1]" could turn up in a log line by chance, so it is not searched for.
    if (c.text.size() > 3) {
      EXPECT_FALSE(log.contains(c.text)) << c.what << ": the text is not";
    }
    EXPECT_EQ(modtest::SetDoState::read(file), c.text) << c.what << ": the file stays as it was";
    // The save overwrites the file, so the text that could not be read would be lost if it were
    // not copied aside first.
    SetDo::SaveData();
    EXPECT_EQ(modtest::SetDoState::read(aside), c.text) << c.what << ": copied aside before the save";
    EXPECT_EQ(modtest::SetDoState::read(file), SetDo::Serialize(SetDo::setDos)) << c.what;
  }
  const auto& defaults = Entry();
  // Pins the defaults: an entry with just a fullName gets race -1, which suits all races, and kind
  // -1.
  modtest::SetDoState::write(file, R"([{"items":[{"fullName":"x"}]}])");
  SetDo::LoadData();
  ASSERT_EQ(SetDo::setDos.size(), 1u);
  EXPECT_EQ(SetDo::setDos[0]->items, (std::vector{Entry{defaults.name, "x", -1, -1}}));
}

TEST_F(SetDoFile, NoIdentityNoFile) {
  const struct {
    const char* what;
    nlohmann::json server;
  } cases[] = {
      {"no server", nullptr},
      {"no port", {{"ip", "1.2.3.4"}}},
      {"no ip", {{"port", 1}}},
      {"a port of another kind", {{"ip", "1.2.3.4"}, {"port", nlohmann::json::array()}}},
  };
  for (const auto& c : cases) {
    Utils::username = "tester";
    Utils::server = c.server;
    EXPECT_FALSE(SetDo::FileKey()) << c.what;
    SetDo::AddSet("", {});
    SetDo::SaveData();
    // A missing folder and an empty one both count as nothing written.
    EXPECT_FALSE(std::filesystem::exists(Utils::dataPath()) && !std::filesystem::is_empty(Utils::dataPath()))
        << c.what;
    SetDo::LoadData();
    // Without a key the load returns with the list as it was, so the set added above is still
    // there.
    EXPECT_EQ(SetDo::setDos.size(), 1u) << c.what;
    // The next case adds its own set and expects exactly one.
    SetDo::setDos.clear();
  }
  // A port given as text is taken as written.
  Utils::server = {{"ip", "1.2.3.4"}, {"port", "99"}};
  // The text "99" goes into the key without JSON quotes, just as a number would.
  EXPECT_EQ(SetDo::FileKey(), "setdo_tester_1.2.3.4_99");
}

// Without the external manager's identity the login made names the file: the
// same login again keeps the sets in memory, another has its own.
TEST_F(SetDoFile, TheLoginNamesTheFileUnlessTheExternalManagersIdentityDoes) {
  EXPECT_FALSE(SetDo::FileKey()) << "no login yet";
  SetDo::UseLogin("", "127.0.0.1", 14445);
  EXPECT_FALSE(SetDo::FileKey()) << "an empty user names nothing";
  SetDo::UseLogin("tester", "127.0.0.1", 14445);
  EXPECT_EQ(key(), "setdo_tester_127.0.0.1_14445");
  SetDo::AddSet("mine", {});
  // The save must come before the change of login below, because that change replaces the sets in
  // memory.
  SetDo::SaveData();
  SetDo::UseLogin("tester", "127.0.0.1", 14445);
  EXPECT_EQ(SetDo::setDos.size(), 1u) << "the same login keeps its sets";
  // One different digit in the port is enough for another key. The switch loads that key's file,
  // and as there is none, the list ends up empty.
  SetDo::UseLogin("tester", "127.0.0.1", 14446);
  EXPECT_EQ(key(), "setdo_tester_127.0.0.1_14446");
  EXPECT_TRUE(SetDo::setDos.empty()) << "another server's login has none yet";
  // Back on the first port, the set comes from disk, as the switch before had emptied the list.
  SetDo::UseLogin("tester", "127.0.0.1", 14445);
  ASSERT_EQ(SetDo::setDos.size(), 1u) << "the first login's file is read again";
  EXPECT_EQ(SetDo::GetSetLabel(0), "mine");

  // Sets the manager's identity without loading anything, so "mine" is still in memory under the
  // new key.
  modtest::SetDoState::identity("linked", "10.0.0.9", 777);
  EXPECT_EQ(key(), "setdo_linked_10.0.0.9_777");
  SetDo::UseLogin("other", "127.0.0.1", 14445);
  EXPECT_EQ(key(), "setdo_linked_10.0.0.9_777") << "the manager's identity wins";
  // As the login does not change the key here, it does not reload or clear the list either.
  EXPECT_EQ(SetDo::setDos.size(), 1u) << "and its sets stay";
}

// A user name from the link or typed at the login, and the link's server
// text, never leave the shared folder nor name a second file.
TEST_F(SetDoFile, PeerSuppliedNamePartsStayOneFileInTheSharedFolder) {
  // Both ways a name can come in are covered, with parent-folder steps and both kinds of slash.
  const struct {
    const char* what;
    std::function<void()> identify;
  } cases[] = {
      {"the link's identity", [] { modtest::SetDoState::identity("../../evil", "../..", 1); }},
      {"a login's user name", [] { SetDo::UseLogin("../..\\evil/x", "127.0.0.1", 14445); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Deletes the data folder as well, so the first case's file is not counted in the second.
    modtest::SetDoState::clear();
    c.identify();
    ASSERT_TRUE(SetDo::FileKey());
    SetDo::AddSet("", {});
    SetDo::SaveData();
    std::vector<std::filesystem::path> files;
    // Searches from the root data folder instead of dataPath(), so a set file written elsewhere
    // below the root is found and counted too.
    for (const auto& f : std::filesystem::recursive_directory_iterator(Utils::GetRootDataPath())) {
      if (f.is_regular_file() && f.path().filename().string().find("setdo") != std::string::npos) {
        files.push_back(f.path());
      }
    }
    // Stops here unless there is exactly one file, which also makes files[0] valid on the next
    // line.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), Utils::dataPath());
    // With the list emptied, the set can come back only if the load finds the file that the save
    // wrote.
    SetDo::setDos.clear();
    SetDo::LoadData();
    EXPECT_EQ(SetDo::setDos.size(), 1u);
  }
}

}  // namespace
