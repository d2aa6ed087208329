// The bag clean-up against a recorded session, a hand-moved clock and a
// stand-in travel controller: the item rules, the keep list and its
// commands, and runs through the steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/ui/Dialog.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/ItemTemplateType.h"
#include "mod/foundation/Strings.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::AutoTravelRecorder;
using T = ItemTemplateType;
using Sell = AutoSellTrashItems;

// An item of a template with a name, a level, an upgrade and buy prices.
struct TemplateItem {
  // The defaults let a row name just the leading values it needs. Position decides the meaning:
  // {100, T::Miscellaneous, "Vỏ sò", 0, 0, 0, 0, 1} has level 0, upgrade 0, no gold or coin price
  // and a ruby price of 1.
  TemplateItem(int id, int type, std::string name, int level = 0, int upgrade = 0, int buyGold = 0, int buyCoin = 0,
           int buyRuby = 0, std::vector<std::pair<int, int>> options = {})
      : id(id), type(type), name(std::move(name)), level(level), upgrade(upgrade), buyGold(buyGold),
        buyCoin(buyCoin), buyRuby(buyRuby), options(std::move(options)) {}
  int id, type;
  std::string name;
  int level, upgrade, buyGold, buyCoin, buyRuby;
  // Pairs of option id and parameter, such as {107, 1}.
  std::vector<std::pair<int, int>> options;
};
// Builds a new item on each call, so a test can empty one slot without touching another that looks
// the same.
std::shared_ptr<Item> make(const TemplateItem& s) {
  auto i = modtest::item(s.id, s.type);
  i->template_->name = s.name;
  i->template_->level = static_cast<int8_t>(s.level);
  i->upgrade = s.upgrade;
  i->buyGold = s.buyGold;
  i->buyCoin = s.buyCoin;
  i->buyRuby = s.buyRuby;
  for (const auto& [id, param] : s.options) i->itemOption.push_back(modtest::option(id, param));
  return i;
}
// A miscellaneous item without any buy price, which the rules count as trash.
std::shared_ptr<Item> trash(const std::string& name = "Vỏ sò") { return make({100, T::Miscellaneous, name}); }
// The id makes it valuable, not the type: rubble with id 100 is left alone by the rules.
std::shared_ptr<Item> valuable(const std::string& name = "Ngọc") { return make({1128, T::Rubble, name}); }

// Puts the clean-up into its idle state with an empty keep list, auto-fight off, a closed panel
// and no dialog. These are process-wide, so they are set before each test and put back after it.
class SellFixture : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    // The expected lines are compared as whole Vietnamese sentences, so the language has to be
    // fixed first.
    Strings::LoadLanguage(0);
    // Must come before the reset, which reads the keep list back from this record; ids stored
    // earlier would otherwise be loaded again.
    Rms::DeleteStorage(Sell::kKeptIdsKey);
    Sell::reset();
    VexaPickMob::IsTanSat = false;
    // An open panel is how the selling step knows that the shop is there. The tests set isShow by
    // hand in place of the server's answer.
    GameCanvas::panel = std::make_shared<Panel>();
    GameCanvas::panel2.reset();
    GameCanvas::currentDialog.reset();
  }
  void TearDown() override {
    Sell::reset();
    Rms::DeleteStorage(Sell::kKeptIdsKey);
    VexaPickMob::IsTanSat = false;
    GameCanvas::panel.reset();
    GameCanvas::currentDialog.reset();
    OwnCharFixture::TearDown();
  }
  // One tick a little over 750 ms after the last.
  void tick(int ms = 751) {
    // The requests of the previous tick are dropped, so requests() describes the latest tick
    // alone.
    clock.advance(ms);
    session.sent.clear();
    Sell::Update();
  }
  // Places the character directly, as if a trip had ended, without a move being recorded.
  static void at(int map, int zone, int x, int y) {
    TileMap::mapID = map;
    TileMap::zoneID = zone;
    me().cx = x;
    me().cy = y;
  }
  // The (command, first payload bytes) of each request of the last tick.
  std::vector<std::vector<int>> requests() const {
    std::vector<std::vector<int>> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      std::vector<int> r{session.sent[i].command};
      // Bytes are read as signed, so 0xFF would show up as -1, the way the command itself is
      // signed.
      for (const auto b : payload(i)) r.push_back(static_cast<int8_t>(b));
      out.push_back(r);
    }
    return out;
  }

  testsupport::FakeClock clock;
  // Stands in for travelling: it records the destination of each start and moves nobody, so the
  // tests set the arrival with at().
  AutoTravelRecorder travel;
};

// ---- the item rules

struct RuleCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* what;
  TemplateItem item;
  bool keep, chest, trash;
};

class SellRulesTest : public SellFixture, public testing::WithParamInterface<RuleCase> {};

// The three questions are asked separately. An item may answer no to all of them, like gold, and
// is then left in the bag.
TEST_P(SellRulesTest, EachItemFallsIntoAtMostOneClass) {
  const auto& c = GetParam();
  // Gives the KeptIdStays row its reason: the same item with id 100 is trash.
  Sell::AddKeptItem(4321);
  const auto item = make(c.item);
  EXPECT_EQ(Sell::ShouldKeepInBag(item), c.keep);
  EXPECT_EQ(Sell::ShouldMoveItemToChest(item), c.chest);
  EXPECT_EQ(Sell::IsTrashItem(item), c.trash);
}

// Several rows differ in one value to pin a rule's edge: a shirt of level 12 is trash and one of
// level 13 goes to the chest, and a price of 1 is enough to save a miscellaneous item. Keeping
// comes before the other classes, so a disguise stays although its type is a shirt. Names are
// matched without regard to case, accented capitals included.
INSTANTIATE_TEST_SUITE_P(
    Rules, SellRulesTest,
    testing::Values(
        RuleCase{"UnupgradedPlainShirtIsTrash", {0, T::Shirt, "Áo vải"}, false, false, true},
        RuleCase{"ShirtUpgradedOnceGoesToTheChest", {0, T::Shirt, "Áo vải", 0, 1}, false, true, false},
        RuleCase{"ShirtWithAVipOptionGoesToTheChest", {0, T::Shirt, "Áo vải", 0, 0, 0, 0, 0, {{107, 1}}}, false,
                 true, false},
        RuleCase{"ShirtOfLevelThirteenGoesToTheChest", {0, T::Shirt, "Áo vải", 13}, false, true, false},
        RuleCase{"ShirtOfLevelTwelveIsTrash", {0, T::Shirt, "Áo vải", 12}, false, false, true},
        RuleCase{"TrainingSuiteIsABodyItem", {0, T::TrainingSuite, "Bộ tập"}, false, false, true},
        RuleCase{"GodlyGlovesInCapitalsGoToTheChest", {0, T::Gloves, "Găng THẦN"}, false, true, false},
        RuleCase{"BothSpellingsOfDestruction", {0, T::Shoes, "Giày Hủy Diệt"}, false, true, false},
        RuleCase{"TheOtherSpelling", {0, T::Shoes, "Giày huỷ diệt"}, false, true, false},
        RuleCase{"MiscWithAGoldPriceGoesToTheChest", {100, T::Miscellaneous, "Vỏ sò", 0, 0, 1}, false, true, false},
        RuleCase{"MiscWithARubyPriceGoesToTheChest", {100, T::Miscellaneous, "Vỏ sò", 0, 0, 0, 0, 1}, false, true,
                 false},
        RuleCase{"MiscWithoutAPriceIsTrash", {100, T::Miscellaneous, "Vỏ sò"}, false, false, true},
        RuleCase{"CapsuleInAnyCaseStays", {100, T::Miscellaneous, "Viên CaPsUlE"}, true, false, false},
        RuleCase{"EarringsWithCapitalsStay", {100, T::Miscellaneous, "Bông Tai Cấp 2"}, true, false, false},
        RuleCase{"DisguiseByNameStays", {0, T::Shirt, "Cải Trang Rồng"}, true, false, false},
        RuleCase{"CapsuleTemplateStays", {194, T::Miscellaneous, "Viên nang"}, true, false, false},
        RuleCase{"KeptIdStays", {4321, T::Miscellaneous, "Vỏ sò"}, true, false, false},
        RuleCase{"TemplateFourFiftySevenStays", {457, T::Miscellaneous, "Vàng"}, true, false, false},
        RuleCase{"QuestItemStays", {100, T::QuestItem, "Thư"}, true, false, false},
        RuleCase{"BackpackStays", {100, T::Backpack, "Ba lô"}, true, false, false},
        RuleCase{"SecretBookStays", {100, T::SecretSkillsBook, "Sách"}, true, false, false},
        RuleCase{"UpgradeStoneGoesToTheChest", {100, T::UpgradeStone, "Đá"}, false, true, false},
        RuleCase{"GemTemplateGoesToTheChest", {17, T::Rubble, "Ngọc"}, false, true, false},
        RuleCase{"CakeGoesToTheChest", {100, T::VietnameseCake, "Bánh"}, false, true, false},
        RuleCase{"GoldIsNeither", {100, T::Gold, "Vàng"}, false, false, false},
        RuleCase{"RubbleIsLeftAlone", {100, T::Rubble, "Đá vụn"}, false, false, false},
        RuleCase{"SatelliteIsLeftAlone", {100, T::Satellite, "Vệ tinh"}, false, false, false},
        RuleCase{"AngelMiscIsNotTrash", {100, T::Miscellaneous, "Lông Thiên Sứ"}, false, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SellFixture, NoItemOrNoTemplateIsKeptAndNeverMovedOrSold) {
  // An empty slot and an item whose template is not set both count as kept, so neither is moved or
  // sold.
  for (const auto& item : {std::shared_ptr<Item>(), std::make_shared<Item>()}) {
    EXPECT_TRUE(Sell::ShouldKeepInBag(item));
    EXPECT_FALSE(Sell::ShouldMoveItemToChest(item));
    EXPECT_FALSE(Sell::IsTrashItem(item));
  }
}

// ---- the keep list

using KeptIds = std::vector<int16_t>;

TEST_F(SellFixture, TheKeepListAddsOnceRemovesWhatItHasAndIsStored) {
  Sell::AddKeptItem(457);
  Sell::AddKeptItem(12);
  // Adding an id twice gives the same message but leaves one entry, in its first position.
  Sell::AddKeptItem(457);
  EXPECT_EQ(infoLines().back(), "Đã thêm ID 457 vào danh sách luôn giữ");
  EXPECT_EQ(Sell::keptItemIds(), (KeptIds{457, 12}));
  // The record joins the ids with a bare comma, while the displayed list puts a space after it.
  EXPECT_EQ(Rms::loadRMSString(Sell::kKeptIdsKey), "457,12");
  Sell::ViewKeptItems();
  EXPECT_EQ(infoLines().back(), "Danh sách ID giữ: 457, 12");
  Sell::RemoveKeptItem(500);
  EXPECT_EQ(infoLines().back(), "Không tìm thấy ID 500 trong danh sách");
  Sell::RemoveKeptItem(457);
  EXPECT_EQ(infoLines().back(), "Đã xóa ID 457 khỏi danh sách giữ");
  Sell::RemoveKeptItem(12);
  // Removing the last id stores an empty record instead of leaving the old one, so nothing comes
  // back on the next load.
  EXPECT_EQ(Rms::loadRMSString(Sell::kKeptIdsKey), "");
  Sell::ViewKeptItems();
  EXPECT_EQ(infoLines().back(), "Danh sách ID tự giữ đang trống");
}

TEST_F(SellFixture, ARecordLoadsThePiecesThatReadAsSixteenBitNumbers) {
  struct Case {
    const char* record;
    KeptIds ids;
  };
  // Spaces around a number are ignored, and pieces that are empty, not numeric or outside 16 bits
  // are skipped without losing the rest. In "5,5,-3,70000,32767" the second 5 is a duplicate and
  // 70000 is past 32767, which leaves 5, -3 and 32767.
  for (const Case& c : {Case{"12, x ,13", {12, 13}}, Case{" 12 ,abc, 40", {12, 40}}, Case{"", {}},
                        Case{"5,5,-3,70000,32767", {5, -3, 32767}}, Case{",,7,", {7}}}) {
    Rms::saveRMSString(Sell::kKeptIdsKey, c.record);
    // The reset is what reads the record again; saving alone does not change the list in memory.
    Sell::reset();
    EXPECT_EQ(Sell::keptItemIds(), c.ids) << c.record;
  }
}

TEST_F(SellFixture, TheChatCommandsReachTheListAndRefuseAnIdPastSixteenBits) {
  ChatCommandHandler::loadDefault();
  EXPECT_TRUE(ChatCommandHandler::handleChatText("giudo 500"));
  EXPECT_EQ(infoLines().back(), "Đã thêm ID 500 vào danh sách luôn giữ");
  // Cut down to 16 bits, 70000 would become 70000 - 65536 = 4464 and silently protect a different
  // item.
  ChatCommandHandler::handleChatText("giudo 70000");
  EXPECT_EQ(Sell::keptItemIds(), (KeptIds{500})) << "70000 is refused, not wrapped";
  EXPECT_TRUE(ChatCommandHandler::handleChatText("xoagiudo 500"));
  EXPECT_TRUE(Sell::keptItemIds().empty());
  EXPECT_TRUE(ChatCommandHandler::handleChatText("autoban"));
  EXPECT_TRUE(Sell::isEnabled);
  EXPECT_EQ(infoLines().back(), "Tự động bán đồ rác: " + Strings::OnOffStatus(true));
}

// ---- the steps

class SellRunTest : public SellFixture {
 protected:
  void SetUp() override {
    SellFixture::SetUp();
    // The place a run has to come back to: map 5, zone 3, position 300, 200.
    at(5, 3, 300, 200);
    // Above the 1,500,000 needed for dropping items, so power does not cut the last step short.
    me().cPower = 2'000'000;
    // Set before the clean-up is switched on, so that a run has an auto-fight to pause and
    // restore.
    VexaPickMob::IsTanSat = true;
    Sell::SetState(true);
  }
};

TEST_F(SellRunTest, ABagThatIsNotFullOrHoldsOnlyKeptItemsStartsNothing) {
  // The empty third slot means the bag is not full, so the trash in it does not start a run.
  me().arrItemBag = {trash(), trash(), nullptr};
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(Sell::step(), Sell::kCheck);
  // Now every slot is taken, but both items are of the kind that stays, so a trip would free
  // nothing.
  me().arrItemBag = {make({194, T::Miscellaneous, "Viên nang"}), make({100, T::QuestItem, "Thư"})};
  tick();
  EXPECT_EQ(infoLines().back(), "Hành trang đầy nhưng toàn vật phẩm cần giữ!");
  tick(700);
  EXPECT_EQ(Sell::step(), Sell::kCheck);
  EXPECT_TRUE(travel.starts.empty());
  // Auto-fight is paused when a run starts, not when a full bag is merely noticed.
  EXPECT_TRUE(VexaPickMob::IsTanSat);
}

TEST_F(SellRunTest, TrashWithoutValuablesGoesStraightToTheStation) {
  me().arrItemBag = {trash(), trash()};
  // This tick just chooses the step; the trip itself starts on the next one.
  tick();
  EXPECT_EQ(Sell::step(), Sell::kGoStation);
  EXPECT_FALSE(VexaPickMob::IsTanSat) << "auto-fight pauses";
  tick();
  EXPECT_EQ(travel.starts, std::vector<int>{24});
  // While a trip is running the step waits. Starting again on each tick would restart the route.
  travel.acting = true;
  tick();
  EXPECT_EQ(travel.starts, std::vector<int>{24}) << "no second start while the trip runs";
}

TEST_F(SellRunTest, TheChestSpotDependsOnTheRace) {
  // The home maps are 21, 22 and 23 by race, each with its own x for the chest; y is the same on
  // all three.
  for (const auto& [race, x] : {std::pair{0, 85}, std::pair{1, 638}, std::pair{2, 94}}) {
    me().cgender = race;
    at(21 + race, 0, 400, 336);
    // Jumps into the step directly, without the check and the trip that normally lead to it.
    Sell::SetStep(Sell::kChest);
    tick();
    EXPECT_EQ(moves().back(), (modtest::Move{x, 336})) << race;
  }
}

TEST_F(SellRunTest, AFullRunStashesSellsDropsAndComesBack) {
  // Slots 0 and 2 valuable, 1 and 3 trash.
  me().arrItemBag = {valuable("Ngọc A"), trash("Vỏ A"), valuable("Ngọc B"), trash("Vỏ B")};
  // Three free places, more than the two valuables need, so the chest does not fill up in this
  // run.
  me().arrItemBox = {nullptr, nullptr, nullptr};
  tick();
  // Valuables in the bag send the run home first; without them it goes straight to the station.
  ASSERT_EQ(Sell::step(), Sell::kGoHome);
  tick();
  EXPECT_EQ(travel.starts, std::vector<int>{21});
  at(21, 0, 400, 336);
  tick();
  EXPECT_EQ(Sell::step(), Sell::kChest);
  // The first tick of the step walks to the chest, and the moving of items begins on the one
  // after.
  tick();
  EXPECT_EQ(moves().back(), (modtest::Move{85, 336}));
  // One item a tick, from the end of the bag.
  tick();
  // The last byte is the bag slot. Slot 2 goes before slot 0 because the bag is searched from its
  // end.
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::GET_ITEM, 1, 2}}));
  EXPECT_EQ(infoLines().back(), "Cất rương: Ngọc B");
  // The bag changes here by hand, as it would on the server's answer; until then the item still
  // counts as present.
  me().arrItemBag[2].reset();
  tick();
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::GET_ITEM, 1, 0}}));
  me().arrItemBag[0].reset();
  // No valuable is left, so this tick only changes the step.
  tick();
  EXPECT_EQ(Sell::step(), Sell::kGoStation);
  tick();
  EXPECT_EQ(travel.starts, (std::vector<int>{21, 24}));
  at(24, 0, 100, 336);
  tick();
  ASSERT_EQ(Sell::step(), Sell::kSell);
  tick();
  EXPECT_EQ(moves().back(), (modtest::Move{389, 336}));
  // The shop opens in the panel.
  tick();
  // The shop has to be asked for first; no item is offered while the panel is closed.
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::OPEN_UI_MENU, 0, Sell::kShopNpc}}));
  GameCanvas::panel->isShow = true;
  tick();
  // The offer starts with 0 and ends with the slot, here 3, the last piece of trash.
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::ITEM_SALE, 0, 1, 0, 3}}));
  // The shop's confirmation: confirmed, the dialog closed.
  GameCanvas::currentDialog = std::make_shared<Dialog>();
  tick();
  // The same slot again, with 1 in front to confirm. The item is reported as sold at this point,
  // before its slot empties.
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::ITEM_SALE, 1, 1, 0, 3}}));
  EXPECT_EQ(infoLines().back(), "Đã bán: Vỏ B");
  EXPECT_FALSE(GameCanvas::currentDialog);
  me().arrItemBag[3].reset();
  tick();
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::ITEM_SALE, 0, 1, 0, 1}}));
  // Sold meanwhile: a confirmation for an empty slot is only closed.
  me().arrItemBag[1].reset();
  GameCanvas::currentDialog = std::make_shared<Dialog>();
  tick();
  // Slot 1 was offered last and is empty by now. Confirming it would name an item that no longer
  // exists, so the dialog is closed without a request.
  EXPECT_TRUE(requests().empty());
  EXPECT_FALSE(GameCanvas::currentDialog);
  tick();
  EXPECT_EQ(Sell::step(), Sell::kThrow);
  // Nothing left to drop: back to the map, the zone, the place.
  tick();
  EXPECT_EQ(Sell::step(), Sell::kReturn);
  tick();
  EXPECT_EQ(travel.starts, (std::vector<int>{21, 24, 5}));
  // On the right map but in zone 0 and at another spot. The zone is put right first and the
  // position after it, one per tick.
  at(5, 0, 100, 200);
  tick();
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::CHANGE_ZONE, 3}}));
  TileMap::zoneID = 3;
  tick();
  EXPECT_EQ(moves().back(), (modtest::Move{300, 200}));
  tick();
  // The run ends on a tick of its own, after the move back, and that is when auto-fight comes on
  // again.
  EXPECT_EQ(Sell::step(), Sell::kCheck);
  EXPECT_TRUE(VexaPickMob::IsTanSat) << "auto-fight resumes";
  EXPECT_EQ(infoLines().back(), "Dọn túi hoàn tất! Tiếp tục treo máy.");
}

TEST_F(SellRunTest, AFullChestSendsTheRunOnToTheStation) {
  me().arrItemBag = {valuable(), valuable()};
  // One free place for two valuables.
  me().arrItemBox = {valuable(), nullptr};
  // Already at the chest's spot for race 0, so the first tick moves an item instead of walking.
  at(21, 0, 85, 336);
  Sell::SetStep(Sell::kChest);
  tick();
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::GET_ITEM, 1, 1}}));
  me().arrItemBox[1] = me().arrItemBag[1];
  me().arrItemBag[1].reset();
  // A valuable is still in slot 0, but the chest has no free place. The run goes on rather than
  // waiting for room that will not appear.
  tick();
  EXPECT_EQ(infoLines().back(), "Rương đã đầy, không thể chứa thêm đồ");
  EXPECT_EQ(Sell::step(), Sell::kGoStation);
  // The chest's contents not yet come: asked for.
  me().arrItemBox.clear();
  Sell::SetStep(Sell::kChest);
  tick();
  EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::BOX, 0}}));
}

TEST_F(SellRunTest, ASlotThatStaysIsAskedForFiveTimesThenPassedOver) {
  me().arrItemBag = {trash(), valuable(), trash()};
  // The selling spot on this map; the character stands on it, so all seven ticks are spent on
  // offers.
  at(25, 0, 508, 336);
  GameCanvas::panel->isShow = true;
  Sell::SetStep(Sell::kSell);
  std::vector<int> slots;
  // The slots are never emptied, as if the shop ignored every offer. Slot 2 gets five offers, slot
  // 1 is skipped as a valuable, and slot 0 gets the remaining two.
  for (int i = 0; i < 7; ++i) {
    tick();
    for (const auto& r : requests()) slots.push_back(r.back());
  }
  EXPECT_EQ(slots, (std::vector<int>{2, 2, 2, 2, 2, 0, 0}));
}

TEST_F(SellRunTest, DroppingNeedsOneAndAHalfMillionPower) {
  // The limit is inclusive: 1,499,999 drops nothing and 1,500,000 does.
  for (const auto& [power, drops] : {std::pair{1'499'999LL, false}, std::pair{1'500'000LL, true}}) {
    me().cPower = power;
    me().arrItemBag = {trash("Vỏ A"), valuable(), trash("Vỏ B")};
    Sell::SetStep(Sell::kThrow);
    tick();
    if (drops) {
      // The drop names slot 2, the last piece of trash, and passes over the valuable in slot 1.
      EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{Cmd::USE_ITEM, 1, 1, 2}}));
      EXPECT_EQ(infoLines().back(), "Đã vứt: Vỏ B");
      // One item is dropped per tick, so the step stays until no trash is left.
      EXPECT_EQ(Sell::step(), Sell::kThrow);
    } else {
      EXPECT_TRUE(requests().empty());
      // Too little power skips the dropping altogether; the trash stays in the bag and the run
      // heads back.
      EXPECT_EQ(Sell::step(), Sell::kReturn);
    }
  }
}

TEST_F(SellRunTest, AStepLongerThanThirtySecondsGivesUpForTheReturn) {
  me().arrItemBag = {trash(), trash()};
  // The step's time starts here, when the run leaves the check for the station.
  tick();
  ASSERT_EQ(Sell::step(), Sell::kGoStation);
  // A trip that takes too long, on a map on the way.
  travel.acting = true;
  // Neither the start nor the station, so nothing but the time limit can end the step.
  at(7, 0, 100, 200);
  GameCanvas::panel->isShow = true;
  GameCanvas::currentDialog = std::make_shared<Dialog>();
  clock.advance(30'000);
  Sell::Update();
  EXPECT_EQ(Sell::step(), Sell::kGoStation) << "30 s exactly is not over";
  // 30,001 ms after the step began, the first moment past the limit.
  clock.advance(1);
  Sell::Update();
  EXPECT_EQ(Sell::step(), Sell::kReturn);
  EXPECT_EQ(infoLines().back(), "Quá thời gian dọn đồ, tự động quay về...");
  // The open dialog belongs to the abandoned step, so it is closed with it.
  EXPECT_FALSE(GameCanvas::currentDialog);
  // The return step times out the same way, with a fresh timer.
  clock.advance(30'001);
  Sell::Update();
  // Entering the return step restarted the timer, so it took another 30,001 ms to run out. The way
  // back has no other step to fall back to and begins again.
  EXPECT_EQ(Sell::step(), Sell::kReturn);
  EXPECT_EQ(infoLines().back(), "Quá thời gian dọn đồ, tự động quay về...");
}

TEST_F(SellRunTest, SwitchingOffEndsARunAndRestoresAutoFightOnlyThen) {
  me().arrItemBag = {trash(), trash()};
  // Already at the selling spot, so two ticks are enough: one leaves the check and the next finds
  // the station reached.
  at(24, 0, 389, 336);
  tick();
  tick();
  ASSERT_EQ(Sell::step(), Sell::kSell);
  GameCanvas::panel->isShow = true;
  Sell::SetState(false);
  EXPECT_EQ(Sell::step(), Sell::kCheck);
  // The run had paused auto-fight; ending it early has to give it back, or the character would
  // stand idle.
  EXPECT_TRUE(VexaPickMob::IsTanSat) << "the switch saved at the run's start";
  EXPECT_TRUE(GameCanvas::panel->isShow) << "the shop stays open";
  EXPECT_EQ(infoLines().back(), "Tự động bán đồ rác: " + Strings::OnOffStatus(false));
  // With the clean-up off, a full bag starts nothing.
  tick();
  EXPECT_TRUE(session.sent.empty());

  // Outside a run the switch stays as the user left it.
  Sell::SetState(true);
  // The user turns auto-fight off while no run is active. Switching the clean-up off must not
  // bring back the value saved by the earlier run.
  VexaPickMob::IsTanSat = false;
  Sell::SetState(false);
  EXPECT_FALSE(VexaPickMob::IsTanSat);
  VexaPickMob::IsTanSat = true;
  // On and off again without a tick between them, so no run starts and auto-fight is left as it
  // was.
  Sell::ToggleAutoSell();
  Sell::ToggleAutoSell();
  EXPECT_TRUE(VexaPickMob::IsTanSat);
}

}  // namespace
