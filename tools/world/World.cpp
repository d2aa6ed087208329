/*
 * Serialises the scripted world's descriptions into protocol payloads and builds the small sample
 * world with its game data. Each payload function fills a fresh PayloadWriter field by field.
 * Nothing in the bytes names a field, so the order and width of the writes are the format, and a
 * change to either shifts everything after it. Lists of variable length are preceded by their
 * count.
 */
#include "tools/world/World.h"

#include "platform/Resources.h"

namespace scripted {

void writeItem(PayloadWriter& w, const ItemSpec& item) {
  w.i16(item.templateId);
  // An empty slot is just the two bytes FF FF; a reader has to stop there, as no quantity or texts
  // follow.
  if (item.templateId == -1) return;
  w.i32(item.quantity).utf(item.info).utf(item.content).i8(static_cast<int>(item.options.size()));
  for (const auto& [id, param] : item.options) w.i8(id).i16(param);
}

namespace {

void items(PayloadWriter& w, const std::vector<ItemSpec>& list) {
  // Empty slots count too: the sample's bag goes out as count 3, one full record, then FF FF
  // twice.
  w.i8(static_cast<int>(list.size()));
  for (const auto& it : list) writeItem(w, it);
}

}  // namespace

Bytes OwnCharSpec::bytes() const {
  PayloadWriter w;
  w.i8(worldcmd::ME_LOAD_ALL);
  w.i32(id).i8(taskId).i8(gender).i16(head).utf(name).i8(pk).i8(typePk).i64(power).i16(buffHp).i16(buffMp);
  w.i8(classId).i8(static_cast<int>(skills.size()));
  for (int s : skills) w.i16(s);
  w.i64(gold).i32(boundGems).i32(gems);
  items(w, body);
  items(w, bag);
  items(w, box);
  w.i16(static_cast<int>(headAvatars.size()));
  for (const auto& [h, a] : headAvatars) w.i16(h).i16(a);
  // The array always has three entries, so no count is written.
  for (int m : mascot) w.i16(m);
  w.boolean(fused).i32(serverSeconds).i8(newMember).i16(aura).i8(setEffect).i16(hat);
  return w.bytes();
}

Bytes PointsSpec::bytes() const {
  PayloadWriter w;
  // Unlike the full load, this payload does not begin with a sub-command byte.
  w.i32(hpBase).i32(mpBase).i32(damBase).i32(hpFull).i32(mpFull).i32(hp).i32(mp);
  // The three constant zeros hold their places, so that damFull and the rest stay at their
  // offsets.
  w.i8(speed).i8(0).i8(0).i8(0).i32(damFull).i32(defFull).i8(critFull).i64(potential);
  w.i16(expForOneAdd).i16(defBase).i8(critBase);
  return w.bytes();
}

Bytes PlayerSpec::bytes() const {
  PayloadWriter w;
  w.i32(id).i32(clanId);
  w.i8(level).boolean(invisible).i8(typePk).i8(classId).i8(gender).i16(head).utf(name).i32(hp).i32(maxHp);
  w.i16(body).i16(leg).i8(bag).i8(0).i16(x).i16(y).i16(buffHp).i16(buffMp);
  w.i8(static_cast<int>(effects.size()));
  // The values are held as int32 but narrowed here to 1, 4, 4 and 2 bytes, 11 per effect.
  for (const auto& e : effects) w.i8(e[0]).i32(e[1]).i32(e[2]).i16(e[3]);
  w.i8(arrival).i8(monkey).i16(mount).i8(flag).boolean(fused).i16(aura).i8(setEffect).i16(hat);
  return w.bytes();
}

Bytes MapSpec::contents(int arrival) const {
  PayloadWriter w;
  // The position comes from the spec and only the arrival from the caller, so entering at another
  // place takes a copy with x and y changed.
  w.i16(x).i16(y);
  w.i8(static_cast<int>(exits.size()));
  for (const auto& e : exits) {
    w.i16(e.minX).i16(e.minY).i16(e.maxX).i16(e.maxY).boolean(e.isEnter).boolean(e.isOffline).utf(e.name);
  }
  w.i8(static_cast<int>(mobs.size()));
  for (const auto& m : mobs) {
    w.boolean(m.isDisable).boolean(m.isDontMove).boolean(m.isFire).boolean(m.isIce).boolean(m.isWind);
    w.i8(m.templateId).i8(m.sys).i32(m.hp).i8(m.level).i32(m.maxHp).i16(m.x).i16(m.y).i8(m.status);
    w.i8(m.levelBoss).boolean(m.isBoss);
  }
  w.i8(0);  // not used
  w.i8(static_cast<int>(npcs.size()));
  for (const auto& n : npcs) w.i8(n.status).i16(n.x).i16(n.y).i8(n.templateId).i16(n.avatar);
  w.i8(static_cast<int>(items.size()));
  for (const auto& it : items) {
    w.i16(it.itemId).i16(it.templateId).i16(it.x).i16(it.y).i32(it.owner);
    // A record is 12 bytes long, or 14 for owner -2, so the owner has to be read before the
    // record's end is known.
    if (it.owner == -2) w.i16(it.range);
  }
  w.i16(static_cast<int>(bgItems.size()));
  for (const auto& b : bgItems) w.i16(b.templateId).i16(b.x).i16(b.y);
  w.i16(static_cast<int>(effects.size()));
  for (const auto& [key, value] : effects) w.utf(key).utf(value);
  w.i8(bgType).i8(arrival);
  return w.bytes();
}

Bytes MapSpec::mapInfo(int arrival) const {
  PayloadWriter w;
  w.i8(id).i8(planet).i8(tileSet).i8(bg).i8(type).utf(name).i8(zone);
  // raw adds no length, so the contents follow the zone byte directly; array would put four extra
  // bytes in between.
  w.raw(contents(arrival));
  w.boolean(doubleMap);
  return w.bytes();
}

// The sample's single set goes out as 01 02, then 00 00 00 02 02 01 03 for bits 2 on tiles 1 and
// 3, then 00 00 00 0C 01 04.
Bytes tileSet(const std::vector<TileSetSpec>& sets) {
  PayloadWriter w;
  w.i8(static_cast<int>(sets.size()));
  for (const auto& set : sets) {
    w.i8(static_cast<int>(set.size()));
    for (const auto& [bits, tiles] : set) {
      w.i32(bits).i8(static_cast<int>(tiles.size()));
      for (int t : tiles) w.i8(t);
    }
  }
  return w.bytes();
}

Bytes playerMove(int32_t id, int x, int y) {
  PayloadWriter w;
  w.i32(id).i16(x).i16(y);
  return w.bytes();
}

Bytes playerRemove(int32_t id) {
  PayloadWriter w;
  w.i32(id);
  return w.bytes();
}

const MapSpec* World::map(int id) const {
  for (const auto& m : maps) {
    // The first map with the id wins. The pointer goes into maps, so it is valid only until that
    // vector changes.
    if (m.id == id) return &m;
  }
  return nullptr;
}

World World::sample() {
  World w;
  w.me.name = "tester";
  w.me.skills = {0};
  w.me.gold = 1200;
  w.me.gems = 30;
  // Templates 0 and 1 are the ones whose parts sampleData sets, so the two functions have to
  // change together.
  w.me.body = {{0, 1, "", "", {}}, {1, 1, "", "", {}}};
  w.me.bag = {{2, 5, "", "", {}}, {}, {}};
  w.me.box = {{}, {}};
  w.me.headAvatars = {{0, 560}};

  // Map 0: 32 x 14 cells, grass in row 11 (top at y 264).
  MapSpec village;
  village.id = 0;
  village.name = "Làng Aru";
  village.x = 150;
  village.y = 264;
  village.exits = {{0, 200, 40, 280, false, false, "Đồi hoa cúc"}};
  // Map 39: 30 x 12 cells, grass in row 9 (top at y 216).
  MapSpec hill;
  hill.id = 39;
  hill.name = "Đồi hoa cúc";
  hill.x = 560;
  hill.y = 216;
  // Cells are 24 wide, so 720 is the right edge of the 30 cells. The entry at x 560 lies left of
  // the exit, so the character does not start inside it.
  hill.exits = {{680, 150, 720, 230, false, false, "Làng Aru"}};
  w.maps = {village, hill};
  // Each route names its exit by index, here the only one, so reordering a map's exits means
  // changing its routes as well.
  w.routes = {{0, 0, 39, 1}, {39, 0, 0, 2}};
  w.tileSets = {{{2, {1, 3}}, {12, {4}}}};  // T_TOP on grass and ledges, T_LEFT | T_RIGHT on brick
  return w;
}

GameData World::sampleData() {
  GameData g = GameData::sample();
  // Without the resource the array keeps what GameData::sample put there.
  if (const auto parts = platform::Resources::readBytes("res/standin/ZQ_part")) g.data.arrays[4] = *parts;
  g.item.templates[0].part = 2;
  g.item.templates[1].part = 1;
  return g;
}

}  // namespace scripted
