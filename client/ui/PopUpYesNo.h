#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// A one-line timed question at the top right, owned by the game screen
// (GameScr::gI().popUpYesNo), which routes taps to its commands. Its text scrolls
// when wider than the box; it drops itself when its seconds run out.
class PopUpYesNo : public IActionListener, public std::enable_shared_from_this<PopUpYesNo> {
 public:
  std::vector<std::string> info;
  std::shared_ptr<Command> cmdYes, cmdNo;
  int X = 0, Y = 0;
  int W = 120, H = 29;
  // Seconds left.
  int dem = 0;
  int64_t last = 0, curr = 0;
  int textWidth = 0;
  int textDx = 0;
  int textDelay = 0;
  bool isBack = false;

  void setPopUp(const std::string& info, std::shared_ptr<Command> cmdYes, std::shared_ptr<Command> cmdNo);
  void update();
  void paint(mGraphics& g);
  void perform(int, const std::any&) override {}
};

}  // namespace CLIENT_NS
