// Values of the own character sent on their own: activity points, stamina,
// the hat, the skills' cool-downs; and the scrolling announcements.
#include <memory>

#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/myReader.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"

namespace CLIENT_NS {

void Controller::onUpdateActivepoint(Message& msg) { Char::myCharz()->cNangdong = msg.reader().readInt(); }
void Controller::onStamina(Message& msg) { Char::myCharz()->cStamina = msg.reader().readShort(); }
void Controller::onMaxstamina(Message& msg) { Char::myCharz()->cMaxStamina = msg.reader().readShort(); }

void Controller::onOptionHat(Message& msg) {
  myReader& r = msg.reader();
  r.readSByte();
  Char::myCharz()->idHat = r.readShort();
}

// Pairs of skill id and the milliseconds left, to the end of the payload.
void Controller::onUpdateCooldown(Message& msg) {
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

void Controller::onChatVip(Message& msg) { GameScr::gI().chatVip(msg.reader().readUTF()); }

}  // namespace CLIENT_NS
