/*
 * Exports the client's game tables as JSON text on the clipboard. A menu row starts a worker
 * thread, which sends a refresh request, sleeps while the answer can arrive, copies the table into
 * a JSON value under the world lock and hands that value to the main thread for the clipboard and
 * the dialog. The wait is by time alone, so a later answer is not in the export.
 */
#include "mod/menu/GameData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/TileMap.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/menu/GameDataRecords.h"
#include "platform/Application.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

using Json = GameData::Json;

// One request serves several tables: Map is sent for the map names, the NPC templates and the
// monster templates alike.
enum class Refresh { Map, Item, Skill, Data };

// The lock lasts for the sending alone and is released on return, so callers can sleep afterwards
// without holding it.
void request(Refresh what) {
  WorldLock lock;
  auto& service = Service::gI();
  switch (what) {
    case Refresh::Map: service.updateMap(); break;
    case Refresh::Item: service.updateItem(); break;
    case Refresh::Skill: service.updateSkill(); break;
    case Refresh::Data: service.updateData(); break;
  }
}

// The getter's refresh: the request, then the wait outside the world lock.
void refresh(bool isUpdate, Refresh what) {
  // Without isUpdate there is neither request nor wait, which GetDataAllTypes relies on after
  // sending its own requests.
  if (!isUpdate) return;
  request(what);
  WorkerThreads::sleep(GameData::kRefreshWaitMs);
}

// A table the client has not received yet is null.
template <class T>
Json tableOf(const std::vector<std::shared_ptr<T>>& table) {
  if (table.empty()) return nullptr;
  Json out = Json::array();
  for (const auto& record : table) out.push_back(gamedata::toJson(record));
  return out;
}

// The table comes by reference, so it is read after the wait and under the lock; a copy made at
// the call would hold the data from before the refresh.
template <class T>
Json readTable(bool isUpdate, Refresh what, const std::vector<std::shared_ptr<T>>& table) {
  refresh(isUpdate, what);
  WorldLock lock;
  return tableOf(table);
}

// A plain pointer in get lets kTables be constexpr; member is the table's key in the combined
// export.
struct Table {
  const char* caption;
  const char* member;
  Json (*get)(bool);
};

// The order here is both the order of the menu rows and that of the members in the combined
// export.
constexpr Table kTables[] = {
    {"Maps", "maps", &GameData::GetDataMaps},
    {"NPC templates", "npcTemplates", &GameData::GetDataNPCTemplates},
    {"Monster templates", "monsterTemplates", &GameData::GetDataMonsterTemplates},
    {"Item templates", "itemTemplates", &GameData::GetDataItemTemplates},
    {"ItemOption templates", "itemOptionTemplates", &GameData::GetDataItemOptionTemplates},
    {"SkillOption templates", "skillOptionTemplates", &GameData::GetDataSkillOptionTemplates},
    {"NClasses", "nClasses", &GameData::GetDataNClasses},
    {"Parts", "parts", &GameData::GetDataParts},
    {"EffectCharPaints", "effectCharPaints", &GameData::GetDataEffectCharPaints},
    {"Darts", "darts", &GameData::GetDataDarts},
    {"ArrowPaints", "arrowPaints", &GameData::GetDataArrowPaints},
    {"SkillPaints", "skillPaints", &GameData::GetDataSkillPaints},
};

// The main thread's half of an export. Text the server sent that is not
// UTF-8 is written with U+FFFD in place of the bad bytes.
void copyToClipboard(const Json& data) {
  // Indents by two spaces and leaves letters outside ASCII unescaped. With dump's default strict
  // handler a bad byte would throw here, on the main thread and outside the worker's catch.
  platform::Application::setClipboardText(data.dump(2, ' ', false, Json::error_handler_t::replace));
  GameCanvas::startOKDlg(Strings::gameDataCopied);
}

}  // namespace

void GameData::ShowMenu() {
  auto menu = MenuBuilder::make();
  for (const Table& table : kTables) {
    menu->addItem(table.caption, [get = table.get] { WriteJSONToClipboard(get); });
  }
  menu->addItem(Strings::gameDataAllTypes, [] { WriteJSONToClipboard(&GameData::GetDataAllTypes); })
      .setChatPopup(Strings::gameDataSelectType)
      .start();
}

void GameData::WriteJSONToClipboard(Getter getData) {
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "GameData";
  // The capture list is evaluated on the calling thread, so the worker is enrolled before its own
  // thread starts, and what enrol returned lives as long as the closure.
  WorkerThreads::spawn([getData = std::move(getData), worker, running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    try {
      // The shared pointer keeps the value alive after this thread ends and lets the callback be
      // copied without copying the whole JSON.
      auto data = std::make_shared<Json>(getData(true));
      MainThreadDispatcher::Dispatch([data] { copyToClipboard(*data); });
    } catch (const GameError& e) {
      platform::Log::error(std::string("the game-data export ended: ") + e.what());
    }
  });
}

Json GameData::GetDataMaps(bool isUpdate) {
  refresh(isUpdate, Refresh::Map);
  WorldLock lock;
  if (TileMap::mapNames.empty()) throw GameError("the map names have not been received yet");
  Json out = Json::object();
  // Keys are the indexes as text, kept in counting order; an object sorted by key would put "10"
  // before "2".
  for (size_t i = 0; i < TileMap::mapNames.size(); ++i) out[std::to_string(i)] = TileMap::mapNames[i];
  return out;
}

Json GameData::GetDataNPCTemplates(bool isUpdate) { return readTable(isUpdate, Refresh::Map, Npc::arrNpcTemplate); }

Json GameData::GetDataMonsterTemplates(bool isUpdate) {
  return readTable(isUpdate, Refresh::Map, Mob::arrMobTemplate);
}

Json GameData::GetDataItemTemplates(bool isUpdate) {
  refresh(isUpdate, Refresh::Item);
  WorldLock lock;
  // Tests the container, not the sorted list: if it held nothing but null entries, the list would
  // be empty and the result null, without an error.
  if (ItemTemplates::itemTemplates.size() == 0) throw GameError("the item templates have not been received yet");
  std::vector<std::shared_ptr<ItemTemplate>> sorted;
  for (const auto& [id, tmpl] : ItemTemplates::itemTemplates) {
    if (tmpl) sorted.push_back(tmpl);
  }
  // Sorting by id makes the output independent of the container's own order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  return tableOf(sorted);
}

Json GameData::GetDataItemOptionTemplates(bool isUpdate) {
  return readTable(isUpdate, Refresh::Item, GameScr::iOptionTemplates);
}

Json GameData::GetDataSkillOptionTemplates(bool isUpdate) {
  return readTable(isUpdate, Refresh::Skill, GameScr::sOptionTemplates);
}

Json GameData::GetDataNClasses(bool isUpdate) {
  refresh(isUpdate, Refresh::Skill);
  WorldLock lock;
  // Tested after the refresh, so classes that arrive during the wait count.
  if (GameScr::nClasss.empty()) throw GameError("the character classes have not been received yet");
  return tableOf(GameScr::nClasss);
}

Json GameData::GetDataParts(bool isUpdate) { return readTable(isUpdate, Refresh::Data, GameScr::parts); }
Json GameData::GetDataEffectCharPaints(bool isUpdate) { return readTable(isUpdate, Refresh::Data, GameScr::efs); }
Json GameData::GetDataDarts(bool isUpdate) { return readTable(isUpdate, Refresh::Data, GameScr::darts); }
Json GameData::GetDataArrowPaints(bool isUpdate) { return readTable(isUpdate, Refresh::Data, GameScr::arrs); }
Json GameData::GetDataSkillPaints(bool isUpdate) { return readTable(isUpdate, Refresh::Data, GameScr::sks); }

Json GameData::GetDataAllTypes(bool) {
  // With four gaps of 250 ms, reading starts about 1000 ms after the first request and 250 ms
  // after the last.
  for (Refresh what : {Refresh::Map, Refresh::Item, Refresh::Skill, Refresh::Data}) {
    request(what);
    WorkerThreads::sleep(kAllTypesGapMs);
  }
  Json out = Json::object();
  // Passing false avoids a further request and a one-second wait for each table. Each getter takes
  // the lock for itself, so the world may change between two tables. A GameError from one of them
  // ends the whole export, with the tables already gathered dropped.
  for (const Table& table : kTables) out[table.member] = table.get(false);
  return out;
}

}  // namespace CLIENT_NS
