#include "tools/world/WorldSession.h"

namespace scripted {

namespace {
// A guest's default name when the world has no rules.
constexpr const char* kGuestName = "guest";
// The login type of a guest account.
constexpr int kGuestLogin = 1;
// A monster the client's attack names by its own pet id (not a map monster).
constexpr int kPetMonster = -1;
// A zone change puts the character down where it stood (no flight).
constexpr int kZoneArrival = 0;
constexpr int kHighestZone = 127;
}  // namespace

WorldSession::WorldSession(FrameSink& out, GameData data, World world, WorldRules* rules)
    : out_(out), data_(std::move(data)), world_(std::move(world)), rules_(rules) {
  if (!rules_ && world_.fight) combat_.emplace(*world_.fight);
  if (!rules_ && world_.wear) wear_.emplace(*world_.wear, data_);
}

void WorldSession::onFrame(const WireFrame& f) {
  if (dataServer_ && !ready_) {
    if (dataServer_->onFrame(f)) {
      if (dataServer_->ready()) {
        ready_ = true;
        if (auto me = characterOf()) {
          play(std::move(*me));
        } else {
          // The creation screen shows its maps of the tile set: their tile
          // properties come first.
          send(worldcmd::TILE_SET, tileSet(world_.tileSets));
          send(worldcmd::NO_CHARACTER, {});
        }
      }
      return;
    }
  }
  // The beans, the quest and the disciple only look on: every frame goes on
  // to its own answer.
  if (me_) {
    beans_.onFrame(f);
    quest_.onFrame(f);
    pet_.onFrame(f);
    lists_.onFrame(f);
  }
  switch (f.command) {
    case worldcmd::NOT_LOGIN:
      onNotLogin(f);
      break;
    case worldcmd::GUEST_LOGIN: {
      PayloadWriter w;
      w.utf(rules_ ? rules_->newGuest() : kGuestName);
      send(worldcmd::GUEST_LOGIN, w.bytes());
      break;
    }
    case datacmd::NOT_MAP:
      onNotMap(f);
      break;
    case worldcmd::CHAR_MOVE:
      onMove(f);
      break;
    case worldcmd::REQUEST_CHANGE_MAP:
    case worldcmd::GET_MAP_OFFLINE:
      onChangeMap(f.command);
      break;
    case worldcmd::FINISH_LOAD_MAP:
      ++finishLoads_;
      break;
    case worldcmd::TRANSPORT:
      ++transportRequests_;
      if (flightTo_) {
        const auto [map, arrival] = *flightTo_;
        flightTo_.reset();
        send(worldcmd::MAP_CLEAR, {});
        enterMap(map, arrival, std::nullopt);
      }
      break;
    case worldcmd::PLAYER_ATTACK_NPC:
      onAttack(f);
      break;
    case worldcmd::ITEMMAP_MYPICK: {
      PayloadReader r(f.payload);
      const int id = r.i16();
      if (rules_ && r.ok() && me_) rules_->picked(*this, id);
      if (combat_ && r.ok() && me_) combat_->picked(*this, id);
      break;
    }
    case worldcmd::CHAT_MAP: {
      PayloadReader r(f.payload);
      const std::string text = r.utf();
      if (rules_ && r.ok() && me_) rules_->chatted(*this, text);
      break;
    }
    // The zone list.
    case worldcmd::OPEN_UI_ZONE:
      if (world_.boss.answersZoneList) send(worldcmd::OPEN_UI_ZONE, zoneList(world_.zones));
      break;
    // Death and revival.
    case worldcmd::RETURN_TOWN:
      death_.returnTown(*this);
      break;
    // A move to another zone of the map.
    case worldcmd::CHANGE_ZONE:
      onChangeZone(f);
      break;
    // The guides' menus, their entries and destination lists.
    case guidecmd::OPEN_UI_MENU:
    case guidecmd::OPEN_UI_CONFIRM:
    case worldcmd::MAP_TRASPORT:
      if (!guides_.onFrame(*this, f) && !trade_.onFrame(f)) shop_.onFrame(*this, f);
      break;
    case worldcmd::USE_ITEM:
      if (const auto list = world_.capsuleAnswer(f.payload)) {
        send(worldcmd::MAP_TRASPORT, *list);
      } else {
        shop_.onFrame(*this, f);
      }
      break;
    case worldcmd::MOB_TEMPLATE: {
      PayloadReader r(f.payload);
      const int id = r.i8();
      if (rules_ && r.ok()) rules_->mobTemplateAsked(*this, id);
      break;
    }
    // Wearing, when the script has a wardrobe; else the chest's moves.
    case worldcmd::GET_ITEM: {
      if (!wear_) {
        shop_.onFrame(*this, f);
        break;
      }
      PayloadReader r(f.payload);
      const int code = r.i8();
      const int slot = r.i8();
      if (r.ok() && me_) wear_->requested(*this, code, slot);
      break;
    }
    // Going to another character: the map entered again at its place.
    case worldcmd::REQUEST_PLAYERS:
      if (const auto at = teleport_.goTo(f)) {
        send(worldcmd::MAP_CLEAR, {});
        enterMap(mapId_, WorldTeleport::kArrival, at);
      }
      break;
    default:
      if (!trade_.onFrame(f)) shop_.onFrame(*this, f);
      break;
  }
}

void WorldSession::onNotLogin(const WireFrame& f) {
  PayloadReader r(f.payload);
  const int sub = r.i8();
  if (sub == worldcmd::CLIENT_INFO) {
    r.i8();  // client type
    const int zoom = r.i8();
    if (r.ok() && zoom >= 1) zoom_ = zoom;
    return;
  }
  if (sub != worldcmd::LOGIN) return;
  Login login;
  login.account = r.utf();
  login.password = r.utf();
  login.version = r.utf();
  login.guest = r.i8() == kGuestLogin;
  logins_.push_back(login);
  if (loggedIn_) return;
  login_ = std::move(login);
  loggedIn_ = true;
  dataServer_.emplace(out_, data_);
  dataServer_->sendVersionCheck();
}

std::optional<OwnCharSpec> WorldSession::characterOf() {
  if (rules_) return rules_->characterOf(login_);
  if (world_.createsCharacters && !login_.guest) return std::nullopt;
  return world_.me;
}

void WorldSession::onNotMap(const WireFrame& f) {
  PayloadReader r(f.payload);
  if (r.i8() != worldcmd::CREATE_CHAR || !ready_ || me_ || (!rules_ && !world_.createsCharacters)) return;
  NewCharacter c;
  c.name = r.utf();
  c.gender = r.i8();
  c.hair = r.i8();
  if (!r.ok()) return;
  creations_.push_back(c);
  if (rules_) {
    play(rules_->createCharacter(login_, c));
    return;
  }
  OwnCharSpec me = world_.me;
  me.name = c.name;
  me.gender = c.gender;
  play(std::move(me));
}

void WorldSession::play(OwnCharSpec me) {
  me_ = std::move(me);
  world_.me = *me_;
  send(worldcmd::TILE_SET, tileSet(world_.tileSets));
  send(worldcmd::SUB_COMMAND, world_.me.bytes());
  send(worldcmd::ME_LOAD_POINT, world_.points.bytes());
  enterMap(world_.firstMap, world_.firstArrival, std::nullopt);
}

void WorldSession::enterMap(int id, int arrival, std::optional<std::pair<int, int>> at) {
  std::optional<MapSpec> m;
  if (rules_) {
    m = rules_->mapAsSeen(id);
  } else if (const MapSpec* described = world_.map(id)) {
    m = *described;
  }
  if (!m) return;
  if (at) std::tie(m->x, m->y) = *at;
  if (nextZone_) m->zone = *std::exchange(nextZone_, std::nullopt);
  zone_ = m->zone;
  send(worldcmd::MAP_INFO, m->mapInfo(arrival));
  mapId_ = id;
  arrival_ = arrival;
  ++mapsSent_;
  lastX_ = m->x;
  lastY_ = m->y;
  if (rules_) rules_->entered(*this);
  if (combat_) combat_->entered(*m);
  boss_.entered(*this, id, m->zone);
}

void WorldSession::onMove(const WireFrame& f) {
  PayloadReader r(f.payload);
  r.i8();  // standing or in the air
  lastX_ = r.i16();
  if (r.left() >= 2) lastY_ = r.i16();
  moves_.emplace_back(lastX_, lastY_);
  if (rules_ && me_ && r.ok()) rules_->moved(*this);
}

void WorldSession::onChangeMap(int8_t command) {
  ++changeRequests_;
  lastChangeCommand_ = command;
  // The dead go nowhere but home.
  if (death_.dead()) return;
  const MapSpec* m = world_.map(mapId_);
  if (!m) return;
  // The exit at the last reported place. Played alone, a request away from
  // every exit takes the map's first one; in a shared world it goes nowhere
  // (the client's offline request after a change is such a one).
  std::optional<size_t> exit;
  for (size_t i = 0; i < m->exits.size(); ++i) {
    const auto& e = m->exits[i];
    if (lastX_ >= e.minX && lastX_ <= e.maxX && lastY_ >= e.minY && lastY_ <= e.maxY) exit = i;
  }
  if (!exit && rules_) return;
  for (const auto& r : world_.routes) {
    if (r.fromMap != mapId_ || r.exit != exit.value_or(0)) continue;
    changeMap(r.toMap, r.arrival, r.at);
    return;
  }
}

void WorldSession::changeMap(int id, int arrival, std::optional<std::pair<int, int>> at) {
  if (rules_ && me_ && mapId_ >= 0) rules_->leaving(*this);
  send(worldcmd::MAP_CLEAR, {});
  enterMap(id, arrival, at);
}

void WorldSession::onAttack(const WireFrame& f) {
  if ((!rules_ && !combat_) || !me_) return;
  PayloadReader r(f.payload);
  std::vector<int> mobs;
  while (r.left() > 0) {
    const int index = r.i8();
    if (index == kPetMonster) {
      r.i32();  // a pet's id: pets are not fought here
      continue;
    }
    mobs.push_back(index & 0xFF);
  }
  if (!r.ok() || mobs.empty()) return;
  if (rules_) {
    rules_->attacked(*this, mobs);
  } else {
    combat_->attacked(*this, mobs);
  }
}

void WorldSession::onChangeZone(const WireFrame& f) {
  ++zoneRequests_;
  PayloadReader r(f.payload);
  const int zone = r.i8();
  if (!r.ok() || !me_ || mapId_ < 0 || death_.dead() || zone < 0 || zone > kHighestZone) return;
  // A zone may be silent or full; the bosses of the new zone come with the map.
  if (!boss_.answersZoneChange(*this, zone)) return;
  nextZone_ = zone;
  changeMap(mapId_, kZoneArrival, std::pair{lastX_, lastY_});
}

void WorldSession::transport(int seconds, int type, int toMap, int arrival) {
  flightTo_ = {toMap, arrival};
  PayloadWriter w;
  w.i16(seconds).i8(type);
  send(worldcmd::TRANSPORT, w.bytes());
}

void WorldSession::addPlayer(const PlayerSpec& p) {
  teleport_.placed(p.id, p.x, p.y);
  send(worldcmd::PLAYER_ADD, p.bytes());
}
void WorldSession::movePlayer(int32_t id, int x, int y) {
  teleport_.placed(id, x, y);
  send(worldcmd::PLAYER_MOVE, playerMove(id, x, y));
}
void WorldSession::removePlayer(int32_t id) {
  teleport_.removed(id);
  send(worldcmd::PLAYER_REMOVE, playerRemove(id));
}

}  // namespace scripted
