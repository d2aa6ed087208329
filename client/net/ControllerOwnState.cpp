// Values of the own character sent on their own: activity points, stamina,
// the hat, the skills' cool-downs; and the scrolling announcements.
#include <memory>

#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/myReader.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

void onUpdateActivepoint(Message& msg) { Char::myCharz()->cNangdong = msg.reader().readInt(); }
void onStamina(Message& msg) { Char::myCharz()->cStamina = msg.reader().readShort(); }
void onMaxstamina(Message& msg) { Char::myCharz()->cMaxStamina = msg.reader().readShort(); }

void onOptionHat(Message& msg) {
  myReader& r = msg.reader();
  r.readSByte();
  Char::myCharz()->idHat = r.readShort();
}

// Pairs of skill id and the milliseconds left, to the end of the payload.
void onUpdateCooldown(Message& msg) {
  myReader& r = msg.reader();
  const int64_t now = mSystem::currentTimeMillis();
  const auto& me = Char::myCharz();
  while (r.available() > 0) {
    const int16_t id = r.readShort();
    const int left = r.readInt();
    for (const auto& s : me->vSkill) {
      if (s && s->skillId == id) s->lastTimeUseThisSkill = now + left - s->coolDown;
    }
  }
}

void onChatVip(Message& msg) { GameScr::gI().chatVip(msg.reader().readUTF()); }

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::UPDATE_ACTIVEPOINT, &onUpdateActivepoint, nullptr},
    {Table::First, Cmd::UPDATE_COOLDOWN, &onUpdateCooldown, nullptr},
    {Table::First, Cmd::MAXSTAMINA, &onMaxstamina, nullptr},
    {Table::First, Cmd::STAMINA, &onStamina, nullptr},
    {Table::First, Cmd::OPTION_HAT, &onOptionHat, nullptr},
    {Table::First, Cmd::CHAT_VIP, &onChatVip, nullptr},
};

}  // namespace

std::span<const MessageRoute> ownStateRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
