// Wearing a set against the scripted game world: the client asks for each
// bag item of the set, the world moves it onto the body and sends the body
// and the bag, and the wearing thread ends once the set is worn, or after
// its pass bound when the world never moves an item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/Panel.h"
#include "client/world/Char.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/SetDoWearing.h"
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

}  // namespace
