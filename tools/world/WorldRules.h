#pragma once
// What a world session asks of the world around it: accounts and their
// characters, the live state of the maps, and the others who share them.
// A session without rules plays the scripted test world alone: every account
// plays the world's own character and the maps are as described.
#include <optional>
#include <string>
#include <vector>

#include "tools/world/World.h"

namespace scripted {

class WorldSession;

// A login request as the client sent it.
struct Login {
  std::string account, password, version;
  bool guest = false;
};

// A character-creation request.
struct NewCharacter {
  std::string name;
  int gender = 0, hair = 0;
};

class WorldRules {
 public:
  virtual ~WorldRules() = default;
  // The account name a guest registration gets.
  virtual std::string newGuest() = 0;
  // The account's character; none asks the client to make one.
  virtual std::optional<OwnCharSpec> characterOf(const Login& login) = 0;
  virtual OwnCharSpec createCharacter(const Login& login, const NewCharacter& request) = 0;
  // The map as a character entering it now sees it.
  virtual MapSpec mapAsSeen(int mapId) = 0;
  // The session's map information went out (its map, place and character
  // are current).
  virtual void entered(WorldSession& session) = 0;
  // The session leaves its map, to another one or for good.
  virtual void leaving(WorldSession& session) = 0;
  // The session's character reported a new place.
  virtual void moved(WorldSession& session) = 0;
  // Its character attacks the monsters at these indexes of the map's list.
  virtual void attacked(WorldSession& session, const std::vector<int>& mobs) = 0;
  virtual void picked(WorldSession& session, int itemId) = 0;
  virtual void chatted(WorldSession& session, const std::string& text) = 0;
  // The client asks for a monster template's frames.
  virtual void mobTemplateAsked(WorldSession& session, int templateId) = 0;
};

}  // namespace scripted
