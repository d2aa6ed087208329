/*
 * Lets the player choose a name, gender and hair style over a preview of the character. The
 * constructor reads the three creation maps through TileMap's shared statics and keeps copies;
 * doChangeMap puts the chosen copy back into those statics, loads its tiles and background and
 * dresses the preview. updateKey steps the static indexes from keys and taps, and perform checks
 * the name before sending it with the choices. Construction can stop halfway, so the methods test
 * the name field and the preview before using them.
 */
#include "client/world/CreateCharScr.h"

#include <algorithm>
#include <set>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/BgItem.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/TileMap.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

namespace {

// Returns a reference, so an index past the end needs an object that outlives the call: the static
// empty string.
const std::string& entry(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}

// A direction key of the layout in use, taken once: its pressed and held
// flags are cleared. (On a desktop the keypad indexes are the digit keys,
// which the name field takes.)
bool takeKey(CanvasKey::Index k) {
  if (!CanvasKey::take(k)) return false;
  GameCanvas::keyHold[k] = false;
  return true;
}

// The second modulo serves negative v, whose C++ remainder is not positive: with n = 3, -1 gives
// -1 + 3 = 2, and 3 gives 0.
int wrap(int v, int n) { return (v % n + n) % n; }

const std::string& hairName(size_t gender, size_t hair) {
  static const std::vector<std::string> none;
  return entry(gender < mResources::hairStyleName.size() ? mResources::hairStyleName[gender] : none, hair);
}

}  // namespace

std::shared_ptr<CreateCharScr> CreateCharScr::gI() {
  if (!instance) instance = std::make_shared<CreateCharScr>();
  return instance;
}

// A GameError from a map file ends the setup at that point and is only logged; whatever comes
// after it is then not made.
CreateCharScr::CreateCharScr() {
  try {
    for (size_t gender = 0; gender < maps_.size(); ++gender) loadCreationMap(gender);
    GameScr::setPopupSize(128, 100);
    tAddName = std::make_shared<TField>();
    tAddName->setIputType(TField::INPUT_TYPE_ANY);
    tAddName->name = mResources::char_name;
    // The remembered account's name, without an e-mail domain.
    std::string name = Rms::loadRMSString("acc").value_or("");
    if (const auto at = name.find('@'); at != std::string::npos) name.resize(at);
    tAddName->setText(name);
    cmdOK_ = std::make_shared<Command>(mResources::OK, this, ACTION_OK, std::any{});
    cmdBack_ = std::make_shared<Command>(mResources::BACK, this, ACTION_BACK, std::any{});
    left = cmdBack_;
    center = cmdOK_;
    preview_ = std::make_shared<Char>();
    layout();
  } catch (const GameError& e) {
    Cout::LogError(std::string("Tao char loi ") + e.what());
  }
}

// The map file and the table of one creation map (docs/data-formats.md). A
// missing or short table is logged and leaves that map without items.
void CreateCharScr::loadCreationMap(size_t gender) {
  const int id = mapID[gender];
  // This overwrites the map held in TileMap's statics, so the result is copied out before the next
  // gender is loaded.
  TileMap::loadMapFromResource(id);
  CreationMap& m = maps_[gender];
  m.tmw = TileMap::tmw;
  m.tmh = TileMap::tmh;
  m.maps = TileMap::maps;
  try {
    myReader r("res/mymap/mapTable" + std::to_string(id));
    const int tileID = r.readUnsignedByte();
    const int bg = r.readUnsignedByte();
    const int n = r.readShort();
    // 6 is the size in bytes of one record, three shorts; the count is tested before the vector is
    // sized by it.
    r.checkCount(n, 6, "creation map items");
    std::vector<MapItem> items(static_cast<size_t>(n));
    for (auto& item : items) {
      item.templateId = r.readShort();
      item.x = r.readShort();
      item.y = r.readShort();
    }
    // Stored only after the last record has been read: a table that ends early throws above and
    // leaves tileID 0 and no items, not half a list.
    m.tileID = tileID;
    bgID[gender] = bg;
    m.items = std::move(items);
  } catch (const GameError& e) {
    Cout::LogError(std::string("Tao char loi ") + e.what());
  }
}

// Sets the box above the command bar and centres the field in row 0. With an ITEM_HEIGHT of 20 or
// less, rowH is 22 and disY 28; a canvas 320 wide gives wBox 180 and xBox 70, one 160 wide gives
// 140 and 10.
void CreateCharScr::layout() {
  const int rowH = std::max(ITEM_HEIGHT, 20) + 2;
  disY = rowH + 6;
  wBox = std::min(GameCanvas::w - 20, 180);
  xBox = (GameCanvas::w - wBox) / 2;
  yBegin = GameCanvas::h - cmdH - 3 * disY - 12;
  if (tAddName) {
    tAddName->x = xBox + 8;
    tAddName->y = rowY(0) + (disY - rowH) / 2;
    tAddName->width = wBox - 16;
    tAddName->height = rowH;
  }
}

void CreateCharScr::switchToMe() {
  GameCanvas::endDlg();
  mScreen::switchToMe();
  indexGender = Res::random(0, 3);
  indexHair = Res::random(0, 3);
  selected = 0;
  layout();
  // Must follow the random picks, since the map and the preview's head are taken from them.
  doChangeMap();
  // The login answer that opens this screen raises the loading cover, which
  // the canvas paints over every screen; with the creation map in place
  // nothing is loading any more, and the cover would hide the screen for
  // good (no map entry follows until the character is made).
  Char::isLoadingMap = false;
  if (tAddName) tAddName->setFocusWithKb(true);
}

void CreateCharScr::unLoad() {
  // A hidden screen's field must not keep the keyboard focus.
  if (tAddName && TField::currentTField == tAddName.get()) tAddName->setFocusWithKb(false);
}

void CreateCharScr::doChangeMap() {
  const size_t gender = static_cast<size_t>(wrap(indexGender, 3));
  const CreationMap& m = maps_[gender];
  TileMap::mapID = mapID[gender];
  // The tile loaders below take no arguments, so the chosen map is put into the statics before
  // they run.
  TileMap::tmw = m.tmw;
  TileMap::tmh = m.tmh;
  TileMap::maps = m.maps;
  TileMap::tileID = m.tileID;
  TileMap::loadMainTile();
  TileMap::loadTileCreatChar();
  TileMap::bgID = bgID[gender];
  GameCanvas::loadBG(TileMap::bgID);

  // Pictures of the map's background items not at hand: the records of an
  // earlier run, else the server (once each).
  std::set<int> asked;
  for (const MapItem& item : m.items) {
    const auto tmpl = TileMap::vItemBg.elementAt(item.templateId);
    // Several items can share a picture. One just requested is not in imgNew yet, so asked is what
    // stops a second request in this pass.
    if (!tmpl || asked.contains(tmpl->idImage)) continue;
    const std::string key = std::to_string(tmpl->idImage);
    if (BgItem::imgNew.containsKey(key)) continue;
    asked.insert(tmpl->idImage);
    std::shared_ptr<Image> img;
    // Records are tried only from zoom level 2 up; level 2 and picture 15 make the key
    // "2bgItem15".
    if (mGraphics::zoomLevel >= 2) img = Image::fromRecord(std::to_string(mGraphics::zoomLevel) + "bgItem" + key);
    if (img) {
      BgItem::imgNew.put(key, img);
    } else {
      Service::gI().getBgTemplate(tmpl->idImage);
    }
  }

  // The preview stands in the middle of the map, on the first tile of that
  // column.
  cx = TileMap::pxw / 2;
  // Stays at the map's bottom edge if the column has no tile. Otherwise it becomes the top of the
  // first one: row 10 with 24-pixel tiles gives 240.
  cy = TileMap::pxh;
  for (int ty = 0; ty < TileMap::tmh; ++ty) {
    if (TileMap::tileAt(cx / TileMap::size, ty) != 0) {
      cy = ty * TileMap::size;
      break;
    }
  }
  GameScr::loadCamera(true, cx, cy);
  if (preview_) {
    preview_->cgender = static_cast<int>(gender);
    // The hair index survives a change of gender, so the head is looked up again: index 1 is part
    // 30 for gender 0 but 29 for gender 1.
    preview_->head = hairID[gender][static_cast<size_t>(wrap(indexHair, 3))];
    preview_->body = defaultBody[gender];
    preview_->leg = defaultLeg[gender];
  }
}

void CreateCharScr::stepGender(int d) {
  indexGender = wrap(indexGender + d, 3);
  doChangeMap();
}

// Only the head changes here; the map depends on the gender alone, so it is not reloaded.
void CreateCharScr::stepHair(int d) {
  indexHair = wrap(indexHair + d, static_cast<int>(hairID[static_cast<size_t>(indexGender)].size()));
  if (preview_) preview_->head = hairID[static_cast<size_t>(indexGender)][static_cast<size_t>(indexHair)];
}

void CreateCharScr::keyPress(int keyCode) {
  if (typesIntoField()) tAddName->keyPressed(keyCode);
}

bool CreateCharScr::typesIntoField() const { return tAddName && tAddName->isFocused(); }

void CreateCharScr::update() {
  if (tAddName) tAddName->update();
}

void CreateCharScr::updateKey() {
  const int before = selected;
  if (takeKey(CanvasKey::up())) selected = wrap(selected - 1, 3);
  if (takeKey(CanvasKey::down())) selected = wrap(selected + 1, 3);
  // Left is tested first and wins if both are pressed. On the name row the key is taken without
  // effect.
  const int step = takeKey(CanvasKey::left()) ? -1 : takeKey(CanvasKey::right()) ? 1 : 0;
  if (step != 0) {
    if (selected == 1) stepGender(step);
    if (selected == 2) stepHair(step);
  }

  // A tap on a row focuses it; on a choice row the left and right thirds
  // step back and forth.
  if (GameCanvas::isPointerJustRelease) {
    for (int row = 0; row < 3; ++row) {
      if (!GameCanvas::isPointerHoldIn(xBox, rowY(row), wBox, disY - 1)) continue;
      selected = row;
      if (row == 0) {
        if (tAddName) tAddName->setFocusWithKb(true);
      } else {
        // With xBox 70 and wBox 180, a tap left of 130 steps back and one right of 190 steps
        // forward; between them it only selects the row.
        const int d = GameCanvas::px < xBox + wBox / 3 ? -1 : GameCanvas::px > xBox + wBox * 2 / 3 ? 1 : 0;
        if (d != 0) row == 1 ? stepGender(d) : stepHair(d);
      }
      GameCanvas::clearKeyPressed();
      break;
    }
  }
  // Focus moves only when the row changed, so typing stops on leaving row 0 and resumes on
  // returning to it.
  if (selected != before && tAddName) tAddName->setFocus(selected == 0);
  mScreen::updateKey();
}

void CreateCharScr::perform(int idAction, const std::any&) {
  switch (idAction) {
    case ACTION_OK: {
      const std::string name = tAddName ? tAddName->getText() : std::string();
      // Counts decoded characters, not bytes, so an accented letter stored as two UTF-8 bytes
      // counts once. Names of 4 or 16 are refused, those of 5 and 15 are sent.
      const size_t n = platform::utf8::decode(name).size();
      if (n == 0) {
        GameCanvas::startOKDlg(mResources::char_name_blank);
      } else if (n < MIN_NAME) {
        GameCanvas::startOKDlg(mResources::char_name_short);
      } else if (n > MAX_NAME) {
        GameCanvas::startOKDlg(mResources::char_name_long);
      } else {
        InfoDlg::showWait();
        const int g = wrap(indexGender, 3), h = wrap(indexHair, 3);
        // The gender goes out as its index but the hair as its part id: gender 2 with hair 1 sends
        // 2 and 27.
        Service::gI().createChar(name, g, hairID[static_cast<size_t>(g)][static_cast<size_t>(h)]);
      }
      break;
    }
    case ACTION_BACK:
      // With isLogin2 set the player is asked first, and the session is closed by ACTION_LEAVE;
      // otherwise it closes at once.
      if (GameCanvas::loginScr && GameCanvas::loginScr->isLogin2) {
        GameCanvas::startYesNoDlg(mResources::note.value_or(""),
                                  std::make_shared<Command>(mResources::YES, this, ACTION_LEAVE, std::any{}),
                                  std::make_shared<Command>(mResources::NO, this, ACTION_STAY, std::any{}));
      } else {
        Session_ME::gI().close();
        if (GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
      }
      break;
    case ACTION_LEAVE:
      Session_ME::gI().close();
      GameCanvas::endDlg();
      if (GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
      break;
    case ACTION_STAY:
      GameCanvas::endDlg();
      break;
    default:
      break;
  }
}

// Pictures are looked up on each paint, so an item still waiting for its picture is skipped and
// appears once imgNew holds it.
void CreateCharScr::paintItems(mGraphics& g) const {
  const CreationMap& m = maps_[static_cast<size_t>(wrap(indexGender, 3))];
  for (const MapItem& item : m.items) {
    const auto tmpl = TileMap::vItemBg.elementAt(item.templateId);
    if (!tmpl) continue;
    if (const auto img = BgItem::imgNew.get(std::to_string(tmpl->idImage))) {
      g.drawImage(img.get(), item.x, item.y, mGraphics::TOP | mGraphics::LEFT);
    }
  }
}

void CreateCharScr::paintRows(mGraphics& g) {
  PopUp::paintPopUp(g, xBox, yBegin - 6, wBox, 3 * disY + 12, 16777215, false);
  if (selected > 0) PopUp::paintClipPopUp(g, xBox + 4, rowY(selected) + 1, wBox - 8, disY - 2, 0, true);
  if (tAddName) tAddName->paint(g);
  const size_t gender = static_cast<size_t>(wrap(indexGender, 3));
  // Box row 0 is the name field, so rows[i] is drawn in box row i + 1.
  const std::string rows[2] = {
      entry(mResources::MENUNEWCHAR, 1) + entry(mResources::MENUGENDER, gender),
      entry(mResources::MENUNEWCHAR, 2) + hairName(gender, static_cast<size_t>(wrap(indexHair, 3))),
  };
  const auto& font = mFont::tahoma_7b_dark;
  if (!font) return;
  const int textY = (disY - font->getHeight()) / 2;
  for (int i = 0; i < 2; ++i) {
    const int y = rowY(i + 1) + textY;
    font->drawString(g, rows[i], xBox + wBox / 2, y, 2);
    font->drawString(g, "<", xBox + 12, y, 2);
    font->drawString(g, ">", xBox + wBox - 12, y, 2);
  }
}

void CreateCharScr::paint(mGraphics& g) {
  // Repeated on each paint so that the box and field follow a change of canvas size.
  layout();
  GameCanvas::paintBGGameScr(g);
  // Coordinates are map pixels from here to resetTrans; the rows use screen pixels and must be
  // painted after it.
  g.translate(-GameScr::cmx, -GameScr::cmy);
  TileMap::gssx = std::max(GameScr::cmx / TileMap::size, 0);
  // The 2 extra columns cover tiles cut by the edges: with 24-pixel tiles, cmx 100 and a width of
  // 320, the range is 4 to 4 + 13 + 2 = 19.
  TileMap::gssxe = TileMap::gssx + GameCanvas::w / TileMap::size + 2;
  TileMap::gssy = std::max(GameScr::cmy / TileMap::size, 0);
  TileMap::gssye = TileMap::gssy + GameCanvas::h / TileMap::size + 2;
  // Items come before the tiles, which therefore cover them, and the preview is drawn in front of
  // both.
  paintItems(g);
  TileMap::paintTilemap(g);
  if (preview_) preview_->paintCharBody(g, cx, cy, 1, 0, false);
  GameCanvas::resetTrans(g);
  paintRows(g);
  mScreen::paint(g);
}

}  // namespace CLIENT_NS
