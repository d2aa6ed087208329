#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class mFont;

// One line waiting in an information bubble.
class InfoItem {
 public:
  std::string s;
  std::shared_ptr<mFont> f;
  // Ticks to show.
  int speed = 70;
  // The speaker of a chat line. Not held: the speaker's own bubble holds its
  // lines, and a speaker who left is not shown.
  std::weak_ptr<Char> charInfo;
  bool spoken = false;  // a chat line (charInfo was given)
  // The player of a friend, enemy or message-log entry, held by the entry
  // (those entries are no bubble's lines).
  std::shared_ptr<Char> player;
  bool isChatServer = false;
  bool isOnline = false;
  // Tenths of a second left and in all of a timed entry.
  int timeCount = 0;
  int maxTime = 0;
  int64_t last = 0, curr = 0;

  explicit InfoItem(std::string s);
  InfoItem(std::string s, std::shared_ptr<mFont> f, int speed);
};

}  // namespace CLIENT_NS
