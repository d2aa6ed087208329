// Map entry: the map's identity and contents, leaving a map, teleports, the
// tile properties and map templates.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/BachTuoc.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/BgItem.h"
#include "client/world/BigBoss.h"
#include "client/world/BigBoss2.h"
#include "client/world/Char.h"
#include "client/world/CreateCharScr.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/EffectChar.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/LoginScr.h"
#include "client/world/ItemMap.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/NewBoss.h"
#include "client/world/Npc.h"
#include "client/world/SoundMn.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Smallest size on the wire of one entry of each list, for count checks.
constexpr int kWaypointBytes = 12;    // 4 shorts, 2 bools, UTF
constexpr int kMobBytes = 23;         // 5 bools, 2 bytes, int, byte, int, 2 shorts, 2 bytes, bool
constexpr int kNpcBytes = 8;          // byte, 2 shorts, byte, short
constexpr int kItemMapBytes = 12;     // 4 shorts, int
constexpr int kBgItemBytes = 6;       // 3 shorts
// Both texts may be empty, yet each still carries its two-byte length, so 2 + 2 = 4 is the least
// an effect can take.
constexpr int kMapEffectBytes = 4;    // 2 UTF

// The large bosses' templates.
constexpr int kBigBoss = 70, kBachTuoc = 71, kBigBoss2 = 72;

// Maps whose background items show also with reduced graphics.
bool keepsItemsWhenLow(int mapId) { return TileMap::isVoDaiMap() || (mapId >= 45 && mapId <= 48); }

// A map effect's number: the digits (and an optional '-') fill the text.
int number(std::string_view text) {
  const auto v = platform::text::parseInt<int>(text, platform::text::kStrict);
  // Thrown inside keyValueAction, this reaches the catch in readScenery, which logs the effect and
  // goes on with the next one.
  if (!v) throw GameError("map effect: not a number");
  return *v;
}

// All five classes take the same constructor arguments, so one generic lambda builds whichever
// class the template asks for and the result is handed back as a Mob. The three fixed templates
// are tested before isNewBoss, so they win if both would match.
std::shared_ptr<Mob> makeMob(int id, bool disable, bool dontMove, bool fire, bool ice, bool wind, int templateId,
                             int sys, int hp, int8_t level, int maxHp, int16_t x, int16_t y, int8_t status,
                             int8_t levelBoss) {
  const auto make = [&]<class M>() {
    return std::make_shared<M>(id, disable, dontMove, fire, ice, wind, templateId, sys, hp, level, maxHp, x, y,
                               status, levelBoss);
  };
  if (templateId == kBigBoss) return make.operator()<BigBoss>();
  if (templateId == kBachTuoc) return make.operator()<BachTuoc>();
  if (templateId == kBigBoss2) return make.operator()<BigBoss2>();
  if (Mob::isNewBoss(templateId)) return make.operator()<NewBoss>();
  return make.operator()<Mob>();
}

// Step 1 of every map load: the old zone and its transient state go.
void beginMapLoad() {
  // Stays true until the contents are fully loaded; readContentsAndEnter reads it to tell whether
  // loadCurrMap still has to run after an error.
  Char::isLoadingMap = true;
  // readNpcs sets the tree again only if the new map lists one, so a map without it keeps a null
  // magicTree.
  GameScr::gI().magicTree.reset();
  GameCanvas::isLoading = true;
  GameScr::resetAllvector();
  // The old map's ships and animations do not follow the character.
  Teleport::removeAll();
  EffecMn::vEff.removeAllElements();
  GameCanvas::endDlg();
  TileMap::vGo.removeAllElements();
  PopUp::vPopups.removeAllElements();
  mSystem::gcc();
}

// A load that stopped before the map could be entered: nothing waits for it.
void abandonMapLoad() {
  Char::isLoadingMap = false;
  GameCanvas::isLoading = false;
  InfoDlg::hide();
}

// Every copy of the position gets the same value, so none of them still holds a place on the old
// map. TileMap::pxw must already belong to the new map, because the facing is worked out from it.
void readOwnPlace(myReader& r) {
  Char& me = *Char::myCharz();
  const int x = r.readShort();
  const int y = r.readShort();
  me.cx = me.cxSend = me.cxFocus = me.xSd = x;
  me.cy = me.cySend = me.cyFocus = me.ySd = y;
  // Near an edge the character faces into the map: with pxw 1200, x = 60 gives 1 and x = 1150
  // gives -1. In between, or beyond pxw, the old direction stays; on a very narrow map the left
  // edge wins.
  if (x <= 100) {
    me.cdir = 1;
  } else if (x >= TileMap::pxw - 100 && x <= TileMap::pxw) {
    me.cdir = -1;
  }
}

void readWaypoints(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, kWaypointBytes, "exits");
  for (int i = 0; i < n; ++i) {
    const int16_t minX = r.readShort(), minY = r.readShort(), maxX = r.readShort(), maxY = r.readShort();
    const bool isEnter = r.readBool();
    const bool isOffline = r.readBool();
    const std::string name = r.readUTF();
    Waypoint::create(minX, minY, maxX, maxY, isEnter, isOffline, name);
  }
  // A hidden info box is moved to the character's place relative to the camera, which is why
  // readOwnPlace has to run first. A box that is showing is left where it is.
  if (const auto& info = GameScr::info1; info && !info->isShow) {
    const Char& me = *Char::myCharz();
    info->cmx = me.cx - GameScr::cmx;
    info->cmy = me.cy - GameScr::cmy;
  }
  mSystem::gcc();
}

// A monster's id is its position in this list. The fields must be read in exactly this order, and
// the character's own place must already be known for the pet at the end.
void readMobs(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, kMobBytes, "monsters");
  // Emptied before any monster is made, so the pass below finds only templates that were added
  // while this list was being read.
  Mob::newMob.removeAllElements();
  for (int i = 0; i < n; ++i) {
    const bool disable = r.readBool(), dontMove = r.readBool(), fire = r.readBool(), ice = r.readBool(),
               wind = r.readBool();
    const int templateId = r.readSByte();
    const int sys = r.readSByte();
    const int hp = r.readInt();
    const int8_t level = r.readSByte();
    const int maxHp = r.readInt();
    const int16_t x = r.readShort(), y = r.readShort();
    const int8_t status = r.readSByte();
    const int8_t levelBoss = r.readSByte();
    const bool isBoss = r.readBool();
    auto m = makeMob(i, disable, dontMove, fire, ice, wind, templateId, sys, hp, level, maxHp, x, y, status, levelBoss);
    m->isBoss = isBoss;
    // xSd and ySd take the position as sent, before the shift below changes x.
    m->xSd = m->x;
    m->ySd = m->y;
    // Monsters of other types than TYPE_DUNG are spread out so that those sent with one x do not
    // overlap: index 0 moves by +10, 10 by 0, 19 by -9, and 20 starts again at +10. Every third
    // one, from index 0, faces the other way.
    if (const auto t = m->getTemplate(); t && t->type != Mob::TYPE_DUNG) {
      m->x += 10 - i % 20;
      m->dir = i % 3 == 0 ? -1 : 1;
    }
    GameScr::vMob.addElement(m);
  }
  // The loop walks a temporary vector built from newMob, because removeElement changes newMob
  // itself. A template that no monster of the map uses gives up its data and leaves the list.
  for (const auto& t : MyVector(Mob::newMob)) {
    if (!t) continue;
    const bool used = std::any_of(GameScr::vMob.begin(), GameScr::vMob.end(),
                                  [&](const std::shared_ptr<Mob>& m) { return m && m->templateId == t->mobTemplateId; });
    if (used) continue;
    t->data.reset();
    Mob::newMob.removeElement(t);
  }
  Char& me = *Char::myCharz();
  // The character's own mobMe follows it into the new map. Unless the list already holds a monster
  // with its mobId, it is placed 40 above the character and added; the check keeps it from being
  // listed twice.
  if (const auto pet = me.mobMe) {
    const bool inMap = std::any_of(GameScr::vMob.begin(), GameScr::vMob.end(),
                                   [&](const std::shared_ptr<Mob>& m) { return m && m->mobId == pet->mobId; });
    if (!inMap) {
      pet->getData();
      pet->x = me.cx;
      pet->y = me.cy - 40;
      GameScr::vMob.addElement(pet);
    }
  }
}

// Each entry is read whole before it can be skipped, so the next one starts at the right byte. A
// skipped NPC still uses up its index, so the ids of the others match their positions in the
// message.
void readNpcs(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, kNpcBytes, "NPCs");
  const auto& task = Char::myCharz()->taskMaint;
  // Without a task both values are -1, which counts as earlier than any task in the tests below.
  const int taskId = task ? task->taskId : -1;
  const int taskIndex = task ? task->index : -1;
  for (int i = 0; i < n; ++i) {
    const int8_t status = r.readSByte();
    const int16_t x = r.readShort(), y = r.readShort();
    const int templateId = r.readSByte();
    const int16_t avatar = r.readShort();
    if (templateId < 0 || static_cast<size_t>(templateId) >= Npc::arrNpcTemplate.size()) continue;
    if (templateId == 6) continue;
    // These three appear from task 7, index 2 on: 7 with index 1 still hides them, 7 with index 2
    // shows them, and so does task 8 with any index.
    if ((templateId == 7 || templateId == 8 || templateId == 9) && (taskId < 7 || (taskId == 7 && taskIndex <= 1))) {
      continue;
    }
    if (templateId == 16 && taskId < 6) continue;
    // The tree is held both as GameScr's magicTree and in vNpc, as one shared object. Its y is
    // used as sent, while ordinary NPCs are set 3 lower.
    if (templateId == MagicTree::kTemplateId) {
      auto tree = std::make_shared<MagicTree>(i, status, x, y, templateId, avatar);
      GameScr::gI().magicTree = tree;
      Service::gI().magicTree(2);
      GameScr::vNpc.addElement(tree);
      continue;
    }
    GameScr::vNpc.addElement(std::make_shared<Npc>(i, status, x, y + 3, templateId, avatar));
  }
}

void readGroundItems(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, kItemMapBytes, "ground items");
  for (int i = 0; i < n; ++i) {
    const int16_t itemId = r.readShort(), templateId = r.readShort(), x = r.readShort(), y = r.readShort();
    const int owner = r.readInt();
    // The range is on the wire only when the owner is -2. Reading it for another owner would
    // swallow the start of the next item, and kItemMapBytes leaves it out because it is a minimum.
    const int range = owner == -2 ? r.readShort() : 0;
    // An item id that is already on the ground is not added again; the first entry stays.
    const bool known = std::any_of(GameScr::vItemMap.begin(), GameScr::vItemMap.end(),
                                   [&](const std::shared_ptr<ItemMap>& it) { return it && it->itemMapID == itemId; });
    if (known) continue;
    GameScr::vItemMap.addElement(std::make_shared<ItemMap>(owner, itemId, templateId, x, y, range));
  }
}

// The background items and the map effects; with reduced graphics most maps
// read and drop both.
void readScenery(myReader& r) {
  TileMap::vCurrItem.removeAllElements();
  if (mGraphics::zoomLevel == 1) BgItem::clearHashTable();
  const int nItems = r.readShort();
  r.checkCount(nItems, kBgItemBytes, "background items");
  // Dropping skips only the use of the entries. They are still read, since the effects, bgType and
  // arrival bytes follow them in the same payload.
  const bool drop = GameCanvas::lowGraphic && !keepsItemsWhenLow(TileMap::mapID);
  std::set<int> used, asked;
  for (int i = 0; i < nItems; ++i) {
    const int templateId = r.readShort();
    const int x = r.readShort(), y = r.readShort();
    if (drop) continue;
    const auto item = TileMap::getBIById(templateId);
    if (!item) continue;
    item->x = x;
    item->y = y;
    used.insert(item->idImage);
    // Each missing image is requested once per map: if three items share an absent idImage, the
    // first insert into asked succeeds and sends the request, and the other two find it there.
    if (!BgItem::imageOf(item->idImage) && asked.insert(item->idImage).second) {
      Service::gI().getBgTemplate(item->idImage);
    }
    TileMap::vCurrItem.addElement(item);
  }
  // When items are dropped, used stays empty and this pass would throw out every cached image, so
  // it is left out.
  if (!drop) {
    // The keys are gathered first and removed afterwards, because removing from imgNew while
    // iterating over it would disturb the loop.
    std::vector<std::string> unused;
    for (const auto& [key, img] : BgItem::imgNew) {
      // Keys are the images' ids in decimal.
      const int id = platform::text::parseInt<int>(key, platform::text::kStrict).value_or(-1);
      // A key that is not a number became -1, so it goes too unless an item really uses image -1.
      if (!used.contains(id)) unused.push_back(key);
    }
    for (const auto& key : unused) BgItem::imgNew.remove(key);
  }

  // Must come before the loop, whose "beff" entries add the new map's background effects.
  BackgroudEffect::clearEffects();
  const int nEffects = r.readShort();
  r.checkCount(nEffects, kMapEffectBytes, "map effects");
  for (int i = 0; i < nEffects; ++i) {
    const std::string key = r.readUTF();
    const std::string value = r.readUTF();
    if (drop) continue;
    // Only a malformed effect is skipped here. The two readUTF calls stand outside the try, so a
    // payload that ends early still stops the load.
    try {
      Controller::keyValueAction(key, value);
    } catch (const GameError& e) {
      platform::Log::warning(std::string("map effect ") + key + " skipped: " + e.what());
    }
  }
  // Effect data that no running effect uses any more.
  for (const auto& d : MyVector(Effect::vEffData)) {
    if (!d) continue;
    // The old map's effects left vEff in beginMapLoad and the new ones were just added, so data
    // needed by both maps is kept and not loaded again.
    const bool inUse = std::any_of(EffecMn::vEff.begin(), EffecMn::vEff.end(),
                                   [&](const std::shared_ptr<Effect>& e) { return e && e->effId == d->ID; });
    if (!inUse) Effect::vEffData.removeElement(d);
  }
}

// The contents and the double-map byte, then the game screen. A payload that
// ends early still enters the map with what was read (arrival 0); the error
// then goes on to the dispatcher's log.
void readContentsAndEnter(Message& msg) {
  // The error is kept rather than rethrown at once, because the map must still be entered before
  // it goes on.
  std::optional<GameError> cut;
  try {
    Controller::loadInfoMap(msg);
    TileMap::isMapDouble = msg.reader().readSByte() != 0;
  } catch (const GameError& e) {
    cut = e;
    // If only the double-map byte was missing, loadInfoMap has already run loadCurrMap and cleared
    // this flag; the test keeps the map from being set up twice.
    if (Char::isLoadingMap) {
      Controller::loadCurrMap(0);
      Char::isLoadingMap = false;
    }
  }
  GameScr::cmx = GameScr::cmtoX;
  // The mod files the new map's exits (with what was read of a cut payload).
  GameEvents::OnInfoMapLoaded();
  Controller::showEnteredMap();
  if (cut) throw *cut;
}

// An error in these header fields gives up the load, since the map itself is not known yet. Later
// errors are handled by readContentsAndEnter, which enters with what it has.
void onMapInfo(Message& msg) {
  beginMapLoad();
  myReader& r = msg.reader();
  try {
    TileMap::mapID = r.readUnsignedByte();
    TileMap::planetID = r.readSByte();
    TileMap::tileID = r.readSByte();
    TileMap::bgID = r.readSByte();
    TileMap::typeMap = r.readSByte();
    TileMap::mapName = r.readUTF();
    TileMap::zoneID = r.readSByte();
  } catch (const GameError&) {
    abandonMapLoad();
    throw;
  }
  TileMap::loadMapFromResource(TileMap::mapID);
  readContentsAndEnter(msg);
}

// Carries the map's size and cells in place of a map bundled with the client. It sends no map id
// or name, so those in TileMap stay as they were.
void onRequestMaptemplate(Message& msg) {
  beginMapLoad();
  myReader& r = msg.reader();
  try {
    const int w = r.readUnsignedByte();
    const int h = r.readUnsignedByte();
    // Both sides are unsigned bytes, so the product is at most 255 * 255 = 65025. The check comes
    // before the vector is allocated.
    r.checkCount(w * h, 1, "map cells");
    std::vector<int> cells(static_cast<size_t>(w * h));
    for (auto& c : cells) c = r.readUnsignedByte();
    // TileMap changes only after every cell was read, so a short payload leaves the previous size
    // and cells matching each other.
    TileMap::tmw = w;
    TileMap::tmh = h;
    TileMap::maps = std::move(cells);
    TileMap::types.assign(TileMap::maps.size(), TileMap::T_EMPTY);
    // The pixel size has to be set before the contents are read, because readOwnPlace compares the
    // character's x with pxw.
    TileMap::pxw = w * TileMap::size;
    TileMap::pxh = h * TileMap::size;
  } catch (const GameError&) {
    abandonMapLoad();
    throw;
  }
  readContentsAndEnter(msg);
}

void onMapClear(Message&) {
  // Stays set until loadCurrMap ends the change of map. The focus references are dropped here so
  // that the character does not hold on to objects of the map it leaves.
  Char::ischangingMap = true;
  GameScr::timeStartMap = 0;
  GameScr::timeLengthMap = 0;
  Char& me = *Char::myCharz();
  me.mobFocus.reset();
  me.npcFocus.reset();
  me.charFocus.reset();
  me.itemFocus.reset();
  me.focus.removeAllElements();
  me.killCharId = -9999;
  me.testCharId = -9999;
  GameCanvas::resetBg();
  GameScr& scr = GameScr::gI();
  scr.resetButton();
  scr.center.reset();
}

void onTeleport(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const int8_t type = r.readSByte();
  if (type == 0) return;
  const auto& me = Char::myCharz();
  if (id == me->charID) {
    // Reading pauses while the game screen shows the departure; its tick
    // resumes it. Without that screen the departure is not shown and
    // reading goes on.
    if (!GameScr::isCurrent()) {
      if (type == 2) me->isHide = true;
      return;
    }
    // Set only after the check for the game screen, as nothing else would resume reading.
    Controller::isStopReadMessage = true;
    GameScr::lockTick = 500;
    GameScr::gI().center.reset();
    if (type == 1 || type == 3) {
      auto t = std::make_shared<Teleport>(me->cx, me->cy, me->head, me->cdir, Teleport::kDeparture, true,
                                          me->cgender);
      t->id = id;
      Teleport::addTeleport(t);
    } else if (type == 2) {
      // Type 2 shows no ship, so the wait is cut from 500 ticks to 50.
      GameScr::lockTick = 50;
      me->isHide = true;
    }
    return;
  }
  const auto c = GameScr::findCharInMap(id);
  // A character that is not in this map has nothing to show, so the message is ignored.
  if (!c) return;
  if (type == 1) {
    c->isUsePlane = true;
    auto t = std::make_shared<Teleport>(c->cx, c->cy, c->head, c->cdir, Teleport::kDeparture, false, c->cgender);
    t->id = id;
    Teleport::addTeleport(t);
  } else if (type == 2) {
    c->isHide = true;
  }
}

void onTileSet(Message& msg) {
  TileMap::readTileSet(msg.reader());
  // A tile set can arrive after the map's cells; the map is then loaded again so that it uses the
  // new properties. With no cells yet, there is nothing to redo.
  if (!TileMap::maps.empty()) TileMap::loadMap(TileMap::tileID);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::TILE_SET, &onTileSet, nullptr},
    {Table::First, Cmd::TELEPORT, &onTeleport, nullptr},
    {Table::First, Cmd::MAP_INFO, &onMapInfo, nullptr},
    {Table::First, Cmd::MAP_CLEAR, &onMapClear, nullptr},
    {Table::NotMap, Cmd::REQUEST_MAPTEMPLATE, &onRequestMaptemplate, nullptr},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const MessageRoute> mapRoutes() { return kRoutes; }

// The map is shown only once the current character is the very object held in loadedChar. Until
// then isMapWaiting stays true and nothing is sent or switched, so the function can be called
// again later.
void Controller::showEnteredMap() {
  const auto me = Char::myChar;
  isMapWaiting = !me || loadedChar.lock() != me;
  if (isMapWaiting) return;
  LoginScr::isLoggingIn = false;  // a login ends in the game
  GameScr& scr = GameScr::gI();
  if (GameCanvas::currentScreen.get() == &scr) {
    Service::gI().finishLoadMap();
  } else {
    scr.switchToMe();
  }
}

// The calls follow the order of the payload and cannot be swapped. loadCurrMap comes last because
// it needs the character's place, the map's lists and the arrival type.
void Controller::loadInfoMap(Message& msg) {
  myReader& r = msg.reader();
  if (mGraphics::zoomLevel == 1) SmallImage::clearHastable();
  readOwnPlace(r);
  readWaypoints(r);
  readMobs(r);
  r.readSByte();  // not used
  readNpcs(r);
  readGroundItems(r);
  readScenery(r);
  TileMap::bgType = r.readSByte();
  const int8_t arrival = r.readSByte();
  loadCurrMap(arrival);
  Char::isLoadingMap = false;
  mSystem::gcc();
}

void Controller::keyValueAction(const std::string& key, const std::string& value) {
  if (key == "eff") {
    if (Panel::graphics != 0) return;
    const auto parts = platform::text::split(value, '.');
    // id.layer.x.y, then loop.loopCount, then typeEff.indexFrom.indexTo; a
    // loop without its count (five parts) is malformed.
    if (parts.size() != 4 && parts.size() != 6 && parts.size() != 9) throw GameError("map effect: bad eff value");
    const int id = number(parts[0]), layer = number(parts[1]), x = number(parts[2]), y = number(parts[3]);
    int loop = -1, loopCount = 1;
    if (parts.size() >= 6) {
      loop = number(parts[4]);
      loopCount = number(parts[5]);
    }
    auto e = std::make_shared<Effect>(id, x, y, layer, loop, loopCount);
    if (parts.size() == 9) {
      e->typeEff = number(parts[6]);
      e->indexFrom = number(parts[7]);
      e->indexTo = number(parts[8]);
    }
    EffecMn::addEff(e);
    return;
  }
  if (key == "beff") {
    if (Panel::graphics > 1) return;
    BackgroudEffect::addEffect(number(value));
  }
}

// teleport3 is the way of arrival: 1 and 3 bring the character in by ship, 2 makes it visible with
// show(), and 0 does neither. The character's position and the map's cells must be set beforehand.
void Controller::loadCurrMap(int8_t teleport3) {
  GameScr& scr = GameScr::gI();
  Char& me = *Char::myCharz();
  GameScr::isAutoPlay = false;
  GameScr::isChangeZone = false;
  CreateCharScr::instance.reset();
  // The info line's box ends its move; its updates go on, or no notice of
  // the new map would show.
  if (const auto& info = GameScr::info1) info->isDone = true;
  GameScr::lockTick = 0;
  if (GameCanvas::panel) GameCanvas::panel->hideNow();
  SoundMn::gI().stopAll();
  GameScr::initSelectChar();

  // The other branch is for a character at the very top (cy up to 10) arriving another way: with
  // cx 400, type 1 passes 400 and 0 to loadCamera, while type 3 passes -1 and 0.
  if (me.cy > 10 || teleport3 == 0 || teleport3 == 2) {
    GameScr::loadCamera(false, -1, -1);
    me.cmtoChar = true;
  } else {
    GameScr::loadCamera(false, teleport3 == 1 ? me.cx : -1, 0);
  }
  TileMap::loadMainTile();
  TileMap::loadMap(TileMap::tileID);

  me.cvx = 0;
  me.statusMe = Char::A_FALL;
  me.currentMovePoint.reset();
  me.mobFocus.reset();
  me.charFocus.reset();
  me.npcFocus.reset();
  me.itemFocus.reset();
  me.skillPaint.reset();
  me.holder = false;
  me.skillPaintRandomPaint.reset();
  GameCanvas::clearAllPointerEvent();
  me.isFlyUp = true;
  // The random shift keeps characters entering at one point from standing on each other. It is
  // done before charMove and before the arrival ship is made, so both work from the shifted x.
  me.cx += std::abs(Res::random(0, 80));
  Service::gI().charMove();

  scr.loadGameScr();
  GameCanvas::loadBG(TileMap::bgID);

  // The lock is cleared and then set again if an effect of type 10 is still running, so it lasts
  // across maps. Keys held or pressed are dropped with it, or they would go on acting.
  Char::isLockKey = false;
  for (const auto& e : me.vEff) {
    if (e && e->type() == 10) {
      Char::isLockKey = true;
      GameCanvas::clearKeyHold();
      GameCanvas::clearKeyPressed();
    }
  }
  scr.dHP = me.cHP;
  scr.dMP = me.cMP;
  Char::ischangingMap = false;

  if (teleport3 == 1 || teleport3 == 3) {
    // Type 1 uses the character's own gender as the ship's planet; type 3 passes 3 itself.
    const int planet = teleport3 == 1 ? me.cgender : teleport3;
    auto t = std::make_shared<Teleport>(me.cx, me.cy, me.head, me.cdir, Teleport::kArrival, true, planet);
    t->id = me.charID;
    Teleport::addTeleport(t);
    me.isTeleport = true;
  } else if (teleport3 == 2) {
    me.show();
  }
  // If the dragon is in this map, it is called again at its stored place, since the map was just
  // rebuilt around it.
  if (scr.isRongThanHere()) {
    scr.callRongThan(scr.xR, scr.yR);
    if (mGraphics::zoomLevel == 2) scr.mautroi = GameScr::kRongThanSkyZoom2;
  }

  // The dialog ends before the map's name shows: ending it hides the name.
  InfoDlg::hide();
  GameCanvas::endDlg();
  InfoDlg::show(TileMap::mapName, std::nullopt, 30);
  GameCanvas::isLoading = false;
  Hint::clickMob();
  Hint::clickNpc();
  GameScr::loadCamera(false, -1, -1);
}

}  // namespace CLIENT_NS
