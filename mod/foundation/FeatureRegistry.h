#pragma once
// What the feature folders declare about themselves: their command rows (with
// hotkeys), their rows of the mod menu's catalogue, their per-tick steps and
// their start, pause and closing steps. Each folder fills a registry in one
// function of its own (registerAutomation, registerTravel, ...); the mod
// layer's one assembly point (mod/features/Features.cpp) calls them in a
// fixed order, so no central list names a feature's rows.
//
// Every declaration carries a rank, its place in its table: a table lists
// its entries by rank, and entries of equal rank in the order they were
// declared. The ranks of each table are spaced by ten, so a new feature
// takes a free number between the rows it goes between.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/CommandMethod.h"

namespace CLIENT_NS {

struct ModMenuItemBooleanConfig;
struct ModMenuItemValuesConfig;
struct ModMenuItemFunctionConfig;

// One start-up or save step, run in its own guard: its name for the log line
// and the test seam, and the call.
struct FeatureStep {
  std::string_view name;
  void (*run)();
};

class FeatureRegistry {
 public:
  using Rank = int;
  template <class Config>
  using Rows = std::vector<std::shared_ptr<const Config>>;
  // The catalogue's rows are made each time the menu is built (a new
  // language, a new refresh rate), so a folder declares a maker of them.
  template <class Config>
  using RowMaker = std::function<Rows<Config>()>;
  using Tick = void (*)();

  void commands(Rank rank, std::vector<CommandMethod> rows);
  void switches(Rank rank, RowMaker<ModMenuItemBooleanConfig> make);
  void values(Rank rank, RowMaker<ModMenuItemValuesConfig> make);
  void actions(Rank rank, RowMaker<ModMenuItemFunctionConfig> make);
  void developerActions(Rank rank, RowMaker<ModMenuItemFunctionConfig> make);
  // A step of the game screen's update, run on the main thread every tick.
  void tick(Rank rank, Tick step);
  void start(Rank rank, FeatureStep step);
  void pause(Rank rank, FeatureStep step);
  void closing(Rank rank, FeatureStep step);

  // The assembled tables, in rank order.
  std::vector<CommandMethod> commandTable() const;
  Rows<ModMenuItemBooleanConfig> switchRows() const;
  Rows<ModMenuItemValuesConfig> valueRows() const;
  Rows<ModMenuItemFunctionConfig> actionRows() const;
  Rows<ModMenuItemFunctionConfig> developerActionRows() const;
  std::vector<Tick> ticks() const;
  std::vector<FeatureStep> startSteps() const;
  std::vector<FeatureStep> pauseSteps() const;
  std::vector<FeatureStep> closingSteps() const;

  // This instance's registry, filled by every feature folder on first use
  // (defined by the assembly point, mod/features/Features.cpp).
  static const FeatureRegistry& assembled();

 private:
  template <class T>
  struct Ranked {
    Rank rank;
    T entry;
  };
  template <class T>
  using Table = std::vector<Ranked<T>>;

  // Keeps the table in rank order as entries arrive: a new entry goes after
  // every entry of its rank or lower.
  template <class T>
  static void insert(Table<T>& table, Rank rank, T entry);
  template <class T>
  static std::vector<T> entries(const Table<T>& table);
  template <class Config>
  static Rows<Config> make(const Table<RowMaker<Config>>& table);

  Table<std::vector<CommandMethod>> commands_;
  Table<RowMaker<ModMenuItemBooleanConfig>> switches_;
  Table<RowMaker<ModMenuItemValuesConfig>> values_;
  Table<RowMaker<ModMenuItemFunctionConfig>> actions_, developerActions_;
  Table<Tick> ticks_;
  Table<FeatureStep> start_, pause_, closing_;
};

}  // namespace CLIENT_NS
