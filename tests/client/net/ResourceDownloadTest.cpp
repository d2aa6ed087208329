// Resource downloads, icons, background items, monster and effect images,
// named images, the image-source list and the small not-in-map messages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/Dialog.h"
#include "client/ui/ImageSource.h"
#include "client/ui/ImgByName.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/BgItem.h"
#include "client/world/Char.h"
#include "client/ui/InputDlg.h"
#include "client/world/Effect.h"
#include "client/world/EffectData.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/Task.h"
#include "client/world/ServerListScreen.h"
#include "client/world/Small.h"
#include "client/world/TileMap.h"
#include "platform/Resources.h"
#include "platform/Texture.h"
#include "tests/client/net/DispatchFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

// Records hold signed bytes while payloads are unsigned. This copies them over one by one, 0xFF
// becoming -1, so both can be compared directly.
std::vector<int8_t> signedOf(const Bytes& b) { return {b.begin(), b.end()}; }

// A generated stand-in picture, 10 x 24 pixels.
Bytes png() {
  const auto bytes = platform::Resources::readBytes("res/x1/mainImage/btn0mid.png");
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value. If the file is missing the test goes on with an empty picture and is still marked as
  // failed.
  EXPECT_TRUE(bytes) << "stand-in art missing";
  return bytes ? Bytes(bytes->begin(), bytes->end()) : Bytes{};
}

// Writes a four-byte length and then the bytes, and hands back the same writer so that more fields
// can be chained. When the writer is a temporary, bytes() must be called in the same expression,
// because the writer is gone after it.
P& array(P& w, const Bytes& bytes) { return w.i32(static_cast<int32_t>(bytes.size())).raw(bytes); }

// Gives each test an engine without a window, empty records, zoom level 1 and download counters at
// zero. The tests then send resource messages and look at the records, the image tables and the
// download screen.
class Resources : public DispatchFixture {
 protected:
  void SetUp() override {
    engine_ = testsupport::makeHeadlessEngine();
    DispatchFixture::SetUp();
    // Several tests check that a record is absent, so nothing may be left from an earlier one.
    Rms::clearAll();
    mGraphics::zoomLevel = 1;
    GameCanvas::currentDialog = std::make_shared<Dialog>();
    GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
    ServerListScreen::nBig = 0;
    ServerListScreen::demPercent = 0;
    ServerListScreen::percent = 0;
    // No icon table exists at the start; tests that send icons create one of the size they need.
    SmallImage::imgNew.reset();
  }
  void TearDown() override {
    // Some tests raise the zoom level and leave it raised. It is part of the record keys, so it
    // must not leak into the next test.
    mGraphics::zoomLevel = 1;
    GameCanvas::serverScreen.reset();
    SmallImage::imgNew.reset();
    DispatchFixture::TearDown();
  }
  // Released with the fixture object, after TearDown, so the base class still tears down with the
  // engine alive.
  std::unique_ptr<platform::Engine> engine_;
};

TEST_F(Resources, TheDownloadRunsFromItsVersionCheckToItsEnd) {
  // The stored version is compared with the one the server sends: 12 against 12 shows the list, 13
  // starts the download.
  Rms::saveRMSString("ResVersion", "12");
  send(Cmd::GET_IMAGE_SOURCE, P().i8(0).i32(12).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(ServerListScreen::loadScreen);  // current: the list is shown

  send(Cmd::GET_IMAGE_SOURCE, P().i8(0).i32(13).bytes());
  ASSERT_TRUE(flush());
  EXPECT_FALSE(ServerListScreen::loadScreen);  // the download mode

  // Announces four files, which sets the step of the percentage. The client answers with the
  // single byte 2 to ask for them.
  send(Cmd::GET_IMAGE_SOURCE, P().i8(1).i16(4).bytes());
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::GET_IMAGE_SOURCE).size() == 1; }));
  EXPECT_EQ(sent(Cmd::GET_IMAGE_SOURCE)[0].payload, Bytes{2});
  EXPECT_EQ(ServerListScreen::nBig, 4);
  EXPECT_EQ(ServerListScreen::strWait, mResources::downloading_data);

  const Bytes file = png();
  // At zoom level 1 "res/img/Big0.png" is stored as "x1Big0.png": the folders are dropped and the
  // zoom is put in front.
  send(Cmd::GET_IMAGE_SOURCE, array(P().i8(2).utf("res/img/Big0.png"), file).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(Controller::isLoadingData);
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  // One file of four is 25 percent; the second one below makes it 50.
  EXPECT_EQ(ServerListScreen::percent, 25);
  EXPECT_EQ(Rms::loadRMS("x1Big0.png"), signedOf(file));

  // Only the last part of the path names the record, right after the zoom.
  mGraphics::zoomLevel = 2;
  send(Cmd::GET_IMAGE_SOURCE, array(P().i8(2).utf("x2/effect/glow"), Bytes{1, 2}).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(Rms::loadRMS("x2glow"), (std::vector<int8_t>{1, 2}));
  EXPECT_EQ(ServerListScreen::percent, 50);

  // The end message carries the version to store, so 13 replaces 12 and the next check finds the
  // client current. The list is shown again.
  send(Cmd::GET_IMAGE_SOURCE, P().i8(3).i32(13).bytes());
  // sent() keeps the earlier answer as well, so the second one is awaited by a count of two and
  // read at index 1.
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::GET_IMAGE_SOURCE).size() == 2; }));
  EXPECT_EQ(sent(Cmd::GET_IMAGE_SOURCE)[1].payload, Bytes{3});
  EXPECT_FALSE(Controller::isLoadingData);
  EXPECT_EQ(Rms::loadRMSString("ResVersion"), "13");
  EXPECT_TRUE(ServerListScreen::bigOk);
  EXPECT_TRUE(ServerListScreen::loadScreen);
}

// The stored version counts only when its digits fill the record.
TEST_F(Resources, OnlyAStoredVersionOfDigitsAloneMatchesTheServers) {
  // Each pair is a stored text and whether it counts as version 12. Spaces, a sign, a trailing
  // letter or an empty record all lead to a download.
  const std::pair<const char*, bool> cases[] = {
      {"12", true}, {" 12", false}, {"12 ", false}, {"+12", false}, {"12x", false}, {"", false},
  };
  for (const auto& [stored, current] : cases) {
    Rms::saveRMSString("ResVersion", stored);
    // Preset to the opposite of the expected value, so the check passes only if the message
    // changed it.
    ServerListScreen::loadScreen = !current;
    send(Cmd::GET_IMAGE_SOURCE, P().i8(0).i32(12).bytes());
    ASSERT_TRUE(flush());
    EXPECT_EQ(ServerListScreen::loadScreen, current) << "stored \"" << stored << '"';
  }
}

TEST_F(Resources, AFileWithoutAnAnnouncedCountLeavesThePercentage) {
  // With an announced count of 0 there is nothing to divide by. The file is still counted in
  // demPercent and stored, but percent stays at 0.
  send(Cmd::GET_IMAGE_SOURCE, P().i8(1).i16(0).bytes());
  send(Cmd::GET_IMAGE_SOURCE, array(P().i8(2).utf("a.png"), Bytes{7}).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(ServerListScreen::percent, 0);
  EXPECT_EQ(ServerListScreen::demPercent, 1);
  EXPECT_EQ(Rms::loadRMS("x1a.png"), std::vector<int8_t>{7});
}

TEST_F(Resources, IconsFillTheTableAndAreKeptFromZoomLevel2) {
  // Id 1500 lies past the end of this table, so storing the icon has to grow it; it holds 2000
  // entries afterwards.
  SmallImage::imgNew.emplace(1000);
  send(Cmd::REQUEST_ICON, array(P().i32(1500), png()).bytes());
  ASSERT_TRUE(flush());
  ASSERT_EQ(SmallImage::imgNew->size(), 2000u);
  const auto icon = (*SmallImage::imgNew)[1500];
  ASSERT_TRUE(icon && icon->img);
  EXPECT_EQ(icon->img->w, 10);
  EXPECT_EQ(icon->id, 1500);
  EXPECT_FALSE(Rms::loadRMS("1Small1500"));  // zoom level 1 keeps nothing

  // A placeholder waiting for its icon gets the picture in place.
  const auto waiting = std::make_shared<Small>(SmallImage::imgEmpty, 9);
  (*SmallImage::imgNew)[9] = waiting;
  mGraphics::zoomLevel = 2;
  send(Cmd::REQUEST_ICON, array(P().i32(9), png()).bytes());
  // Bytes that do not decode change no entry but are still kept.
  send(Cmd::REQUEST_ICON, array(P().i32(11), Bytes{1, 2, 3}).bytes());
  ASSERT_TRUE(flush());
  // Compares pointers: the entry is still the same object.
  EXPECT_EQ((*SmallImage::imgNew)[9], waiting);
  ASSERT_TRUE(waiting->img);
  EXPECT_EQ(waiting->img->w, 10);
  // The key is the zoom level, "Small" and the icon id, and the record holds the encoded bytes as
  // they were sent.
  EXPECT_EQ(Rms::loadRMS("2Small9"), signedOf(png()));
  EXPECT_EQ((*SmallImage::imgNew)[11], nullptr);
  EXPECT_EQ(Rms::loadRMS("2Small11"), (std::vector<int8_t>{1, 2, 3}));
}

// Icons, named pictures and background pictures whose header declares
// 20000 x 20000 pixels are refused unread, in each format: a log line names
// each, nothing is kept, and the messages after them are dispatched in the
// same pass. Valid 64 x 64 pictures of the same families still show.
TEST_F(Resources, PicturesDeclaringAHugeSizeAreRefusedAndTheDispatchGoesOn) {
  using testsupport::PictureFormat;
  mGraphics::zoomLevel = 2;  // the level that keeps pictures in the records
  SmallImage::imgNew.emplace(1000);
  const PictureFormat formats[] = {PictureFormat::Png, PictureFormat::Gif, PictureFormat::Bmp, PictureFormat::Jpeg};
  // Sends an icon, a named picture and a background picture in each of the four formats, 12
  // messages a call. Ids run from base to base + 3 and names carry the same index, so the checks
  // below can find each one again.
  const auto sendAll = [&](int base, const std::string& prefix, bool huge) {
    for (int i = 0; i < 4; ++i) {
      const Bytes pic = huge ? testsupport::hugeHeader(formats[i], 20000, 20000)
                             : testsupport::encodedPicture(formats[i], 64, 64, 0x0000FF);
      send(Cmd::REQUEST_ICON, array(P().i32(base + i), pic).bytes());
      send(Cmd::GET_IMG_BY_NAME, array(P().utf(prefix + std::to_string(i)).i8(1), pic).bytes());
      send(Cmd::BACKGROUND_TEMPLATE, array(P().i16(static_cast<int16_t>(base + i)), pic).bytes());
    }
  };
  testsupport::LogCapture log;
  // Reading is held back before anything is sent, so that all 24 messages pile up and a single
  // update has to deal with them.
  Controller::isStopReadMessage = true;
  sendAll(100, "huge_", true);
  sendAll(200, "fine_", false);
  // Messages arrive on their own time, so the test waits for two calls of 12 to be queued before
  // it lets reading go on.
  ASSERT_TRUE(testsupport::eventually([] { return Session_ME::queuedMessages() == 24; }));
  Controller::isStopReadMessage = false;
  // Times the dispatch pass alone; finishDecoding comes after the measurement.
  const auto start = std::chrono::steady_clock::now();
  Session_ME::update();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(Session_ME::queuedMessages(), 0u) << "all dispatched in one pass";
  // Pictures may still be decoding when the pass ends, so textures are looked at only after this.
  ASSERT_TRUE(Image::finishDecoding());

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testsupport::formatName(formats[i]));
    const std::string n = std::to_string(i);
    // The ids are pieced together as text: "10" and index 2 name picture 102, one of those sent
    // from base 100.
    for (const std::string& picture : {"icon 10" + n, "named picture huge_" + n, "background item 10" + n}) {
      EXPECT_TRUE(log.contains("picture " + picture + " refused: 20000 x 20000 pixels")) << picture;
    }
    // A refusal leaves something different in each family: no icon entry, a named entry without a
    // picture, and a background key whose value is null.
    EXPECT_FALSE((*SmallImage::imgNew)[static_cast<size_t>(100 + i)]);
    EXPECT_FALSE(Rms::loadRMS("2Small10" + n));
    // Read straight from the table, because getImagePath can also load a picture from its record.
    const auto named = ImgByName::hashImagePath.get("huge_" + n);
    ASSERT_TRUE(named);
    EXPECT_FALSE(named->img);
    EXPECT_FALSE(Rms::loadRMS(ImgByName::recordKey("huge_" + n)));
    EXPECT_TRUE(BgItem::imgNew.containsKey("10" + n));
    EXPECT_FALSE(BgItem::imgNew.get("10" + n));
    EXPECT_FALSE(Rms::loadRMS("2bgItem10" + n));

    const auto icon = (*SmallImage::imgNew)[static_cast<size_t>(200 + i)];
    ASSERT_TRUE(icon && icon->img && icon->img->texture);
    EXPECT_EQ(icon->img->w, 64);
    // The low byte is the blue channel. It was sent as 0xFF, but JPEG does not give colours back
    // exactly, so anything above 0xC0 passes.
    EXPECT_GT(icon->img->texture->pixel(32, 32) & 0xFFu, 0xC0u) << "blue";
    EXPECT_TRUE(Rms::loadRMS("2Small20" + n));
    const auto fine = ImgByName::getImagePath("fine_" + n);
    ASSERT_TRUE(fine && fine->img && fine->img->texture);
    EXPECT_EQ(fine->img->h, 64);
    EXPECT_TRUE(Rms::loadRMS(ImgByName::recordKey("fine_" + n)));
    const auto bg = BgItem::imgNew.get("20" + n);
    ASSERT_TRUE(bg && bg->texture);
    EXPECT_EQ(bg->w, 64);
    EXPECT_TRUE(Rms::loadRMS("2bgItem20" + n));
  }
}

// Pictures made to freeze or exhaust the client, sent as every kind of
// picture the server hands over: the inputs that froze it (a PNG whose chunk
// claims megabytes past its end) and crashed it (GIFs whose first image the
// old decoder dropped), shapes of them with a sane screen, and a picture at
// the bound that unpacks 60 kB into 64 MB. The client answers the request
// that follows them within 2 s, grows by less than 400 MB, and only the
// picture at the bound makes a texture.
TEST_F(Resources, PictureBombsLeaveTheClientAnsweringAndSmall) {
  using testsupport::GifBuilder;
  // Loads one saved input by name from a folder fixed at build time.
  const auto regression = [](const char* name) {
    return testsupport::readFile(std::string(TWINTAB_FUZZ_REGRESSIONS) + "/image/" + name);
  };
  const Bytes little{2, 2, 0x44, 0x01, 0};
  auto slowPng = testsupport::encodedPicture(testsupport::PictureFormat::Png, 18, 16);
  // 2 GB of text claimed after the header chunk.
  slowPng.insert(slowPng.begin() + 33, {0x7F, 0xFF, 0xFF, 0xFF, 't', 'E', 'X', 't', 'a'});
  // The position in this list serves as the icon, background and name index below, and 300 is
  // added to it for the effect id.
  const std::vector<std::pair<std::string, Bytes>> bombs = {
      {"slow png", regression("png-small-slow.png")},
      {"dropped first block", regression("gif-dropped-first-block.gif")},
      {"bad free", regression("gif-decoder-bad-free.gif")},
      {"long text chunk", slowPng},
      {"dropped block on a screen",
       GifBuilder(64, 64).rawImage(0, 0, 0, 2090, {250, 1, 0, 0}).rawImage(0, 0, 62708, 62708, little).bytes()},
      {"code size 250", GifBuilder(64, 64).rawImage(0, 0, 64, 64, {250, 1, 0, 0}).bytes()},
  };
  // With an empty file the checks for a missing texture would pass without the decoder having been
  // tried.
  ASSERT_FALSE(bombs[0].second.empty());
  // 4096 x 4096 pixels of four bytes unpack to 67,108,864 bytes, while the check below keeps the
  // encoded form under 300,000.
  const Bytes atTheBound = testsupport::encodedPicture(testsupport::PictureFormat::Png, 4096, 4096, 0);
  ASSERT_LT(atTheBound.size(), 300'000u);
  // The monster messages below name template 0, so the table needs one entry.
  Mob::arrMobTemplate = {std::make_shared<MobTemplate>()};
  mGraphics::zoomLevel = 2;
  // Ids 0 to 5 and 99 all fit into 100 entries, so the table need not grow here.
  SmallImage::imgNew.emplace(100);
  testsupport::LogCapture log;
  // Taken before the first message goes out, as the base for the growth measured at the end.
  const int64_t before = testsupport::residentBytes();
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < bombs.size(); ++i) {
    const auto& pic = bombs[i].second;
    const auto id = static_cast<int16_t>(i);
    send(Cmd::REQUEST_ICON, array(P().i32(id), pic).bytes());
    send(Cmd::GET_IMG_BY_NAME, array(P().utf("bomb_" + std::to_string(i)).i8(1), pic).bytes());
    send(Cmd::BACKGROUND_TEMPLATE, array(P().i16(id), pic).bytes());
    // An effect message: id, an empty data array, a type byte, then the picture. It is built in
    // steps because array() needs a named writer in the middle of it.
    P effect;
    effect.i16(static_cast<int16_t>(300 + i));
    array(effect, Bytes{});
    effect.i8(0);
    send(Cmd::GET_EFFDATA, array(effect, pic).bytes());
    // A monster message puts its picture after two bytes and an empty data array, and ends with
    // the data type, 0, so no frame table follows.
    P monster;
    monster.i8(0).i8(0);
    array(monster, Bytes{});
    send(Cmd::MOB_TEMPLATE, array(monster, pic).i8(0).bytes());
  }
  send(Cmd::REQUEST_ICON, array(P().i32(99), atTheBound).bytes());
  // Sent last on purpose: its answer can come only after the client has got through the pictures
  // before it, which is what the time limit measures.
  send(Cmd::GET_IMAGE_SOURCE, P().i8(1).i16(4).bytes());
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::GET_IMAGE_SOURCE).size() == 1; }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the client answered late";

  ASSERT_TRUE(Image::finishDecoding());
  // Uses the peak and not the current size, so memory taken during decoding and given back since
  // still counts. 400 << 20 is 419,430,400 bytes.
  EXPECT_LT(testsupport::peakResidentBytes() - before, int64_t{400} << 20);
  for (size_t i = 0; i < bombs.size(); ++i) {
    SCOPED_TRACE(bombs[i].first);
    // The space after the number is part of the search, so icon 1 is not mistaken for an icon 10
    // or 12.
    EXPECT_TRUE(log.contains("picture icon " + std::to_string(i) + " ")) << log.all();
    const auto icon = (*SmallImage::imgNew)[i];
    // An entry or an image object may exist for a picture that failed; what must not exist is a
    // texture.
    EXPECT_FALSE(icon && icon->img && icon->img->texture);
    const auto named = ImgByName::hashImagePath.get("bomb_" + std::to_string(i));
    ASSERT_TRUE(named);
    EXPECT_FALSE(named->img && named->img->texture);
    const auto bg = BgItem::imgNew.get(std::to_string(i));
    EXPECT_FALSE(bg && bg->texture);
    const auto effect = Effect::getEffDataById(static_cast<int>(300 + i))->img;
    EXPECT_FALSE(effect && effect->texture);
  }
  // The large but acceptable picture must still show, so the limits cannot be met by turning
  // everything down.
  const auto bound = (*SmallImage::imgNew)[99];
  ASSERT_TRUE(bound && bound->img && bound->img->texture);
  EXPECT_EQ(bound->img->texture->width(), 4096);
  // This table is static and the fixture does not clear it, so the test does.
  Mob::arrMobTemplate.clear();
}

TEST_F(Resources, BackgroundItemsTheirImagesAndVersions) {
  // At zoom level 1 the picture goes into the table but not into a record; at level 2 below it is
  // kept, even when it does not decode.
  send(Cmd::BACKGROUND_TEMPLATE, array(P().i16(7), png()).bytes());
  ASSERT_TRUE(flush());
  ASSERT_TRUE(BgItem::imgNew.containsKey("7"));
  EXPECT_TRUE(BgItem::imgNew.get("7"));
  EXPECT_FALSE(Rms::loadRMS("1bgItem7"));
  mGraphics::zoomLevel = 2;
  send(Cmd::BACKGROUND_TEMPLATE, array(P().i16(8), Bytes{9, 9}).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(BgItem::imgNew.containsKey("8"));
  EXPECT_FALSE(BgItem::imgNew.get("8"));  // kept as an image that did not decode
  EXPECT_EQ(Rms::loadRMS("2bgItem8"), (std::vector<int8_t>{9, 9}));

  // An item already in the list must be gone afterwards: the size is 2 below, not 3, because the
  // message replaces the list.
  TileMap::vItemBg.addElement(std::make_shared<BgItem>());
  // Each item has an image id, layer, dx, dy, a tile count and that many x, y pairs. The first has
  // tiles (1, 2) and (3, 4), giving tileX {1, 3} and tileY {2, 4}. Item ids are not sent; they
  // follow the position in the list.
  send(Cmd::ITEM_BACKGROUND, P().i16(2)
                                 .i16(40).i8(2).i16(-3).i16(5).i8(2).i8(1).i8(2).i8(3).i8(4)
                                 .i16(41).i8(1).i16(0).i16(0).i8(0)
                                 .bytes());
  // Three versions also set maxSmall to 3 and create an icon table of that size, as none exists at
  // this point.
  send(Cmd::SMALLIMAGE_VERSION, P().i16(3).i8(1).i8(2).i8(3).bytes());
  send(Cmd::BGITEM_VERSION, P().i16(2).i8(5).i8(6).bytes());
  ASSERT_TRUE(flush());
  ASSERT_EQ(TileMap::vItemBg.size(), 2);
  const auto first = TileMap::vItemBg.elementAt(0);
  EXPECT_EQ(first->id, 0);
  EXPECT_EQ(first->idImage, 40);
  EXPECT_EQ(first->layer, 2);
  EXPECT_EQ(first->dx, -3);
  EXPECT_EQ(first->dy, 5);
  EXPECT_EQ(first->tileX, (std::vector<int>{1, 3}));
  EXPECT_EQ(first->tileY, (std::vector<int>{2, 4}));
  EXPECT_EQ(TileMap::vItemBg.elementAt(1)->id, 1);
  EXPECT_EQ(SmallImage::newSmallVersion, (std::vector<int8_t>{1, 2, 3}));
  EXPECT_EQ(SmallImage::maxSmall, 3);
  ASSERT_TRUE(SmallImage::imgNew);
  EXPECT_EQ(SmallImage::imgNew->size(), 3u);
  EXPECT_EQ(BgItem::newSmallVersion, (std::vector<int8_t>{5, 6}));
}

TEST_F(Resources, MonsterAndEffectImagesWithTheirFrameTables) {
  // Two entries, because the message below is for template 1.
  Mob::arrMobTemplate = {std::make_shared<MobTemplate>(), std::make_shared<MobTemplate>()};
  auto mob = std::make_shared<Mob>();
  mob->templateId = 1;
  // A width that the message must overwrite: monsters already on the map take over the width of
  // their template's new data.
  mob->w = 55;
  GameScr::vMob.removeAllElements();
  GameScr::vMob.addElement(mob);
  P boss;
  boss.i8(1).i8(0);
  array(boss, Bytes{});
  array(boss, png());
  // After the data type comes the number of frames, and each frame starts with its own length: 2
  // gives {1, 2}, 1 gives {-3}. The table is filed under the template id as text, "1".
  boss.i8(1).i8(2).i8(2).i8(1).i8(2).i8(1).i8(-3);  // data type 1, then two frames
  send(Cmd::MOB_TEMPLATE, boss.bytes());
  ASSERT_TRUE(flush());
  const auto data = Mob::arrMobTemplate[1]->data;
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->img);
  EXPECT_EQ(data->typeData, 1);
  EXPECT_EQ(mob->w, data->width);
  EXPECT_EQ(Controller::frameHT_NEWBOSS.get("1"), (std::vector<std::vector<int>>{{1, 2}, {-3}}));
  GameScr::vMob.removeAllElements();

  P eff;
  eff.i16(78);
  array(eff, Bytes{});
  eff.i8(0);
  array(eff, png());
  // Here too each frame has a length byte, but its parts take two bytes, so 300 fits: length 1
  // gives {300}, length 2 gives {-1, 7}.
  eff.i8(2).i8(1).i16(300).i8(2).i16(-1).i16(7);
  send(Cmd::GET_EFFDATA, eff.bytes());
  // An effect whose picture is one byte that does not decode and which brings no frames. It is
  // still registered, with no image and an empty anim_data.
  P plain;
  plain.i16(5);
  array(plain, Bytes{});
  plain.i8(1);
  array(plain, Bytes{1});
  send(Cmd::GET_EFFDATA, plain.bytes());
  ASSERT_TRUE(flush());
  const auto e78 = Effect::getEffDataById(78);
  EXPECT_TRUE(e78->img);
  EXPECT_EQ(e78->anim_data, (std::vector<std::vector<int16_t>>{{300}, {-1, 7}}));
  const auto e5 = Effect::getEffDataById(5);
  EXPECT_FALSE(e5->img);
  EXPECT_TRUE(e5->anim_data.empty());
  Mob::arrMobTemplate.clear();
}

TEST_F(Resources, NamedImagesAreKeptForLaterRunsUnderEscapedKeys) {
  const Bytes pic = png();
  send(Cmd::GET_IMG_BY_NAME, array(P().utf("aura_1").i8(4), pic).bytes());
  send(Cmd::GET_IMG_BY_NAME, array(P().utf("../../outside").i8(1), pic).bytes());
  ASSERT_TRUE(flush());
  const auto aura = ImgByName::getImagePath("aura_1");
  ASSERT_TRUE(aura && aura->img);
  EXPECT_EQ(aura->nFrame, 4);
  // The record is the frame count in one byte followed by the encoded picture. Unlike icons and
  // background pictures, named ones are stored at zoom level 1 as well.
  auto stored = signedOf(pic);
  stored.insert(stored.begin(), 4);
  EXPECT_EQ(Rms::loadRMS("ImgByName_1aura_1"), stored);

  // A later run finds it in its record.
  ImgByName::hashImagePath.clear();
  // The table was just emptied, so both the picture and the frame count of 4 have to come from the
  // record.
  const auto again = ImgByName::getImagePath("aura_1");
  ASSERT_TRUE(again && again->img);
  EXPECT_EQ(again->nFrame, 4);

  // A name that climbs out of the folder stays a record inside it.
  const std::string key = "ImgByName_1../../outside";
  EXPECT_TRUE(Rms::loadRMS(key));
  // The key keeps its slashes; fileName turns it into a name without any, so the record lands
  // directly in the documents folder.
  EXPECT_TRUE(std::filesystem::exists(Rms::GetiPhoneDocumentsPath() / Rms::fileName(key)));
  EXPECT_EQ(Rms::fileName(key).find('/'), std::string::npos);
}

TEST_F(Resources, TheImageSourceListIsComparedWithTheStoredOneAndReplacesIt) {
  // An earlier list with one entry, which must show up in vRMS while the new list goes to vSource.
  Rms::saveRMS("ImageSource", signedOf(P().i16(1).utf("old").i8(1).bytes()));
  const Bytes list = P().i16(2).utf("aura_1").i8(3).utf("bg_2").i8(-1).bytes();
  send(Cmd::GET_IMAGE_SOURCE2, list);
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::GET_IMAGE_SOURCE2).size() == 1; }));
  EXPECT_EQ(sent(Cmd::GET_IMAGE_SOURCE2)[0].payload, (Bytes{0, 0}));
  ASSERT_EQ(ImageSource::vSource.size(), 2);
  EXPECT_EQ(ImageSource::vSource.elementAt(1)->id, "bg_2");
  EXPECT_EQ(ImageSource::vSource.elementAt(1)->version, -1);
  ASSERT_EQ(ImageSource::vRMS.size(), 1);
  EXPECT_EQ(ImageSource::vRMS.elementAt(0)->id, "old");
  // The record is replaced by the new list's bytes just as received, after the old list was read
  // into vRMS.
  EXPECT_EQ(Rms::loadRMS("ImageSource"), signedOf(list));

  // A stored list that does not read counts as none; the new one replaces it.
  testsupport::LogCapture log;
  // These two bytes announce nine entries and none follow, so reading the stored list fails.
  Rms::saveRMS("ImageSource", std::vector<int8_t>{0, 9});
  send(Cmd::GET_IMAGE_SOURCE2, list);
  ASSERT_TRUE(pumpUntil([&] { return sent(Cmd::GET_IMAGE_SOURCE2).size() == 2; }));
  // Entry "old" from the first round must not linger when the stored list cannot be read.
  EXPECT_EQ(ImageSource::vRMS.size(), 0);
  EXPECT_TRUE(log.contains("Loi readImageSource")) << log.all();
  EXPECT_EQ(Rms::loadRMS("ImageSource"), signedOf(list));
}

TEST_F(Resources, SmallNotInMapMessages) {
  using testsupport::notMap;
  // notMap puts a second command in front of the payload, and the client picks the handler by it.
  // The 5 arrives as cPk and the 2 as typeActive.
  send(Cmd::NOT_MAP, notMap(Cmd::UPDATE_PK, {5}));
  send(Cmd::NOT_MAP, notMap(Cmd::ME_LOAD_ACTIVE, {2}));
  send(Cmd::NOT_MAP, notMap(Cmd::INPUT_CARD, {}));
  // A task with its NPC marked: clearing it drops both.
  Char::myCharz()->taskMaint = std::make_shared<Task>();
  auto npc = std::make_shared<Npc>(1, 0, 0, 0, -1, 0);
  // Any value but -1 counts as a mark here; clearing the task must set it back to -1.
  npc->indexEffTask = 0;
  GameScr::vNpc.addElement(npc);
  send(Cmd::NOT_MAP, notMap(Cmd::CLEAR_TASK, {}));
  // Raised by hand, so the false checked below has to come from one of the messages.
  GameCanvas::isLoading = true;
  send(Cmd::NOT_MAP, notMap(Cmd::CHANGE_NAME, P().i32(77).bytes()));
  ASSERT_TRUE(flush());
  EXPECT_EQ(Char::myCharz()->cPk, 5);
  EXPECT_EQ(Char::myCharz()->taskMaint, nullptr) << "the task is cleared";
  EXPECT_EQ(npc->indexEffTask, -1) << "and its NPC's mark";
  GameScr::vNpc.removeAllElements();
  EXPECT_EQ(GameScr::typeActive, 2);
  EXPECT_FALSE(GameCanvas::isLoading);
  // The rename box is open.
  ASSERT_TRUE(GameCanvas::inputDlg);
  // The two pointers have different types, so the input box is cast to its base class before the
  // addresses are compared.
  EXPECT_EQ(GameCanvas::currentDialog.get(), static_cast<Dialog*>(GameCanvas::inputDlg.get()));

  // A new dialog is put up so that its closing by the next message can be seen.
  GameCanvas::currentDialog = std::make_shared<Dialog>();
  send(Cmd::NOT_MAP, notMap(Cmd::NOT_USEACC, P().utf("Tài khoản đang dùng").bytes()));
  ASSERT_TRUE(flush());
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(Resources, MalformedResourceMessagesAreLoggedAndTheClientRunsOn) {
  // Only template 0 exists. Template 9 in the list below is therefore unknown, while the case with
  // negative boss frames gets as far as its frame table.
  Mob::arrMobTemplate = {std::make_shared<MobTemplate>()};
  struct Case {
    const char* name;
    int8_t command;
    Bytes payload;
  };
  // Each payload breaks one field: a length or count that is negative or larger than what follows,
  // an id without an entry, or a message cut short, as in the rename with one byte where four are
  // read.
  const Case cases[] = {
      {"icon, huge length", Cmd::REQUEST_ICON, P().i32(1).i32(1 << 30).bytes()},
      {"icon, negative length", Cmd::REQUEST_ICON, P().i32(1).i32(-4).bytes()},
      {"icon, id out of range", Cmd::REQUEST_ICON, P().i32(-2).i32(0).bytes()},
      {"effect, short", Cmd::GET_EFFDATA, P().i16(3).i32(0).bytes()},
      {"effect, negative frame count", Cmd::GET_EFFDATA, P().i16(78).i32(0).i8(0).i32(0).i8(-1).bytes()},
      {"effect, huge frame parts", Cmd::GET_EFFDATA, P().i16(78).i32(0).i8(0).i32(0).i8(1).i8(200).bytes()},
      {"background image, huge length", Cmd::BACKGROUND_TEMPLATE, P().i16(1).i32(1000).i8(1).bytes()},
      {"background items, huge count", Cmd::ITEM_BACKGROUND, P().i16(30000).bytes()},
      {"background items, negative tiles", Cmd::ITEM_BACKGROUND, P().i16(1).i16(0).i8(0).i16(0).i16(0).i8(-1).bytes()},
      {"icon versions, negative count", Cmd::SMALLIMAGE_VERSION, P().i16(-1).bytes()},
      {"background versions, huge count", Cmd::BGITEM_VERSION, P().i16(500).i8(1).bytes()},
      {"monster images, unknown template", Cmd::MOB_TEMPLATE, P().i8(9).i8(0).i32(0).i32(0).i8(0).bytes()},
      {"monster images, negative boss frames", Cmd::MOB_TEMPLATE, P().i8(0).i8(0).i32(0).i32(0).i8(2).i8(-5).bytes()},
      {"named image, short", Cmd::GET_IMG_BY_NAME, P().utf("x").i8(1).i32(10).bytes()},
      {"resource file, huge length", Cmd::GET_IMAGE_SOURCE, P().i8(2).utf("a/b").i32(1 << 24).bytes()},
      {"resource, short", Cmd::GET_IMAGE_SOURCE, P().i8(0).i16(1).bytes()},
      {"change name, short", Cmd::NOT_MAP, P().i8(Cmd::CHANGE_NAME).i8(1).bytes()},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so a line logged by an earlier one cannot satisfy the checks.
    testsupport::LogCapture log;
    send(c.command, c.payload);
    ASSERT_TRUE(flush()) << c.name;
    EXPECT_TRUE(log.contains("Controller = ")) << c.name << "\n" << log.all();
    // The log line has to name the command, so that a failure can be traced to its message.
    EXPECT_TRUE(log.contains("(command " + std::to_string(c.command) + ")")) << c.name;
  }
  testsupport::LogCapture log;
  // The image-source list reports its errors under a different log text, so it is tested apart
  // from the table: once with a negative count, once with 1000 entries announced and one present.
  send(Cmd::GET_IMAGE_SOURCE2, P().i16(-1).bytes());
  send(Cmd::GET_IMAGE_SOURCE2, P().i16(1000).utf("a").i8(1).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(log.contains("=====> Controller2 ")) << log.all();
  // A list that cannot be read is neither answered nor stored.
  EXPECT_TRUE(sent(Cmd::GET_IMAGE_SOURCE2).empty());
  EXPECT_FALSE(Rms::loadRMS("ImageSource"));
  // The two broken background item messages above left no half-read items behind.
  EXPECT_TRUE(TileMap::vItemBg.size() == 0);
  Mob::arrMobTemplate.clear();
}

}  // namespace
}  // namespace dispatch
