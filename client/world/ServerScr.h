#pragma once
#include <any>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// The grid of every listed server; choosing one connects to it and goes
// back to the server list.
class ServerScr : public mScreen, public IActionListener {
 public:
  ServerScr();

  // One button per server, action 100 + its index.
  std::vector<std::shared_ptr<Command>> vecServer;
  int mainSelect = 0;
  std::shared_ptr<Command> cmdCheck;
  // Button width, height and gap; columns and rows.
  static constexpr int wc = 76;
  int hc = 0;
  static constexpr int w2c = 5;
  int numw = 0, numh = 0;

  void switchToMe() override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;
};

}  // namespace CLIENT_NS
