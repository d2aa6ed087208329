#pragma once
// The developer's export of the game's data tables, as the client last
// received them, to the clipboard as indented JSON.
#include <functional>
#include <nlohmann/json.hpp>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class GameData {
 public:
  // Members keep the order they are written in: the records' field order.
  using Json = nlohmann::ordered_json;
  // Takes isUpdate; gives the value to export.
  using Getter = std::function<Json(bool isUpdate)>;

  // A getter's wait after its refresh request; the all-types gatherer's gap
  // between its four requests.
  static constexpr int kRefreshWaitMs = 1000;
  static constexpr int kAllTypesGapMs = 250;

  // The export menu: the twelve tables, then "All types" (administrators
  // only; the caller checks).
  static void ShowMenu();
  // One export on a thread of its own: getData(true) there, then on the main
  // thread the JSON to the clipboard and an OK dialog. A table that is not
  // there yet ends the export with a log line: nothing is copied.
  static void WriteJSONToClipboard(Getter getData);

  // The tables. With isUpdate each first sends its refresh request and waits
  // kRefreshWaitMs without the world lock; each reads its table holding it.
  // A table not received yet is null; the three the getters walk (map names,
  // item templates, classes) raise GameError instead.
  static Json GetDataMaps(bool isUpdate);
  static Json GetDataNPCTemplates(bool isUpdate);
  static Json GetDataMonsterTemplates(bool isUpdate);
  static Json GetDataItemTemplates(bool isUpdate);
  static Json GetDataItemOptionTemplates(bool isUpdate);
  static Json GetDataSkillOptionTemplates(bool isUpdate);
  static Json GetDataNClasses(bool isUpdate);
  static Json GetDataParts(bool isUpdate);
  static Json GetDataEffectCharPaints(bool isUpdate);
  static Json GetDataDarts(bool isUpdate);
  static Json GetDataArrowPaints(bool isUpdate);
  static Json GetDataSkillPaints(bool isUpdate);
  // The four refresh requests kAllTypesGapMs apart, then every table in one
  // record; isUpdate is not consulted.
  static Json GetDataAllTypes(bool isUpdate);
};

}  // namespace CLIENT_NS
