#pragma once
// A clan as the server describes it: the own clan (Char::clan) or one found
// by a search.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Clan {
 public:
  int ID = -1;
  std::string name;
  std::string slogan;
  // The clan's emblem (ClanImage id), also its members' back item.
  int imgID = -1;
  std::string powerPoint;
  std::string leaderName;
  int currMember = 0;
  int maxMember = 0;
  // Founding time in seconds (search results).
  int date = 0;
  int clanPoint = 0;
  int level = 0;
};

}  // namespace CLIENT_NS
