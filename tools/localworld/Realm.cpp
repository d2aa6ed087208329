/*
 * Applies the world's rules to the state all sessions share and tells the sessions in a map what
 * changed. Sessions call in when their character enters, moves, attacks, picks up or chats; the
 * realm changes its maps and answers through toMap, which reaches the live sessions whose
 * character is in that map. tick drives what happens without a player, and its time also dates the
 * deaths that hit records. A monster is known by its place in its map's list, so that list keeps
 * its order and length after construction.
 */
#include "tools/localworld/Realm.h"

#include <algorithm>
#include <utility>

#include "platform/Resources.h"
#include "platform/Text.h"

namespace localworld {

namespace {

using scripted::Bytes;
using scripted::PayloadWriter;
using scripted::WorldSession;
namespace cmd = scripted::worldcmd;

// A hit takes 20 to 35 HP; one in eight is critical and takes twice that.
constexpr int kMinDamage = 20, kMaxDamage = 35, kCriticalOneIn = 8;
// A dead monster comes back after this long.
constexpr auto kBackAfter = std::chrono::seconds(8);
// A walker takes one tile-wide step this often.
constexpr auto kStepEvery = std::chrono::milliseconds(500);
// At one step every half second a walker covers 48 a second.
constexpr int kStep = 24;
// A drop lands up to this far beside the monster, on the map's ground.
constexpr int kDropSpread = 20;
// Item ids on the ground stay within the protocol's short.
constexpr int kLastItemId = 32000;
// The status of a monster gone to be reborn.
constexpr int kStatusGone = 0;
// The skill animation others see for an attack (the first skill paint).
constexpr int kAttackSkill = 0;
// The gender a character may have: 0 to 2.
constexpr int kLastGender = 2;
// The frames of every monster: the generated stand-in.
constexpr const char* kMobFrames = "res/standin/mob0";

// The message for a monster that survives a hit: hp is what is left and damage is already doubled
// for a critical one. From 100 HP, a critical roll of 30 gives hp 40 and damage 60.
Bytes mobHp(int index, int32_t hp, int32_t damage, bool critical) {
  PayloadWriter w;
  w.i8(index).i32(hp).i32(damage).boolean(critical).i8(0);
  return w.bytes();
}

}  // namespace

// The maps are read from world_, since the parameter has been moved from by then. Monsters keep
// the order of the map's description, which makes their index the same here and in mapAsSeen.
Realm::Realm(scripted::World world, std::vector<Walker> walkers, std::vector<Drop> drops, uint32_t seed)
    : world_(std::move(world)), drops_(std::move(drops)), random_(seed) {
  for (const auto& m : world_.maps) {
    MapState& s = maps_[m.id];
    for (const auto& mob : m.mobs) s.mobs.push_back({mob, true, {}});
  }
  for (auto& w : walkers) walkers_.push_back({std::move(w), 1});
}

// The reference is weak so that a session ends with its connection; inMap sweeps out the expired
// ones.
void Realm::join(const std::weak_ptr<WorldSession>& session) { sessions_.push_back(session); }

void Realm::gone(WorldSession& session) {
  // Without a character the session never entered a map, so nobody has to be told.
  if (!session.character()) return;
  leaving(session);
  say(session.character()->name + " leaves the world");
}

// Creates an empty state for an id not seen before, so it never fails. References stay valid when
// other maps are added, as std::map does not move its entries.
Realm::MapState& Realm::state(int mapId) { return maps_[mapId]; }

const std::vector<Realm::MobState>& Realm::mobs(int mapId) { return state(mapId).mobs; }
const std::vector<Realm::GroundItem>& Realm::items(int mapId) { return state(mapId).items; }

// The shared pointers returned keep the sessions alive while the caller sends to them. Sessions
// that have not chosen a character yet are left out.
std::vector<std::shared_ptr<WorldSession>> Realm::inMap(int mapId, const WorldSession* except) {
  std::erase_if(sessions_, [](const auto& w) { return w.expired(); });
  std::vector<std::shared_ptr<WorldSession>> out;
  for (const auto& w : sessions_) {
    auto s = w.lock();
    if (s && s.get() != except && s->character() && s->mapId() == mapId) out.push_back(std::move(s));
  }
  return out;
}

void Realm::toMap(int mapId, int8_t command, std::span<const uint8_t> payload, const WorldSession* except) {
  for (const auto& s : inMap(mapId, except)) s->send(command, payload);
}

void Realm::say(const std::string& line) const {
  if (log_) log_(line);
}

// ---- accounts ----------------------------------------------------------------

std::string Realm::newGuest() { return "guest" + std::to_string(nextGuest_++); }

// Starts from the world's own character and replaces id, name and gender. A gender out of range is
// clamped: 5 becomes 2 and -1 becomes 0.
scripted::OwnCharSpec Realm::newCharacter(const std::string& name, int gender) {
  scripted::OwnCharSpec c = world_.me;
  c.id = nextCharacterId_++;
  c.name = name;
  c.gender = std::clamp(gender, 0, kLastGender);
  return c;
}

// A guest plays at once, under its account's name; an account that logs in
// with a password makes its character first.
std::optional<scripted::OwnCharSpec> Realm::characterOf(const scripted::Login& login) {
  // Returns a copy of the stored character; an empty result sends a first password login to
  // character creation.
  if (const auto it = characters_.find(login.account); it != characters_.end()) return it->second;
  if (!login.guest && !login.account.empty()) {
    say(login.account + " logs in for the first time: character creation");
    return std::nullopt;
  }
  // A login without an account takes the next guest name, such as guest1, and its character is
  // stored under that name.
  const std::string name = login.account.empty() ? newGuest() : login.account;
  auto c = newCharacter(name, 0);
  characters_[name] = c;
  say(name + " logs in as a guest");
  return c;
}

// A name that is blank after trimming falls back to the account's. The character is stored under
// the account, not its own name, because characterOf looks it up that way.
scripted::OwnCharSpec Realm::createCharacter(const scripted::Login& login, const scripted::NewCharacter& request) {
  const std::string name(platform::text::trim(request.name));
  auto c = newCharacter(name.empty() ? login.account : name, request.gender);
  characters_[login.account] = c;
  say(login.account + " made the character " + c.name);
  return c;
}

// ---- maps and who is in them -------------------------------------------------

scripted::MapSpec Realm::mapAsSeen(int mapId) {
  const scripted::MapSpec* described = world_.map(mapId);
  // Every route leads to a described map; anything else enters the first.
  scripted::MapSpec m = described ? *described : world_.maps.front();
  // Uses m.id rather than mapId: after a fallback to the first map, the monsters and items must be
  // that map's too.
  const MapState& s = state(m.id);
  m.mobs.clear();
  for (const auto& mob : s.mobs) {
    scripted::MobSpec now = mob.spec;
    // A dead monster stays in the list with no HP. Left out, it would shift those behind it: with
    // monster 1 of 0, 1 and 2 missing, an attack on the last would name index 1.
    if (!mob.alive) {
      now.hp = 0;
      now.status = kStatusGone;
    }
    m.mobs.push_back(now);
  }
  m.items.clear();
  for (const auto& it : s.items) m.items.push_back(it.spec);
  return m;
}

// In the clothes every character starts in, with its own head.
scripted::PlayerSpec Realm::lookOf(WorldSession& session) const {
  // The session must have a character; callers make sure of it through inMap or by acting for one
  // that is already in the world.
  const auto& me = *session.character();
  auto p = look(me.id, me.name, me.gender, {me.head, kOutfitA.leg, kOutfitA.body, kOutfitA.bag}, session.x(),
                session.y());
  p.hp = session.points().hp;
  p.maxHp = session.points().hpFull;
  return p;
}

void Realm::entered(WorldSession& session) {
  const int mapId = session.mapId();
  const scripted::MapSpec* m = world_.map(mapId);
  say(session.character()->name + " enters map " + std::to_string(mapId) + " (" + (m ? m->name : "?") + ")");
  // Introductions go both ways: the newcomer gets each character present, and each of them gets
  // the newcomer. The session's map and position must already be the new ones.
  for (const auto& other : inMap(mapId, &session)) {
    session.addPlayer(lookOf(*other));
    other->addPlayer(lookOf(session));
  }
  // Walkers have no session, so inMap does not find them. Their look holds the current position
  // because tick moves it in place.
  for (const auto& w : walkers_) {
    if (w.walker.mapId == mapId) session.addPlayer(w.walker.look);
  }
}

// Has to be called while the session still names the map it is leaving, or the removal would go to
// the wrong one.
void Realm::leaving(WorldSession& session) {
  toMap(session.mapId(), cmd::PLAYER_REMOVE, scripted::playerRemove(session.character()->id), &session);
}

void Realm::moved(WorldSession& session) {
  toMap(session.mapId(), cmd::PLAYER_MOVE, scripted::playerMove(session.character()->id, session.x(), session.y()),
        &session);
}

void Realm::tick(Clock::time_point now) {
  // Kept for hit, which has no clock of its own. A monster killed shortly after a tick at second
  // 10 is due back at second 18, counted from that tick.
  now_ = now;
  for (auto& [mapId, s] : maps_) {
    for (size_t i = 0; i < s.mobs.size(); ++i) {
      MobState& mob = s.mobs[i];
      if (mob.alive || now < mob.backAt) continue;
      mob.alive = true;
      mob.spec.hp = mob.spec.maxHp;
      PayloadWriter w;
      w.i8(static_cast<int>(i)).i8(mob.spec.sys).i8(mob.spec.levelBoss).i32(mob.spec.hp);
      toMap(mapId, cmd::NPC_LIVE, w.bytes());
    }
  }
  // A late tick makes one step and counts on from now; missed steps are not caught up.
  if (now < nextStep_) return;
  nextStep_ = now + kStepEvery;
  for (auto& w : walkers_) {
    auto& look = w.walker.look;
    // A step past either end turns the walker round first: at 100 with maxX 110, 124 is too far,
    // so it goes to 76. The reversed step is not checked again; a range at least two steps wide,
    // 48, keeps the walker inside.
    if (look.x + w.dir * kStep > w.walker.maxX || look.x + w.dir * kStep < w.walker.minX) w.dir = -w.dir;
    look.x += w.dir * kStep;
    toMap(w.walker.mapId, cmd::PLAYER_MOVE, scripted::playerMove(look.id, look.x, look.y));
  }
}

// ---- fights, drops and chat --------------------------------------------------

void Realm::attacked(WorldSession& session, const std::vector<int>& mobs) {
  const int mapId = session.mapId();
  PayloadWriter shown;
  shown.i32(session.character()->id).i8(kAttackSkill);
  for (int index : mobs) shown.i8(index);
  // The others see the attack before its results, as hit sends damage and deaths afterwards.
  toMap(mapId, cmd::PLAYER_ATTACK_NPC, shown.bytes(), &session);
  // An index listed twice hits twice, unless the first hit kills; hit ignores the dead.
  for (int index : mobs) hit(session, mapId, index);
}

void Realm::hit(WorldSession& session, int mapId, int index) {
  MapState& s = state(mapId);
  // The index comes from the session's request, so one outside the map's list is ignored.
  if (index < 0 || static_cast<size_t>(index) >= s.mobs.size()) return;
  MobState& mob = s.mobs[static_cast<size_t>(index)];
  if (!mob.alive) return;
  const bool critical = std::uniform_int_distribution<int>(1, kCriticalOneIn)(random_) == 1;
  const int32_t damage = std::uniform_int_distribution<int>(kMinDamage, kMaxDamage)(random_) * (critical ? 2 : 1);
  // HP stops at zero while the message carries the full damage: 50 HP less a critical 60 leaves 0
  // and reports 60.
  mob.spec.hp = std::max<int32_t>(0, mob.spec.hp - damage);
  if (mob.spec.hp > 0) {
    toMap(mapId, cmd::MOB_HP, mobHp(index, mob.spec.hp, damage, critical));
    return;
  }
  mob.alive = false;
  mob.backAt = now_ + kBackAfter;
  PayloadWriter died;
  died.i8(index).i32(damage).boolean(critical);
  // The byte after the critical flag tells whether an item's fields follow: 0 for none, 1 for one.
  if (drops_.empty()) {
    died.i8(0);
  } else {
    const Drop& d = drops_[std::uniform_int_distribution<size_t>(0, drops_.size() - 1)(random_)];
    GroundItem item;
    item.spec.itemId = nextItemId_;
    // After 32000 the ids start again at 1; 0 is not given out.
    nextItemId_ = nextItemId_ == kLastItemId ? 1 : nextItemId_ + 1;
    item.spec.templateId = d.templateId;
    // A monster at 300 drops its item between 280 and 320.
    item.spec.x = mob.spec.x + std::uniform_int_distribution<int>(-kDropSpread, kDropSpread)(random_);
    const scripted::MapSpec* m = world_.map(mapId);
    item.spec.y = m ? m->y : mob.spec.y;
    item.quantity = std::uniform_int_distribution<int>(d.minQuantity, d.maxQuantity)(random_);
    died.i8(1).i16(item.spec.itemId).i16(item.spec.templateId).i16(item.spec.x).i16(item.spec.y).i32(item.spec.owner);
    s.items.push_back(item);
  }
  toMap(mapId, cmd::NPC_DIE, died.bytes());
  say(session.character()->name + " defeats a monster in map " + std::to_string(mapId));
}

void Realm::picked(WorldSession& session, int itemId) {
  const int mapId = session.mapId();
  auto& items = state(mapId).items;
  const auto it = std::find_if(items.begin(), items.end(), [&](const GroundItem& g) { return g.spec.itemId == itemId; });
  // Already taken or never there: the request is ignored. With one thread the first of two pickers
  // gets the item and the second ends here.
  if (it == items.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const GroundItem item = *it;
  items.erase(it);
  std::string text;
  for (const Drop& d : drops_) {
    if (d.templateId == item.spec.templateId) text = "Bạn nhặt được " + d.name;
  }
  if (item.spec.templateId == kGoldTemplate) {
    // Credited to the account's stored character, the one characterOf returns at a later login.
    if (auto c = characters_.find(session.login().account); c != characters_.end()) c->second.gold += item.quantity;
  }
  PayloadWriter mine;
  mine.i16(itemId).utf(text).i16(item.quantity);
  session.send(cmd::ITEMMAP_MYPICK, mine.bytes());
  // The others learn who took the item; only the picker's own message has the text and quantity.
  PayloadWriter theirs;
  theirs.i16(itemId).i32(session.character()->id);
  toMap(mapId, cmd::ITEMMAP_PLAYERPICK, theirs.bytes(), &session);
}

void Realm::chatted(WorldSession& session, const std::string& text) {
  PayloadWriter w;
  w.i32(session.character()->id).utf(text);
  // No session is excepted, so the speaker receives the line as well.
  toMap(session.mapId(), cmd::CHAT_MAP, w.bytes());
  say(session.character()->name + ": " + text);
}

// Every template draws the stand-in monster; its picture at the client's
// zoom when there is one, else at the nearest smaller zoom.
void Realm::mobTemplateAsked(WorldSession& session, int templateId) {
  const auto frames = platform::Resources::readBytes(kMobFrames);
  std::optional<std::vector<uint8_t>> picture;
  // At zoom 3 this tries x3, then x2, then x1, and stops at the first picture found.
  for (int zoom = session.zoom(); zoom >= 1 && !picture; --zoom) {
    picture = platform::Resources::readBytes("res/x" + std::to_string(zoom) + "/standin/mob0.png");
  }
  // Unless both the frames and a picture were found, the request gets no reply.
  if (!frames || !picture) return;
  PayloadWriter w;
  w.i8(templateId).i8(0).array(*frames).array(*picture).i8(0);
  session.send(cmd::MOB_TEMPLATE, w.bytes());
}

}  // namespace localworld
