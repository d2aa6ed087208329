// The characters and NPCs of the zone: their places and HP, chat bubbles,
// NPCs shown or hidden, kill targets, and the own character put back.
#include <memory>
#include <string>

#include "client/net/Controller.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/Info.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MovePoint.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

namespace {

constexpr int kPlaceBytes = 12;  // int, 2 shorts, int
constexpr int kNoTarget = -9999;

std::shared_ptr<Char> charById(int id) {
  const auto& me = Char::myCharz();
  if (me && me->charID == id) return me;
  return GameScr::findCharInMap(id);
}

}  // namespace

void Controller::onRequestPlayers(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, kPlaceBytes, "characters' places");
  for (int i = 0; i < n; ++i) {
    const int id = r.readInt();
    const int16_t x = r.readShort(), y = r.readShort();
    const int hp = msg.readInt3Byte();
    const auto c = GameScr::findCharInMap(id);
    if (!c) continue;
    c->cHP = hp;
    c->moveTo(x, y, 0);
  }
}

void Controller::onChatMap(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const std::string text = r.readUTF();
  if (!c) return;
  if (!c->chatInfo) c->chatInfo = std::make_shared<Info>();
  c->chatInfo->addInfo(text, 0, c, false);
}

void Controller::onNpcAddRemove(Message& msg) {
  myReader& r = msg.reader();
  const int templateId = r.readSByte();
  const bool shown = r.readSByte() == 1;
  for (const auto& npc : GameScr::vNpc) {
    if (npc && npc->templateId() == templateId) npc->isHide = !shown;
  }
}

void Controller::onAddCuuSat(Message& msg) {
  const int id = msg.reader().readInt();
  Char::myCharz()->killCharId = id;
  if (GameScr::info1) GameScr::info1->addInfo(mResources::CUU_SAT, 0);
}

void Controller::onMeCuuSat(Message& msg) {
  const auto c = GameScr::findCharInMap(msg.reader().readInt());
  if (c) c->killCharId = Char::myCharz()->charID;
}

void Controller::onClearCuuSat(Message& msg) {
  const int id = msg.reader().readInt();
  Char& me = *Char::myCharz();
  if (me.killCharId == id || id == me.charID) me.killCharId = kNoTarget;
  if (const auto c = GameScr::findCharInMap(id)) c->killCharId = kNoTarget;
}

void Controller::onResetPoint(Message& msg) {
  myReader& r = msg.reader();
  const int16_t x = r.readShort(), y = r.readShort();
  Char& me = *Char::myCharz();
  me.currentMovePoint.reset();
  me.cx = me.cxSend = me.cxFocus = me.xSd = x;
  me.cy = me.cySend = me.cyFocus = me.ySd = y;
}

}  // namespace CLIENT_NS
