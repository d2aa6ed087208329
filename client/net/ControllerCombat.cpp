// Combat on the current map: monsters' HP, attacks, deaths and returns,
// characters' skills and hits, items on the ground, deaths and revivals.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Mob.h"
#include "client/world/PetFollow.h"
#include "client/world/ServerEffect.h"
#include "client/world/SkillPaint.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "platform/Saturate.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// These record sizes go to checkCount together with a count taken from the message, before the
// loop that reads the records. A dropped item is an id, a template id, x, y and an owner: 4 × 2 +
// 4 = 12 bytes, so three items need 36. A change to what a loop reads has to change its size here.
constexpr int kDropBytes = 12;  // 4 shorts, int
constexpr int kMobIndexBytes = 1;
constexpr int kCharIdBytes = 4;
// A focused character this close to a monster that leaves loses the focus.
constexpr int kFocusReach = 23;
// Server effects: a monster returns or leaves; a monster freezes; a pick-up
// beside the own pet.
constexpr int kEffectComeGo = 60;
constexpr int kEffectIce = 77;
constexpr int kEffectPetPick = 55;
// Template types of the money picked up as items.
constexpr int kTypeGold = 9;
// onItemmapMypick maps the three types to three purses: gold adds to xu, this one to luong, and
// the next to luongKhoa.
constexpr int kTypeGems = 10;
constexpr int kTypeBoundGems = 34;
// Dash types toward a target character, and how far beside it a dash ends.
constexpr int kDashFront = 1;
constexpr int kDashBehind = 2;
constexpr int kDashBeside = 20;

// The monster at that index of the map's list; null when there is none.
std::shared_ptr<Mob> mobAt(int index) { return GameScr::vMob.elementAt(index); }
// The index byte is consumed even when no monster has that index, so a handler can read the rest
// of its fields first and test for null afterwards.
std::shared_ptr<Mob> readMob(myReader& r) { return mobAt(r.readUnsignedByte()); }

// The character of that id in the map, the own one included.
std::shared_ptr<Char> charById(int id) {
  // The own character is compared first; findCharInMap is asked when the id is another's or there
  // is no own character yet.
  const auto& me = Char::myCharz();
  if (me && me->charID == id) return me;
  return GameScr::findCharInMap(id);
}

// A hit on a monster flies up above it: the amount, or the miss text.
void flyDamage(const Mob& m, int damage, bool critical) {
  // The text starts 10 above the monster's height: y = 300 and h = 40 give 250. The critical flag
  // matters for a nonzero amount only, since a miss has its own font.
  const int y = m.y - m.h - 10;
  if (damage == 0) {
    GameScr::startFlyText(mResources::miss, m.x, y, 0, -2, mFont::MISS);
  } else {
    GameScr::startFlyText("-" + std::to_string(damage), m.x, y, 0, -2, critical ? mFont::FATAL : mFont::ORANGE);
  }
}

// The own character's focus on a character standing where a monster left.
void dropCharFocusNear(const Mob& m) {
  Char& me = *Char::myCharz();
  // The focus is a weak reference, so it may already be gone; lock gives null then and nothing is
  // cleared.
  const auto f = me.charFocus.lock();
  // The reach is a square around the monster, not a circle: 23 off on both axes still loses the
  // focus, while 24 off on either one keeps it.
  if (f && std::abs(f->cx - m.x) <= kFocusReach && std::abs(f->cy - m.y) <= kFocusReach) me.charFocus.reset();
}

std::shared_ptr<ItemMap> itemById(int id) { return GameScr::findItemMapInMap(id); }

// The list and the focus are cleared together; otherwise the own character would go on focusing an
// item that is no longer on the ground.
void removeItem(const std::shared_ptr<ItemMap>& it) {
  GameScr::vItemMap.removeElement(it);
  Char& me = *Char::myCharz();
  if (me.itemFocus == it) me.itemFocus.reset();
}

// The character plays a skill animation on its targets: standing on the
// ground, flying otherwise. The own character's attack was sent when it
// began it, so the animation sends none.
void playSkill(Char& c, int skillId) {
  // The id comes from the wire, in onSkillNotFocus as a signed short, so it can be negative or
  // past the end of the table. Such an id plays nothing and leaves hasSendAttack as it was.
  if (skillId < 0 || static_cast<size_t>(skillId) >= GameScr::sks.size()) return;
  // A tile can be looked up only when the map has a size and tile types. Without them the standing
  // form, 0, is used.
  const bool grid = TileMap::tmw > 0 && TileMap::tmh > 0 && !TileMap::types.empty();
  c.setSkillPaint(GameScr::sks[static_cast<size_t>(skillId)],
                  grid && !TileMap::tileTypeAt(c.cx, c.cy, TileMap::T_TOP) ? 1 : 0);
  if (c.me) c.hasSendAttack = true;
}

// The amounts are also kept as ready text. Code that changes xu, luong or luongKhoa has to call
// this, or the old text stays.
void renewMoneyTexts(Char& me) {
  me.xuStr = mSystem::numberTostring(me.xu);
  me.luongStr = mSystem::numberTostring(me.luong);
  me.luongKhoaStr = mSystem::numberTostring(me.luongKhoa);
}

// A monster's state flag and the monster: NPC_IS_* messages.
template <bool Mob::*Flag>
std::shared_ptr<Mob> readMobFlag(Message& msg) {
  // The flag is a pointer to member given as a template argument, so the handlers for the five
  // states share this one reading. The monster is returned, possibly null, for a caller that adds
  // something to the change, as onNpcIsIce does.
  myReader& r = msg.reader();
  const auto m = readMob(r);
  const bool on = r.readBool();
  if (m) (*m).*Flag = on;
  return m;
}

// ---------------------------------------------------------------- monsters

void onMobHp(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  // The new HP is stored before the damage is looked at, so it holds even when nothing is shown.
  m->hp = msg.readInt3Byte();
  const int damage = msg.readInt3Byte();
  // A damage of exactly 1 ends here with no text and no effect, and the rest of the message stays
  // unread. 0 goes on and shows the miss text, 2 shows \"-2\".
  if (damage == 1) return;
  myReader& r = msg.reader();
  const bool critical = r.readBool();
  const int effect = r.readSByte();
  // An effect id of 0 means that the hit has no effect of its own.
  if (effect != 0) EffecMn::addEff(std::make_shared<Effect>(effect, m->x, m->y, 3, 1, 1));
  flyDamage(*m, damage, critical);
}

void onMobMaxHp(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  // The current HP is left alone, even when it is above the new maximum.
  m->maxHp = msg.readInt3Byte();
}

void onNpcMiss(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  m->hp = msg.readInt3Byte();
  // This message has HP but no damage; the 0 makes flyDamage choose the miss text.
  flyDamage(*m, 0, false);
}

void onNpcBoss(Message& msg) {
  myReader& r = msg.reader();
  const auto m = readMob(r);
  const int8_t level = r.readSByte();
  if (m) m->levelBoss = level;
}

void onChageModBody(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  const auto m = readMob(r);
  // The body short is in the message for type 1 alone. Any other type ends the change: body
  // becomes 0 and changBody false.
  const int16_t body = type == 1 ? r.readShort() : 0;
  if (!m) return;
  m->changBody = type == 1;
  m->smallBody = body;
}

void onNpcIsDisable(Message& msg) { readMobFlag<&Mob::isDisable>(msg); }
void onNpcIsMove(Message& msg) { readMobFlag<&Mob::isDontMove>(msg); }
void onNpcIsFire(Message& msg) { readMobFlag<&Mob::isFire>(msg); }
void onNpcIsWind(Message& msg) { readMobFlag<&Mob::isWind>(msg); }
void onNpcIsIce(Message& msg) {
  const auto m = readMobFlag<&Mob::isIce>(msg);
  // The effect belongs to the start of the freeze; a message that ends it just clears the flag.
  if (m && m->isIce) ServerEffect::addServerEffect(kEffectIce, m, 1);
}

void onNpcAttackMe(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  const int hp = msg.readInt3Byte();
  const int damage = msg.readInt3Byte();
  const auto& me = Char::myCharz();
  // A blow on the own character means that it is alive, so a leftover death state and key lock are
  // lifted before the hit is shown.
  me->isDie = false;
  Char::isLockKey = false;
  // The HP is the value from the message, not one worked out from the damage, and both HP fields
  // take it at once.
  me->cHP = me->cHPNew = hp;
  // The hit shows when the blow lands; a monster that cannot strike any
  // more hits at once.
  m->dame = damage;
  m->dameMp = 0;
  if (m->isAlive()) {
    m->setAttack(me);
  } else {
    me->doInjure(damage, 0, false, true);
  }
}

void onNpcAttackPlayer(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  const auto c = charById(msg.reader().readInt());
  if (!c) return;
  const int hp = msg.readInt3Byte();
  const int mp = msg.readInt3Byte();
  // The message has no damage, so it is the HP lost: 500 before and 380 now give 120. This has to
  // come before cHP is overwritten. The subtraction runs in 64 bits and is then limited to the int
  // range, so extreme values cannot overflow.
  const int damage = platform::saturate::toInt(int64_t{c->cHP} - hp);
  c->cHP = c->cHPNew = hp;
  c->cMP = mp;
  // The monster carries the damage for the blow, so dame and dameMp are set before setAttack
  // starts it; dameMp = 0 clears what an earlier attack may have left.
  m->dame = damage;
  m->dameMp = 0;
  if (m->isAlive()) {
    m->setAttack(c);
  } else {
    c->doInjure(damage, 0, false, true);
  }
}

void onNpcDie(Message& msg) {
  const auto m = readMob(msg.reader());
  if (!m) return;
  const int damage = msg.readInt3Byte();
  myReader& r = msg.reader();
  const bool critical = r.readBool();
  m->startDie();
  flyDamage(*m, damage, critical);
  dropCharFocusNear(*m);
  const int n = r.readSByte();
  r.checkCount(n, kDropBytes, "dropped items");
  for (int i = 0; i < n; ++i) {
    const int16_t id = r.readShort(), templateId = r.readShort(), x = r.readShort(), y = r.readShort();
    const int owner = r.readInt();
    // The item starts at the monster and lands at the x, y of the message.
    auto item = ItemMap::drop(id, templateId, m->x, m->y, x, y);
    // ItemMap::drop takes no owner, so the owner is set here before the item enters the list.
    item->playerId = owner;
    GameScr::vItemMap.addElement(std::move(item));
  }
}

void onNpcLive(Message& msg) {
  myReader& r = msg.reader();
  const auto m = readMob(r);
  if (!m) return;
  const int sys = r.readSByte();
  const int8_t levelBoss = r.readSByte();
  const int hp = msg.readInt3Byte();
  // The fields are read before the first one is written, so a message that ends early does not
  // leave a half-revived monster.
  m->sys = sys;
  m->levelBoss = levelBoss;
  m->typeSuperEff = Res::random(0, 3);
  // The status and both death flags change together; this also undoes the MA_INHELL that
  // onNpcChange sets.
  m->status = Mob::MA_WALK;
  m->isDie = false;
  m->injureThenDie = false;
  m->x = m->xFirst;
  m->hp = hp;
  ServerEffect::addServerEffect(kEffectComeGo, m, 1);
}

void onNpcChange(Message& msg) {
  myReader& r = msg.reader();
  const auto m = readMob(r);
  if (!m) return;
  const int16_t id = r.readShort(), templateId = r.readShort(), x = r.readShort(), y = r.readShort();
  // The monster stays in vMob and just changes its status. Messages name monsters by their index
  // in that list, so taking one out would shift the indexes behind it.
  m->status = Mob::MA_INHELL;
  ServerEffect::addServerEffect(kEffectComeGo, m, 1);
  dropCharFocusNear(*m);
  // An item id already on the ground is not added again. The new item gets owner -1 and range 0.
  if (!itemById(id)) GameScr::vItemMap.addElement(std::make_shared<ItemMap>(-1, id, templateId, x, y, 0));
}

// A character's own pet monster: its blows, its death and its leaving.
void onMobMeUpdate(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const auto owner = charById(r.readInt());
  // Null when the owner is not in the map or has no pet. The cases below still read their fields
  // before they test it.
  const auto pet = owner ? owner->mobMe : nullptr;
  switch (action) {
    case 1: {
      const auto target = readMob(r);
      if (pet) pet->attackOtherMob(target);
      break;
    }
    case 2: {
      const auto target = charById(r.readInt());
      const int hp = msg.readInt3Byte();
      const int damage = msg.readInt3Byte();
      if (!pet || !target) return;
      target->cHP = target->cHPNew = hp;
      pet->dame = damage;
      pet->dameMp = 0;
      // The damage fields above have to be in place before the attack starts, as with the map's
      // own monsters.
      pet->setAttack(target);
      break;
    }
    case 3:
    case 5: {
      // Actions 3 and 5 differ by this one byte; leaving it unread would shift the index and HP
      // that follow.
      if (action == 5) r.readSByte();  // the pet's skill
      // The index is an int here, not the single byte that readMob takes.
      const auto target = mobAt(r.readInt());
      const int hp = msg.readInt3Byte();
      msg.readInt3Byte();  // the damage shows as the monster's hurt
      if (!pet || !target) return;
      target->hp = hp;
      pet->attackOtherMob(target);
      break;
    }
    case 6:
      if (pet) pet->startDie();
      break;
    case 7:
      if (!pet) return;
      // The local pointer keeps the pet alive while it leaves the list, its owner and the focus,
      // so the focus comparison below still has a valid pet. A pet implies an owner, which makes
      // owner safe to use without another test.
      GameScr::vMob.removeElement(pet);
      owner->mobMe.reset();
      if (Char::myCharz()->mobFocus == pet) Char::myCharz()->mobFocus.reset();
      break;
    default:
      break;
  }
}

void onSumonAttack(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const auto target = readMob(r);
  for (const auto& m : GameScr::vMob) {
    // The attacker is found by its mobId, not by its list index as the target is. Pets share vMob
    // with the map's monsters, so isMobMe is tested as well, and the first match ends the search.
    if (m && m->isMobMe && m->mobId == id) {
      m->attackOtherMob(target);
      return;
    }
  }
}

// -------------------------------------------------- characters in combat

void onPlayerAttackNpc(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  if (!c) return;
  const int skillId = r.readUnsignedByte();
  std::vector<std::shared_ptr<Mob>> mobs;
  // The message gives no count: each byte left is one monster index. Three bytes left mean up to
  // three targets, as an index without a monster is skipped.
  while (r.available() > 0) {
    if (auto m = mobAt(r.readUnsignedByte())) mobs.push_back(std::move(m));
  }
  c->attMobs = std::move(mobs);
  // Characters from an earlier attack must not stay as targets of this one. Both lists are set
  // before playSkill starts the animation on them.
  c->attChars.clear();
  // Another character faces its first target; the own focus is the player's.
  if (!c->me && !c->attMobs.empty()) c->mobFocus = c->attMobs.front();
  playSkill(*c, skillId);
}

void onPlayerAttackNP(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  if (!c) return;
  const int skillId = r.readUnsignedByte();
  const int nMobs = r.readSByte();
  r.checkCount(nMobs, kMobIndexBytes, "attacked monsters");
  std::vector<std::shared_ptr<Mob>> mobs;
  for (int i = 0; i < nMobs; ++i) {
    // An unknown index is dropped but its byte is still read, so the character count after the
    // loop is found at the right place.
    if (auto m = mobAt(r.readUnsignedByte())) mobs.push_back(std::move(m));
  }
  const int nChars = r.readSByte();
  r.checkCount(nChars, kCharIdBytes, "attacked characters");
  std::vector<std::shared_ptr<Char>> chars;
  for (int i = 0; i < nChars; ++i) {
    if (auto t = charById(r.readInt())) chars.push_back(std::move(t));
  }
  // The targets are replaced after both lists have been read, so a refused count leaves the
  // earlier ones in place.
  c->attMobs = std::move(mobs);
  c->attChars.assign(chars.begin(), chars.end());
  // Monsters come first: with two monsters and one character found, the focus goes to the first
  // monster. The first character gets it when no monster was found.
  if (!c->me && !c->attMobs.empty()) {
    c->mobFocus = c->attMobs.front();
  } else if (!c->me && !chars.empty()) {
    c->charFocus = chars.front();
  }
  playSkill(*c, skillId);
}

void onHaveAttackPlayer(Message& msg) {
  const auto c = charById(msg.reader().readInt());
  if (!c) return;
  const int hp = msg.readInt3Byte();
  const int damage = msg.readInt3Byte();
  myReader& r = msg.reader();
  const bool critical = r.readBool();
  const int effect = r.readSByte();
  c->cHP = c->cHPNew = hp;
  // For a character with this PK type the hit shows neither an amount nor a miss: doInjure gets 0
  // and the text is skipped. Its HP still follows the message.
  const bool shown = c->cTypePk != Char::PK_TUYETSAT;
  c->doInjure(shown ? damage : 0, 0, critical, false);
  if (shown && damage == 0) {
    GameScr::startFlyText(mResources::miss, c->cx, c->cy - c->ch - 10, 0, -2, mFont::MISS);
  }
  // The effect is tied to the character, while onMobHp places its effect at a point.
  if (effect != 0) EffecMn::addEff(std::make_shared<Effect>(effect, c, 3, 1, 1));
}

void onPlayerAttackPlayer(Message& msg) {
  myReader& r = msg.reader();
  const int attackerId = r.readInt();
  const auto& me = Char::myCharz();
  // The message has two layouts. For the own attack two bytes and one target id follow; for anyone
  // else's a skill id, a count and that many target ids.
  const bool ownAttack = me && attackerId == me->charID;
  std::shared_ptr<Char> target;
  bool meTargeted = false;
  if (ownAttack) {
    // These two bytes are read just to reach the target id.
    r.readSByte();
    r.readSByte();
    target = charById(r.readInt());
  } else {
    const auto attacker = GameScr::findCharInMap(attackerId);
    const int skillId = r.readUnsignedByte();
    const int n = r.readSByte();
    r.checkCount(n, kCharIdBytes, "attacked characters");
    std::vector<std::shared_ptr<Char>> targets;
    for (int i = 0; i < n; ++i) {
      // target keeps the result of the last id after the loop, and the injury at the end of the
      // handler goes to it. It is null when that last character is not in the map.
      target = charById(r.readInt());
      if (!target) continue;
      meTargeted = meTargeted || target == me;
      targets.push_back(target);
    }
    // An attacker out of sight plays nothing, but its target list has been read anyway, so the
    // checks and the damage part below still work.
    if (attacker) {
      attacker->attChars.assign(targets.begin(), targets.end());
      attacker->attMobs.clear();
      attacker->mobFocus.reset();
      // With no known target the old focus is cleared rather than kept.
      attacker->charFocus = targets.empty() ? nullptr : targets.front();
      playSkill(*attacker, skillId);
    }
  }
  // Being attacked during auto play asks for another zone. isChangeZone is set right after the
  // request, so further hits do not send it again while the flag stands.
  if (meTargeted && GameScr::isAutoPlay && GameScr::canAutoPlay && !GameScr::isChangeZone) {
    Service::gI().requestChangeZone(-1, -1);
    GameScr::isChangeZone = true;
  }
  // The damage part is optional: the handler ends when no bytes are left or when the leading byte
  // is not 1.
  if (r.available() <= 0 || r.readSByte() != 1) return;
  r.readSByte();
  const int damage = msg.readInt3Byte();
  r.readBool();  // dead: the death comes as its own message
  const bool critical = r.readBool();
  if (target) target->doInjure(damage, 0, critical, false);
}

void onSkillNotFocus(Message& msg) {
  myReader& r = msg.reader();
  const int status = r.readSByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  // The skill id is in the message for every status, though just 6 and 8 use it. It is read before
  // the switch so that the short of statuses 4 and 7 is taken from the right place.
  const int16_t skillId = r.readShort();
  switch (status) {
    case 0:
      c->saveLoadPreviousSkill();
      break;
    case 1:
      c->isCharge = true;
      break;
    case 3:
      c->isCharge = false;
      SoundMn::gI().taitaoPause();
      break;
    case 4:
    case 7:
      // The duration is stored together with the time it arrived; one without the other says
      // nothing about when it ends.
      c->seconds = r.readShort();
      c->last = mSystem::currentTimeMillis();
      break;
    case 5:
      c->stopUseChargeSkill();
      break;
    case 6:
    case 8:
      // playSkill ignores an id outside the skill table, but the sound is played either way.
      playSkill(*c, skillId);
      SoundMn::gI().gong();
      break;
    default:
      break;
  }
}

// A temporary head, body and leg (a mask or a transformation); the real
// parts come back when it ends.
void onUpdateBody(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  if (type == -1) {
    // The Temp fields hold the real parts only while a mask is on. An end message without a mask
    // must not copy them back.
    if (c->isMask) {
      c->head = c->headTemp;
      c->body = c->bodyTemp;
      c->leg = c->legTemp;
    }
    c->isMask = false;
    c->isMonkey = 0;
    return;
  }
  if (type != 1) return;
  const int16_t head = r.readShort(), body = r.readShort(), leg = r.readShort();
  const int8_t monkey = r.readSByte();
  // The real parts are saved for the first mask only. With head 10, a mask with head 50 saves 10;
  // a second mask with head 60 keeps that 10 instead of saving 50. The saving has to come before
  // isMask is set and setPartTemp changes the looks.
  if (!c->isMask) {
    c->headTemp = c->head;
    c->bodyTemp = c->body;
    c->legTemp = c->leg;
  }
  c->isMask = true;
  c->isMonkey = monkey;
  c->setPartTemp(head, body, leg, -1);
}

// ---------------------------------------------------- items on the ground

void onItemmapAdd(Message& msg) {
  myReader& r = msg.reader();
  const int16_t id = r.readShort(), templateId = r.readShort(), x = r.readShort(), y = r.readShort();
  const int owner = r.readInt();
  // An owner of -2 marks an item with a range, and just then does one more short follow; other
  // items get 0.
  const int range = owner == -2 ? r.readShort() : 0;
  // An item announced twice stays as it was first added.
  if (itemById(id)) return;
  GameScr::vItemMap.addElement(std::make_shared<ItemMap>(owner, id, templateId, x, y, range));
}

void onItemmapRemove(Message& msg) {
  if (const auto it = itemById(msg.reader().readShort())) removeItem(it);
}

void onItemmapPlayerpick(Message& msg) {
  myReader& r = msg.reader();
  const auto it = itemById(r.readShort());
  const auto c = charById(r.readInt());
  if (!it) return;
  Char& me = *Char::myCharz();
  // The focus goes as soon as anyone picks the item up, though the item itself may still be on its
  // way to them.
  if (me.itemFocus == it) me.itemFocus.reset();
  // Picked up by someone out of sight: it leaves the ground at once.
  if (!c) {
    removeItem(it);
    return;
  }
  // The item stays in the list here and is sent to a point 10 above the character's position.
  it->setPoint(c->cx, c->cy - 10);
}

void onItemmapMypick(Message& msg) {
  myReader& r = msg.reader();
  const auto& me = Char::myCharz();
  // The focus is cleared before the item is looked up, so it goes even when the picked id is
  // unknown.
  me->itemFocus.reset();
  const auto it = itemById(r.readShort());
  const std::string text = r.readUTF();
  const int quantity = r.readShort();
  if (it) it->setPoint(me->cx, me->cy - 10);
  // Without the item or its template the type is -1, which matches no money type: no purse changes
  // and the server's text is shown if there is one.
  const int type = it && it->template_ ? it->template_->type : -1;
  if (type == kTypeGold || type == kTypeGems || type == kTypeBoundGems) {
    // The sums stop at the limit of their type instead of wrapping. xu is added in 64 bits.
    if (type == kTypeGold) me->xu = platform::saturate::add<int64_t>(me->xu, quantity);
    if (type == kTypeGems) me->luong = platform::saturate::add(me->luong, quantity);
    if (type == kTypeBoundGems) me->luongKhoa = platform::saturate::add(me->luongKhoa, quantity);
    // The texts are renewed after the purses have changed, as they are made from the amounts.
    renewMoneyTexts(*me);
    GameScr::startFlyText("+" + std::to_string(quantity), me->cx, me->cy - me->ch - 10, 0, -2, mFont::YELLOW);
    SoundMn::gI().getItem();
  } else if (!text.empty() && GameScr::info1) {
    GameScr::info1->addInfo(text, 0);
  }
  // The pet's effect is shown for money and other items alike.
  if (me->petFollow) ServerEffect::addServerEffect(kEffectPetPick, me->petFollow->cmx, me->petFollow->cmy, 1);
}

void onPlayerThrow(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int16_t id = r.readShort(), templateId = r.readShort(), x = r.readShort(), y = r.readShort();
  if (itemById(id)) return;
  // Thrown by someone out of sight: it lies where it landed.
  GameScr::vItemMap.addElement(c ? ItemMap::drop(id, templateId, c->cx, c->cy, x, y)
                                 : std::make_shared<ItemMap>(-1, id, templateId, x, y, 0));
}

void onMeThrow(Message& msg) {
  myReader& r = msg.reader();
  // This byte is not used, but it has to be read to reach the item id.
  r.readSByte();
  const int16_t id = r.readShort(), templateId = r.readShort(), x = r.readShort();
  const auto& me = Char::myCharz();
  if (itemById(id)) return;
  // The message has no y, so the item flies from the own character to x and lands at the
  // character's own height.
  GameScr::vItemMap.addElement(ItemMap::drop(id, templateId, me->cx, me->cy, x, me->cy));
}

// A character's dash: to x, y, or beside the target character for types 1
// (in front of it, on the side the dash comes from) and 2 (behind it),
// facing the target at the end. Without the target it goes to x, y.
void onMoveFast(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int16_t x = r.readShort(), y = r.readShort();
  const int type = r.readSByte();
  const auto target = charById(r.readInt());
  if (!c) return;
  // A target that is the dashing character itself is treated like a missing one, since it cannot
  // end up beside itself.
  if ((type == kDashFront || type == kDashBehind) && target && target != c) {
    // With the character at x = 100 and the target at 200, from is -1. Type 1 ends at 200 - 20 =
    // 180, facing 1; type 2 ends at 220, facing -1. Equal x counts as coming from the left.
    const int from = c->cx <= target->cx ? -1 : 1;  // the target's side the dash comes from
    const int side = type == kDashFront ? from : -from;
    c->moveFast(target->cx + side * kDashBeside, target->cy, -side);
    return;
  }
  c->moveFast(x, y);
}

// -------------------------------------------------- deaths and revivals

void onPlayerDie(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  if (!c) return;
  const int8_t pk = r.readSByte();
  const int16_t x = r.readShort(), y = r.readShort();
  c->cPk = pk;
  // The message gives no HP; death itself means 0. It is set before startDie runs.
  c->cHP = 0;
  c->startDie(x, y);
}

void onMeDie(Message& msg) {
  myReader& r = msg.reader();
  const int8_t pk = r.readSByte();
  const int16_t x = r.readShort(), y = r.readShort();
  const auto& me = Char::myCharz();
  // Unlike onPlayerDie the message has no character id, as it is about the own character.
  me->cPk = pk;
  me->cHP = 0;
  me->startDie(x, y);
}

void onMeLive(Message&) {
  const auto& me = Char::myCharz();
  me->liveFromDead();
  // The keys are unlocked with the revival, or the player could not move the revived character.
  Char::isLockKey = false;
}

void onReturnPointMap(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  if (!c) return;
  const int16_t x = r.readShort(), y = r.readShort();
  // The character is moved before it is revived, so that it comes back to life at the return point
  // and not where it fell.
  c->cx = x;
  c->cy = y;
  c->liveFromDead();
}

// Each row ties a command in one of the message tables to its handler. A new handler needs a row
// here with the right table, or its message does not reach it through combatRoutes.
constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::CHAGE_MOD_BODY, &onChageModBody, nullptr},
    {Table::First, Cmd::MOB_ME_UPDATE, &onMobMeUpdate, nullptr},
    {Table::First, Cmd::UPDATE_BODY, &onUpdateBody, nullptr},
    {Table::First, Cmd::MOB_MAX_HP, &onMobMaxHp, nullptr},
    {Table::Second, Cmd::NPC_BOSS, &onNpcBoss, nullptr},
    {Table::First, Cmd::PLAYER_ATTACK_PLAYER, &onPlayerAttackPlayer, nullptr},
    {Table::First, Cmd::SKILL_NOT_FOCUS, &onSkillNotFocus, nullptr},
    {Table::First, Cmd::MOVE_FAST, &onMoveFast, nullptr},
    {Table::First, Cmd::ITEMMAP_REMOVE, &onItemmapRemove, nullptr},
    {Table::First, Cmd::ITEMMAP_MYPICK, &onItemmapMypick, nullptr},
    {Table::First, Cmd::ITEMMAP_PLAYERPICK, &onItemmapPlayerpick, nullptr},
    {Table::First, Cmd::ME_THROW, &onMeThrow, nullptr},
    {Table::Second, Cmd::ME_DIE, &onMeDie, nullptr},
    {Table::Second, Cmd::ME_LIVE, &onMeLive, nullptr},
    {Table::First, Cmd::PLAYER_THROW, &onPlayerThrow, nullptr},
    {Table::Second, Cmd::NPC_LIVE, &onNpcLive, nullptr},
    {Table::Second, Cmd::NPC_DIE, &onNpcDie, nullptr},
    {Table::Second, Cmd::NPC_ATTACK_ME, &onNpcAttackMe, nullptr},
    {Table::Second, Cmd::NPC_ATTACK_PLAYER, &onNpcAttackPlayer, nullptr},
    {Table::Second, Cmd::MOB_HP, &onMobHp, nullptr},
    {Table::Second, Cmd::PLAYER_DIE, &onPlayerDie, nullptr},
    {Table::First, Cmd::PLAYER_ATTACK_N_P, &onPlayerAttackNP, nullptr},
    {Table::Second, Cmd::NPC_MISS, &onNpcMiss, nullptr},
    {Table::First, Cmd::PLAYER_ATTACK_NPC, &onPlayerAttackNpc, nullptr},
    {Table::First, Cmd::HAVE_ATTACK_PLAYER, &onHaveAttackPlayer, nullptr},
    {Table::First, Cmd::ITEMMAP_ADD, &onItemmapAdd, nullptr},
    {Table::Second, Cmd::NPC_CHANGE, &onNpcChange, nullptr},
    {Table::First, Cmd::NPC_IS_DISABLE, &onNpcIsDisable, nullptr},
    {Table::First, Cmd::NPC_IS_MOVE, &onNpcIsMove, nullptr},
    {Table::First, Cmd::NPC_IS_FIRE, &onNpcIsFire, nullptr},
    {Table::First, Cmd::NPC_IS_ICE, &onNpcIsIce, nullptr},
    {Table::First, Cmd::NPC_IS_WIND, &onNpcIsWind, nullptr},
    {Table::First, Cmd::SUMON_ATTACK, &onSumonAttack, nullptr},
    {Table::First, Cmd::RETURN_POINT_MAP, &onReturnPointMap, nullptr},
};

}  // namespace

// The span refers to the static array above and copies nothing, so it stays valid for as long as
// the program runs.
std::span<const MessageRoute> combatRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
