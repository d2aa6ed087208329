/*
 * Lays out the listed servers as a grid of buttons and connects to the one chosen. switchToMe
 * rebuilds the buttons and must run before the key handling, which needs the column count it sets.
 * Touch clients press a button directly, while others move mainSelect with the keys. Both ways end
 * in perform, which writes the shared ServerListScreen::ipSelect and hands over to the server list
 * screen.
 */
#include "client/world/ServerScr.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

namespace {
// A background id from the clock; 5 and 6 are not used here.
int backgroundFromClock() {
  const int id = static_cast<int>(mSystem::currentTimeMillis() % 9);
  // Both skipped values fall back to 4, so the result is 0 to 4, 7 or 8.
  return id == 5 || id == 6 ? 4 : id;
}
}  // namespace

ServerScr::ServerScr() {
  TileMap::bgID = backgroundFromClock();
  GameScr::loadCamera(true, -1, -1);
  GameScr::cmx = 100;
  GameScr::cmy = 200;
}

void ServerScr::switchToMe() {
  SoundMn::gI().stopAll();
  mScreen::switchToMe();
  const auto& names = ServerListScreen::nameServer;
  const int n = static_cast<int>(names.size());
  vecServer.clear();
  for (int i = 0; i < n; ++i) {
    vecServer.push_back(std::make_shared<Command>(names[static_cast<size_t>(i)], this, 100 + i, std::any{}));
  }
  mainSelect = ServerListScreen::ipSelect;
  hc = mScreen::cmdH;
  // Three columns need more than (76 + 5) * 3 = 243 px, otherwise two are used.
  numw = GameCanvas::w > (wc + w2c) * 3 ? 3 : 2;
  // Rounds up so that a partly filled last row counts: 7 servers in 3 columns give (7 + 2) / 3 = 3
  // rows.
  numh = (n + numw - 1) / numw;
  for (int j = 0; j < n; ++j) {
    Command& c = *vecServer[static_cast<size_t>(j)];
    c.w = wc;
    c.h = hc;
    // Centres the grid on the screen: with 3 columns the left edges are hw - 121, hw - 40 and hw +
    // 41.
    c.x = GameCanvas::hw + (j % numw) * (wc + w2c) - ((wc + w2c) * numw) / 2;
    c.y = GameCanvas::hh + (j / numw) * (hc + 5) - (numh * (hc + 5)) / 2;
  }
  if (!GameCanvas::isTouch) {
    cmdCheck = std::make_shared<Command>(mResources::SELECT, this, 99, std::any{});
    center = cmdCheck;
  }
}

void ServerScr::update() {
  GameScr::cmx += 1;
  if (GameScr::cmx > 3 * GameCanvas::w + 100) GameScr::cmx = 100;
  if (GameCanvas::isTouch) {
    // Iterates over a copy, because an action may change screens and switchToMe clears vecServer.
    const auto buttons = vecServer;
    for (const auto& c : buttons) {
      if (c->isPointerPressInside()) c->performAction();
    }
    return;
  }
  for (size_t i = 0; i < vecServer.size(); ++i) {
    // The focused button blinks, lit for 4 of every 10 ticks.
    vecServer[i]->isFocus = static_cast<int>(i) == mainSelect && GameCanvas::gameTick % 10 < 4;
  }
}

void ServerScr::updateKey() {
  // Keeps this screen alive until the call ends, even if the action drops the last other reference
  // to it.
  const auto self = weak_from_this().lock();
  mScreen::updateKey();
  auto& pressed = GameCanvas::keyPressed;
  const int n = static_cast<int>(vecServer.size());
  // Without buttons numw may still be 0, and the clamp below would get an upper bound of -1.
  if (n == 0) return;
  const int column = mainSelect % numw;
  if (pressed[CanvasKey::left()] && column > 0) mainSelect -= 1;
  if (pressed[CanvasKey::right()] && column < numw - 1) mainSelect += 1;
  if (pressed[CanvasKey::up()]) mainSelect -= numw;
  if (pressed[CanvasKey::down()]) mainSelect += numw;
  // Up and down move a whole row and may leave the list: with 7 servers in 3 columns, down from 5
  // gives 8, which becomes 6.
  mainSelect = std::clamp(mainSelect, 0, n - 1);
  if (CanvasKey::take(CanvasKey::fire())) {
    // The focused server's own button.
    const auto chosen = vecServer[static_cast<size_t>(mainSelect)];
    chosen->performAction();
  }
  GameCanvas::clearKeyPressed();
}

void ServerScr::paint(mGraphics& g) {
  GameCanvas::paintBGGameScr(g);
  for (const auto& c : vecServer) c->paint(g);
  mScreen::paint(g);
}

void ServerScr::perform(int idAction, const std::any&) {
  // 99 is the select command and takes the focused entry; 103 is the button of entry 3. ipSelect
  // must be set before selectServer, which connects to it.
  ServerListScreen::ipSelect = ServerListScreen::validIndex(idAction == 99 ? mainSelect : idAction - 100);
  if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
  const auto list = GameCanvas::serverScreen;
  list->selectServer();
  list->switchToMe();
}

}  // namespace CLIENT_NS
