// The dispatcher with whole messages on a set-up client: the scripted world's
// data sets, tile properties, own character and first map are played in
// first, so the game screen shows with templates at hand; then the input's
// messages (command byte, 2-byte length, payload) are dispatched as the GUI
// pass does, with a few logic ticks; the pictures they carried are decoded
// and one frame is painted. Afterwards the zone is dropped; the data sets are
// played in again only after an input that carried data-set messages.
//
// The sessions count as connected, so nothing tries to connect (and
// NoOutside.cpp keeps any attempt inside the process); what the client would
// send is dropped after every input.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/GameScr.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "tests/fuzz/FuzzClient.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/GameData.h"
#include "tests/support/GameWorld.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::Piece;

constexpr size_t kMaxMessages = 64;
constexpr int kTicks = 3;

struct Client {
  std::unique_ptr<GameCanvas> canvas;
  // The scripted world's messages: the data sets, then the world up to the
  // first map.
  std::vector<Piece> dataSets, world;
  // Whether the data sets are to be played in again: at the start and after
  // an input that carried messages of their commands.
  bool dataSetsChanged = true;
};

Client& client() {
  static Client c;
  return c;
}

void addMessage(std::vector<Piece>& out, int8_t command, const testsupport::Bytes& payload) {
  out.push_back({command, fuzzsupport::signedBytes(payload)});
}

std::vector<Piece> dataSetMessages() {
  using namespace testsupport;
  const GameData data = World::sampleData();
  std::vector<Piece> out;
  addMessage(out, datacmd::NOT_MAP, data.versionCheck());
  addMessage(out, datacmd::UPDATE_DATA, data.data.bytes());
  addMessage(out, datacmd::NOT_MAP, notMap(datacmd::UPDATE_MAP, data.map.bytes()));
  addMessage(out, datacmd::NOT_MAP, notMap(datacmd::UPDATE_SKILL, data.skill.bytes()));
  for (const auto& part : data.item.parts()) addMessage(out, datacmd::NOT_MAP, notMap(datacmd::UPDATE_ITEM, part));
  return out;
}

std::vector<Piece> worldMessages() {
  using namespace testsupport;
  const World world = World::sample();
  std::vector<Piece> out;
  addMessage(out, worldcmd::TILE_SET, tileSet(world.tileSets));
  addMessage(out, worldcmd::SUB_COMMAND, world.me.bytes());
  addMessage(out, worldcmd::ME_LOAD_POINT, world.points.bytes());
  addMessage(out, worldcmd::MAP_INFO, world.map(world.firstMap)->mapInfo(world.firstArrival));
  return out;
}

bool carriesDataSets(const Piece& p) { return p.command == Cmd::NOT_MAP || p.command == Cmd::UPDATE_DATA; }

void dispatch(const Piece& p) {
  Message m(p.command, p.payload);
  Controller::gI()->onMessage(m);
}

// What the input made of the world: gone, as after a disconnection, so that
// anything still held afterwards (a cycle of references) shows as a leak of
// this input.
void forgetWorld() {
  GameScr::resetAllvector();
  GameScr::clearGameScr();
  GameCanvas::currentDialog.reset();
  GameCanvas::panel.reset();
  GameCanvas::menu.showMenu = false;
  InfoDlg::hide();
  PopUp::vPopups.removeAllElements();
  EffecMn::vEff.removeAllElements();
  Teleport::vTeleport.removeAllElements();
  Char::isLoadingMap = Char::ischangingMap = Char::isLockKey = false;
  GameCanvas::isLoading = false;
  Controller::isStopReadMessage = false;
  Controller::isMapWaiting = false;
}

}  // namespace

void fuzzsupport::setUpTarget() {
  fuzzclient::start();
  client().canvas = std::make_unique<GameCanvas>();
  client().dataSets = dataSetMessages();
  client().world = worldMessages();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Client& c = client();
  if (c.dataSetsChanged) {
    for (const Piece& p : c.dataSets) dispatch(p);
  }
  for (const Piece& p : c.world) dispatch(p);
  c.canvas->update();

  // As the GUI pass: messages in order until one stops the reading, which a
  // later tick may resume.
  const auto pieces = fuzzsupport::messages({data, size}, kMaxMessages);
  c.dataSetsChanged = std::any_of(pieces.begin(), pieces.end(), carriesDataSets);
  size_t next = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    while (next < pieces.size() && !Controller::isStopReadMessage) dispatch(pieces[next++]);
    c.canvas->update();
  }
  // The pictures the messages carried, decoded and handed to their images
  // before the frame, as a later update would.
  fuzzsupport::require(Image::finishDecoding(), "the pictures are decoded or given up in time");
  auto& renderer = fuzzsupport::engine().renderer();
  renderer.beginFrame();
  mGraphics g;
  c.canvas->paint(g);
  renderer.endFrame();
  forgetWorld();
  fuzzclient::dropSent();
  return 0;
}
