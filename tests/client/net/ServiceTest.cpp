/*
 * Drives the request writer Service and compares what it sends, command number and payload bytes,
 * with bytes spelled out by hand through P. Most tests give it two recording sessions and a flag
 * that says whether the second one is up; the last group uses the real session singletons against
 * a scripted local server. Requests read a good deal of global state (character, map, screen,
 * stored records), so the fixtures put it back to known values around each test, and table-driven
 * tests do the same between rows where a row can disturb the next.
 */
#include "client/net/Service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/ImageSource.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/Mob.h"
#include "client/world/TileMap.h"
#include "tests/client/support/RecordingSession.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {

using namespace CLIENT_NS;
using namespace std::chrono_literals;
using testsupport::Bytes;
using testsupport::eventually;
using testsupport::TestServer;

using P = testsupport::PayloadWriter;

// Collects what the Service hands to it.
using FakeSession = testsupport::RecordingSession;

// Copies the data out of the message, so that the result has the same type as the bytes built by P
// and the two can be compared directly.
Bytes payloadOf(const Message& m) {
  const auto data = m.getData();
  return Bytes(data.begin(), data.end());
}

// Sets indexUI alone, since that is the value the item requests write, as one byte for each item.
std::shared_ptr<Item> item(int indexUI) {
  auto i = std::make_shared<Item>();
  i->indexUI = indexUI;
  return i;
}

// isMobMe decides how an attack writes the target: an ordinary monster is its id in one byte, a
// flagged one is the byte -1 followed by the id in four bytes. That is why the flagged examples
// can use 300.
std::shared_ptr<Mob> mob(int id, bool isMobMe = false) {
  auto m = std::make_shared<Mob>();
  m->mobId = id;
  m->isMobMe = isMobMe;
  return m;
}

// charID goes out in four bytes. Tests pass nullptr instead of calling this when they want an
// absent character.
std::shared_ptr<Char> character(int id) {
  auto c = std::make_shared<Char>();
  c->charID = id;
  return c;
}

std::shared_ptr<TField> field(std::string text) {
  auto t = std::make_shared<TField>();
  t->text = std::move(text);
  return t;
}

// The lambda given to the service reads secondIsUp when it is called, not when the fixture is
// built, so a test can bring the second session up or down between two requests.
class ServiceFixture : public ::testing::Test {
 protected:
  // Resetting both before and after keeps statics changed by other tests out of this one, and this
  // one's changes out of theirs.
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Leaves the recorders and secondIsUp alone: a test that calls this between rows must clear the
  // sent lists itself. The character is assigned over in place rather than replaced, so references
  // to it stay valid.
  void reset() {
    *Char::myCharz() = Char();
    // This flag and the next one each silence charMove, so a leftover true would make later
    // movement tests see no message.
    Char::ischangingMap = false;
    Controller::isStopReadMessage = false;
    GameScr::onScreenSkill.clear();
    // With an empty package name androidPack sends nothing, which a row of the request table
    // relies on.
    mSystem::android_pack.clear();
    Service::reciveFromMainSession = false;
  }

  // The recorders are declared before the service because members are built in this order and
  // destroyed in reverse; the service is constructed from them and must not outlive them.
  FakeSession main, second;
  bool secondIsUp = false;
  Service service{main, second, [this] { return secondIsUp; }};
};

// One request, its command and payload; nullopt: nothing is sent.
struct Case {
  const char* name;
  // Takes the service as an argument, so a row can also change global state just before it makes
  // the request.
  std::function<void(Service&)> call;
  std::optional<int> command;
  // Compared only when a command is expected. An empty value there means a request that is a bare
  // command.
  Bytes payload;
};

using ServiceRequests = ServiceFixture;

// Each row makes one request with the second session down, so even the resource requests are
// expected in the main recorder. Field widths matter as much as values: i8(5) and i16(5) are
// different requests on the wire.
TEST_F(ServiceRequests, EveryRequestWritesItsFieldsInOrder) {
  // sendServerData writes these after a two-byte length, so action 1 with id 7 gives 1, then 7 in
  // four bytes, 3 in two bytes, and the bytes 1, 2, 3. A null record leaves out the length too.
  const std::vector<int8_t> record{1, 2, 3};
  // The numbers arrive as text and go out as two-byte values behind a two-byte count: "3" and "17"
  // become 2, 3, 17 after the type byte.
  MyVector<std::string> indexes;
  indexes.addElement("3");
  indexes.addElement("17");
  // The first entry is valid on purpose: one bad entry must drop the whole request, not send the
  // part of the list that could be read.
  MyVector<std::string> badIndexes;
  badIndexes.addElement("3");
  badIndexes.addElement("x7");
  // The entries are read strictly: no blanks, no '+', nothing empty.
  std::vector<MyVector<std::string>> looseIndexes(3);
  looseIndexes[0].addElement(" 7");
  looseIndexes[1].addElement("+7");
  looseIndexes[2].addElement("");
  MyVector<std::shared_ptr<ImageSource>> sources;
  for (const char* id : {"a", "bb"}) {
    auto s = std::make_shared<ImageSource>();
    s->id = id;
    sources.addElement(s);
  }
  // A separate copy, so adding the null here leaves the other list at two entries, as its own row
  // expects.
  MyVector<std::shared_ptr<ImageSource>> sourcesWithHole = sources;
  sourcesWithHole.addElement(nullptr);
  // combine with action 1 writes the action, the count 2 and then the slots 2 and 7. Action 0
  // writes nothing but the action, although it gets the same list.
  MyVector<std::shared_ptr<Item>> combineItems;
  combineItems.addElement(item(2));
  combineItems.addElement(item(7));
  // The gap in the middle shows that an absent item is skipped without a placeholder. The payload
  // is just 3 and 9, with no count in front.
  const std::vector<std::shared_ptr<Item>> lockItems{item(3), nullptr, item(9)};
  const std::vector<std::shared_ptr<TField>> fields{field("a"), field("bc")};

  // Many requests leave out fields that the action or value makes needless, so the same arguments
  // appear with several actions. An example is useItem: index 4 ends the payload, while index -1
  // is followed by the item's number 520 in two bytes. Index 255 acts like -1, because both are
  // the same byte. Likewise buyItem writes the quantity 2 but not 1. Rows that capture by
  // reference use the lists above, which must outlive the table.
  const std::vector<Case> cases = {
      // Connection, login and account.
      {"login", [](Service& s) { s.login("acc", "pw", "2.3.0", 0); }, -29,
       P().i8(0).utf("acc").utf("pw").utf("2.3.0").i8(0).bytes()},
      {"login2", [](Service& s) { s.login2("g1"); }, -101, P().utf("g1").i8(1).bytes()},
      {"register, no guest", [](Service& s) { s.requestRegister("u", "p", std::nullopt, "x", "2.3.0"); }, -29,
       P().i8(1).utf("u").utf("p").bytes()},
      {"register, empty guest", [](Service& s) { s.requestRegister("u", "p", "", "x", "2.3.0"); }, -29,
       P().i8(1).utf("u").utf("p").bytes()},
      {"register, guest", [](Service& s) { s.requestRegister("u", "p", "guest1", "stored", "2.3.0"); }, -29,
       P().i8(1).utf("u").utf("p").utf("guest1").utf(TWINTAB_GUEST_PASSWORD).bytes()},
      {"androidPack, no package", [](Service& s) { s.androidPack(); }, std::nullopt, {}},
      {"finishUpdate", [](Service& s) { s.finishUpdate(); }, -38, {}},
      {"clientOk", [](Service& s) { s.clientOk(); }, -28, P().i8(13).bytes()},
      {"charInfo", [](Service& s) { s.charInfo("1", "2", "1990", "addr", "id", "d", "place", "090", "name"); }, 42,
       P().utf("1").utf("2").utf("1990").utf("addr").utf("id").utf("d").utf("place").utf("090").utf("name").bytes()},
      {"createChar", [](Service& s) { s.createChar("hero", 1, 2); }, -28, P().i8(2).utf("hero").i8(1).i8(2).bytes()},
      {"changeName", [](Service& s) { s.changeName("nm", 77); }, -28, P().i8(18).i32(77).utf("nm").bytes()},
      {"activeAccProtect", [](Service& s) { s.activeAccProtect(123456); }, -28, P().i8(37).i32(123456).bytes()},
      {"openLockAccProtect", [](Service& s) { s.openLockAccProtect(5); }, -28, P().i8(39).i32(5).bytes()},
      {"clearAccProtect", [](Service& s) { s.clearAccProtect(6); }, -28, P().i8(41).i32(6).bytes()},
      {"requestProtectAccountEmail", [](Service& s) { s.requestProtectAccountEmail(); }, 115, {}},
      {"setLockInventory", [](Service& s) { s.setLockInventory(42); }, -104, P().i32(42).bytes()},
      {"sendCardInfo", [](Service& s) { s.sendCardInfo("SER", "PIN"); }, -28, P().i8(16).utf("SER").utf("PIN").bytes()},
      {"sendDelAcc", [](Service& s) { s.sendDelAcc(); }, 69, {}},
      {"sendCheckController", [](Service& s) { s.sendCheckController(); }, -120, {}},
      {"sendCheckMap", [](Service& s) { s.sendCheckMap(); }, -121, {}},
      {"sendServerData, data", [&](Service& s) { s.sendServerData(1, 7, &record); }, -110,
       P().i8(1).i32(7).i16(3).i8(1).i8(2).i8(3).bytes()},
      {"sendServerData, none", [](Service& s) { s.sendServerData(1, -1, nullptr); }, -110, P().i8(1).i32(-1).bytes()},
      {"sendServerData, action 0", [&](Service& s) { s.sendServerData(0, 7, &record); }, -110, P().i8(0).bytes()},
      // Game data and resources (second session down: main).
      {"updateData", [](Service& s) { s.updateData(); }, -87, {}},
      {"updateMap", [](Service& s) { s.updateMap(); }, -28, P().i8(6).bytes()},
      {"updateSkill", [](Service& s) { s.updateSkill(); }, -28, P().i8(7).bytes()},
      {"updateItem", [](Service& s) { s.updateItem(); }, -28, P().i8(8).bytes()},
      {"getResource 2 with list", [&](Service& s) { s.getResource(2, &indexes); }, -74,
       P().i8(2).i16(2).i16(3).i16(17).bytes()},
      {"getResource 2, entry not a number", [&](Service& s) { s.getResource(2, &badIndexes); }, std::nullopt, {}},
      {"getResource 2, entry with a blank", [&](Service& s) { s.getResource(2, &looseIndexes[0]); }, std::nullopt, {}},
      {"getResource 2, entry with a plus", [&](Service& s) { s.getResource(2, &looseIndexes[1]); }, std::nullopt, {}},
      {"getResource 2, empty entry", [&](Service& s) { s.getResource(2, &looseIndexes[2]); }, std::nullopt, {}},
      {"getResource 2 without list", [](Service& s) { s.getResource(2, nullptr); }, -74, P().i8(2).bytes()},
      {"getResource 1 ignores the list", [&](Service& s) { s.getResource(1, &indexes); }, -74, P().i8(1).bytes()},
      {"getBgTemplate", [](Service& s) { s.getBgTemplate(300); }, -32, P().i16(300).bytes()},
      {"imageSource", [&](Service& s) { s.imageSource(sources); }, -111, P().i16(2).utf("a").utf("bb").bytes()},
      {"imageSource, absent entry", [&](Service& s) { s.imageSource(sourcesWithHole); }, std::nullopt, {}},
      {"getImgByName", [](Service& s) { s.getImgByName("wing"); }, 66, P().utf("wing").bytes()},
      {"getEffData", [](Service& s) { s.getEffData(5); }, -66, P().i16(5).bytes()},
      {"requestModTemplate", [](Service& s) { s.requestModTemplate(3); }, 11, P().i8(3).bytes()},
      {"requestMaptemplate", [](Service& s) { s.requestMaptemplate(4); }, -28, P().i8(10).i8(4).bytes()},
      // Movement, maps and zones.
      {"requestChangeMap", [](Service& s) { s.requestChangeMap(); }, -23, {}},
      {"getMapOffline", [](Service& s) { s.getMapOffline(); }, -33, {}},
      {"finishLoadMap", [](Service& s) { s.finishLoadMap(); }, -39, {}},
      {"requestChangeZone", [](Service& s) { s.requestChangeZone(5, 3); }, 21, P().i8(5).bytes()},
      {"openUIZone", [](Service& s) { s.openUIZone(); }, 29, {}},
      {"requestMapSelect", [](Service& s) { s.requestMapSelect(2); }, -91, P().i8(2).bytes()},
      {"gotoPlayer", [](Service& s) { s.gotoPlayer(1234); }, 18, P().i32(1234).bytes()},
      {"transportNow", [](Service& s) { s.transportNow(); }, -105, {}},
      {"returnTownFromDead", [](Service& s) { s.returnTownFromDead(); }, -15, {}},
      {"wakeUpFromDead", [](Service& s) { s.wakeUpFromDead(); }, -16, {}},
      {"checkMMove", [](Service& s) { s.checkMMove(30); }, -78, P().i32(30).bytes()},
      {"magicTree", [](Service& s) { s.magicTree(2); }, -34, P().i8(2).bytes()},
      {"getMagicTree", [](Service& s) { s.getMagicTree(1); }, -34, P().i8(1).bytes()},
      {"requestPean", [](Service& s) { s.requestPean(); }, -114, {}},
      {"mobCapcha", [](Service& s) { s.mobCapcha(u'A'); }, -85, P().i8(0).i8(0x41).bytes()},
      // Combat, skills and disciple.
      {"selectSkill", [](Service& s) { s.selectSkill(300); }, 34, P().i16(300).bytes()},
      {"skill_not_focus", [](Service& s) { s.skill_not_focus(1); }, -45, P().i8(1).bytes()},
      {"speacialSkill", [](Service& s) { s.speacialSkill(0); }, 112, P().i8(0).bytes()},
      {"upPotential", [](Service& s) { s.upPotential(1, 10); }, -30, P().i8(16).i8(1).i16(10).bytes()},
      {"getFlag 0", [](Service& s) { s.getFlag(0, 5); }, -103, P().i8(0).bytes()},
      {"getFlag 1", [](Service& s) { s.getFlag(1, 5); }, -103, P().i8(1).i8(5).bytes()},
      {"petStatus", [](Service& s) { s.petStatus(3); }, -108, P().i8(3).bytes()},
      {"petInfo", [](Service& s) { s.petInfo(); }, -107, {}},
      {"funsion", [](Service& s) { s.funsion(1); }, 125, P().i8(1).bytes()},
      {"sendOptHat, no hat", [](Service& s) { s.sendOptHat(); }, 24, P().i8(0).bytes()},
      {"sendOptHat, hat",
       [](Service& s) {
         // Set inside the call because the loop resets the character just before it; a value set
         // any earlier would be lost. The hat turns the byte from 0 into -1.
         Char::myCharz()->idHat = 5;
         s.sendOptHat();
       },
       24, P().i8(-1).bytes()},
      {"player_vs_player", [](Service& s) { s.player_vs_player(1, 3, 99); }, -59, P().i8(1).i8(3).i32(99).bytes()},
      {"sendThachDau", [](Service& s) { s.sendThachDau(5); }, -118, P().i32(5).bytes()},
      // Items, bag, chest, shops, trade and consignment.
      {"useItem from the list", [](Service& s) { s.useItem(1, 1, -1, 520); }, -43,
       P().i8(1).i8(1).i8(-1).i16(520).bytes()},
      {"useItem by index", [](Service& s) { s.useItem(1, 1, 4, 520); }, -43, P().i8(1).i8(1).i8(4).bytes()},
      {"useItem index 255 is the byte -1", [](Service& s) { s.useItem(1, 1, 255, 520); }, -43,
       P().i8(1).i8(1).i8(-1).i16(520).bytes()},
      {"useItem while dead",
       [](Service& s) {
         // A dead character must not use items, so the request is dropped before anything reaches
         // a session. The next row's reset brings the character back to life.
         Char::myCharz()->statusMe = Char::A_DEAD;
         s.useItem(1, 1, -1, 520);
       },
       std::nullopt, {}},
      {"useItemQuantity", [](Service& s) { s.useItemQuantity(1, 2, 1000); }, -43,
       P().i8(4).i8(1).i8(2).i32(1000).bytes()},
      {"useItemQuantity while dead",
       [](Service& s) {
         // The quantity form has to make the same check for itself, so it gets its own row.
         Char::myCharz()->statusMe = Char::A_DEAD;
         s.useItemQuantity(1, 2, 1000);
       },
       std::nullopt, {}},
      {"getItem", [](Service& s) { s.getItem(1, 5); }, -40, P().i8(1).i8(5).bytes()},
      {"saleItem", [](Service& s) { s.saleItem(0, 1, 300); }, 7, P().i8(0).i8(1).i16(300).bytes()},
      {"buyItem one", [](Service& s) { s.buyItem(3, 10, 1); }, 6, P().i8(3).i16(10).bytes()},
      {"buyItem two", [](Service& s) { s.buyItem(3, 10, 2); }, 6, P().i8(3).i16(10).i16(2).bytes()},
      {"combine 1", [&](Service& s) { s.combine(1, combineItems); }, -81, P().i8(1).i8(2).i8(2).i8(7).bytes()},
      {"combine 0", [&](Service& s) { s.combine(0, combineItems); }, -81, P().i8(0).bytes()},
      {"crystalCollectLock skips absent items", [&](Service& s) { s.crystalCollectLock(lockItems); }, 13,
       P().i8(3).i8(9).bytes()},
      {"pickItem", [](Service& s) { s.pickItem(77); }, -20, P().i16(77).bytes()},
      {"getChest", [](Service& s) { s.getChest(1); }, -35, P().i8(1).bytes()},
      {"requestBagImage", [](Service& s) { s.requestBagImage(4); }, -63, P().i8(4).bytes()},
      {"giaodich 0", [](Service& s) { s.giaodich(0, 55, 3, 1000); }, -86, P().i8(0).i32(55).bytes()},
      {"giaodich 1", [](Service& s) { s.giaodich(1, 55, 3, 1000); }, -86, P().i8(1).i32(55).bytes()},
      {"giaodich 2", [](Service& s) { s.giaodich(2, 55, 3, 1000); }, -86, P().i8(2).i8(3).i32(1000).bytes()},
      {"giaodich 4", [](Service& s) { s.giaodich(4, 55, 3, 1000); }, -86, P().i8(4).i8(3).bytes()},
      {"giaodich 7", [](Service& s) { s.giaodich(7, 55, 3, 1000); }, -86, P().i8(7).bytes()},
      {"acceptInviteTrade", [](Service& s) { s.acceptInviteTrade(9); }, 37, P().i32(9).bytes()},
      {"cancelInviteTrade", [](Service& s) { s.cancelInviteTrade(); }, 50, {}},
      {"kigui 0", [](Service& s) { s.kigui(0, 300, 1, 5000, 2); }, -100,
       P().i8(0).i16(300).i8(1).i32(5000).i32(2).bytes()},
      {"kigui 1", [](Service& s) { s.kigui(1, 300, 1, 5000, 2); }, -100, P().i8(1).i16(300).bytes()},
      {"kigui 2", [](Service& s) { s.kigui(2, 300, 1, 5000, 2); }, -100, P().i8(2).i16(300).bytes()},
      {"kigui 3", [](Service& s) { s.kigui(3, 300, 1, 5000, 2); }, -100, P().i8(3).i16(300).i8(1).i32(5000).bytes()},
      {"kigui 4", [](Service& s) { s.kigui(4, 300, 1, 6, 2); }, -100, P().i8(4).i8(1).i8(6).bytes()},
      {"kigui 5", [](Service& s) { s.kigui(5, 300, 1, 5000, 2); }, -100, P().i8(5).i16(300).bytes()},
      {"kigui 6", [](Service& s) { s.kigui(6, 300, 1, 5000, 2); }, -100, P().i8(6).bytes()},
      {"getArchivemnt", [](Service& s) { s.getArchivemnt(2); }, -76, P().i8(2).bytes()},
      {"sendTop", [](Service& s) { s.sendTop("power", 1); }, -96, P().utf("power").i8(1).bytes()},
      {"SendCrackBall none", [](Service& s) { s.SendCrackBall(1, 0); }, -127, P().i8(1).bytes()},
      {"SendCrackBall five", [](Service& s) { s.SendCrackBall(1, 5); }, -127, P().i8(1).i8(5).bytes()},
      {"SendRada no id", [](Service& s) { s.SendRada(0, -1); }, 127, P().i8(0).bytes()},
      {"SendRada id", [](Service& s) { s.SendRada(1, 20); }, 127, P().i8(1).i16(20).bytes()},
      // NPC menus, dialogs and player menus.
      {"openMenu", [](Service& s) { s.openMenu(5); }, 33, P().i16(5).bytes()},
      {"confirmMenu", [](Service& s) { s.confirmMenu(5, 2); }, 32, P().i16(5).i8(2).bytes()},
      {"menu", [](Service& s) { s.menu(1, 2, 3); }, 22, P().i8(1).i8(2).i8(3).bytes()},
      {"menuId", [](Service& s) { s.menuId(400); }, 27, P().i16(400).bytes()},
      {"textBoxId", [](Service& s) { s.textBoxId(7, "hi"); }, 88, P().i16(7).utf("hi").bytes()},
      {"sendClientInput", [&](Service& s) { s.sendClientInput(fields); }, -125, P().i8(2).utf("a").utf("bc").bytes()},
      {"getPlayerMenu", [](Service& s) { s.getPlayerMenu(8); }, -79, P().i32(8).bytes()},
      {"messagePlayerMenu", [](Service& s) { s.messagePlayerMenu(8); }, -30, P().i8(63).i32(8).bytes()},
      {"playerMenuAction", [](Service& s) { s.playerMenuAction(8, 2); }, -30, P().i8(64).i32(8).i16(2).bytes()},
      // Chat, friends, party and clan.
      {"chat", [](Service& s) { s.chat("xin chào"); }, 44, P().utf("xin chào").bytes()},
      {"chatPlayer", [](Service& s) { s.chatPlayer("x", 12); }, -72, P().i32(12).utf("x").bytes()},
      {"chatGlobal", [](Service& s) { s.chatGlobal("w"); }, -71, P().utf("w").bytes()},
      {"friend without id", [](Service& s) { s.friend_(1, -1); }, -80, P().i8(1).bytes()},
      {"friend with id", [](Service& s) { s.friend_(2, 5); }, -80, P().i8(2).i32(5).bytes()},
      {"addFriend", [](Service& s) { s.addFriend("n"); }, 53, P().utf("n").bytes()},
      {"enemy 0", [](Service& s) { s.enemy(0, 5); }, -99, P().i8(0).bytes()},
      {"enemy 1", [](Service& s) { s.enemy(1, 5); }, -99, P().i8(1).i32(5).bytes()},
      {"enemy 2", [](Service& s) { s.enemy(2, 5); }, -99, P().i8(2).i32(5).bytes()},
      {"enemy 3", [](Service& s) { s.enemy(3, 5); }, -99, P().i8(3).bytes()},
      {"addPartyAccept", [](Service& s) { s.addPartyAccept(3); }, 76, P().i32(3).bytes()},
      {"addPartyCancel", [](Service& s) { s.addPartyCancel(3); }, 77, P().i32(3).bytes()},
      {"acceptPleaseParty", [](Service& s) { s.acceptPleaseParty("s"); }, 17, P().utf("s").bytes()},
      {"getClan 1", [](Service& s) { s.getClan(1, 3, "t"); }, -46, P().i8(1).bytes()},
      {"getClan 2", [](Service& s) { s.getClan(2, 3, "t"); }, -46, P().i8(2).i8(3).utf("t").bytes()},
      {"getClan 4", [](Service& s) { s.getClan(4, 3, "t"); }, -46, P().i8(4).i8(3).utf("t").bytes()},
      {"searchClan", [](Service& s) { s.searchClan("q"); }, -47, P().utf("q").bytes()},
      {"joinClan", [](Service& s) { s.joinClan(5, 1); }, -49, P().i32(5).i8(1).bytes()},
      {"clanMember", [](Service& s) { s.clanMember(5); }, -50, P().i32(5).bytes()},
      {"clanMessage 0", [](Service& s) { s.clanMessage(0, "x", 77); }, -51, P().i8(0).utf("x").bytes()},
      {"clanMessage 2", [](Service& s) { s.clanMessage(2, "x", 77); }, -51, P().i8(2).i32(77).bytes()},
      {"clanMessage 1", [](Service& s) { s.clanMessage(1, "x", 77); }, -51, P().i8(1).bytes()},
      {"clanDonate", [](Service& s) { s.clanDonate(3); }, -54, P().i32(3).bytes()},
      {"leaveClan", [](Service& s) { s.leaveClan(); }, -55, {}},
      {"clanRemote", [](Service& s) { s.clanRemote(3, 1); }, -56, P().i32(3).i8(1).bytes()},
      {"clanInvite 0", [](Service& s) { s.clanInvite(0, 5, 6, 7); }, -57, P().i8(0).i32(5).bytes()},
      {"clanInvite 1", [](Service& s) { s.clanInvite(1, 5, 6, 7); }, -57, P().i8(1).i32(6).i32(7).bytes()},
      {"clanInvite 2", [](Service& s) { s.clanInvite(2, 5, 6, 7); }, -57, P().i8(2).i32(6).i32(7).bytes()},
      {"clanInvite 3", [](Service& s) { s.clanInvite(3, 5, 6, 7); }, -57, P().i8(3).bytes()},
      {"clanImage", [](Service& s) { s.clanImage(2); }, -62, P().i8(2).bytes()},
      {"updateCaption", [](Service& s) { s.updateCaption(1); }, -41, P().i8(1).bytes()},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed between rows: without it the character left dead by one row would suppress the
    // useItemQuantity request of the next.
    reset();
    main.sent.clear();
    second.sent.clear();
    c.call(service);
    // Checked before the branch below, so it also covers the rows that expect no message at all.
    EXPECT_TRUE(second.sent.empty());
    if (!c.command) {
      EXPECT_TRUE(main.sent.empty());
      continue;
    }
    // Exactly one message, so a request that is sent twice fails as well. This one is an ASSERT
    // because the next lines index the list; a failure here ends the test and the remaining rows
    // do not run.
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].command, *c.command);
    EXPECT_EQ(payloadOf(main.sent[0]), c.payload);
  }
}

// Runs eight resource requests once with the second session up and once with it down, then checks
// that other requests ignore that state. Payloads are not compared here, only which session got
// the message.
TEST_F(ServiceRequests, ResourceRequestsTakeTheSecondSessionWhileItIsUp) {
  // Empty lists are enough: getResource with type 1 ignores its list, and imageSource still sends
  // a request when there is nothing to name.
  MyVector<std::string> none;
  MyVector<std::shared_ptr<ImageSource>> noSources;
  // androidPack sends nothing while the name is empty, so without this the count of three further
  // down would not be reached.
  mSystem::android_pack = "pack.name";
  struct Resource {
    const char* name;
    std::function<void(Service&)> call;
    bool notesFallback;  // sets reciveFromMainSession when it goes through the main session
  };
  // Only getResource and imageSource are expected to raise reciveFromMainSession when they fall
  // back. The other rows use false to show that they leave it alone.
  const std::vector<Resource> requests = {
      {"updateData", [](Service& s) { s.updateData(); }, false},
      {"updateMap", [](Service& s) { s.updateMap(); }, false},
      {"updateSkill", [](Service& s) { s.updateSkill(); }, false},
      {"updateItem", [](Service& s) { s.updateItem(); }, false},
      {"getResource", [&](Service& s) { s.getResource(1, &none); }, true},
      {"getBgTemplate", [](Service& s) { s.getBgTemplate(1); }, false},
      {"imageSource", [&](Service& s) { s.imageSource(noSources); }, true},
      {"androidPack2", [](Service& s) { s.androidPack2(); }, false},
  };
  for (bool up : {true, false}) {
    for (const auto& r : requests) {
      SCOPED_TRACE(std::string(r.name) + (up ? ", second up" : ", second down"));
      main.sent.clear();
      second.sent.clear();
      // Cleared for each row, so that a flag raised by getResource is not mistaken for the work of
      // getBgTemplate right after it.
      Service::reciveFromMainSession = false;
      secondIsUp = up;
      r.call(service);
      // This and the next check together demand one message in one session: neither lost nor sent
      // through both.
      EXPECT_EQ(second.sent.size(), up ? 1u : 0u);
      EXPECT_EQ(main.sent.size(), up ? 0u : 1u);
      // True only for a noting request during the second pass. With the second session up the flag
      // must stay down, whatever the request.
      EXPECT_EQ(Service::reciveFromMainSession.load(), !up && r.notesFallback);
    }
  }
  // The main-session requests never move, the client type of the second
  // connection always goes through it.
  secondIsUp = true;
  main.sent.clear();
  second.sent.clear();
  service.androidPack();
  service.getImgByName("x");
  service.requestMaptemplate(1);
  EXPECT_EQ(main.sent.size(), 3u);
  EXPECT_TRUE(second.sent.empty());
  // The second session is reported as down, yet the message must still land in it: this request
  // does not ask which session is up.
  secondIsUp = false;
  service.setClientType2();
  ASSERT_EQ(second.sent.size(), 1u);
  EXPECT_EQ(second.sent[0].command, -29);
}

// The first connection takes its type from Main::typeClient and the second from
// mSystem::clientType, unless a stored record overrides both. The test covers the two sources
// first and the record afterwards.
TEST_F(ServiceRequests, ClientTypeMessagesAndTheirRecord) {
  testsupport::LogCapture log;
  // A record left by an earlier run would win over the values set below and change the expected
  // type byte.
  Rms::DeleteStorage("clienttype");
  // The fixture's reset does not touch these two globals, so the test saves them and puts them
  // back itself.
  const int savedType = Main::typeClient;
  const int savedSystemType = mSystem::clientType;
  GameCanvas::w = 800;
  GameCanvas::h = 480;
  GameCanvas::isTouch = false;
  mGraphics::zoomLevel = 2;
  Main::typeClient = 4;
  mSystem::clientType = mSystem::PC;
  // Only the type byte varies between the checks. The other values follow from the screen settings
  // above, with width and height in four bytes each, and the platform text with the version comes
  // last.
  const auto expected = [](int type) {
    return P().i8(2).i8(type).i8(2).i8(0).i32(800).i32(480).i8(1).i8(0).utf("Pc platform xxx|2.3.0").bytes();
  };

  service.setClientType();
  ASSERT_EQ(main.sent.size(), 1u);
  EXPECT_EQ(main.sent[0].command, -29);
  EXPECT_EQ(payloadOf(main.sent[0]), expected(4));
  EXPECT_TRUE(log.contains(
      "setClientType: typeClient=4 zoom=2 w=800 h=480 isTouch=False platform=Pc platform xxx|2.3.0"))
      << log.all();
  service.setClientType2();
  ASSERT_EQ(second.sent.size(), 1u);
  EXPECT_EQ(payloadOf(second.sent[0]), expected(mSystem::PC));

  // A stored client type wins over both.
  Rms::saveRMSInt("clienttype", 7);
  // Emptied so that index 0 below is the message sent after the record was stored, not the one
  // from the first half.
  main.sent.clear();
  second.sent.clear();
  service.setClientType();
  service.setClientType2();
  // at(0) throws when nothing was sent, which the test framework reports as a failure, where plain
  // indexing would read past the end.
  EXPECT_EQ(payloadOf(main.sent.at(0)), expected(7));
  EXPECT_EQ(payloadOf(second.sent.at(0)), expected(7));
  // The stored type is also written back to both globals, so code that reads them later agrees
  // with what the server was told.
  EXPECT_EQ(Main::typeClient, 7);
  EXPECT_EQ(mSystem::clientType, 7);

  // The record outlives the test if it is not removed, and would then override the type for
  // whoever reads it next.
  Rms::DeleteStorage("clienttype");
  Main::typeClient = savedType;
  mSystem::clientType = savedSystemType;
}

// Three requests fail for different reasons: a string too long for its own length field, strings
// that fit singly but not together, and a block too long for a signed two-byte length.
TEST_F(ServiceRequests, TooLongFieldsDropTheRequestAndLogOnlyCommandAndLength) {
  testsupport::LogCapture log;
  const std::string text(70000, 'q');
  service.chat(text);
  // Each string is within the limit of 65535, but the payload is not: one count byte plus twice 2
  // + 40000 bytes makes 80005, the number expected in the log.
  const std::vector<std::shared_ptr<TField>> big{field(std::string(40000, 'r')), field(std::string(40000, 's'))};
  service.sendClientInput(big);
  // The payload would take 1 + 4 + 2 + 40000 = 40007 bytes and fit a frame. What stops it is the
  // two-byte signed length, which ends at 32767.
  const std::vector<int8_t> block(40000, 5);
  service.sendServerData(1, 3, &block);
  EXPECT_TRUE(main.sent.empty());
  // The length logged here is that of the text alone, without its two length bytes, unlike the
  // whole-payload figure of the next check.
  EXPECT_TRUE(log.contains("Service: request 44 not sent: 70000 bytes")) << log.all();
  EXPECT_TRUE(log.contains("Service: request -125 not sent: 80005 bytes")) << log.all();
  EXPECT_TRUE(log.contains("Service: request -110 not sent: 40000 bytes")) << log.all();
  // What a player typed must not end up in the log. Four letters are enough to catch even a
  // shortened excerpt.
  EXPECT_FALSE(log.contains("qqqq"));
  EXPECT_FALSE(log.contains("rrrr"));

  // Right at the limits both still go out.
  service.chat(std::string(65535, 'q'));
  EXPECT_EQ(main.sent.size(), 0u);  // 65537 bytes with the length: no frame can hold it
  // The longest text that still goes out: 65533 bytes plus the two of its length make 65535, the
  // most a frame can hold.
  service.chat(std::string(65533, 'q'));
  ASSERT_EQ(main.sent.size(), 1u);
  EXPECT_EQ(main.sent[0].getData().size(), 65535u);
}

// The bar decides how many bytes are sent, not the list: with three slots and four skills the
// fourth is left out. No count is written in front.
TEST_F(ServiceRequests, ChangeOnKeyScrSendsOneByteForEachSlotOfTheBar) {
  GameScr::onScreenSkill.resize(3);
  const std::vector<int8_t> skills{1, 2, 3, 4};
  service.changeOnKeyScr(skills);
  ASSERT_EQ(main.sent.size(), 1u);
  EXPECT_EQ(main.sent[0].command, -113);
  EXPECT_EQ(payloadOf(main.sent[0]), (Bytes{1, 2, 3}));

  GameScr::onScreenSkill.resize(5);  // the list is shorter than the bar: nothing is sent
  service.changeOnKeyScr(skills);
  // Still the one message from the first call, as the recorder is not cleared in between.
  EXPECT_EQ(main.sent.size(), 1u);
}

// The command depends on which lists hold targets and, when both do, on the type: 54 for monsters
// alone, -60 for characters alone, and -4 or 67 for both with type 1 or 2.
TEST_F(ServiceRequests, AttackRequestsByWhatIsTargeted) {
  struct Attack {
    const char* name;
    std::vector<std::shared_ptr<Mob>> mobs;
    std::vector<std::shared_ptr<Char>> chars;
    int type;
    // As in the request table, nullopt means that no message may be sent, and the payload is then
    // not looked at.
    std::optional<int> command;
    Bytes payload;
  };
  // Monsters are preceded by a count only when characters follow, since the reader could not tell
  // where they end otherwise. So monster 5 with characters 7 and 8 gives 1, 5, 7, 8, while
  // monsters 5, 300 (flagged) and 6 alone give 5, -1, 300, 6. An absent character beside a monster
  // is written as -1, but a list with nothing except an absent monster sends nothing.
  const std::vector<Attack> cases = {
      {"summoned monster only", {mob(300, true)}, {}, 1, 54, P().i8(-1).i32(300).bytes()},
      {"monsters only", {mob(5), mob(300, true), mob(6)}, {}, 2, 54, P().i8(5).i8(-1).i32(300).i8(6).bytes()},
      {"monster and absent character", {mob(5)}, {nullptr}, 1, -4, P().i8(1).i8(5).i32(-1).bytes()},
      {"monster and characters, type 2", {mob(5)}, {character(7), character(8)}, 2, 67,
       P().i8(1).i8(5).i32(7).i32(8).bytes()},
      {"both, type 3", {mob(5)}, {character(7)}, 3, std::nullopt, {}},
      {"characters only", {}, {character(7), character(8)}, 1, -60, P().i32(7).i32(8).bytes()},
      {"type 0", {mob(5)}, {}, 0, std::nullopt, {}},
      {"nothing targeted", {}, {}, 1, std::nullopt, {}},
      {"absent monster", {nullptr}, {}, 1, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    main.sent.clear();
    MyVector<std::shared_ptr<Mob>> vMob;
    // Null entries are copied like the others, so the absent targets of the table really reach the
    // service.
    for (const auto& m : c.mobs) vMob.addElement(m);
    MyVector<std::shared_ptr<Char>> vChar;
    for (const auto& ch : c.chars) vChar.addElement(ch);
    service.sendPlayerAttack(vMob, vChar, c.type);
    if (!c.command) {
      EXPECT_TRUE(main.sent.empty());
      continue;
    }
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].command, *c.command);
    EXPECT_EQ(payloadOf(main.sent[0]), c.payload);
  }
}

// Adds the map and screen state that charMove consults: the cell under the character decides the
// first byte of the report, and flying changes the mana fields.
class CharMove : public ServiceFixture {
 protected:
  void SetUp() override {
    // The base class goes first, so the character and the guard flags are clean before the map is
    // laid out.
    ServiceFixture::SetUp();
    // A 10 x 10 grid of tops, with one cell of air at (1, 1).
    TileMap::tmw = 10;
    TileMap::tmh = 10;
    TileMap::types.assign(100, 2);
    TileMap::maps.assign(100, 1);
    // Cells are stored row by row, so (1, 1) is index 1 * 10 + 1 = 11. A character at (30, 30) is
    // in this cell and one at (30, 50) is not.
    TileMap::types[1 * 10 + 1] = 0;
    GameScr::gI().isInjureMp = false;
    // Any value but 0 would do: it makes visible whether charMove set the counter back to 0 or
    // left it alone.
    GameScr::gI().twMp = 7;
  }
  // The sizes go to zero together with the tables, so that nothing later believes in a 10 x 10 map
  // whose cells are gone.
  void TearDown() override {
    TileMap::tmw = TileMap::tmh = 0;
    TileMap::types.clear();
    TileMap::maps.clear();
    ServiceFixture::TearDown();
  }
  // Bound once for the whole test. It stays good across reset() because that assigns a new value
  // to the same object.
  Char& me = *Char::myCharz();
};

// Three calls in a row without clearing the recorder: a full report, one without y, and none. Each
// depends on what the call before it stored as last sent.
TEST_F(CharMove, SendsYOnlyWhenItChangedAndNothingWithoutMovement) {
  me.cx = 30;
  me.cy = 50;
  me.cdir = -1;
  me.statusMe = 2;
  service.charMove();
  ASSERT_EQ(main.sent.size(), 1u);
  EXPECT_EQ(main.sent[0].command, -7);
  EXPECT_EQ(payloadOf(main.sent[0]), P().i8(0).i16(30).i16(50).bytes());
  // These four are what later calls compare with or build on. If a report did not store them,
  // standing still would send the same position again and again.
  EXPECT_EQ(me.cxSend, 30);
  EXPECT_EQ(me.cySend, 50);
  EXPECT_EQ(me.cdirSend, -1);
  EXPECT_EQ(me.cactFirst, 2);

  me.cx = 40;  // a horizontal step
  service.charMove();
  ASSERT_EQ(main.sent.size(), 2u);
  // y is still 50, the value last sent, so the payload shrinks from five bytes to three.
  EXPECT_EQ(payloadOf(main.sent[1]), P().i8(0).i16(40).bytes());

  service.charMove();  // no movement
  EXPECT_EQ(main.sent.size(), 2u);
}

// Checks the side effects of a report made in the air: the mana taken from the character and the
// two marks set on the game screen.
TEST_F(CharMove, InTheAirFlyingCostsManaUnlessMounted) {
  struct Air {
    const char* name;
    bool canFly, mounted;
    int8_t monkey;
    int mpBefore, mpAfter;
    bool injures;
  };
  // Flying costs 2, which is a hundredth of the 250 in cMPGoc rounded down, and the monkey row
  // loses twice that. A mount saves the mana, yet the screen is still marked. With 1 left and a
  // cost of 2 the result is 0, not -1.
  const Air cases[] = {
      {"flying", true, false, 0, 100, 98, true},
      {"flying as monkey", true, false, 1, 100, 96, true},
      {"flying on a mount", true, true, 0, 100, 100, true},
      {"not below zero", true, false, 0, 1, 0, true},
      {"cannot fly", false, false, 0, 100, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    main.sent.clear();
    // Also forgets the last position sent. Otherwise the second row, standing in the same place,
    // would count as no movement and send nothing.
    me = Char();
    me.cx = 30;
    me.cy = 30;  // cell (1, 1): air
    me.cMPGoc = 250;
    me.cMP = c.mpBefore;
    me.canFly = c.canFly;
    me.isHaveMount = c.mounted;
    me.isMonkey = c.monkey;
    // The screen object is not part of the character, so the marks set by the previous row have to
    // be undone separately.
    GameScr::gI().isInjureMp = false;
    GameScr::gI().twMp = 7;
    service.charMove();
    ASSERT_EQ(main.sent.size(), 1u);
    // The leading 1 says that the character is in the air; it was 0 on the ground. It is the same
    // in every row, even for a character that cannot fly.
    EXPECT_EQ(payloadOf(main.sent[0]), P().i8(1).i16(30).i16(30).bytes());
    EXPECT_EQ(me.cMP, c.mpAfter);
    EXPECT_EQ(GameScr::gI().isInjureMp, c.injures);
    EXPECT_EQ(GameScr::gI().twMp, c.injures ? 0 : 7);
  }
}

// Each guard alone must be enough to hold back a report that would otherwise be sent.
TEST_F(CharMove, GuardsSendNothingAndKeepTheLastReport) {
  const std::vector<std::pair<const char*, std::function<void()>>> guards = {
      {"changing map", [] { Char::ischangingMap = true; }},
      {"reading paused", [] { Controller::isStopReadMessage = true; }},
      {"teleporting", [this] { me.isTeleport = true; }},
      {"teleport skill", [this] { me.telePortSkill = true; }},
      {"above the map", [this] { me.cy = 0; }},
  };
  for (const auto& [name, apply] : guards) {
    SCOPED_TRACE(name);
    // Lifts the guard of the previous round. If it stayed on, a later guard that did nothing would
    // still seem to work.
    reset();
    main.sent.clear();
    me.cx = 30;
    me.cy = 50;
    // Comes after the position is set, because the last guard works by replacing y with 0.
    apply();
    service.charMove();
    EXPECT_TRUE(main.sent.empty());
    // Had the skipped report stored its position, the next call without a guard would see no
    // movement, and the server would never learn of the step.
    EXPECT_EQ(me.cxSend, 0);
  }
}

// Bytes as they reach the scripted server.
class ServiceOnTheWire : public ::testing::Test {
 protected:
  // The sessions are singletons shared by the whole test program. Both are closed and their queues
  // emptied, so that no message left by another test reaches this test's server, and both are
  // given the same controller as handler.
  void SetUp() override {
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
    Session_ME::gI().setHandler(Controller::gI());
    Session_ME2::gI().setHandler(Controller::gI());
    Controller::clearConnectionEvents();
    Service::reciveFromMainSession = false;
    *Char::myCharz() = Char();
  }
  void TearDown() override {
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
    Controller::clearConnectionEvents();
    Service::reciveFromMainSession = false;
  }
  // Connects a session and takes it through the key exchange, after which requests can be sent.
  // The result refers to a client held by the server, so the server must live as long as it is
  // used.
  template <class S>
  TestServer::Client& connectKeyed(S& session, TestServer& server) {
    // Counted before connecting. When a second session is connected, an event from the first may
    // still be pending, so the wait below looks for a rise and not just for any event.
    const size_t before = Controller::pendingConnectionEvents();
    session.connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    // The client speaks first: its opening bytes must have arrived before the key is sent back.
    EXPECT_TRUE(c.waitForBytes(3));
    c.sendKey({});
    EXPECT_TRUE(eventually([&] { return Controller::pendingConnectionEvents() > before; }));
    return c;
  }
};

// Checks the same encodings as the recorder tests, but after they have passed through a real
// session and a socket.
TEST_F(ServiceOnTheWire, LoginZoneAndAttackBytes) {
  TestServer server;
  auto& c = connectKeyed(Session_ME::gI(), server);
  Service::gI().login("tk1", "mk1", GameMidlet::VERSION, 0);
  Service::gI().requestChangeZone(5, 3);
  MyVector<std::shared_ptr<Mob>> vMob;
  vMob.addElement(mob(5));
  MyVector<std::shared_ptr<Char>> vChar;
  vChar.addElement(nullptr);
  Service::gI().sendPlayerAttack(vMob, vChar, 1);
  // Four frames, because the client's opening one comes before the three requests. That is also
  // why the checks start at index 1.
  ASSERT_TRUE(c.waitForFrames(4));
  const auto frames = c.frames();
  EXPECT_EQ(frames[1].command, -29);
  EXPECT_EQ(frames[1].payload, P().i8(0).utf("tk1").utf("mk1").utf("2.3.0").i8(0).bytes());
  EXPECT_EQ(frames[2].command, 21);
  // Only the zone is sent; the second argument of requestChangeZone does not show up in the bytes.
  EXPECT_EQ(frames[2].payload, Bytes{0x05});
  EXPECT_EQ(frames[3].command, -4);
  // One monster, its id 5, then the absent character as -1 in four bytes.
  EXPECT_EQ(frames[3].payload, (Bytes{0x01, 0x05, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(ServiceOnTheWire, ResourceRequestsFollowTheSecondConnection) {
  TestServer first, second;
  auto& a = connectKeyed(Session_ME::gI(), first);
  auto& b = connectKeyed(Session_ME2::gI(), second);
  Service::gI().getResource(1, nullptr);
  auto viaSecond = b.waitForFrame(-74);
  // Stops the test here when the frame never came, since the next line reads the optional's value.
  ASSERT_TRUE(viaSecond.has_value());
  EXPECT_EQ(viaSecond->payload, Bytes{0x01});
  EXPECT_FALSE(Service::reciveFromMainSession);

  // Closing the real session is what makes the service see it as down. The next request uses type
  // 3 instead of 1, so its frame cannot be confused with the earlier one.
  Session_ME2::gI().close();
  Service::gI().getResource(3, nullptr);
  auto viaMain = a.waitForFrame(-74);
  ASSERT_TRUE(viaMain.has_value());
  EXPECT_EQ(viaMain->payload, Bytes{0x03});
  EXPECT_TRUE(Service::reciveFromMainSession);
}

// No session is connected beforehand: requestIcon has to open the main one itself, from the
// address and port in GameMidlet.
TEST_F(ServiceOnTheWire, RequestIconConnectsTheMainSessionFirst) {
  TestServer server;
  const std::string savedIp = GameMidlet::IP;
  const int savedPort = GameMidlet::PORT;
  GameMidlet::IP = "127.0.0.1";
  GameMidlet::PORT = server.port();
  Service::gI().requestIcon(9);
  auto& c = server.client(0);
  // The request was made before any key was exchanged, so it must survive the wait and arrive once
  // the key has been sent.
  ASSERT_TRUE(c.waitForBytes(3));
  c.sendKey({});
  auto frame = c.waitForFrame(-67);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->payload, P().i32(9).bytes());
  // The address and port are globals that the fixture does not restore, and the server behind this
  // port ends with the test.
  GameMidlet::IP = savedIp;
  GameMidlet::PORT = savedPort;
}

}  // namespace
