#pragma once
// The local world's live state, shared by every connection: the accounts and
// their characters, the monsters of each map with their HP, the items on the
// ground, the characters walking about, and who is in which map. It is the
// world sessions' rules: a character sees the others of its map, hits
// monsters, which die, drop items and come back, picks the items up and
// chats with the map.
//
// One thread only: the server's loop calls the sessions (and so the rules)
// and tick.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tools/localworld/DemoWorld.h"
#include "tools/world/World.h"
#include "tools/world/WorldRules.h"
#include "tools/world/WorldSession.h"

namespace localworld {

class Realm final : public scripted::WorldRules {
 public:
  using Clock = std::chrono::steady_clock;

  Realm(scripted::World world, std::vector<Walker> walkers, std::vector<Drop> drops,
        uint32_t seed = std::random_device{}());

  // Sessions take part from here on (the realm keeps weak references).
  void join(const std::weak_ptr<scripted::WorldSession>& session);
  // The session's connection closed: the others of its map see it go.
  void gone(scripted::WorldSession& session);
  // The world's clock moves on: the walkers step, dead monsters come back.
  void tick(Clock::time_point now);
  // What happens, one line each (logins, characters entering maps).
  void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

  // Live state, for the tools' tests.
  struct MobState {
    scripted::MobSpec spec;
    bool alive = true;
    Clock::time_point backAt{};
  };
  struct GroundItem {
    scripted::GroundItemSpec spec;
    int quantity = 1;
  };
  const std::vector<MobState>& mobs(int mapId);
  const std::vector<GroundItem>& items(int mapId);

  // The rules.
  std::string newGuest() override;
  std::optional<scripted::OwnCharSpec> characterOf(const scripted::Login& login) override;
  scripted::OwnCharSpec createCharacter(const scripted::Login& login, const scripted::NewCharacter& request) override;
  scripted::MapSpec mapAsSeen(int mapId) override;
  void entered(scripted::WorldSession& session) override;
  void leaving(scripted::WorldSession& session) override;
  void moved(scripted::WorldSession& session) override;
  void attacked(scripted::WorldSession& session, const std::vector<int>& mobs) override;
  void picked(scripted::WorldSession& session, int itemId) override;
  void chatted(scripted::WorldSession& session, const std::string& text) override;
  void mobTemplateAsked(scripted::WorldSession& session, int templateId) override;

 private:
  struct MapState {
    std::vector<MobState> mobs;
    std::vector<GroundItem> items;
  };
  struct WalkerState {
    Walker walker;
    int dir = 1;
  };

  MapState& state(int mapId);
  // The sessions whose characters are in the map, but `except`.
  std::vector<std::shared_ptr<scripted::WorldSession>> inMap(int mapId, const scripted::WorldSession* except);
  void toMap(int mapId, int8_t command, std::span<const uint8_t> payload, const scripted::WorldSession* except = nullptr);
  scripted::PlayerSpec lookOf(scripted::WorldSession& session) const;
  scripted::OwnCharSpec newCharacter(const std::string& name, int gender);
  void hit(scripted::WorldSession& session, int mapId, int index);
  void say(const std::string& line) const;

  scripted::World world_;
  std::map<int, MapState> maps_;
  std::vector<WalkerState> walkers_;
  std::vector<Drop> drops_;
  std::vector<std::weak_ptr<scripted::WorldSession>> sessions_;
  std::map<std::string, scripted::OwnCharSpec> characters_;  // by account
  std::mt19937 random_;
  Clock::time_point now_ = Clock::now();
  Clock::time_point nextStep_ = now_;
  int32_t nextCharacterId_ = 1;
  int nextGuest_ = 1;
  int nextItemId_ = 1;
  std::function<void(const std::string&)> log_;
};

}  // namespace localworld
