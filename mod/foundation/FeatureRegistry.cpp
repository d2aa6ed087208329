/*
 * Keeps what features declare in tables sorted by rank and hands them out as flat lists. The
 * declaring methods go through insert, which places an entry in order on arrival, so reading needs
 * no sort. Commands and steps are copied out as declared, while the menu rows are produced by
 * running the stored makers at every read.
 */
#include "mod/foundation/FeatureRegistry.h"

#include <algorithm>
#include <utility>

namespace CLIENT_NS {

template <class T>
void FeatureRegistry::insert(Table<T>& table, Rank rank, T entry) {
  // upper_bound finds the first entry of a higher rank: adding 20 to ranks 10, 20, 20, 30 puts it
  // just before the 30. Using lower_bound would put it ahead of the other 20s and reverse the
  // declared order.
  const auto at = std::upper_bound(table.begin(), table.end(), rank,
                                   [](Rank r, const Ranked<T>& e) { return r < e.rank; });
  table.insert(at, Ranked<T>{rank, std::move(entry)});
}

template <class T>
std::vector<T> FeatureRegistry::entries(const Table<T>& table) {
  std::vector<T> out;
  out.reserve(table.size());
  for (const auto& e : table) out.push_back(e.entry);
  return out;
}

template <class Config>
FeatureRegistry::Rows<Config> FeatureRegistry::make(const Table<RowMaker<Config>>& table) {
  Rows<Config> out;
  for (const auto& e : table) {
    // The result is kept in a variable because both iterators must come from the same vector, and
    // a second call would build another. A maker declared as an empty function throws
    // std::bad_function_call here, not when it is declared.
    auto rows = e.entry();
    out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  }
  return out;
}

// The whole list shares one rank, so its rows stay together and no other declaration can land
// between them.
void FeatureRegistry::commands(Rank rank, std::vector<CommandMethod> rows) { insert(commands_, rank, std::move(rows)); }
void FeatureRegistry::switches(Rank rank, RowMaker<ModMenuItemBooleanConfig> m) { insert(switches_, rank, std::move(m)); }
void FeatureRegistry::values(Rank rank, RowMaker<ModMenuItemValuesConfig> m) { insert(values_, rank, std::move(m)); }
void FeatureRegistry::actions(Rank rank, RowMaker<ModMenuItemFunctionConfig> m) { insert(actions_, rank, std::move(m)); }
void FeatureRegistry::developerActions(Rank rank, RowMaker<ModMenuItemFunctionConfig> m) {
  insert(developerActions_, rank, std::move(m));
}
void FeatureRegistry::tick(Rank rank, Tick step) { insert(ticks_, rank, step); }
void FeatureRegistry::start(Rank rank, FeatureStep step) { insert(start_, rank, step); }
void FeatureRegistry::pause(Rank rank, FeatureStep step) { insert(pause_, rank, step); }
void FeatureRegistry::closing(Rank rank, FeatureStep step) { insert(closing_, rank, step); }

std::vector<CommandMethod> FeatureRegistry::commandTable() const {
  std::vector<CommandMethod> out;
  // Copies the rows, since the registry is const here and must give the same table on the next
  // call.
  for (const auto& e : commands_) out.insert(out.end(), e.entry.begin(), e.entry.end());
  return out;
}

FeatureRegistry::Rows<ModMenuItemBooleanConfig> FeatureRegistry::switchRows() const { return make(switches_); }
FeatureRegistry::Rows<ModMenuItemValuesConfig> FeatureRegistry::valueRows() const { return make(values_); }
FeatureRegistry::Rows<ModMenuItemFunctionConfig> FeatureRegistry::actionRows() const { return make(actions_); }
FeatureRegistry::Rows<ModMenuItemFunctionConfig> FeatureRegistry::developerActionRows() const {
  return make(developerActions_);
}
std::vector<FeatureRegistry::Tick> FeatureRegistry::ticks() const { return entries(ticks_); }
std::vector<FeatureStep> FeatureRegistry::startSteps() const { return entries(start_); }
std::vector<FeatureStep> FeatureRegistry::pauseSteps() const { return entries(pause_); }
std::vector<FeatureStep> FeatureRegistry::closingSteps() const { return entries(closing_); }

}  // namespace CLIENT_NS
