// Game data versions, the data sets and resource downloads.
#include "client/net/Controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/ImgByName.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/BgItem.h"
#include "client/world/BgItemMn.h"
#include "client/world/Char.h"
#include "client/ui/InputDlg.h"
#include "client/world/Effect.h"
#include "client/world/EffectData.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplates.h"
#include "client/world/LoginScr.h"
#include "client/world/MoneyCharge.h"
#include "client/world/Npc.h"
#include "client/world/ServerListScreen.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/Skills.h"
#include "client/world/Small.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// The records of the game-data package's arrays, in their order.
constexpr std::array<const char*, 6> kDataArrays = {"ZQ_dart", "ZQ_arrow", "ZQ_effect", "ZQ_image", "ZQ_part", "ZQ_skill"};

// Smallest size on the wire of one entry of each table, for count checks.
constexpr int kNpcTemplateBytes = 9;      // UTF, 3 shorts, byte
// The smallest entry has an empty name, which still takes the two length bytes of a UTF: 1 + 2 + 4
// + 3 = 10. A field added to the reading loop in createMap must be added here too.
constexpr int kMobTemplateBytes = 10;     // byte, UTF, int, 3 bytes
// With three empty texts: 1 + 2 + 3 + 2 + 4 + 1 = 13. The last byte is the count of skills, so a
// template without skills still takes this much.
constexpr int kSkillTemplateBytes = 13;   // byte, UTF, 3 bytes, short, 2 UTF, byte
constexpr int kSkillBytes = 28;           // short, byte, long, short, int, 2 shorts, byte, 2 shorts, short, UTF
constexpr int kItemTemplateBytes = 16;    // 2 bytes, 2 UTF, byte, int, 2 shorts, bool
constexpr int kBgItemBytes = 8;           // short, byte, 2 shorts, byte

// Part 100 gives "ZQitem100". loadItemNew saves under this key and the version check reads from
// it, so both have to build the name here.
std::string itemRecord(int type) { return "ZQitem" + std::to_string(type); }

// The record is a single signed byte, which loadVersion takes back from the front.
void saveVersion(const char* key, int8_t version) {
  const int8_t one[] = {version};
  Rms::saveRMS(key, one);
}

// A missing record and an empty one both give no value, so neither can be mistaken for version 0.
std::optional<int8_t> loadVersion(const char* key) {
  const auto data = Rms::loadRMS(key);
  if (!data || data->empty()) return std::nullopt;
  return data->front();
}

// Every data set arrived or matched in this check.
bool allSetsCurrent() {
  // onUpdateVersion raises the four flags together and each is lowered on its own, by the check or
  // by the handler of the downloaded set. Whichever handler lowers the last one sees true here and
  // finishes the check, so the sets may arrive in different orders.
  return !LoginScr::isUpdateData && !LoginScr::isUpdateMap && !LoginScr::isUpdateSkill && !LoginScr::isUpdateItem;
}

// Only VersionCheck may skip reading the tables, namely when they are already loaded. After a
// download, DataSet and ItemPart both lead to a fresh read.
enum class Finish { VersionCheck, DataSet, ItemPart };

// The client holds the server's game data: read it and tell the server.
// The part and icon tables are read with the others, whichever message
// finished the check: characters are drawn from them, also when the item set
// came last or every set was current in the records.
void finishDataCheck(Finish how) {
  // This looks at the flag before onUpdateVersion raises it. Were it raised first, a start from
  // the records would skip these reads and have no tables.
  if (how != Finish::VersionCheck || !GameScr::isLoadAllData) {
    GameScr::readDart();
    GameScr::readEfect();
    GameScr::readArrow();
    GameScr::readSkill();
    GameScr::readPart();
    SmallImage::init();
  }
  Service::gI().clientOk();
}

// Reads a stored set with the given reader; false when the record is
// missing or does not read (logged).
template <class Read>
bool readStored(const std::string& key, Read&& read) {
  // True means only that the record was read to its end, not that its version fits; callers
  // compare versions afterwards. Only a GameError counts as an unreadable record, other exceptions
  // pass through.
  auto data = Rms::loadRMS(key);
  if (!data) return false;
  try {
    myReader r(std::move(*data));
    read(r);
    return true;
  } catch (const GameError& e) {
    Cout::LogError("Loi onUpdateVersion " + key + ": " + e.what());
    return false;
  }
}

// The decimal number a text record holds, when it holds one.
std::optional<int> storedNumber(const char* key) {
  // Missing text and text that is not a number give the same empty result, so the caller treats
  // both as no stored version.
  const auto text = Rms::loadRMSString(key);
  if (!text) return std::nullopt;
  return platform::text::parseInt<int>(*text, platform::text::kStrict);
}

// "a/b/c.png" gives "c.png", a path without a slash comes back whole, and one that ends in a slash
// gives an empty name.
std::string lastPathComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first test keeps two null pointers from comparing as equal when there is neither a login
// screen nor a current screen.
bool loginScreenIsCurrent() { return GameCanvas::loginScr && GameCanvas::currentScreen == GameCanvas::loginScr; }

// A player who is already at the login screen stays there; the switch is made only from other
// screens.
void showServerList() {
  if (!loginScreenIsCurrent() && GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
}

// A canvas 128 wide or at most 208 high wraps at 100, others at 130: 320 by 240 gives 130, 320 by
// 200 gives 100. Without the font the text stays one unwrapped line, so the result is still
// usable.
std::vector<std::string> wrapDescription(const std::string& text) {
  const int width = (GameCanvas::w == 128 || GameCanvas::h <= 208) ? 100 : 130;
  if (!mFont::tahoma_7_green2) return {text};
  return mFont::tahoma_7_green2->splitFontArray(text, width);
}

// The id is not on the wire. The caller supplies it, from the position in part 1 or from the
// announced range in part 2. The reads follow the wire order and cannot be rearranged.
std::shared_ptr<ItemTemplate> readItemTemplate(myReader& r, int id) {
  auto it = std::make_shared<ItemTemplate>();
  it->id = static_cast<int16_t>(id);
  it->type = r.readSByte();
  it->gender = r.readSByte();
  it->name = r.readUTF();
  it->description = r.readUTF();
  it->level = r.readSByte();
  it->strRequire = r.readInt();
  it->iconID = r.readShort();
  it->part = r.readShort();
  it->isUpToUp = r.readBool();
  return it;
}

// Frames of an effect or a monster: the large-boss form for a kind other
// than 0.
void readEffectData(EffectData& eff, std::vector<int8_t> data, int kind) {
  // The bytes are moved into a reader of their own, so a frame block that is read too far or not
  // far enough cannot shift the position in the message.
  myReader r(std::move(data));
  if (kind != 0) {
    eff.readDataNewBoss(r, kind);
  } else {
    eff.readData(r);
  }
}

// The version check and the data sets.

void onUpdateVersion(Message& msg) {
  myReader& r = msg.reader();
  if (GameCanvas::loginScr) GameCanvas::loginScr->savePass();
  GameScr::isAutoPlay = false;
  GameScr::canAutoPlay = false;
  LoginScr::isUpdateAll = true;
  // The flags start as outstanding and are lowered one by one below. A handler for a downloaded
  // set can therefore not find the check finished before each set has been looked at.
  LoginScr::isUpdateData = LoginScr::isUpdateMap = LoginScr::isUpdateSkill = LoginScr::isUpdateItem = true;

  // The vs fields hold the server's versions and the vc fields the client's. The comparisons below
  // need these four to be read first.
  GameScr::vsData = r.readSByte();
  GameScr::vsMap = r.readSByte();
  GameScr::vsSkill = r.readSByte();
  GameScr::vsItem = r.readSByte();
  // The byte still has to be consumed, since the level table at the end of this handler follows it
  // directly.
  r.readSByte();  // not used

  // The account just used: a normal login forgets this server's guest
  // account, a guest login the remembered one. Without a login screen the
  // records stay as they are.
  if (const auto& login = GameCanvas::loginScr) {
    if (!login->isLogin2) {
      Rms::saveRMSString("userAo" + std::to_string(ServerListScreen::ipSelect), "");
    } else {
      Rms::saveRMSString("acc", "");
      Rms::saveRMSString("pass", "");
    }
  }

  // A set counts as current only when its data is at hand: in memory for
  // this run, or in records that read. Anything else is asked for again.
  const auto mismatch = [](void (Service::*request)()) {
    // Lowering the flag also changes how the later sets are judged in this same check. If the data
    // set differs in a run that had everything loaded, the map and skill sets are then read from
    // their records instead of being compared in memory.
    GameScr::isLoadAllData = false;
    (Service::gI().*request)();
  };

  // The stored version alone is not enough, since the six arrays lie in separate records. With
  // version 7 stored and 7 announced but "ZQ_part" missing, the result is false and the set is
  // requested. vcData is taken over only when the six are present.
  bool dataCurrent = false;
  if (GameScr::isLoadAllData) {
    dataCurrent = GameScr::vcData == GameScr::vsData;
  } else if (const auto stored = loadVersion("ZQdataVersion"); stored && *stored == GameScr::vsData) {
    dataCurrent = true;
    for (const char* key : kDataArrays) dataCurrent = dataCurrent && Rms::loadRMS(key).has_value();
    if (dataCurrent) GameScr::vcData = *stored;
  }
  if (dataCurrent) {
    LoginScr::isUpdateData = false;
  } else {
    mismatch(&Service::updateData);
  }

  // The record has to be read before the comparison, because createMap is what sets vcMap from the
  // version byte at its front. An outdated record is thus loaded as well, and its tables stay in
  // use until the download replaces them.
  bool mapCurrent = GameScr::isLoadAllData ? GameScr::vcMap == GameScr::vsMap
                                           : readStored("ZQmap", [](myReader& rr) { Controller::createMap(rr); }) &&
                                                 GameScr::vcMap == GameScr::vsMap;
  if (mapCurrent) {
    LoginScr::isUpdateMap = false;
  } else {
    mismatch(&Service::updateMap);
  }

  // Same order as for the map: createSkill sets vcSkill, and only then does the comparison mean
  // anything.
  bool skillCurrent = GameScr::isLoadAllData ? GameScr::vcSkill == GameScr::vsSkill
                                             : readStored("ZQskill", [](myReader& rr) { Controller::createSkill(rr); }) &&
                                                   GameScr::vcSkill == GameScr::vsSkill;
  if (skillCurrent) {
    LoginScr::isUpdateSkill = false;
  } else {
    mismatch(&Service::updateSkill);
  }

  bool itemCurrent = !GameScr::isLoadAllData || GameScr::vcItem == GameScr::vsItem;
  // The order matters: part 1 clears the item templates and part 2 adds to them, so reading 2
  // before 1 would lose its items. After the first failure the remaining parts are not read. The
  // parts come from the records even when the other sets are in memory, and false keeps them from
  // being written back.
  for (int type : {0, 1, 2, 100}) {
    itemCurrent = itemCurrent && readStored(itemRecord(type), [type](myReader& rr) { Controller::loadItemNew(rr, type, false); });
  }
  itemCurrent = itemCurrent && GameScr::vcItem == GameScr::vsItem;
  if (itemCurrent) {
    LoginScr::isUpdateItem = false;
  } else {
    mismatch(&Service::updateItem);
  }

  // Reached without a download only. The flag goes up after the tables are read, because
  // finishDataCheck skips them once it is set.
  if (allSetsCurrent()) {
    finishDataCheck(Finish::VersionCheck);
    GameScr::isLoadAllData = true;
  }

  // A signed byte, so at most 127 levels of 8 bytes each. The check comes before the cast, where a
  // negative count would turn into a huge size. The new table replaces the old one only after the
  // last value is read.
  const int nLevel = r.readSByte();
  r.checkCount(nLevel, 8, "levels");
  std::vector<int64_t> exps(static_cast<size_t>(nLevel));
  for (auto& e : exps) e = r.readLong();
  GameScr::exps = std::move(exps);
}

void onUpdateMap(Message& msg) {
  myReader& r = msg.reader();
  // The set is parsed first, then the reader goes back to the mark and the same bytes are stored
  // raw. A message that createMap rejects throws before anything is written, so the old record
  // survives. The record begins with the version byte, just as createMap expects when it reads it
  // back at the next check.
  r.mark(100000);
  Controller::createMap(r);
  r.reset();
  std::vector<int8_t> set(static_cast<size_t>(r.available()));
  r.read(set);
  Rms::saveRMS("ZQmap", set);
  saveVersion("ZQmapVersion", GameScr::vcMap);
  LoginScr::isUpdateMap = false;
  if (allSetsCurrent()) finishDataCheck(Finish::DataSet);
}

void onUpdateSkill(Message& msg) {
  myReader& r = msg.reader();
  // Same scheme as onUpdateMap: parse, rewind, then store what was parsed. The flag is lowered
  // last, so a message that fails leaves the set outstanding.
  r.mark(100000);
  Controller::createSkill(r);
  r.reset();
  std::vector<int8_t> set(static_cast<size_t>(r.available()));
  r.read(set);
  Rms::saveRMS("ZQskill", set);
  saveVersion("ZQskillVersion", GameScr::vcSkill);
  LoginScr::isUpdateSkill = false;
  if (allSetsCurrent()) finishDataCheck(Finish::DataSet);
}

void onUpdateItem(Message& msg) {
  // The item set comes in parts, one per message. Parts 0, 1 and 100 are applied and stored by
  // createItemNew but leave the flag up; part 2 is what completes the set.
  if (Controller::createItemNew(msg.reader()) != 2) return;
  saveVersion("ZQitemVersion", GameScr::vcItem);
  LoginScr::isUpdateItem = false;
  if (allSetsCurrent()) finishDataCheck(Finish::ItemPart);
}

void onUpdateData(Message& msg) {
  myReader& r = msg.reader();
  // createData keeps only the version in memory and puts the arrays into records, so it must run
  // before finishDataCheck has the tables read. The version is stored after the arrays: if the
  // message breaks off, the old version stays and the next check asks again.
  Controller::createData(r, true);
  saveVersion("ZQdataVersion", GameScr::vcData);
  LoginScr::isUpdateData = false;
  if (allSetsCurrent()) finishDataCheck(Finish::DataSet);
}

// Other sub-commands of the not-in-map envelope.

void onInputCard(Message&) { MoneyCharge::gI().switchToMe(); }

void onClearTask(Message&) { Char::myCharz()->clearTask(); }

void onChangeName(Message& msg) {
  // The id travels inside the command, so that it is at hand again when the player confirms the
  // new name.
  const int32_t id = msg.reader().readInt();
  GameCanvas::isLoading = false;
  GameCanvas::endDlg();
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();  // before the canvas
  GameCanvas::inputDlg->show(mResources::changeNameChar,
                             std::make_shared<Command>(mResources::OK, GameMidlet::gameCanvas.get(),
                                                       GameCanvas::ACTION_CHANGE_NAME, id),
                             TField::INPUT_TYPE_ANY);
}

void onUpdatePk(Message& msg) {
  const int8_t pk = msg.reader().readSByte();
  Char::myCharz()->cPk = pk;
  // The new value is kept even when there is no info line to show it on.
  if (GameScr::info1) GameScr::info1->addInfo(mResources::PK_NOW + " " + std::to_string(pk), 0);
}

void onNotUseacc(Message& msg) {
  const std::string text = msg.reader().readUTF();
  GameCanvas::endDlg();
  GameScr::gI().resetButton();
  if (GameScr::info1) GameScr::info1->addInfo(text, 0);
}

void onMeLoadActive(Message& msg) { GameScr::typeActive = msg.reader().readSByte(); }

// Resources.

void onGetImageSource(Message& msg) {
  // Without downloads from the server the message body is not read at all. The client goes
  // straight to a new login screen, set to continue by itself when a normal or a guest account is
  // on record for the chosen server.
  if (!GameCanvas::isGetResourceFromServer()) {
    Service::gI().getResource(3, nullptr);
    SmallImage::loadBigRMS();
    SplashScr::imgLogo = nullptr;
    if (Rms::loadRMSString("acc") || Rms::loadRMSString("userAo" + std::to_string(ServerListScreen::ipSelect))) {
      LoginScr::isContinueToLogin = true;
    }
    GameCanvas::loginScr = std::make_shared<LoginScr>();
    GameCanvas::loginScr->switchToMe();
    return;
  }
  myReader& r = msg.reader();
  const int action = r.readSByte();
  Res::outz("action = " + std::to_string(action));
  // A download runs through the actions in order: 0 compares versions, 1 announces the number of
  // files and asks for them, 2 brings one file per message and 3 closes. When the versions match
  // at 0, the stored files are loaded and the server list is shown at once.
  switch (action) {
    case 0: {
      const int32_t version = r.readInt();
      const auto stored = storedNumber("ResVersion");
      // A stored -1 counts as no version, even if the server were to announce -1 itself.
      if (stored && *stored != -1 && *stored == version) {
        SmallImage::loadBigRMS();
        SplashScr::imgLogo = nullptr;
        ServerListScreen::loadScreen = true;
        showServerList();
      } else {
        ServerListScreen::loadScreen = false;
        if (GameCanvas::serverScreen) GameCanvas::serverScreen->show2();
      }
      break;
    }
    case 1:
      ServerListScreen::strWait = mResources::downloading_data;
      ServerListScreen::nBig = r.readShort();
      Service::gI().getResource(2, nullptr);
      break;
    case 2: {
      Controller::isLoadingData = true;
      GameCanvas::endDlg();
      ServerListScreen::demPercent += 1;
      // Without an announced count the percentage stays as it is.
      if (ServerListScreen::nBig > 0) {
        // Integer division rounds down: 7 of 40 files gives 17. The multiplication comes first,
        // otherwise the result would stay 0 until the last file.
        ServerListScreen::percent = ServerListScreen::demPercent * 100 / ServerListScreen::nBig;
      }
      const std::string path = r.readUTF();
      const auto data = r.readByteArray("resource file");
      // A refused file is not stored but has already been counted above, so the percentage still
      // moves on. At zoom level 2 the path "img/a.png" is stored as "x2a.png"; the folder is
      // dropped, so equal file names from two folders share one record.
      if (!Image::isRefused(data, path)) {
        Rms::saveRMS("x" + std::to_string(mGraphics::zoomLevel) + lastPathComponent(path), data);
      }
      break;
    }
    case 3: {
      Controller::isLoadingData = false;
      const int32_t version = r.readInt();
      // The version is written only at the end of the download. If it breaks off earlier, the
      // record still holds the previous version or none, and action 0 does not take the
      // half-filled set for the new one.
      Rms::saveRMSString("ResVersion", std::to_string(version));
      Service::gI().getResource(3, nullptr);
      GameCanvas::endDlg();
      SplashScr::imgLogo = nullptr;
      // This needs the files of the finished download to be in the records already.
      SmallImage::loadBigRMS();
      mSystem::gcc();
      ServerListScreen::bigOk = true;
      ServerListScreen::loadScreen = true;
      GameScr::gI().loadGameScr();
      showServerList();
      break;
    }
    default:
      break;
  }
}

void onRequestIcon(Message& msg) {
  myReader& r = msg.reader();
  const int32_t id = r.readInt();
  const auto data = r.readByteArray("icon");
  // The range is checked before the id is used as an index, to resize the table or in a record
  // name.
  if (id < 0 || id > SmallImage::kMaxIconId) throw GameError("icon id out of range");
  const std::string name = "icon " + std::to_string(id);
  if (Image::isRefused(data, name)) return;
  if (auto img = Controller::createImage(data, name)) {
    // The table must be brought to size before the next line, which indexes it directly.
    SmallImage::checkAndResize(id);
    auto& entry = (*SmallImage::imgNew)[static_cast<size_t>(id)];
    if (entry) {
      // An existing entry is kept and only its picture changes, so holders of that Small see the
      // new picture too.
      entry->img = std::move(img);
    } else {
      entry = std::make_shared<Small>(std::move(img), id);
    }
  }
  // At zoom level 2 icon 15 is stored as "2Small15"; at level 1 nothing is stored. The bytes are
  // kept even when no picture could be made from them above, since only a refusal returns early.
  if (mGraphics::zoomLevel >= 2) Rms::saveRMS(std::to_string(mGraphics::zoomLevel) + "Small" + std::to_string(id), data);
}

void onGetEffdata(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readShort();
  auto data = r.readByteArray("effect data");
  const int kind = r.readSByte();
  const auto imgData = r.readByteArray("effect image");
  // The fields are read in wire order first and the id is judged afterwards, before it is used for
  // the lookup.
  if (id < 0) throw GameError("negative effect id");
  const auto eff = Effect::getEffDataById(id);
  readEffectData(*eff, std::move(data), kind);
  eff->img = Controller::createImage(imgData, "effect " + std::to_string(id));
  // Only effect 78 carries a frame table behind its picture; for other ids the message ends here
  // as far as this handler is concerned.
  if (id != 78) return;
  const int n = r.readSByte();
  r.checkCount(n, 1, "effect frames");
  std::vector<std::vector<int16_t>> anim(static_cast<size_t>(n));
  // Frames may differ in length. The outer count is a signed byte, the inner one unsigned, so a
  // frame can have up to 255 parts of two bytes.
  for (auto& frame : anim) {
    const int m = r.readUnsignedByte();
    r.checkCount(m, 2, "effect frame parts");
    frame.resize(static_cast<size_t>(m));
    for (auto& part : frame) part = r.readShort();
  }
  eff->anim_data = std::move(anim);
}

void onBackgroundTemplate(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readShort();
  const auto data = r.readByteArray("background item");
  const std::string name = "background item " + std::to_string(id);
  const bool refused = Image::isRefused(data, name);
  auto img = refused ? nullptr : Controller::createImage(data, name);
  // A refused picture still gets an entry under its id, holding null, and the same null goes on to
  // blendcurrBg. Only the record is left out.
  BgItem::imgNew.put(std::to_string(id), img);
  if (!refused && mGraphics::zoomLevel >= 2) {
    Rms::saveRMS(std::to_string(mGraphics::zoomLevel) + "bgItem" + std::to_string(id), data);
  }
  BgItemMn::blendcurrBg(id, img);
}

void onItemBackground(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readShort();
  Res::outz("nItem=" + std::to_string(n));
  r.checkCount(n, kBgItemBytes, "background items");
  MyVector<std::shared_ptr<BgItem>> items;
  for (int i = 0; i < n; ++i) {
    auto item = std::make_shared<BgItem>();
    // The id is the position in the message, while idImage names the picture; several items can
    // share one picture.
    item->id = i;
    item->idImage = r.readShort();
    item->layer = r.readSByte();
    item->dx = r.readShort();
    item->dy = r.readShort();
    const int m = r.readSByte();
    r.checkCount(m, 2, "background item tiles");
    // Tiles come as x, y pairs: a count of 3 reads six bytes, and tileX and tileY stay the same
    // length.
    for (int k = 0; k < m; ++k) {
      item->tileX.push_back(r.readSByte());
      item->tileY.push_back(r.readSByte());
    }
    items.addElement(std::move(item));
  }
  // The list is swapped in only when complete, so a message that breaks off leaves the present
  // items in place.
  TileMap::vItemBg = std::move(items);
}

void onSmallimageVersion(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readShort();
  r.checkCount(n, 1, "icon versions");
  std::vector<int8_t> versions(static_cast<size_t>(n));
  r.read(versions);
  SmallImage::newSmallVersion = std::move(versions);
  SmallImage::maxSmall = static_cast<int16_t>(n);
  // This drops the icons held so far and makes one empty slot per announced version. onRequestIcon
  // fills the slots and enlarges the table when needed.
  SmallImage::imgNew.emplace(static_cast<size_t>(n));
}

void onBgitemVersion(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readShort();
  r.checkCount(n, 1, "background item versions");
  std::vector<int8_t> versions(static_cast<size_t>(n));
  r.read(versions);
  BgItem::newSmallVersion = std::move(versions);
}

void onMobTemplate(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readSByte();
  const int kind = r.readSByte();
  auto data = r.readByteArray("monster data");
  const auto imgData = r.readByteArray("monster image");
  const int typeData = r.readSByte();
  // The templates come from the map set, so createMap must have run before this message can be
  // applied; until then each id is out of range. The signed id is tested for below zero before the
  // cast to size_t.
  if (id < 0 || static_cast<size_t>(id) >= Mob::arrMobTemplate.size() || !Mob::arrMobTemplate[static_cast<size_t>(id)]) {
    throw GameError("monster template id out of range");
  }
  const auto& tmpl = Mob::arrMobTemplate[static_cast<size_t>(id)];
  tmpl->data = std::make_shared<EffectData>();
  readEffectData(*tmpl->data, std::move(data), kind);
  // Monsters hold their own copy of the size, so those already on the map are updated here. It has
  // to follow readEffectData, which fills in the width and height.
  for (const auto& mob : GameScr::vMob) {
    if (mob && mob->templateId == id) {
      mob->w = tmpl->data->width;
      mob->h = tmpl->data->height;
    }
  }
  tmpl->data->img = Controller::createImage(imgData, "monster " + std::to_string(id));
  tmpl->data->typeData = typeData;
  // For these two types a frame table follows in the same message, and readFrameBoss goes on
  // reading exactly where this handler stopped.
  if (typeData == 1 || typeData == 2) Controller::readFrameBoss(msg, id);
}

void readGetImgByName(Message& msg) {
  myReader& r = msg.reader();
  const std::string name = r.readUTF();
  const int nFrame = r.readSByte();
  const auto data = r.readByteArray("named image");
  Res::outz("<<<readGetImgByName = " + name + ", " + std::to_string(nFrame));
  const std::string picture = "named picture " + name;
  const bool refused = Image::isRefused(data, picture);
  // A refused picture is registered under its name as null. The record is written only for data
  // that was accepted and is not empty.
  ImgByName::SetImage(name, refused ? nullptr : Controller::createImage(data, picture), nFrame);
  if (!refused && !data.empty()) ImgByName::saveRMS(name, nFrame, data);
}

// The handlers are local to this file, so this table is how they are reached from outside: a new
// handler needs a row here. The table kind belongs to the key, as First and NotMap are separate
// sets of commands.
constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::BGITEM_VERSION, &onBgitemVersion, nullptr},
    {Table::First, Cmd::UPDATE_DATA, &onUpdateData, nullptr},
    {Table::First, Cmd::SMALLIMAGE_VERSION, &onSmallimageVersion, nullptr},
    {Table::First, Cmd::GET_IMAGE_SOURCE, &onGetImageSource, nullptr},
    {Table::First, Cmd::REQUEST_ICON, &onRequestIcon, nullptr},
    {Table::First, Cmd::GET_EFFDATA, &onGetEffdata, nullptr},
    {Table::First, Cmd::BACKGROUND_TEMPLATE, &onBackgroundTemplate, nullptr},
    {Table::First, Cmd::ITEM_BACKGROUND, &onItemBackground, nullptr},
    {Table::First, Cmd::MOB_TEMPLATE, &onMobTemplate, nullptr},
    {Table::First, Cmd::GET_IMG_BY_NAME, &readGetImgByName, nullptr},
    {Table::NotMap, Cmd::UPDATE_VERSION, &onUpdateVersion, nullptr},
    {Table::NotMap, Cmd::UPDATE_MAP, &onUpdateMap, nullptr},
    {Table::NotMap, Cmd::UPDATE_SKILL, &onUpdateSkill, nullptr},
    {Table::NotMap, Cmd::UPDATE_ITEM, &onUpdateItem, nullptr},
    {Table::NotMap, Cmd::INPUT_CARD, &onInputCard, nullptr},
    {Table::NotMap, Cmd::CLEAR_TASK, &onClearTask, nullptr},
    {Table::NotMap, Cmd::CHANGE_NAME, &onChangeName, nullptr},
    {Table::NotMap, Cmd::UPDATE_PK, &onUpdatePk, nullptr},
    {Table::NotMap, Cmd::NOT_USEACC, &onNotUseacc, nullptr},
    {Table::NotMap, Cmd::ME_LOAD_ACTIVE, &onMeLoadActive, nullptr},
};

}  // namespace

// The span does not own the rows; it stays valid because kRoutes lives as long as the program.
std::span<const MessageRoute> dataRoutes() { return kRoutes; }

// Readers of the data sets.

void Controller::createMap(myReader& r) {
  // The same layout is read from the server's message and from the "ZQmap" record, so a change
  // here also affects records already stored. Everything goes into locals first and is published
  // at the end.
  const int8_t version = r.readSByte();

  const int nMap = r.readUnsignedByte();
  r.checkCount(nMap, 2, "map names");
  std::vector<std::string> names(static_cast<size_t>(nMap));
  for (auto& name : names) name = r.readUTF();

  const int nNpc = r.readSByte();
  r.checkCount(nNpc, kNpcTemplateBytes, "NPC templates");
  std::vector<std::shared_ptr<NpcTemplate>> npcs;
  npcs.reserve(static_cast<size_t>(nNpc));
  for (int i = 0; i < nNpc; ++i) {
    auto t = std::make_shared<NpcTemplate>();
    // The wire carries no ids for NPCs or monsters; the position in the list is the id. Dropping
    // an entry would shift those behind it.
    t->npcTemplateId = i;
    t->name = r.readUTF();
    t->headId = r.readShort();
    t->bodyId = r.readShort();
    t->legId = r.readShort();
    const int nMenu = r.readSByte();
    r.checkCount(nMenu, 1, "NPC menus");
    t->menu.resize(static_cast<size_t>(nMenu));
    for (auto& menu : t->menu) {
      // Menus are lists of captions with lengths of their own, and an empty list is allowed at
      // both levels.
      const int nCaption = r.readSByte();
      r.checkCount(nCaption, 2, "menu captions");
      menu.resize(static_cast<size_t>(nCaption));
      for (auto& caption : menu) caption = r.readUTF();
    }
    npcs.push_back(std::move(t));
  }

  const int nMob = r.readSByte();
  r.checkCount(nMob, kMobTemplateBytes, "monster templates");
  std::vector<std::shared_ptr<MobTemplate>> mobs;
  mobs.reserve(static_cast<size_t>(nMob));
  for (int i = 0; i < nMob; ++i) {
    auto t = std::make_shared<MobTemplate>();
    // The cast loses nothing, since the count is a signed byte and the index stays below 127.
    t->mobTemplateId = static_cast<int8_t>(i);
    t->type = r.readSByte();
    t->name = r.readUTF();
    t->hp = r.readInt();
    t->rangeMove = r.readSByte();
    t->speed = r.readSByte();
    t->dartType = r.readSByte();
    mobs.push_back(std::move(t));
  }

  // Nothing is published before the last read. If one throws, version and tables both stay as they
  // were, so vcMap keeps describing the tables in memory.
  GameScr::vcMap = version;
  TileMap::mapNames = std::move(names);
  Npc::arrNpcTemplate = std::move(npcs);
  Mob::arrMobTemplate = std::move(mobs);
}

void Controller::createSkill(myReader& r) {
  const int8_t version = r.readSByte();

  const int nOption = r.readSByte();
  r.checkCount(nOption, 2, "skill options");
  std::vector<std::shared_ptr<SkillOptionTemplate>> options;
  options.reserve(static_cast<size_t>(nOption));
  for (int i = 0; i < nOption; ++i) {
    auto o = std::make_shared<SkillOptionTemplate>();
    o->id = i;
    o->name = r.readUTF();
    options.push_back(std::move(o));
  }

  const int nClass = r.readSByte();
  r.checkCount(nClass, 3, "classes");
  std::vector<std::shared_ptr<NClass>> classes;
  // Skills are collected here and registered only after the whole set is read, so a broken set
  // adds none of them.
  std::vector<std::shared_ptr<Skill>> allSkills;
  classes.reserve(static_cast<size_t>(nClass));
  for (int c = 0; c < nClass; ++c) {
    auto cls = std::make_shared<NClass>();
    cls->classId = c;
    cls->name = r.readUTF();
    const int nTemplate = r.readSByte();
    r.checkCount(nTemplate, kSkillTemplateBytes, "skill templates");
    for (int t = 0; t < nTemplate; ++t) {
      auto tmpl = std::make_shared<SkillTemplate>();
      tmpl->id = r.readSByte();
      tmpl->classId = c;
      tmpl->name = r.readUTF();
      tmpl->maxPoint = r.readSByte();
      tmpl->manaUseType = r.readSByte();
      tmpl->type = r.readSByte();
      tmpl->iconId = r.readShort();
      tmpl->damInfo = r.readUTF();
      // Wrapping is done once, at loading, for the canvas size of that moment; a later change of
      // size does not rewrap the stored lines.
      tmpl->description = wrapDescription(r.readUTF());
      const int nSkill = r.readSByte();
      r.checkCount(nSkill, kSkillBytes, "skills");
      for (int s = 0; s < nSkill; ++s) {
        auto skill = std::make_shared<Skill>();
        skill->template_ = tmpl;
        skill->skillId = r.readShort();
        skill->point = r.readSByte();
        skill->powRequire = r.readLong();
        skill->manaUse = r.readShort();
        skill->coolDown = r.readInt();
        skill->dx = r.readShort();
        skill->dy = r.readShort();
        skill->maxFight = r.readSByte();
        skill->damage = r.readShort();
        skill->price = r.readShort();
        skill->moreInfo = r.readUTF();
        // The skill is entered twice, under its template and in the flat list. The first push
        // copies the pointer and the second moves it, so their order cannot be swapped.
        tmpl->skills.push_back(skill);
        allSkills.push_back(std::move(skill));
      }
      cls->skillTemplates.push_back(std::move(tmpl));
    }
    classes.push_back(std::move(cls));
  }

  GameScr::vcSkill = version;
  GameScr::sOptionTemplates = std::move(options);
  GameScr::nClasss = std::move(classes);
  for (auto& skill : allSkills) Skills::add(std::move(skill));
}

void Controller::createData(myReader& r, bool isSaveRMS) {
  const int8_t version = r.readSByte();
  std::array<std::vector<int8_t>, kDataArrays.size()> arrays;
  // The arrays carry no names on the wire; their position decides which record they go to. The six
  // are read before the first is saved, so a message that is too short leaves the records
  // untouched.
  for (size_t i = 0; i < arrays.size(); ++i) arrays[i] = r.readByteArray(kDataArrays[i]);
  GameScr::vcData = version;
  // Without saving, only the version is taken over and the arrays are dropped.
  if (!isSaveRMS) return;
  for (size_t i = 0; i < arrays.size(); ++i) Rms::saveRMS(kDataArrays[i], arrays[i]);
  Rms::DeleteStorage("ZQdata");
}

// The -1 accepts whichever part the message holds, and the part found is returned so that
// onUpdateItem can tell when the set is complete.
int Controller::createItemNew(myReader& r) { return loadItemNew(r, -1, true); }

int Controller::loadItemNew(myReader& r, int expectedType, bool isSave) {
  // Position and mark are taken at the same spot, before the version byte, so that the part can be
  // measured and then read again from its start.
  const int start = r.position();
  r.mark(100000);
  const int8_t version = r.readSByte();
  const int type = r.readUnsignedByte();
  // A record that holds another part than its key says counts as unreadable: readStored catches
  // this and the version check requests the item set.
  if (expectedType >= 0 && type != expectedType) throw GameError("item record holds another part");

  switch (type) {
    case 0: {
      const int n = r.readUnsignedByte();
      r.checkCount(n, 3, "item options");
      std::vector<std::shared_ptr<ItemOptionTemplate>> options;
      options.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        auto o = std::make_shared<ItemOptionTemplate>();
        o->id = i;
        o->name = r.readUTF();
        o->type = r.readSByte();
        options.push_back(std::move(o));
      }
      GameScr::iOptionTemplates = std::move(options);
      break;
    }
    case 1: {
      // Part 1 starts the table afresh with ids from 0 to n - 1. The old templates are cleared
      // only after the new ones have been read, so a failure here keeps them.
      const int n = r.readShort();
      r.checkCount(n, kItemTemplateBytes, "item templates");
      std::vector<std::shared_ptr<ItemTemplate>> items;
      items.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) items.push_back(readItemTemplate(r, i));
      ItemTemplates::itemTemplates.clear();
      for (auto& it : items) ItemTemplates::add(std::move(it));
      break;
    }
    case 2: {
      const int first = r.readShort();
      const int end = r.readShort();
      if (first < 0) throw GameError("negative item template id");
      // Part 2 adds the ids from first up to but not including end: 800 and 1000 give 200
      // templates, 800 to 999. An end below first counts as an empty range and does not give a
      // negative count.
      const int n = std::max(end - first, 0);
      r.checkCount(n, kItemTemplateBytes, "item templates");
      std::vector<std::shared_ptr<ItemTemplate>> items;
      items.reserve(static_cast<size_t>(n));
      for (int id = first; id < end; ++id) items.push_back(readItemTemplate(r, id));
      for (auto& it : items) ItemTemplates::add(std::move(it));
      break;
    }
    case 100:
      readArrHead(r);
      break;
    default:
      break;
  }
  // Set only once the part was read without an error. An unknown part number also gets here: its
  // version is taken over, but nothing is stored.
  GameScr::vcItem = version;

  if (isSave && (type == 0 || type == 1 || type == 2 || type == 100)) {
    // Only the bytes of this part are stored, not the rest of the message. A part that began at 0
    // and ended at 350 gives a record of 350 bytes, and reading them again after the reset leaves
    // the reader at 350 as before.
    const int length = r.position() - start;
    r.reset();
    std::vector<int8_t> part(static_cast<size_t>(length));
    r.read(part);
    Rms::saveRMS(itemRecord(type), part);
  }
  return type;
}

void Controller::readArrHead(myReader& r) {
  const int n = r.readShort();
  r.checkCount(n, 1, "heads");
  std::vector<std::vector<int16_t>> heads(static_cast<size_t>(n));
  for (auto& frames : heads) {
    const int m = r.readSByte();
    r.checkCount(m, 2, "head frames");
    frames.resize(static_cast<size_t>(m));
    for (auto& f : frames) f = r.readShort();
  }
  // Replaced as a whole after the last read, so a broken part leaves the present heads in use.
  Char::Arr_Head_2Fr = std::move(heads);
}

void Controller::readFrameBoss(Message& msg, int mobTemplateId) {
  // The reader is not rewound: it must stand just behind the type byte that onMobTemplate read
  // last.
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, 1, "boss frames");
  std::vector<std::vector<int>> frames(static_cast<size_t>(n));
  for (auto& frame : frames) {
    const int m = r.readSByte();
    r.checkCount(m, 1, "boss frame parts");
    frame.resize(static_cast<size_t>(m));
    for (auto& part : frame) part = r.readSByte();
  }
  // The key is the template id as decimal text, so template 70 is found under "70". It is entered
  // only after its frames are complete.
  frameHT_NEWBOSS.put(std::to_string(mobTemplateId), std::move(frames));
}

std::shared_ptr<Image> Controller::createImage(std::span<const int8_t> data, std::string_view name) {
  return Image::createImage(data, name);
}

}  // namespace CLIENT_NS
