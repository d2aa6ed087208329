#pragma once
// One member of a clan, as the clan and member messages list them.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Member {
 public:
  // Clan roles: the leader, a co-leader, an ordinary member.
  static constexpr int ROLE_LEADER = 0;
  static constexpr int ROLE_CO_LEADER = 1;
  static constexpr int ROLE_MEMBER = 2;

  int ID = 0;
  int head = -1, leg = -1, body = -1;
  // The member's back item (the clan emblem).
  int imgID = -1;
  std::string name;
  int role = ROLE_MEMBER;
  std::string powerPoint;
  int donate = 0;
  int receive_donate = 0;
  int clanPoint = 0;
  // The day the member joined, as text.
  std::string joinTime;
};

}  // namespace CLIENT_NS
