/*
 * Reads and sets the static state of one instance's client, so that a test can watch its canvas,
 * screens, sound, login and world from outside. Two small screens count what the canvas does to
 * them, and the install functions make them current. Most functions touch the state directly;
 * repaint and iconDecoded take the world lock themselves. Queries whose object may not exist yet
 * answer with zero, false or -1, which lets a test poll from the start.
 */
#include "tests/app/probes/InstanceProbe.h"

#include <memory>
#include <mutex>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mScreen.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/Image.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Small.h"
#include "client/world/ServerListScreen.h"
#include "client/world/Sound.h"
#include "client/world/TileMap.h"
#include "client/world/SoundMn.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "platform/GuiEvent.h"

namespace CLIENT_NS::probe {
namespace {
// Counts paints and draws nothing, so it shows whether the canvas painted at all.
struct CountingScreen final : mScreen {
  int paints = 0;
  void paint(mGraphics&) override { ++paints; }
};
// Held here as well as by the canvas, so the count can still be read after another screen has
// become current.
std::shared_ptr<CountingScreen> screen;

// Covers the canvas with one colour and counts updates apart from paints, which tells a logic tick
// from a mere repaint.
struct FillScreen final : mScreen {
  int rgb = 0;
  int updates = 0;
  int paints = 0;
  void update() override { ++updates; }
  void paint(mGraphics& g) override {
    ++paints;
    g.setColor(rgb);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  }
};
std::shared_ptr<FillScreen> fill;
}  // namespace

bool hasCanvas() { return GameMidlet::gameCanvas != nullptr; }
// Zero stands both for no main object and for one that has not ticked yet.
int logicTicks() { return Main::main ? Main::main->count : 0; }
void repaint() {
  std::lock_guard lock(worldLock());
  // An empty GUI event goes straight to the main object's handler, so nothing here advances its
  // tick count.
  if (Main::main) Main::main->onGui(platform::GuiEvent{});
}
void installCountingScreen() {
  // A new screen each time, so the paint count starts again from zero.
  screen = std::make_shared<CountingScreen>();
  GameCanvas::currentScreen = screen;
}
int screenPaints() { return screen ? screen->paints : 0; }
void installFillScreen(int rgb) {
  fill = std::make_shared<FillScreen>();
  fill->rgb = rgb;
  // This screen goes through the client's own switch, unlike the counting screen, which is
  // assigned directly. The colour is set first, so no paint can show the default 0.
  fill->switchToMe();
}
int fillScreenUpdates() { return fill ? fill->updates : 0; }
int fillScreenPaints() { return fill ? fill->paints : 0; }
int canvasWidth() { return GameCanvas::w; }
int zoom() { return mGraphics::zoomLevel; }
void dispatch(std::function<void()> action) { MainThreadDispatcher::Dispatch(std::move(action)); }
bool leftSoftKeyPressed() { return GameCanvas::keyPressed[CanvasKey::LEFT_SOFT]; }
bool anyKeyHeld() {
  for (bool b : GameCanvas::keyHold) {
    if (b) return true;
  }
  return false;
}
void holdLeftKey() { GameCanvas::keyHold[CanvasKey::DESK_LEFT] = true; }
void resetSound() { Sound::Reset(); }
// The bank counts as present only with all 34 entries; a shorter list answers false.
bool hasSoundBank() { return Sound::music.size() == 34; }
void raiseSounds() {
  SoundMn::gI().panelOpen();
  SoundMn::gI().airShip();
  SoundMn::gI().rain();
}
int soundsPlaying() {
  // Adds the voices of the loop source to those of the first player; further players are not
  // counted. One loop and two effects give 3.
  size_t n = Sound::SoundBGLoop ? Sound::SoundBGLoop->playing().size() : 0;
  if (!Sound::player.empty() && Sound::player[0]) n += Sound::player[0]->playing().size();
  return static_cast<int>(n);
}
bool musicPlaying() { return Sound::isPlayingSoundBG(); }
bool listenerEnabled() { return Sound::audioListener && Sound::audioListener->enabled(); }
bool showsUnreachableOnTheList() {
  const auto& dlg = GameCanvas::currentDialog;
  // The message is known by its centre button's action id and not by its text, so the check holds
  // in any language. The list must also be the current screen.
  return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen && dlg && dlg->center &&
         dlg->center->idAction == GameCanvas::ACTION_LOST_CONNECTION_OK;
}
void endDialog() { GameCanvas::endDlg(); }

void saveAccount(const std::string& user, const std::string& pass) {
  Rms::saveRMSString("acc", user);
  Rms::saveRMSString("pass", pass);
}
void chooseServer(int index) { Rms::saveRMSInt("svselect", index); }
std::string serverConfigPath() { return Rms::serverConfigPath().string(); }
bool showsServerList() { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }
std::array<int, 4> playButton() {
  if (!GameCanvas::serverScreen) return {};
  for (const auto& c : GameCanvas::serverScreen->cmd) {
    // The play button is the first command with action id 3; empty entries are passed over.
    if (c && c->idAction == 3) return {c->x, c->y, c->w, c->h};
  }
  return {};
}
bool onGameScreen() { return GameScr::instance && GameCanvas::currentScreen == GameScr::instance; }
int mapId() { return TileMap::mapID; }
int myX() { return Char::myCharz()->cx; }
int myY() { return Char::myCharz()->cy; }
int myId() { return Char::myCharz()->charID; }
int mobCount() { return GameScr::vMob.size(); }
int charX(int id) {
  // Ids that are not found give -1, so a caller should not read that value as a position.
  const auto c = GameScr::findCharInMap(id);
  return c ? c->cx : -1;
}
bool iconDecoded(int id) {
  std::lock_guard lock(worldLock());
  const auto& table = SmallImage::imgNew;
  // The table and the sign of the id are tested before the cast and the lookup: id 5 in a table of
  // 5 entries is already out of range.
  if (!table || id < 0 || static_cast<size_t>(id) >= table->size()) return false;
  const auto& entry = (*table)[static_cast<size_t>(id)];
  // An entry may exist before its picture does, so each link down to the texture is tested.
  return entry && entry->img && entry->img->texture;
}
int cameraX() { return GameScr::cmx; }
int cameraY() { return GameScr::cmy; }
void setCameraX(int x) { GameScr::cmx = x; }
void driftScenery(int layer, int at, int speed) {
  const auto i = static_cast<size_t>(layer);
  // The checked access throws on a layer that does not exist, and a negative one becomes a huge
  // index and throws too.
  GameCanvas::moveX.at(i) = at;
  GameCanvas::moveXSpeed.at(i) = speed;
}

}  // namespace CLIENT_NS::probe
