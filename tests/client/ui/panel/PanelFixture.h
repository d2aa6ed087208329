#pragma once
// The client instance's canvas with its panels over a plain screen, ticked as
// the instance does it, English texts, the own character's items, and the
// main session keyed on a scripted server that records the panel's requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/mScreen.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/InputDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CustomPanelMenu.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "tests/client/net/DispatchFixture.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/HeadlessEngine.h"

namespace paneltest {

using namespace CLIENT_NS;
using CK = CanvasKey;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// Item templates of the tests: id, type, name.
inline constexpr int kShirt = 0, kTrousers = 1, kBean = 2, kCapsule = 193, kGiftBox = 300, kCard = 301;

// A screen that only fills the canvas.
struct PlainScreen : mScreen {
  void paint(mGraphics& g) override {
    g.setColor(0x102030);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  }
};

class PanelFixture : public dispatch::DispatchFixture {
 protected:
  // The canvas in logical pixels (a 640 x 480 window at zoom 2).
  static constexpr int kW = 320, kH = 240;

  void SetUp() override {
    engine = testsupport::makeHeadlessEngine(2 * kW, 2 * kH);
    Management::Reset();
    Main::isPC = true;
    mResources::loadLanguague(mResources::ENGLISH);
    MotherCanvas::instance = std::make_unique<MotherCanvas>();
    canvas = std::make_unique<GameCanvas>();
    ASSERT_EQ(GameCanvas::w, kW);
    ASSERT_EQ(Panel::WIDTH_PANEL, 176);
    DispatchFixture::SetUp();
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    screen = std::make_shared<PlainScreen>();
    screen->switchToMe();
    *Char::myCharz() = Char();
    me().charID = 1;
    me().statusMe = Char::A_STAND;
    me().cHP = me().cHPFull = 100;
    me().havePet = false;
    *Char::myPetz() = Char();

    // Option kinds: "Opt n #" for every id, with the ones the panel reads.
    GameScr::iOptionTemplates.clear();
    for (int id = 0; id < 120; ++id) {
      auto t = std::make_shared<ItemOptionTemplate>();
      t->id = id;
      t->name = "Opt" + std::to_string(id) + " #";
      GameScr::iOptionTemplates.push_back(t);
    }
    GameScr::iOptionTemplates[6]->name = "HP +#";
    GameScr::iOptionTemplates[7]->name = "KI +#";
    GameScr::iOptionTemplates[22]->name = "HP +#K";
    GameScr::iOptionTemplates[30]->name = "$Glows$";
    ItemTemplates::removeAll();
    addTemplate(kShirt, Item::TYPE_AO, "Shirt");
    addTemplate(kTrousers, Item::TYPE_QUAN, "Trousers");
    addTemplate(kBean, Item::TYPE_DAUTHAN, "Bean");
    addTemplate(kCapsule, 27, "Capsule pack");
    addTemplate(kGiftBox, 27, "Hộp Quà");
    addTemplate(kCard, 27, "Card");
  }

  void TearDown() override {
    DispatchFixture::TearDown();
    GameEvents::probe = nullptr;
    CustomPanelMenu::probe = nullptr;
    GameCanvas::panel2.reset();
    GameCanvas::currentDialog.reset();
    GameCanvas::menu.showMenu = false;
    GameCanvas::currentScreen.reset();
    GameCanvas::isFocusPanel2 = false;
    ItemTemplates::removeAll();
    GameScr::iOptionTemplates.clear();
    Char::myChar.reset();
    Char::myPet.reset();
    pointer::reset();
    screen.reset();
    canvas.reset();
    MotherCanvas::instance.reset();
    InstanceRegistry::clear();
    engine.reset();
  }

  static Char& me() { return *Char::myCharz(); }
  static Panel& main() { return *GameCanvas::panel; }

  static std::shared_ptr<ItemTemplate> addTemplate(int id, int type, const std::string& name) {
    auto t = std::make_shared<ItemTemplate>(static_cast<int16_t>(id), static_cast<int8_t>(type), int8_t{0}, name,
                                            name + " text", int8_t{0}, 0, static_cast<int16_t>(500 + id),
                                            int16_t{-1}, false);
    ItemTemplates::add(t);
    return t;
  }
  static std::shared_ptr<Item> item(int templateId, int quantity = 1, std::vector<std::pair<int, int>> options = {}) {
    auto it = std::make_shared<Item>();
    it->template_ = ItemTemplates::get(static_cast<int16_t>(templateId));
    it->quantity = quantity;
    for (const auto& [id, param] : options) it->itemOption.push_back(std::make_shared<ItemOption>(id, param));
    return it;
  }
  // worn worn slots (every one a shirt) and bag slots of beans; slot k of
  // the bag holds quantity k + 1.
  static void fill(int worn, int bag) {
    me().arrItemBody.clear();
    me().arrItemBag.clear();
    for (int i = 0; i < worn; ++i) me().arrItemBody.push_back(item(kShirt));
    for (int i = 0; i < bag; ++i) me().arrItemBag.push_back(item(kBean, i + 1));
  }

  // One logic tick of the instance.
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) canvas->update();
  }
  // Past the opening delay and the slide in.
  void settle() { tick(25); }
  void press(CK::Index key) {
    GameCanvas::keyPressed[key] = true;
    tick();
  }
  void tap(int x, int y) {
    pointer::press(x, y);
    tick();
    pointer::release(x, y);
    tick();
  }
  // The main page open on tab `tab`, slid in.
  Panel& openMain(int tab) {
    Panel& p = main();
    p.lastTabIndex[Panel::TYPE_MAIN] = tab;
    p.setTypeMain();
    p.show();
    settle();
    return p;
  }
  // The list row r of panel p at the current scroll, at x.
  static std::pair<int, int> row(const Panel& p, int r, int dx = 60) {
    return {p.xScroll + dx, p.yScroll + r * p.ITEM_HEIGHT + p.ITEM_HEIGHT / 2 - p.cmy};
  }
  // The captions and action ids of the open menu.
  static std::vector<std::pair<std::string, int>> menuEntries() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& c : GameCanvas::menu.menuItems) out.emplace_back(c->caption, c->idAction);
    return out;
  }
  // The payloads of the requests with this command sent since the last call
  // of requests().
  std::vector<Bytes> sentPayloads(int8_t command) {
    std::vector<Bytes> out;
    for (const auto& f : requests()) {
      if (f.command == command) out.push_back(f.payload);
    }
    return out;
  }
  uint32_t pixel(int x, int y) {
    return engine->renderer().readPixel(x * mGraphics::zoomLevel, y * mGraphics::zoomLevel) & 0xFFFFFF;
  }
  void paintFrame() {
    engine->renderer().beginFrame();
    canvas->paint(*canvas->g);
  }

  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<GameCanvas> canvas;
  std::shared_ptr<PlainScreen> screen;
};

}  // namespace paneltest
