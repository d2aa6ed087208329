// The tables assembled from the feature folders' declarations: a feature
// joins them by declaring its rows and steps, at the places its ranks give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mod/features/Features.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"

namespace {

using namespace CLIENT_NS;

// A feature of this file's own: a command with a hotkey, a switch, a tick
// and a start step, declared the way a feature folder declares its own.
namespace lantern {
bool lit = false;
int ticks = 0;
void toggle() { lit = !lit; }
void tick() { ++ticks; }
void load() {}

void declare(FeatureRegistry& registry) {
  registry.commands(35, {commandMethod<&toggle>("Mod.Lantern", "Toggle", {"lamp"}, u'q')});
  registry.switches(25, []() -> FeatureRegistry::Rows<ModMenuItemBooleanConfig> {
    return {ModMenuItemBooleanConfig::Make(
        "Lantern_Toggle", "Lantern", "", "lantern", [] { return lit; }, [](bool v) { lit = v; })};
  });
  registry.tick(25, &tick);
  registry.start(55, {"Lantern.load", &load});
  registry.closing(1000, {"Lantern.save", &load});
}
}  // namespace lantern

template <class T, class Key>
std::vector<std::string> keysOf(const std::vector<T>& table, Key key) {
  std::vector<std::string> out;
  for (const auto& e : table) out.push_back(key(e));
  return out;
}

// The entries of `table` on either side of `name`, or "?" when it is not there.
std::vector<std::string> around(const std::vector<std::string>& table, const std::string& name) {
  const auto at = std::find(table.begin(), table.end(), name);
  if (at == table.end() || at == table.begin() || at + 1 == table.end()) return {"?"};
  return {*(at - 1), *at, *(at + 1)};
}

TEST(FeatureRegistry, ADeclaredFeatureJoinsEveryTableAtItsRanks) {
  FeatureRegistry registry;
  registerFeatures(registry);
  lantern::declare(registry);
  const auto& shipped = FeatureRegistry::assembled();

  const auto commandName = [](const CommandMethod& m) { return m.classPath + "." + m.name; };
  const auto table = registry.commandTable();
  const auto commands = keysOf(table, commandName);
  EXPECT_EQ(commands.size(), shipped.commandTable().size() + 1);
  EXPECT_EQ(around(commands, "Mod.Lantern.Toggle"),
            (std::vector<std::string>{"Mod.Utils.GetLastTimePress", "Mod.Lantern.Toggle",
                                      "Mod.Zivi.VexaZivi.ToggleUseCapsuleVip"}));
  const auto lamp =
      std::find_if(table.begin(), table.end(), [](const CommandMethod& m) { return m.classPath == "Mod.Lantern"; });
  ASSERT_NE(lamp, table.end());
  EXPECT_EQ(lamp->hotkey, u'q');
  EXPECT_EQ(lamp->keywords, std::vector<std::string>{"lamp"});

  const auto ids = keysOf(registry.switchRows(), [](const auto& row) { return row->ID; });
  EXPECT_EQ(around(ids, "Lantern_Toggle"),
            (std::vector<std::string>{"Show_FPS_Toggle", "Lantern_Toggle", "PickMob_Toggle"}));

  const auto stepName = [](const FeatureStep& s) { return std::string(s.name); };
  EXPECT_EQ(around(keysOf(registry.startSteps(), stepName), "Lantern.load"),
            (std::vector<std::string>{"Utils.dataPath", "Lantern.load", "CustomBackground.LoadData"}));
  EXPECT_EQ(keysOf(registry.closingSteps(), stepName).back(), "Lantern.save") << "a rank past the others goes last";
  EXPECT_EQ(registry.pauseSteps().size(), shipped.pauseSteps().size()) << "a table it declares nothing in is as shipped";

  // The tick runs third: after the account snapshot and the walking speed.
  const auto ticks = registry.ticks();
  ASSERT_EQ(ticks.size(), shipped.ticks().size() + 1);
  EXPECT_EQ(std::find(ticks.begin(), ticks.end(), &lantern::tick) - ticks.begin(), 2);
  const auto shippedTicks = shipped.ticks();
  EXPECT_EQ(std::vector(ticks.begin(), ticks.begin() + 2), std::vector(shippedTicks.begin(), shippedTicks.begin() + 2));
}

TEST(FeatureRegistry, LowerRanksComeFirstAndEqualRanksKeepTheirDeclarationOrder) {
  FeatureRegistry registry;
  struct Declared {
    int rank;
    const char* name;
  };
  // Declared out of rank order, with two pairs of equal ranks.
  const Declared declared[] = {{20, "b1"}, {10, "a1"}, {20, "b2"}, {-5, "first"}, {10, "a2"}, {30, "c"}};
  for (const auto& d : declared) registry.start(d.rank, {d.name, [] {}});
  std::vector<std::string> order;
  for (const auto& s : registry.startSteps()) order.emplace_back(s.name);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "a1", "a2", "b1", "b2", "c"}));
}

TEST(FeatureRegistry, CatalogueRowsAreMadeAfreshForEveryMenu) {
  FeatureRegistry registry;
  int made = 0;
  registry.switches(10, [&made]() -> FeatureRegistry::Rows<ModMenuItemBooleanConfig> {
    ++made;
    return {ModMenuItemBooleanConfig::Make("Row" + std::to_string(made), "", "", "", [] { return false; },
                                           [](bool) {})};
  });
  EXPECT_EQ(made, 0) << "a declaration makes no row by itself";
  EXPECT_EQ(registry.switchRows().at(0)->ID, "Row1");
  EXPECT_EQ(registry.switchRows().at(0)->ID, "Row2") << "a new language or refresh rate reaches the rows";
}

}  // namespace
