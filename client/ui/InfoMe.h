#pragma once
#include <array>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Command;
class Info;
class mGraphics;

// The notification ticker: a bubble beside the own character with a small
// mascot, showing queued lines one after another. InfoMe::gI is the shared
// one; the game screen keeps two more (GameScr::info1, GameScr::info2).
class InfoMe {
 public:
  static InfoMe& gI();

  // Mascot small images by gender and frame.
  static inline std::array<std::array<int, 3>, 3> charId{};

  std::shared_ptr<Info> info;
  int dir = 1;
  int f = 0;
  int tF = 0;
  int cmx = 0, cmy = 0, cmtoX = 0, cmtoY = 0;
  int cmdx = 0, cmdy = 0, cmvx = 0, cmvy = 0;
  int cmxLim = 0, cmyLim = 0;
  // The shown entry has run out.
  bool isDone = false;
  // The ticker runs.
  bool isUpdate = true;
  // Ticks until the messages page opens.
  int timeDelay = 0;
  int playerID = 0;
  int timeCount = 0;
  // Reply button of a chat line, or null.
  std::shared_ptr<Command> cmdChat;
  bool isShow = false;

  InfoMe();

  static void loadCharId();
  // Queues a notification; the same text as the last one waiting is dropped,
  // and eleven waiting make room by dropping the five oldest.
  void addInfo(const std::string& s, int Type);
  // A chat line spoken by c.
  void addInfoWithChar(const std::string& s, const std::shared_ptr<Char>& c, bool isChatServer);
  void update();
  void paint(mGraphics& g);
  void hide();
  void doClick(int t) { timeDelay = t; }
  void moveCamera();

 private:
  // The glide off the top of the screen beside the own character.
  void glideAway();
  void dropAll();
};

}  // namespace CLIENT_NS
