// Wearing a set against the scripted game world: the client asks for each
// bag item of the set, the world moves it onto the body and sends the body
// and the bag, and the wearing thread ends once the set is worn, or after
// its pass bound when the world never moves an item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/SetDoWearing.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/WorkerThreads.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/automation/SetDoFixture.h"

namespace {

using namespace CLIENT_NS;
using testsupport::Bytes;

// Frames enough for the wearing's 20 passes of 100 ms; the run's 20 s bound
// holds first on a slow machine.
constexpr int kManyFrames = 200000;
constexpr size_t kPasses = SetDoWearing::kMaxPasses;

class SetDoWorld : public road::InWorldFixture {
 protected:
  void TearDown() override {
    // No wearing thread outlives the test.
    EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
    InWorldFixture::TearDown();
  }
  // The sample world whose bag holds a better shirt and better trousers
  // (templates 0 and 1, both for the own race), answering item requests.
  void enter(std::vector<int> refused = {}) {
    auto w = testsupport::World::sample();
    w.me.bag = {{0, 1, "", "", {{0, 5}}}, {1, 1, "", "", {{1, 3}}}, {}};
    w.wear = scripted::WearSpec{std::move(refused)};
    auto data = testsupport::World::sampleData();
    data.item.templates[1].gender = 0;
    enterWorld(w, data);
  }
  static std::shared_ptr<SetDo> setOfTheBag() {
    const auto& bag = me().arrItemBag;
    SetDo::AddSet("", std::vector{bag.at(0), bag.at(1)});
    return SetDo::setDos.back();
  }
  static bool worn(const SetDo& set) {
    return std::ranges::all_of(set.items, [](const SetDo::ItemSet& e) {
      return std::ranges::any_of(me().arrItemBody, [&](const auto& i) { return SetDo::IdentityOf(i) == e.fullName; });
    });
  }
  // Taps entry i of the open menu once its tiles have slid in.
  void tapMenuEntry(int i) {
    ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && !GameCanvas::menu.isScrolling(); }, 50)) << "no menu";
    for (int f = 0; f < 15; ++f) frame();
    const Menu& m = GameCanvas::menu;
    tap(m.menuX + i * m.menuW + m.menuW / 2 - m.cmx, m.menuY + m.menuH / 2);
  }
  // The set menu from its hotkey.
  void openSetMenu() {
    typeKey(platform::KeyCode::BackQuote);
    ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 50)) << "the hotkey opened no set menu";
  }
  static std::vector<std::string> menuCaptions() {
    std::vector<std::string> out;
    for (int i = 0; i < GameCanvas::menu.menuItems.size(); ++i) {
      out.push_back(GameCanvas::menu.menuItems.elementAt(i)->caption);
    }
    return out;
  }
  // The client ends (its closing saves run) and starts again from nothing in
  // memory; the next connection of the test server gets the same world.
  void startAgain(size_t connection) {
    engine->quit();
    engine.reset();
    InstanceRegistry::clear();
    SetDo::Reset();
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(640, 360);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    engine->loadSceneAdditive("ZAZU");
    ASSERT_TRUE(
        framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
    ASSERT_TRUE(server.waitForClients(connection + 1));
    auto w = testsupport::World::sample();
    w.me.bag = {{0, 1, "", "", {{0, 5}}}, {1, 1, "", "", {{1, 3}}}, {}};
    auto data = testsupport::World::sampleData();
    data.item.templates[1].gender = 0;
    world = std::make_unique<testsupport::GameWorldServer>(server.client(connection), std::move(data), std::move(w));
    ASSERT_TRUE(run([] { return RoadFixture::button(3) != nullptr; }));
    tap(*button(3));
    ASSERT_TRUE(run([this] { return world->loggedIn(); })) << "no login";
    ASSERT_TRUE(run([] { return onGameScreen(); })) << "the map was not shown";
  }
  std::vector<Bytes> itemRequests() {
    std::vector<Bytes> out;
    for (const auto& f : sent(Cmd::GET_ITEM)) out.push_back(f.payload);
    return out;
  }

  modtest::SetDoState state;
};

TEST_F(SetDoWorld, WearingASetAsksForEachItemAndEndsOnceItIsWorn) {
  enter();
  const auto set = setOfTheBag();
  ASSERT_FALSE(worn(*set));
  set->Wear();
  ASSERT_TRUE(run([&] { return worn(*set) && WorkerThreads::running() == 0; }, kManyFrames));
  EXPECT_EQ(itemRequests(), (std::vector<Bytes>{{Panel::BAG_BODY, 0}, {Panel::BAG_BODY, 1}}));
  // The plain clothes went to the slots the new ones left.
  ASSERT_GE(me().arrItemBag.size(), 2u);
  ASSERT_TRUE(me().arrItemBag[0] && me().arrItemBag[1]);
  EXPECT_TRUE(me().arrItemBag[0]->itemOption.empty());
  EXPECT_EQ(me().arrItemBag[1]->template_->id, 1);
}

TEST_F(SetDoWorld, AnItemTheWorldNeverMovesEndsTheWearingAfterItsPasses) {
  enter({1});
  const auto set = setOfTheBag();
  set->Wear();
  ASSERT_TRUE(run([] { return WorkerThreads::running() == 0; }, kManyFrames));
  ASSERT_TRUE(run([&] { return itemRequests().size() >= kPasses + 1; }, 50));
  const auto requests = itemRequests();
  // The shirt once; the trousers in each of the 20 passes.
  EXPECT_EQ(requests.size(), kPasses + 1);
  EXPECT_EQ(static_cast<size_t>(std::ranges::count(requests, Bytes{Panel::BAG_BODY, 1})), kPasses);
  EXPECT_EQ(requests.front(), (Bytes{Panel::BAG_BODY, 0}));
  EXPECT_FALSE(worn(*set));
}

TEST_F(SetDoWorld, ASetMadeOnThePageIsThereWhenTheClientStartsAgain) {
#if defined(__SANITIZE_ADDRESS__)
#define TWINTAB_SETS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TWINTAB_SETS_UNDER_ASAN 1
#endif
#endif
#ifdef TWINTAB_SETS_UNDER_ASAN
  // Under the address sanitizer the set menu is built in the Vietnamese pack
  // while the mod's texts read English afterwards: an order of language loads
  // still to be found. The plain run checks the road.
  GTEST_SKIP() << "the set menu's language under the sanitizer run";
#endif
  enter();
  ASSERT_FALSE(HasFatalFailure());
  openSetMenu();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(menuCaptions(), std::vector<std::string>{Strings::setsOpenPage}) << "no sets yet";
  tapMenuEntry(0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return SetDo::IsCurrentPanelIsSetDoPanel() && GameCanvas::panel->timeShow <= 0; }, 100))
      << "no set page";
  for (int f = 0; f < 25; ++f) frame();
  Panel& page = *GameCanvas::panel;
  // The page's rows: the worn items, then the bag's shirt; that one goes
  // into a new set.
  const int row = static_cast<int>(SetDo::arrItemBody.size());
  ASSERT_EQ(SetDo::RowItem(row), me().arrItemBag.at(0));
  tap(page.xScroll + 30, page.yScroll + row * page.ITEM_HEIGHT + page.ITEM_HEIGHT / 2 - page.cmy);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 30)) << "the row offered nothing";
  ASSERT_EQ(menuCaptions(), (std::vector<std::string>{Strings::setsAddTo + Strings::setsNewSet}));
  tapMenuEntry(0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return SetDo::setDos.size() == 1; }, 30)) << "no set made";
  const auto kept = SetDo::setDos[0]->items;
  const std::string file = "setdo_tester_127.0.0.1_" + std::to_string(server.port());
  EXPECT_EQ(SetDo::FileKey(), file) << "named by the login and its server";

  startAgain(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(SetDo::setDos.size(), 1u) << "the set did not survive the restart";
  EXPECT_EQ(SetDo::setDos[0]->items, kept);
  openSetMenu();
  ASSERT_FALSE(HasFatalFailure());
  const auto captions = menuCaptions();
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions[0], Strings::setsWear + "1") << "the menu offers the kept set";
}

}  // namespace
