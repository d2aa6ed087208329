// The characters and NPCs of the zone: their places and HP, chat bubbles,
// NPCs shown or hidden, kill targets, and the own character put back.
#include <memory>
#include <string>

#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MovePoint.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

constexpr int kPlaceBytes = 12;  // int, 2 shorts, int
// Stored in killCharId when a character has no kill target.
constexpr int kNoTarget = -9999;

// The own character is compared first and needs no lookup in the map. The result is null when
// nobody has the id.
std::shared_ptr<Char> charById(int id) {
  const auto& me = Char::myCharz();
  if (me && me->charID == id) return me;
  return GameScr::findCharInMap(id);
}

void onRequestPlayers(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, kPlaceBytes, "characters' places");
  for (int i = 0; i < n; ++i) {
    const int id = r.readInt();
    const int16_t x = r.readShort(), y = r.readShort();
    const int hp = msg.readInt3Byte();
    // The entry has been read in full by now, so skipping an unknown character leaves the reader
    // at the start of the next one.
    const auto c = GameScr::findCharInMap(id);
    if (!c) continue;
    c->cHP = hp;
    c->moveTo(x, y, 0);
  }
}

void onChatMap(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const std::string text = r.readUTF();
  // The speaker may have left the map; the text is then dropped.
  if (c) c->addInfo(text);
}

void onNpcAddRemove(Message& msg) {
  myReader& r = msg.reader();
  const int templateId = r.readSByte();
  const bool shown = r.readSByte() == 1;
  // There is no break: each NPC with this template is shown or hidden. Any second byte other than
  // 1 hides.
  for (const auto& npc : GameScr::vNpc) {
    if (npc && npc->templateId() == templateId) npc->isHide = !shown;
  }
}

// Sets the own character's target and reports it; onMeCuuSat is the reverse, where another
// character targets the own one.
void onAddCuuSat(Message& msg) {
  const int id = msg.reader().readInt();
  Char::myCharz()->killCharId = id;
  if (GameScr::info1) GameScr::info1->addInfo(mResources::CUU_SAT, 0);
}

void onMeCuuSat(Message& msg) {
  const auto c = GameScr::findCharInMap(msg.reader().readInt());
  if (c) c->killCharId = Char::myCharz()->charID;
}

void onClearCuuSat(Message& msg) {
  const int id = msg.reader().readInt();
  Char& me = *Char::myCharz();
  // The own target is cleared if it was this id, or if the id is the own one. With target 7, a
  // message for 7 sets it to -9999, while one for 8 leaves it.
  if (me.killCharId == id || id == me.charID) me.killCharId = kNoTarget;
  // The named character loses its target whoever that was.
  if (const auto c = GameScr::findCharInMap(id)) c->killCharId = kNoTarget;
}

void onResetPoint(Message& msg) {
  myReader& r = msg.reader();
  const int16_t x = r.readShort(), y = r.readShort();
  Char& me = *Char::myCharz();
  // Drops the current move, which belongs to the old place.
  me.currentMovePoint.reset();
  // The drawn, sent and focus values get the same number, so none still holds the old place.
  me.cx = me.cxSend = me.cxFocus = me.xSd = x;
  me.cy = me.cySend = me.cyFocus = me.ySd = y;
}

// A command is registered together with its table, so a new row must name the table its message
// arrives in.
constexpr MessageRoute kRoutes[] = {
    {Table::Second, Cmd::NPC_ADD_REMOVE, &onNpcAddRemove, nullptr},
    {Table::Second, Cmd::REQUEST_PLAYERS, &onRequestPlayers, nullptr},
    {Table::Second, Cmd::CHAT_MAP, &onChatMap, nullptr},
    {Table::First, Cmd::RESET_POINT, &onResetPoint, nullptr},
    {Table::First, Cmd::ADD_CUU_SAT, &onAddCuuSat, nullptr},
    {Table::First, Cmd::ME_CUU_SAT, &onMeCuuSat, nullptr},
    {Table::First, Cmd::CLEAR_CUU_SAT, &onClearCuuSat, nullptr},
};

}  // namespace

std::span<const MessageRoute> zoneRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
