// Values of the own character sent on their own: activity points, stamina,
// the hat, the skills' cool-downs, the level captions, the kill count; and
// the scrolling announcements.
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

constexpr int kCaptionBytes = 2;  // an empty UTF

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

// The own class's level captions, lowest level first.
void onUpdateCaption(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, kCaptionBytes, "level captions");
  std::vector<std::string> captions;
  for (int i = 0; i < n; ++i) captions.push_back(r.readUTF());
  Char::myCharz()->strLevel = std::move(captions);
}

// The own kill count and the count to reach (kept, shown nowhere).
void onUpdateAchievement(Message& msg) {
  myReader& r = msg.reader();
  const int count = r.readUnsignedShort();
  const int max = r.readUnsignedShort();
  Char& me = *Char::myCharz();
  me.countKill = count;
  me.countKillMax = max;
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::UPDATE_ACTIVEPOINT, &onUpdateActivepoint, nullptr},
    {Table::First, Cmd::UPDATE_COOLDOWN, &onUpdateCooldown, nullptr},
    {Table::First, Cmd::MAXSTAMINA, &onMaxstamina, nullptr},
    {Table::First, Cmd::STAMINA, &onStamina, nullptr},
    {Table::First, Cmd::OPTION_HAT, &onOptionHat, nullptr},
    {Table::First, Cmd::CHAT_VIP, &onChatVip, nullptr},
    {Table::First, Cmd::UPDATE_CAPTION, &onUpdateCaption, nullptr},
    {Table::Second, Cmd::UPDATE_ACHIEVEMENT, &onUpdateAchievement, nullptr},
};

}  // namespace

std::span<const MessageRoute> ownStateRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
