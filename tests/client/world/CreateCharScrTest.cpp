// The character creation screen: the names it sends (bytes as the scripted
// server receives them) and refuses, the row keys, its creation maps and the
// way back.
#include "client/world/CreateCharScr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/world/BgItem.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/TileMap.h"
#include "platform/Resources.h"
#include "tests/client/net/LoginFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

Bytes createChar(const std::string& name, int gender, int hair) {
  return P().i8(Cmd::CREATE_CHAR).utf(name).i8(gender).i8(hair).bytes();
}

class CreateChar : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
    CreateCharScr::instance.reset();
    CreateCharScr::tAddName.reset();
    InfoDlg::hide();
  }
  void TearDown() override {
    CreateCharScr::instance.reset();
    CreateCharScr::tAddName.reset();
    TileMap::vItemBg.removeAllElements();
    BgItem::clearHashTable();
    LoginFixture::TearDown();
  }

  std::shared_ptr<CreateCharScr> show() {
    auto scr = CreateCharScr::gI();
    scr->switchToMe();
    return scr;
  }
  // One logic tick's keys: the flag set, then the screen's key handling.
  static void press(CanvasKey::Index key) {
    GameCanvas::keyPressed[key] = true;
    GameCanvas::currentScreen->updateKey();
  }
  // The creation requests sent since the last look.
  std::vector<Bytes> creations() {
    std::vector<Bytes> out;
    for (const auto& f : requests()) {
      if (f.command == Cmd::NOT_MAP && !f.payload.empty() && static_cast<int8_t>(f.payload[0]) == Cmd::CREATE_CHAR) {
        out.push_back(f.payload);
      }
    }
    return out;
  }
};

TEST_F(CreateChar, NamesOfFiveToFifteenCharactersAreSentOthersRefused) {
  struct Name {
    std::string text;
    std::string refusal;  // empty: sent
  };
  const Name names[] = {
      {"", mResources::char_name_blank},
      {"abcd", mResources::char_name_short},
      {"abcde", ""},
      {"Hoàng", ""},  // five characters in seven bytes
      {"abcdefghijklmno", ""},
      {"Nguyễn Văn Tuấn", ""},  // fifteen characters, more bytes
      {"abcdefghijklmnop", mResources::char_name_long},
      {"Trần Thị Thu Hà!", mResources::char_name_long},
  };
  auto scr = show();
  CreateCharScr::indexGender = 1;
  CreateCharScr::indexHair = 2;
  for (const auto& n : names) {
    SCOPED_TRACE(n.text);
    GameCanvas::endDlg();
    CreateCharScr::tAddName->setText(n.text);
    scr->perform(CreateCharScr::ACTION_OK, {});
    const auto sent = creations();
    if (n.refusal.empty()) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], createChar(n.text, 1, 32));
      EXPECT_TRUE(InfoDlg::isShow);  // the wait box
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(dialogText(), n.refusal);
    }
  }
}

TEST_F(CreateChar, NoCharacterOpensTheScreenAndItsOKKeySendsTheCharacter) {
  send(Cmd::NO_CHARACTER);
  ASSERT_TRUE(flush());
  ASSERT_EQ(GameCanvas::currentScreen, CreateCharScr::instance);
  EXPECT_TRUE(CreateCharScr::tAddName->isFocused());
  CreateCharScr::indexGender = 2;
  CreateCharScr::indexHair = 0;
  CreateCharScr::tAddName->setText("Kakarot");
  press(CanvasKey::DESK_FIRE);  // fire: the centre command
  EXPECT_EQ(creations(), std::vector<Bytes>{createChar("Kakarot", 2, 6)});

  // The world's screen taking over leaves no field holding the focus.
  EXPECT_EQ(TField::currentTField, CreateCharScr::tAddName.get());
  std::make_shared<mScreen>()->switchToMe();
  EXPECT_EQ(TField::currentTField, nullptr);
}

TEST_F(CreateChar, RowKeysWrapAndChangeGenderWithItsMapAndHair) {
  auto scr = show();
  CreateCharScr::selected = 0;
  press(CanvasKey::DESK_UP);  // up from the name wraps to the hair row
  EXPECT_EQ(CreateCharScr::selected, 2);
  press(CanvasKey::DESK_DOWN);  // down from the last row wraps to the name
  EXPECT_EQ(CreateCharScr::selected, 0);
  press(CanvasKey::DESK_DOWN);
  EXPECT_EQ(CreateCharScr::selected, 1);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::DESK_DOWN]) << "a key is used once";

  CreateCharScr::indexGender = 0;
  scr->doChangeMap();
  ASSERT_EQ(TileMap::mapID, 39);
  press(CanvasKey::DESK_LEFT);  // left on the gender row: gender 0 becomes 2, with map 41
  EXPECT_EQ(CreateCharScr::indexGender, 2);
  EXPECT_EQ(TileMap::mapID, 41);
  EXPECT_EQ(TileMap::bgID, 8);
  EXPECT_EQ(TileMap::tmw, 30);
  EXPECT_EQ(TileMap::tileAt(5, 7), 4);  // map 41's brick ground row
  EXPECT_EQ(TileMap::tileAt(5, 6), 0);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::DESK_LEFT]);
  press(CanvasKey::DESK_RIGHT);  // and right wraps back to 0
  EXPECT_EQ(CreateCharScr::indexGender, 0);
  EXPECT_EQ(TileMap::mapID, 39);

  press(CanvasKey::DESK_DOWN);  // the hair row
  CreateCharScr::indexHair = 0;
  press(CanvasKey::DESK_LEFT);
  EXPECT_EQ(CreateCharScr::indexHair, 2);
  EXPECT_EQ(CreateCharScr::indexGender, 0);
  CreateCharScr::tAddName->setText("Bulma1");
  scr->perform(CreateCharScr::ACTION_OK, {});
  EXPECT_EQ(creations(), std::vector<Bytes>{createChar("Bulma1", 0, 31)});

  // Whatever the random start, the screen shows the chosen gender's map.
  GameCanvas::startOKDlg("x");
  scr->switchToMe();
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_GE(CreateCharScr::indexGender, 0);
  EXPECT_LE(CreateCharScr::indexGender, 2);
  EXPECT_GE(CreateCharScr::indexHair, 0);
  EXPECT_LE(CreateCharScr::indexHair, 2);
  EXPECT_EQ(TileMap::mapID, 39 + CreateCharScr::indexGender);
  scr->paint(*canvas().g);  // without the game's pictures
}

TEST_F(CreateChar, DigitsTypedIntoTheNameStayInTheNameOnADesktopAndStepRowsOnAKeypad) {
  show();
  CreateCharScr::selected = 0;
  CreateCharScr::tAddName->setText("Son");
  for (int key : {'2', '5'}) {
    GameCanvas::keyPressedz(key);
    GameCanvas::currentScreen->updateKey();
    GameCanvas::keyReleasedz(key);
    GameCanvas::clearKeyPressed();  // the end of the tick
  }
  EXPECT_EQ(CreateCharScr::selected, 0);
  EXPECT_TRUE(CreateCharScr::tAddName->isFocused());
  EXPECT_EQ(CreateCharScr::tAddName->getText(), "Son25");

  Main::isPC = false;
  press(CanvasKey::PAD_DOWN);
  EXPECT_EQ(CreateCharScr::selected, 1);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::PAD_DOWN]);
  CreateCharScr::indexGender = 1;
  press(CanvasKey::PAD_LEFT);
  EXPECT_EQ(CreateCharScr::indexGender, 0);
  press(CanvasKey::PAD_UP);
  EXPECT_EQ(CreateCharScr::selected, 0);
  Main::isPC = true;
}

TEST_F(CreateChar, BackAsksAGuestFirstAndOthersGoStraightToTheServerList) {
  GameCanvas::loginScr = std::make_shared<LoginScr>();
  GameCanvas::loginScr->isLogin2 = true;
  auto scr = show();
  scr->perform(CreateCharScr::ACTION_BACK, {});
  EXPECT_EQ(dialogText(), mResources::note.value_or(""));
  ASSERT_TRUE(GameCanvas::currentDialog->left);
  EXPECT_EQ(GameCanvas::currentDialog->left->idAction, CreateCharScr::ACTION_LEAVE);
  scr->perform(CreateCharScr::ACTION_STAY, {});
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(GameCanvas::currentScreen, scr);
  EXPECT_TRUE(Session_ME::gI().isConnected());

  scr->perform(CreateCharScr::ACTION_BACK, {});
  GameCanvas::currentDialog->left->performAction();  // yes
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_TRUE(client->waitForPeerClose());
}

TEST_F(CreateChar, BackWithANamedAccountClosesTheSessionAndShowsTheServerList) {
  GameCanvas::loginScr = std::make_shared<LoginScr>();
  auto scr = show();
  scr->perform(CreateCharScr::ACTION_BACK, {});
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_TRUE(client->waitForPeerClose());
}

// Creation maps from a resource folder of the test's own, in front of the
// stand-ins.
class CreateCharMaps : public CreateChar {
 protected:
  void SetUp() override {
    CreateChar::SetUp();
    dir_ = std::filesystem::path(std::getenv("TWINTAB_HOME")) / "creation-maps";
    std::filesystem::create_directories(dir_ / "res" / "mymap");
    auto roots = platform::Resources::roots();
    roots.insert(roots.begin(), dir_);
    platform::Resources::setRoots(roots);
  }
  void TearDown() override {
    platform::Resources::resetRoots();
    std::filesystem::remove_all(dir_);
    CreateChar::TearDown();
  }
  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream f(dir_ / "res" / "mymap" / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};

TEST_F(CreateCharMaps, MissingItemPicturesAreAskedForAndABadTableIsLogged) {
  testsupport::LogCapture log;
  // Map 39 has two items of template 0 (picture 77) and one of an unknown
  // template; map 40's table ends early.
  write("mapTable39",
        P().i8(1).i8(2).i16(3).i16(0).i16(48).i16(100).i16(0).i16(96).i16(100).i16(9).i16(0).i16(0).bytes());
  write("mapTable40", P().i8(1).bytes());
  auto tmpl = std::make_shared<BgItem>();
  tmpl->idImage = 77;
  TileMap::vItemBg.addElement(tmpl);
  Rms::saveRMSString("acc", "mai.anh@example.com");

  auto scr = CreateCharScr::gI();
  EXPECT_TRUE(log.contains("Tao char loi ")) << log.all();
  EXPECT_EQ(CreateCharScr::tAddName->getText(), "mai.anh");
  CreateCharScr::indexGender = 0;
  scr->doChangeMap();
  EXPECT_EQ(TileMap::bgID, 2);
  const auto asked = requests();
  ASSERT_EQ(asked.size(), 1u);  // once for the two items that show it
  EXPECT_EQ(asked[0].command, Cmd::BACKGROUND_TEMPLATE);
  EXPECT_EQ(asked[0].payload, P().i16(77).bytes());

  // Once it has come, nothing is asked for again.
  send(Cmd::BACKGROUND_TEMPLATE, P().i16(77).i32(0).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(BgItem::imgNew.containsKey("77"));
  scr->doChangeMap();
  EXPECT_TRUE(requests().empty());

  // The map with the broken table still shows its tiles, on the stand-in's
  // defaults.
  CreateCharScr::indexGender = 1;
  scr->doChangeMap();
  EXPECT_EQ(TileMap::mapID, 40);
  EXPECT_EQ(TileMap::tileAt(5, 8), 3);
  EXPECT_EQ(TileMap::bgID, 0);
  scr->paint(*canvas().g);
}

}  // namespace
}  // namespace dispatch
