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
  bool isChatServer = false;
  bool isOnline = false;
  // Tenths of a second left and in all of a timed entry.
  int timeCount = 0;
  int maxTime = 0;
  int64_t last = 0, curr = 0;

  explicit InfoItem(std::string s);
  InfoItem(std::string s, std::shared_ptr<mFont> f, int speed);

  // The speaker of a chat line, or null.
  std::shared_ptr<Char> charInfo() const;
  // A line in the bubble over the speaker's own head holds the speaker
  // weakly: the speaker owns that bubble, and holding it would keep both
  // alive for good once the speaker leaves.
  void setCharInfo(std::shared_ptr<Char> speaker, bool inOwnBubble);

 private:
  std::shared_ptr<Char> speaker_;
  std::weak_ptr<Char> ownBubbleSpeaker_;
};

}  // namespace CLIENT_NS
