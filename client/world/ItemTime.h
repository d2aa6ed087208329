#pragma once
#include <cstdint>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// A timed icon of the own character (held in Char::vItemTime) or of the
// panel: it counts down once per second from the moment it was made.
class ItemTime {
 public:
  int16_t idIcon = 0;
  int second = 0;
  int minute = 0;
  int64_t curr = 0;
  int64_t last = 0;
  bool isText = false;
  bool dontClear = false;
  std::string text;
  bool isPaint_coolDownBar = false;
  int time = 0;      // seconds at the start
  int coutTime = 0;  // seconds left
  int per = 100;     // percent left
  bool isEquivalence = false;
  bool isInfinity = false;
  int tenthSecond = 0;

  ItemTime() = default;
  // Counts down s seconds from now; icon 14 shows a cool-down bar.
  ItemTime(int16_t idIcon, int s);
  ItemTime(int16_t idIcon, int time, bool isEquivalence);
  // An icon that never runs out.
  ItemTime(int16_t idIcon, bool isInfinity);

  // Counts down s seconds from now again.
  void initTime(int s);
  // Char::vItemTime holds an icon with that id.
  static bool isExistItem(int idIcon);

  // Counts down the seconds passed since the last second; an icon that ran
  // out leaves Char::vItemTime unless dontClear is set (callers walk a copy
  // of the list).
  void update();
  bool isExpired() const { return !isInfinity && coutTime <= 0; }
  // The icon centred at (x, y) with the time left under it.
  void paint(mGraphics& g, int x, int y);
  // The text form: the text and the time left, from (x, y).
  void paintText(mGraphics& g, int x, int y);
  // "m'" while a minute or more is left, else "s" + "s".
  std::string getTime() const;

 private:
  void setLeft(int seconds);
};

}  // namespace CLIENT_NS
