// Event effects: the dragon's coming and leaving, the captcha creature and
// the instance dungeon's display.
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/myReader.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/MobCapcha.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

void onCallDragon(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  GameScr& scr = GameScr::gI();
  if (action == 1) {
    scr.hideRongThan();
    return;
  }
  if (action != 0) return;
  const int16_t map = r.readShort(), bg = r.readShort();
  const int zone = r.readUnsignedByte();
  const int callerId = r.readInt();
  r.readUTF();  // the caller's name
  const int16_t x = r.readShort(), y = r.readShort();
  const bool sylva = r.readSByte() == 1;
  if (GameCanvas::panel) GameCanvas::panel->hide();
  scr.callRongThan(x, y);
  scr.mapRID = map;
  scr.zoneRID = zone;
  scr.bgRID = bg;
  scr.isRongSylva = sylva;
  scr.isMeCallRongThan = callerId == Char::myCharz()->charID;
}

void onMobCapcha(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  GameScr& scr = GameScr::gI();
  if (action == 1) {
    MobCapcha::isAttack = true;
    return;
  }
  if (action == 2) {
    MobCapcha::explode = true;
    return;
  }
  if (action != 0) return;
  const int length = r.readUnsignedShort();
  if (length > r.available()) throw GameError("captcha picture longer than the message");
  std::vector<int8_t> data(static_cast<size_t>(length));
  r.read(data);
  const std::string key = r.readUTF();
  GameScr::imgCapcha = Controller::createImage(data, "captcha");
  scr.strCapcha = key;
  MobCapcha::init();
  scr.mobCapcha = std::make_shared<Mob>();
}

// The battle of the Sylva dungeon, by action: the start (the teams' names,
// their points, the points that win, the seconds it lasts), new points, the
// result, the lives left, a line of text (docs/data-formats.md).
void readPhuBan_CHIENTRUONGSYLVA(myReader& r) {
  GameScr& scr = GameScr::gI();
  switch (r.readSByte()) {
    case Controller::PHUBAN_START: {
      const std::string name1 = r.readUTF(), name2 = r.readUTF();
      const int point1 = r.readInt(), point2 = r.readInt(), maxPoint = r.readInt(), seconds = r.readInt();
      scr.startPhuBan(name1, name2, point1, point2, maxPoint, seconds);
      break;
    }
    case Controller::PHUBAN_UPDATE_POINT: {
      const int point1 = r.readInt(), point2 = r.readInt();
      scr.updatePhuBanPoint(point1, point2);
      break;
    }
    case Controller::PHUBAN_END:
      scr.endPhuBan(r.readUTF());
      break;
    case Controller::PHUBAN_LIFE:
      scr.setPhuBanLife(r.readSByte());
      break;
    case Controller::PHUBAN_INFO:
      scr.setPhuBanInfo(r.readUTF());
      break;
    default:
      break;
  }
}

// Only the Sylva battle has a display; other dungeons' messages are ignored.
void phuban_Info(Message& msg) {
  myReader& r = msg.reader();
  if (r.readSByte() == Controller::PHUBAN_TYPE_CHIENTRUONGSYLVA) readPhuBan_CHIENTRUONGSYLVA(r);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::MOB_CAPCHA, &onMobCapcha, nullptr},
    {Table::First, Cmd::CALL_DRAGON, &onCallDragon, nullptr},
    {Table::First, Cmd::PHUBANG_INFO, &phuban_Info, nullptr},
};

}  // namespace

std::span<const MessageRoute> eventRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
