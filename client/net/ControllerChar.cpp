// The own character (identity, class and skills, money, points, worn items,
// bag, box, task) and the other characters of the map.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/Effect.h"
#include "client/world/EffectChar.h"
#include "client/world/GameScr.h"
#include "client/world/Gumo.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MonsterDart.h"
#include "client/world/NClass.h"
#include "client/world/Npc.h"
#include "client/world/PetFollow.h"
#include "client/world/RadarScr.h"
#include "client/world/ServerEffect.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/Skills.h"
#include "client/world/SoundMn.h"
#include "client/world/Task.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "platform/Log.h"
#include "platform/Saturate.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;
namespace saturate = platform::saturate;

// Smallest size on the wire of one entry of each list, for count checks.
constexpr int kItemBytes = 2;        // an empty slot: short -1
constexpr int kOptionBytes = 3;      // ubyte, ushort
constexpr int kEffectBytes = 11;     // byte, 2 ints, short
// Two empty UTF strings take 2 bytes each for their length, so the least step is 2 + 1 + 2 + 2 = 7
// bytes. The count of each step comes later in the message and is checked separately.
constexpr int kTaskStepBytes = 7;    // UTF, byte, short, UTF
// Two empty strings and a short: 2 + 2 + 2 = 6 bytes.
constexpr int kPlayerMenuBytes = 6;  // 2 UTF, short

// The clan ids with a meaning of their own.
constexpr int kCopyClan = -2;
// onPlayerAdd builds a Gumo instead of a plain Char for this clan id, so it has to be known before
// the object is created. kCopyClan only sets a flag on a plain Char.
constexpr int kGumoClan = -100;

// Both ends belong to the range. readCharInfo passes 253 as the last number and the other callers
// 254, so a bag of 254 gets its effect only from the later check in the calling handler.
bool isBagEffect(int bag, int last) { return bag >= 201 && bag <= last; }

// Hangs the back item's effect on the character, once.
void hangBagEffect(const std::shared_ptr<Char>& c) {
  // The effect is looked up by the bag number. onPlayerAdd and onPlayerLoadAll reach this a second
  // time after readCharInfo, and without the lookup the same effect would be added twice.
  if (!c->getEffById(c->bag)) c->addEffChar(std::make_shared<Effect>(c->bag, c, 2, -1, 10));
}

// Gives null for an id outside the loaded class list, so nClass of a character can be null after a
// load. The negative test must come before the cast, which would turn -1 into a huge index.
std::shared_ptr<NClass> classOf(int id) {
  if (id < 0 || static_cast<size_t>(id) >= GameScr::nClasss.size()) return nullptr;
  return GameScr::nClasss[static_cast<size_t>(id)];
}

// An item's quantity; a negative one fails the message.
int quantityOf(int32_t quantity) {
  if (quantity < 0) throw GameError("negative item quantity " + std::to_string(quantity));
  return quantity;
}

// One item record; null for an empty slot. An unknown template fails the
// message there.
std::shared_ptr<Item> readItem(myReader& r, bool signedOptionCount) {
  const int16_t templateId = r.readShort();
  // An empty slot is these two bytes and nothing more, which is why kItemBytes is 2.
  if (templateId == -1) return nullptr;
  auto tmpl = ItemTemplates::get(templateId);
  if (!tmpl) throw GameError("unknown item template " + std::to_string(templateId));
  auto item = std::make_shared<Item>();
  item->template_ = std::move(tmpl);
  item->quantity = quantityOf(r.readInt());
  item->info = r.readUTF();
  item->content = r.readUTF();
  // The same byte gives different counts: 0xC8 is 200 unsigned and -56 signed. Bag and box inside
  // onMeLoadAll are read signed; worn items and the separate bag and box messages are read
  // unsigned.
  const int n = signedOptionCount ? r.readSByte() : r.readUnsignedByte();
  r.checkCount(n, kOptionBytes, "item options");
  for (int k = 0; k < n; ++k) {
    const int id = r.readUnsignedByte();
    const int param = r.readUnsignedShort();
    item->itemOption.push_back(std::make_shared<ItemOption>(id, param));
  }
  return item;
}

// n slots of item records into list; the slots read before an error stay.
void readItems(myReader& r, int n, std::vector<std::shared_ptr<Item>>& list, bool signedOptionCount,
               const std::function<void(size_t, const std::shared_ptr<Item>&)>& each = {}) {
  r.checkCount(n, kItemBytes, "item slots");
  // The old items go here, after the count check and before the first record is read. If a record
  // then fails, the slots behind it are null and do not keep their former items.
  list.assign(static_cast<size_t>(n), nullptr);
  for (size_t i = 0; i < list.size(); ++i) {
    list[i] = readItem(r, signedOptionCount);
    // The callback is skipped for empty slots, so the callers' lambdas may use the item and its
    // template without a null test.
    if (list[i] && each) each(i, list[i]);
  }
}

// Accepts null, so it can be asked about an empty slot.
bool isBean(const std::shared_ptr<Item>& it) { return it && it->template_ && it->template_->type == Item::TYPE_DAUTHAN; }

void readBag(myReader& r, int n, bool signedOptionCount) {
  Char& me = *Char::myCharz();
  // The bean total is rebuilt along with the list: stacks of 10 and 5 give 15. Without this reset
  // every full bag message would add its beans to the old total.
  GameScr::hpPotion = 0;
  readItems(r, n, me.arrItemBag, signedOptionCount, [](size_t slot, const std::shared_ptr<Item>& it) {
    it->indexUI = static_cast<int>(slot);
    it->compare = Panel::getCompare(it);
    if (isBean(it)) GameScr::hpPotion = saturate::add(GameScr::hpPotion, it->quantity);
  });
}

// Fills the box and recounts its occupied slots in the panel: 3 items in 20 slots give a hasUse of
// 3. The records are read even when there is no panel, as the items belong to the character.
void readBox(myReader& r, int n, bool signedOptionCount) {
  Char& me = *Char::myCharz();
  if (GameCanvas::panel) GameCanvas::panel->hasUse = 0;
  readItems(r, n, me.arrItemBox, signedOptionCount, [](size_t, const std::shared_ptr<Item>& it) {
    it->compare = Panel::getCompare(it);
    if (GameCanvas::panel) ++GameCanvas::panel->hasUse;
  });
}

// Worn items: body, leg and (when withBag) the back item take their parts.
void readBody(myReader& r, int n, bool withBag) {
  const auto& me = Char::myCharz();
  // A part is written only for a slot that holds an item, so callers run setDefaultPart first to
  // give the empty ones a look. If two items have the same type, the later slot wins.
  readItems(r, n, me->arrItemBody, false, [&](size_t, const std::shared_ptr<Item>& it) {
    const int type = it->template_->type;
    if (type == Item::TYPE_AO) me->body = it->template_->part;
    if (type == Item::TYPE_QUAN) me->leg = it->template_->part;
    if (withBag && type == Item::TYPE_BALO) me->bag = it->template_->part;
  });
}

// A slot's new quantity (bag and box); 0 empties it.
void setQuantity(std::vector<std::shared_ptr<Item>>& list, int slot, int32_t newQuantity, bool countBeans) {
  // The check comes before the slot test, so a negative quantity fails the message even when the
  // slot is empty or out of range.
  const int quantity = quantityOf(newQuantity);
  // An update never creates an item: a negative slot, one past the end or an empty one is ignored.
  if (slot < 0 || static_cast<size_t>(slot) >= list.size() || !list[static_cast<size_t>(slot)]) return;
  auto& it = list[static_cast<size_t>(slot)];
  // Needs the old quantity, so it must run before the assignment below. A bean stack going from 30
  // to 25 lowers hpPotion by 5.
  if (countBeans && isBean(it) && quantity < it->quantity) GameScr::hpPotion -= it->quantity - quantity;
  it->quantity = quantity;
  // The variable is a reference into the list, so the reset empties the slot itself and not a copy
  // of the pointer.
  if (quantity == 0) it.reset();
}

// The texts are stored beside the amounts and do not follow them. Code that changes an amount must
// call this afterwards, or refresh the one text concerned, as the coin handlers do with xuStr.
void moneyTexts(Char& me) {
  me.xuStr = mSystem::numberTostring(me.xu);
  me.luongStr = mSystem::numberTostring(me.luong);
  me.luongKhoaStr = mSystem::numberTostring(me.luongKhoa);
}

// The height of the character and the extra distance are both taken off its y: with cy 300, ch 32
// and above 10 the text is given y 258.
void flyUp(const Char& c, const std::string& text, int above, int color) {
  GameScr::startFlyText(text, c.cx, c.cy - c.ch - above, 0, -2, color);
}

// Only the plus needs adding, as to_string writes the minus itself: 5 gives "+5", 0 gives "0" and
// -5 gives "-5".
std::string signedText(int64_t n) { return (n >= 1 ? "+" : "") + std::to_string(n); }

// A new HP or MP value of the own character, with its fly text, sound and
// the healing pet's dart.
void ownPoints(int& value, int& full, int v, bool isHp) {
  const auto& me = Char::myCharz();
  // Kept in 64 bits so that the differences below cannot overflow an int. It must be saved before
  // the assignment, because value refers to the field of the character itself.
  const int64_t old = value;
  value = v;
  // The maximum follows a higher value, so the points do not exceed it: 500 arriving with a
  // maximum of 400 makes both 500.
  if (v > full) full = v;
  // With PK_TUYETSAT a gain is stored but neither shown nor heard, while a loss still gets its
  // text. An unchanged value matches neither branch.
  if (v > old && me->cTypePk != Char::PK_TUYETSAT) {
    flyUp(*me, "+" + std::to_string(v - old), isHp ? 20 : 23, isHp ? mFont::HP : mFont::MP);
    SoundMn::gI().HP_MPup();
    // The pet is recognised by its first image id, a different one for HP and for MP, so a pet
    // sends its dart only for the kind of points it matches. The dart starts 10 times dir beside
    // the pet.
    const int petImage = isHp ? 5003 : 5001;
    if (const auto& pet = me->petFollow; pet && !pet->smallID.empty() && pet->smallID.front() == petImage) {
      MonsterDart::addMonsterDart(pet->cmx + 10 * pet->dir, pet->cmy, false, 0, 0, me, 29);
    }
  } else if (v < old) {
    flyUp(*me, "-" + std::to_string(old - v), isHp ? 20 : 23, isHp ? mFont::HP : mFont::MP);
  }
}

// The character of a sub-command; null (and nothing more read) when it is
// not in the map.
std::shared_ptr<Char> charOf(myReader& r) { return GameScr::findCharInMap(r.readInt()); }

// HP and maximum HP, then (withBuffs) the two buffs.
void readLife(Message& msg, Char& c, bool withBuffs) {
  // The caller must set withBuffs to what its command carries. Reading the buffs when they are
  // absent, or leaving them when they are present, would shift every field read afterwards.
  c.cHP = msg.readInt3Byte();
  c.cHPFull = msg.readInt3Byte();
  if (!withBuffs) return;
  c.eff5BuffHp = msg.reader().readShort();
  c.eff5BuffMp = msg.reader().readShort();
}

// A character's life and buffs, then one worn part and its default look.
void loadWornPart(Message& msg, int Char::*part, void (Char::*setDefault)()) {
  // Pointers to members let the weapon, body and leg commands share one reader: each passes the
  // field to fill and the matching default setter, which runs once the new part is stored.
  const auto c = charOf(msg.reader());
  if (!c) return;
  readLife(msg, *c, true);
  (*c).*part = msg.reader().readShort();
  ((*c).*setDefault)();
}

// Each known skill goes to Controller::useSkill, which only appends, so callers clear vSkill and
// vSkillFight first. An unknown id is skipped, but its two bytes are consumed and the next id is
// still read correctly.
void readSkills(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, 2, "skills");
  for (int i = 0; i < n; ++i) {
    if (const auto skill = Skills::get(r.readShort())) Controller::useSkill(skill);
  }
}

// Shows the name of the skill as an info line. Without an info box or a template it does nothing.
void skillLine(const std::shared_ptr<Skill>& skill) {
  if (!GameScr::info1) return;
  if (const auto t = skill->tmpl()) GameScr::info1->addInfo(t->name, 0);
}

// ---- the own character --------------------------------------------------------

void onMeLoadAll(Message& msg) {
  // The state of the former map is dropped before the first field is read, so it is gone even if
  // this message fails later. The fields follow in a fixed order, and a read moved or left out
  // shifts all those after it.
  myReader& r = msg.reader();
  const auto& me = Char::myCharz();
  GameScr& scr = GameScr::gI();
  RadarScr::list = MyVector<std::shared_ptr<Info_RadaScr>>();
  Teleport::removeAll();
  GameScr::vCharInMap.removeAllElements();
  GameScr::vItemMap.removeAllElements();
  Char::vItemTime.removeAllElements();
  // The lists of characters and items were just emptied, so a focus kept from before would point
  // at something no longer on the map.
  me->charFocus.reset();
  me->itemFocus.reset();
  GameScr::loadImg();
  GameScr::currentCharViewInfo = me;

  me->charID = r.readInt();
  // The own character has arrived: the map entry shows the game screen even
  // when the rest of this load fails.
  Controller::loadedChar = me;
  me->ctaskId = r.readSByte();
  me->cgender = r.readSByte();
  me->head = r.readShort();
  me->cName = r.readUTF();
  me->cPk = r.readSByte();
  me->cTypePk = r.readSByte();
  me->cPower = r.readLong();
  // Comes after cPower is stored, as in onPlayerUpExp, so that it works with the new power.
  me->applyCharLevelPercent();
  me->eff5BuffHp = r.readShort();
  me->eff5BuffMp = r.readShort();
  me->nClass = classOf(r.readSByte());
  // Both lists must be empty before readSkills appends to them. The selected skill is kept, and
  // useSkill swaps it for the new object when the templates match.
  me->vSkill.removeAllElements();
  me->vSkillFight.removeAllElements();
  scr.dHP = me->cHP;
  scr.dMP = me->cMP;

  readSkills(r);
  GameScr::sortSkill();
  GameScr::loadSkillShortcut();

  me->xu = r.readLong();
  me->luongKhoa = r.readInt();
  me->luong = r.readInt();
  moneyTexts(*me);

  const int nBody = r.readSByte();
  // Checked here as well as in readItems, so that a bad count fails before setDefaultPart changes
  // the look of the character.
  r.checkCount(nBody, kItemBytes, "worn items");
  me->setDefaultPart();
  readBody(r, nBody, false);
  // The count is an argument, so it is read before the function starts on the records. The box
  // below works the same way.
  readBag(r, r.readSByte(), true);
  readBox(r, r.readSByte(), true);

  me->statusMe = Char::A_FALL;
  // The stored choice is kept per character name, so the name must have been read by now.
  GameScr::isViewClanInvite = Rms::loadRMSInt(me->cName + "vci") > 0;

  const int nHeads = r.readShort();
  // Each entry is two shorts, 4 bytes. The entries go into two lists where the same index belongs
  // to the same pair.
  r.checkCount(nHeads, 4, "head avatars");
  Char::idHead.assign(static_cast<size_t>(nHeads), 0);
  Char::idAvatar.assign(static_cast<size_t>(nHeads), 0);
  for (size_t i = 0; i < Char::idHead.size(); ++i) {
    Char::idHead[i] = r.readShort();
    Char::idAvatar[i] = r.readShort();
  }

  InfoMe::charId = {};
  std::array<int, 3> mascot{};
  // All three shorts are read whatever the gender, because the fields after them depend on it.
  // They are stored only under the character's own gender: with cgender 1 they fill charId[1] and
  // the other rows stay zero.
  for (auto& id : mascot) id = r.readShort();
  if (me->cgender >= 0 && me->cgender < static_cast<int>(InfoMe::charId.size())) {
    InfoMe::charId[static_cast<size_t>(me->cgender)] = mascot;
  }
  me->isNhapThe = r.readSByte() == 1;
  // The int is widened before the multiplication, as 1,700,000,000 * 1000 does not fit in 32 bits.
  // A local clock of 5,000,000 ms and a received 4,990 give a difference of 10,000 ms.
  GameScr::deltaTime = mSystem::currentTimeMillis() - static_cast<int64_t>(r.readInt()) * 1000;
  GameScr::isNewMember = r.readSByte();
  Service::gI().updateCaption(me->cgender);
  Service::gI().androidPack();
  me->idAuraEff = r.readShort();
  me->idEff_Set_Item = r.readSByte();
  me->idHat = r.readShort();
  // A map that arrived before the own character is shown now.
  if (Controller::isMapWaiting) Controller::showEnteredMap();
}

void onMeLoadClass(Message& msg) {
  myReader& r = msg.reader();
  Char& me = *Char::myCharz();
  me.nClass = classOf(r.readSByte());
  me.cTiemNang = r.readLong();
  me.vSkill.removeAllElements();
  me.vSkillFight.removeAllElements();
  // With no selected skill left, useSkill takes the first skill that arrives next as the current
  // one.
  me.myskill.reset();
}

void onMeLoadSkill(Message& msg) {
  myReader& r = msg.reader();
  Char& me = *Char::myCharz();
  // A living character is filled up to its maximum before the new skills are read. A dead or dying
  // one keeps its points, so the skill list does not revive it.
  if (!me.isDeadOrDying()) {
    me.cHP = me.cHPFull;
    me.cMP = me.cMPFull;
  }
  me.vSkill.removeAllElements();
  me.vSkillFight.removeAllElements();
  readSkills(r);
  GameScr::sortSkill();
  // The selected row and the two soft commands belong to the list that was just rebuilt, so an
  // open info screen starts again without a selection.
  if (GameScr::isPaintInfoMe) {
    GameScr::indexRow = -1;
    GameScr::gI().left.reset();
    GameScr::gI().center.reset();
  }
}

void onMeLoadInfo(Message& msg) {
  myReader& r = msg.reader();
  Char& me = *Char::myCharz();
  // HP and MP lie between luong and luongKhoa here, unlike in onItemBuy. The points are set
  // directly, without the fly text and sound of ownPoints.
  me.xu = r.readLong();
  me.luong = r.readInt();
  me.cHP = msg.readInt3Byte();
  me.cMP = msg.readInt3Byte();
  me.luongKhoa = r.readInt();
  moneyTexts(me);
}

void onMeLoadHp(Message& msg) {
  Char& me = *Char::myCharz();
  // The fields are passed by reference: ownPoints changes them and compares with the old value to
  // pick the text. The displayed HP is then set to the result and the injury state cleared.
  ownPoints(me.cHP, me.cHPFull, msg.readInt3Byte(), true);
  GameScr& scr = GameScr::gI();
  scr.dHP = me.cHP;
  scr.isInjureHp = false;
  scr.twHp = 0;
}

void onMeLoadMp(Message& msg) {
  Char& me = *Char::myCharz();
  const int mp = msg.readInt3Byte();
  // The value has been read but is dropped for a dead or dying character, so neither its MP nor
  // the displayed MP changes.
  if (me.isDeadOrDying()) return;
  ownPoints(me.cMP, me.cMPFull, mp, false);
  GameScr::gI().dMP = me.cMP;
}

void onMeLoadPoint(Message& msg) {
  myReader& r = msg.reader();
  Char& me = *Char::myCharz();
  // Base values come first, then the maxima, then the current points. They replace the old ones
  // without fly texts, and the displayed HP and MP jump to them at once.
  me.cHPGoc = msg.readInt3Byte();
  me.cMPGoc = msg.readInt3Byte();
  me.cDamGoc = msg.readInt3Byte();
  me.cHPFull = msg.readInt3Byte();
  me.cMPFull = msg.readInt3Byte();
  me.cHP = msg.readInt3Byte();
  me.cMP = msg.readInt3Byte();
  GameScr& scr = GameScr::gI();
  scr.dHP = me.cHP;
  scr.dMP = me.cMP;
  me.cspeed = r.readSByte();
  me.hpFrom1000TiemNang = r.readSByte();
  me.mpFrom1000TiemNang = r.readSByte();
  me.damFrom1000TiemNang = r.readSByte();
  me.cDamFull = msg.readInt3Byte();
  me.cDefull = msg.readInt3Byte();
  // Read unsigned, so that 200 stays 200 and does not become -56. The base value below is read
  // alike.
  me.cCriticalFull = r.readUnsignedByte();
  me.cTiemNang = r.readLong();
  me.expForOneAdd = r.readShort();
  me.cDefGoc = r.readShort();
  me.cCriticalGoc = r.readUnsignedByte();
  // Reached only when all the fields have been read; an error before this leaves the dialog as it
  // is.
  InfoDlg::hide();
}

void onBody(Message& msg) {
  myReader& r = msg.reader();
  if (r.readSByte() != 0) return;
  const auto& me = Char::myCharz();
  me->head = r.readShort();
  me->setDefaultPart();
  const int oldBag = me->bag;
  readBody(r, r.readUnsignedByte(), true);
  // The effects are rebuilt only for a changed back item. The old ones are removed first, so the
  // effects of two back items are not shown together.
  if (me->bag != oldBag) {
    me->cleanFlagBagEffects();
    if (isBagEffect(me->bag, 254)) hangBagEffect(me);
  }
}

void onBag(Message& msg) {
  myReader& r = msg.reader();
  const int8_t type = r.readSByte();
  if (type == 0) {
    readBag(r, r.readUnsignedByte(), false);
  } else if (type == 2) {
    // Slot and quantity go into locals because C++ does not fix the order in which arguments are
    // evaluated. Two reads inside the call could swap the fields.
    const int slot = r.readSByte();
    const int quantity = r.readInt();
    setQuantity(Char::myCharz()->arrItemBag, slot, quantity, true);
  }
}

void onBox(Message& msg) {
  myReader& r = msg.reader();
  const int8_t type = r.readSByte();
  if (type == 0) {
    readBox(r, r.readUnsignedByte(), false);
  } else if (type == 1) {
    // Read before the panel test, so the message is consumed in the same way with or without a
    // panel.
    const bool clan = r.readSByte() == 1;
    if (const auto& panel = GameCanvas::panel) {
      panel->setTypeBox();
      panel->isBoxClan = clan;
      panel->show();
    }
  } else if (type == 2) {
    const int slot = r.readSByte();
    const int quantity = r.readInt();
    setQuantity(Char::myCharz()->arrItemBox, slot, quantity, false);
  }
}

void onBoxSort(Message&) { Char::myCharz()->boxSort(); }

void onBoxCoinOut(Message& msg) {
  const int amount = msg.reader().readInt();
  Char& me = *Char::myCharz();
  // The amount moves from the box to the bag: with 1000 in the box, 300 leaves 700 there and adds
  // 300 to xu. int64_t is named because the amount is an int, and the saturating forms stop at the
  // limits instead of wrapping.
  me.xuInBox = saturate::sub<int64_t>(me.xuInBox, amount);
  me.xu = saturate::add<int64_t>(me.xu, amount);
  me.xuStr = mSystem::numberTostring(me.xu);
}

void onMeAddSkill(Message& msg) {
  const auto skill = Skills::get(msg.reader().readShort());
  if (!skill) return;
  Controller::useSkill(skill);
  skillLine(skill);
}

void onMeUpdateSkill(Message& msg) {
  const auto skill = Skills::get(msg.reader().readShort());
  if (!skill) return;
  Char& me = *Char::myCharz();
  // The new level is another Skill object with the same template, so the template finds the entry
  // to replace. Replacing it in place keeps its position in both lists, and the updated skill also
  // becomes the selected one.
  const auto t = skill->tmpl();
  for (auto* list : {&me.vSkill, &me.vSkillFight}) {
    for (int i = 0; i < list->size(); ++i) {
      const auto s = list->elementAt(i);
      if (s && s->tmpl() == t) list->setElementAt(skill, i);
    }
  }
  me.myskill = skill;
  GameScr::refreshSkillBars();
  skillLine(skill);
}

void onLoadRms(Message& msg) {
  myReader& r = msg.reader();
  const std::string key = r.readUTF();
  const auto data = r.readByteArray("stored skill layout");
  GameScr& scr = GameScr::gI();
  // The key says which layout the bytes belong to. Both fields are read first, so an unknown key
  // is simply dropped.
  if (key == "KSkill") {
    scr.onKSkill(data);
  } else if (key == "OSkill") {
    scr.onOSkill(data);
  } else if (key == "CSkill") {
    scr.onCSkill(data);
  }
}

void onGetPlayerMenu(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  if (n < 1) return;
  r.checkCount(n, kPlayerMenuBytes, "player menu");
  // Collected in a local list and moved to the panel only when complete. An error halfway leaves
  // the old menu in place.
  MyVector<std::shared_ptr<Command>> entries;
  for (int i = 0; i < n; ++i) {
    // All entries share one action number, so the id stored in p is what tells them apart.
    auto c = std::make_shared<Command>(r.readUTF(), 11115);
    c->caption2 = r.readUTF();
    const int id = r.readShort();
    c->p = id;
    Char::menuSelect = id;
    entries.addElement(std::move(c));
  }
  InfoDlg::hide();
  if (const auto& panel = GameCanvas::panel) {
    panel->vPlayerMenu = std::move(entries);
    panel->setTabPlayerMenu();
  }
}

// ---- money, experience, task ----------------------------------------------------

void onMeChangeCoin(Message& msg) {
  const int n = msg.reader().readInt();
  Char& me = *Char::myCharz();
  // The same amount passes from yen to xu: 100 adds 100 to one and takes 100 from the other. Only
  // the text of xu is refreshed.
  me.xu = saturate::add<int64_t>(me.xu, n);
  me.yen = saturate::sub<int64_t>(me.yen, n);
  me.xuStr = mSystem::numberTostring(me.xu);
  flyUp(me, "+" + std::to_string(n), 10, mFont::YELLOW);
}

void onMeUpCoinLock(Message& msg) {
  const int n = msg.reader().readInt();
  Char& me = *Char::myCharz();
  // Only yen grows here, so no stored money text has to be refreshed; onMeUpCoinBag does the same
  // for xu and renews xuStr.
  me.yen = saturate::add<int64_t>(me.yen, n);
  flyUp(me, signedText(n), 10, mFont::YELLOW);
}

void onMeUpCoinBag(Message& msg) {
  const int n = msg.reader().readInt();
  Char& me = *Char::myCharz();
  me.xu = saturate::add<int64_t>(me.xu, n);
  me.xuStr = mSystem::numberTostring(me.xu);
  flyUp(me, signedText(n), 10, mFont::YELLOW);
}

void onItemBuy(Message& msg) {
  myReader& r = msg.reader();
  Char& me = *Char::myCharz();
  // These are the new totals and not the price, so they replace the old amounts.
  me.xu = r.readLong();
  me.luong = r.readInt();
  me.luongKhoa = r.readInt();
  moneyTexts(me);
}

void onPlayerUpExp(Message& msg) {
  myReader& r = msg.reader();
  const int8_t type = r.readSByte();
  const int amount = msg.readInt3Byte();
  Char& me = *Char::myCharz();
  // Type 0 raises cPower, type 1 cTiemNang and type 2 both. An amount of 50 with type 2 therefore
  // adds 50 to each but shows a single text.
  if (type == 0 || type == 2) me.cPower = saturate::add<int64_t>(me.cPower, amount);
  if (type == 1 || type == 2) me.cTiemNang = saturate::add<int64_t>(me.cTiemNang, amount);
  me.applyCharLevelPercent();
  if (me.cTypePk != Char::PK_DOSAT) flyUp(me, (amount > 0 ? "+" : "") + std::to_string(amount), 10, mFont::GREEN);
}

void onTaskGet(Message& msg) {
  myReader& r = msg.reader();
  // The task is built aside and published at the end, so an error while reading leaves the old
  // task and its step lists whole.
  auto task = std::make_shared<Task>();
  task->taskId = r.readShort();
  task->index = r.readSByte();
  task->name = Res::changeString(r.readUTF());
  task->details = Res::changeString(r.readUTF());
  const int n = r.readSByte();
  r.checkCount(n, kTaskStepBytes, "task steps");
  std::vector<int8_t> npcs(static_cast<size_t>(n));
  std::vector<int16_t> maps(static_cast<size_t>(n));
  for (size_t i = 0; i < npcs.size(); ++i) {
    task->subNames.push_back(Res::changeString(r.readUTF()));
    npcs[i] = r.readSByte();
    maps[i] = r.readShort();
    task->contentInfo.push_back(Res::changeString(r.readUTF()));
  }
  task->count = r.readShort();
  // The first check covered only the 7 bytes of each step. The counts follow after all the steps,
  // at 2 bytes each, and so need their own check.
  r.checkCount(n, 2, "task counts");
  for (int i = 0; i < n; ++i) task->counts.push_back(r.readShort());
  // Both lists are replaced together, because the same index in them and in the step names means
  // the same step.
  GameScr::tasks = std::move(npcs);
  GameScr::mapTasks = std::move(maps);
  Char& me = *Char::myCharz();
  me.taskMaint = std::move(task);
  Npc::clearEffTask();
  me.taskAction(false);
}

void onTaskNext(Message&) {
  Char& me = *Char::myCharz();
  if (!me.taskMaint) return;
  // The message carries no data: the step is advanced locally and its progress starts again at 0.
  // taskAction gets true here and false for a newly received task.
  ++me.taskMaint->index;
  me.taskMaint->count = 0;
  Npc::clearEffTask();
  me.taskAction(true);
}

void onTaskUpdate(Message& msg) {
  myReader& r = msg.reader();
  const int count = r.readShort();
  Char& me = *Char::myCharz();
  // The count needs a current task, but the hint position is read and stored without one.
  if (me.taskMaint) me.taskMaint->count = count;
  me.x_hint = r.readShort();
  me.y_hint = r.readShort();
}

// ---- other characters -------------------------------------------------------------

void onPlayerAdd(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const int clanId = r.readInt();
  std::shared_ptr<Char> c = clanId == kGumoClan ? std::make_shared<Gumo>() : std::make_shared<Char>();
  c->clanID = clanId;
  c->charID = id;
  if (clanId == kCopyClan) c->isCopy = true;
  // The character is not in the map list yet, so one whose record fails to read is dropped here
  // and never appears.
  if (!Controller::readCharInfo(c, msg)) return;

  const int arrival = r.readSByte();
  // Arrivals 1 to 10 except 2 come by Teleport. Arrival 1 passes the gender as the last argument,
  // while 5 passes 5 itself. Arrival 2 shows the character directly, and any other value does
  // neither.
  if (arrival >= 1 && arrival <= 10 && arrival != 2) {
    auto t = std::make_shared<Teleport>(c->cx, c->cy, c->head, c->cdir, Teleport::kArrival, false,
                                        arrival == 1 ? c->cgender : arrival);
    t->id = id;
    Teleport::addTeleport(t);
    c->isTeleport = true;
  } else if (arrival == 2) {
    c->show();
  }
  for (const auto& m : GameScr::vMob) {
    // A mob marked isMobMe whose id equals the character's id is its companion. It is attached and
    // placed 40 above the character, and the search ends at the first match.
    if (m && m->isMobMe && m->mobId == id) {
      c->mobMe = m;
      m->x = c->cx;
      m->y = c->cy - 40;
      break;
    }
  }
  // An id that is already present is not added a second time. The character joins the list before
  // the remaining fields are read, so an error further down leaves it on the map with the fields
  // read so far.
  if (!GameScr::findCharInMap(id)) GameScr::vCharInMap.addElement(c);

  c->isMonkey = r.readSByte();
  const int mount = r.readShort();
  // -1 means no mount. 346 to 348 clear the VIP flag and 349 to 351 set it, so 350 gives a VIP
  // mount; 396 and 532 set flags of their own. idMount is stored only from ID_NEW_MOUNT upwards.
  c->isHaveMount = mount != -1;
  if (mount >= 346 && mount <= 348) c->isMountVip = false;
  if (mount >= 349 && mount <= 351) c->isMountVip = true;
  if (mount == 396) c->isEventMount = true;
  if (mount == 532) c->isSpeacialMount = true;
  if (mount >= Char::ID_NEW_MOUNT) c->idMount = mount;
  c->cFlag = r.readSByte();
  c->isNhapThe = r.readSByte() == 1;
  c->idAuraEff = r.readShort();
  c->idEff_Set_Item = r.readSByte();
  c->idHat = r.readShort();
  // Checked again after readCharInfo, with the wider range that includes 254. Any other bag clears
  // the effects.
  if (isBagEffect(c->bag, 254)) {
    hangBagEffect(c);
  } else {
    c->cleanFlagBagEffects();
  }
  // A negative result means there is no image to use, and flagImage is then left alone.
  if (const int image = GameScr::getFlagImage(c->cFlag); image >= 0) c->flagImage = image;
}

void onPlayerMove(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charOf(r);
  if (!c) return;
  const int x = r.readShort();
  const int y = r.readShort();
  c->moveTo(x, y, 0);
}

void onPlayerRemove(Message& msg) {
  const auto c = charOf(msg.reader());
  if (!c) return;
  ServerEffect::addServerEffect(60, c->cx, c->cy, 1);
  GameScr::vCharInMap.removeElement(c);
  Char& me = *Char::myCharz();
  // Besides the map list, the focus and the own character's focus list must let go of the
  // character, or it could still be targeted after leaving. The local pointer keeps it alive until
  // the handler ends.
  if (me.charFocus.lock() == c) me.charFocus.reset();
  me.focus.removeElement(c);
}

void onPlayerLoadAll(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charOf(r);
  if (!c) return;
  const int clanId = r.readInt();
  // The copy id only sets the flag here and leaves the stored clan id alone, whereas onPlayerAdd
  // stores it as well.
  if (clanId == kCopyClan) {
    c->isCopy = true;
  } else {
    c->clanID = clanId;
  }
  if (!Controller::readCharInfo(c, msg)) return;
  c->idAuraEff = r.readShort();
  c->idEff_Set_Item = r.readSByte();
  c->idHat = r.readShort();
  if (isBagEffect(c->bag, 254)) {
    hangBagEffect(c);
  } else {
    c->cleanFlagBagEffects();
  }
}

void onPlayerSpeed(Message& msg) {
  myReader& r = msg.reader();
  if (const auto c = charOf(r)) c->cspeed = r.readSByte();
}

void onPlayerLoadLevel(Message& msg) {
  if (const auto c = charOf(msg.reader())) readLife(msg, *c, false);
}

void onPlayerLoadVukhi(Message& msg) { loadWornPart(msg, &Char::wp, &Char::setDefaultWeapon); }

void onPlayerLoadAo(Message& msg) { loadWornPart(msg, &Char::body, &Char::setDefaultBody); }

void onPlayerLoadQuan(Message& msg) { loadWornPart(msg, &Char::leg, &Char::setDefaultLeg); }

void onPlayerLoadBody(Message& msg) {
  if (const auto c = charOf(msg.reader())) readLife(msg, *c, true);
}

void onPlayerLoadHp(Message& msg) {
  const auto c = charOf(msg.reader());
  if (!c) return;
  c->cHP = msg.readInt3Byte();
  // This byte lies between HP and maximum HP, so readLife cannot read this command. The value 1
  // adds two effects on the character.
  if (msg.reader().readSByte() == 1) {
    ServerEffect::addServerEffect(11, c, 5);
    ServerEffect::addServerEffect(104, c, 4);
  }
  c->cHPFull = msg.readInt3Byte();
}

void onPlayerLoadLive(Message& msg) {
  const auto c = charOf(msg.reader());
  if (!c) return;
  readLife(msg, *c, false);
  c->cx = c->xSd = msg.reader().readShort();
  c->cy = c->ySd = msg.reader().readShort();
  // Moves still queued from before death would lead the character away from the place where it
  // revives.
  c->currentMovePoint.reset();
  c->vMovePoints.removeAllElements();
  c->liveFromDead();
  ServerEffect::addServerEffect(109, c, 1);
}

void onUpdateTypePk(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const int8_t type = r.readSByte();
  if (TileMap::mapID == 130) GameScr::starVS();
  const auto& me = Char::myCharz();
  GameScr& scr = GameScr::gI();
  if (id == me->charID) {
    me->cTypePk = type;
    if (GameScr::isVS() && type != 0) GameScr::starVS();
    // The own type changed, so earlier targets may no longer fit: the NPC and item focus are
    // dropped, and a mob stays in focus only if it can still be attacked.
    me->npcFocus.reset();
    me->itemFocus.reset();
    if (me->mobFocus && !scr.isMeCanAttackMob(me->mobFocus)) me->mobFocus.reset();
  } else if (const auto c = GameScr::findCharInMap(id)) {
    c->cTypePk = type;
    // Another character that becomes attackable through its new type takes the focus at once,
    // replacing the former one.
    if (me->isMeCanAttackOtherPlayer(c)) me->charFocus = c;
  }
  // A focused character of the own flag is a companion, not a target.
  if (const auto f = me->charFocus.lock(); me->cFlag != 0 && f && f->cFlag == me->cFlag) me->charFocus.reset();
}

void onUpdateBag(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const int bag = r.readUnsignedByte();
  const auto& me = Char::myCharz();
  // The own character is matched by its id first, and the map is searched only for the others.
  const auto c = me && me->charID == id ? me : GameScr::findCharInMap(id);
  if (!c) return;
  c->bag = bag;
  if (isBagEffect(c->bag, 254)) {
    hangBagEffect(c);
  } else {
    c->cleanFlagBagEffects();
  }
}

// Each entry ties a command in one table to its handler. A new handler needs an entry here, or
// charRoutes does not offer it.
constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::ME_LOAD_POINT, &onMeLoadPoint, nullptr},
    {Table::First, Cmd::BODY, &onBody, nullptr},
    {Table::First, Cmd::BAG, &onBag, nullptr},
    {Table::First, Cmd::BOX, &onBox, nullptr},
    {Table::Second, Cmd::PLAYER_MOVE, &onPlayerMove, nullptr},
    {Table::Second, Cmd::PLAYER_REMOVE, &onPlayerRemove, nullptr},
    {Table::Second, Cmd::PLAYER_ADD, &onPlayerAdd, nullptr},
    {Table::Second, Cmd::PLAYER_UP_EXP, &onPlayerUpExp, nullptr},
    {Table::Second, Cmd::ME_UP_COIN_LOCK, &onMeUpCoinLock, nullptr},
    {Table::Second, Cmd::ME_CHANGE_COIN, &onMeChangeCoin, nullptr},
    {Table::First, Cmd::ITEM_BUY, &onItemBuy, nullptr},
    {Table::First, Cmd::TASK_GET, &onTaskGet, nullptr},
    {Table::First, Cmd::TASK_NEXT, &onTaskNext, nullptr},
    {Table::First, Cmd::TASK_UPDATE, &onTaskUpdate, nullptr},
    {Table::Second, Cmd::ME_UP_COIN_BAG, &onMeUpCoinBag, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_ALL, &onMeLoadAll, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_CLASS, &onMeLoadClass, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_SKILL, &onMeLoadSkill, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_INFO, &onMeLoadInfo, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_HP, &onMeLoadHp, nullptr},
    {Table::SubCommand, Cmd::ME_LOAD_MP, &onMeLoadMp, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_ALL, &onPlayerLoadAll, nullptr},
    {Table::SubCommand, Cmd::PLAYER_SPEED, &onPlayerSpeed, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_LEVEL, &onPlayerLoadLevel, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_VUKHI, &onPlayerLoadVukhi, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_AO, &onPlayerLoadAo, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_QUAN, &onPlayerLoadQuan, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_BODY, &onPlayerLoadBody, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_HP, &onPlayerLoadHp, nullptr},
    {Table::SubCommand, Cmd::PLAYER_LOAD_LIVE, &onPlayerLoadLive, nullptr},
    {Table::SubCommand, Cmd::BOX_SORT, &onBoxSort, nullptr},
    {Table::SubCommand, Cmd::BOX_COIN_OUT, &onBoxCoinOut, nullptr},
    {Table::SubCommand, Cmd::ME_ADD_SKILL, &onMeAddSkill, nullptr},
    {Table::SubCommand, Cmd::UPDATE_TYPE_PK, &onUpdateTypePk, nullptr},
    {Table::SubCommand, Cmd::LOAD_RMS, &onLoadRms, nullptr},
    {Table::SubCommand, Cmd::ME_UPDATE_SKILL, &onMeUpdateSkill, nullptr},
    {Table::SubCommand, Cmd::GET_PLAYER_MENU, &onGetPlayerMenu, nullptr},
    {Table::First, Cmd::UPDATE_BAG, &onUpdateBag, nullptr},
};

}  // namespace

// The array has static lifetime, so the returned span stays valid for the whole run.
std::span<const MessageRoute> charRoutes() { return kRoutes; }

// ---- shared readers ---------------------------------------------------------

bool Controller::readCharInfo(const std::shared_ptr<Char>& c, Message& msg) {
  // Read errors end here and become false. The fields read before the error stay in the character,
  // and the read position is then unknown, so callers must stop reading the message.
  try {
    myReader& r = msg.reader();
    c->clevel = r.readSByte();
    c->isInvisiblez = r.readBool();
    c->cTypePk = r.readSByte();
    c->nClass = classOf(r.readSByte());
    c->cgender = r.readSByte();
    c->head = r.readShort();
    c->cName = r.readUTF();
    c->cHP = c->dHP = msg.readInt3Byte();
    // Only a character without HP lies dead.
    c->statusMe = c->cHP <= 0 ? Char::A_DEAD : Char::A_FALL;
    c->cHPFull = msg.readInt3Byte();
    if (c->cy >= TileMap::pxh - 100) c->isFlyUp = true;
    c->body = r.readShort();
    c->leg = r.readShort();
    c->bag = r.readUnsignedByte();
    c->cleanFlagBagEffects();
    if (isBagEffect(c->bag, 253)) hangBagEffect(c);
    c->isShadown = true;
    // The byte must still be consumed, or the position and everything after it would be read one
    // byte off.
    r.readSByte();  // not used
    c->setDefaultWeapon();
    c->setDefaultBody();
    c->setDefaultLeg();
    c->cx = c->xSd = r.readShort();
    c->cy = c->ySd = r.readShort();
    c->eff5BuffHp = r.readShort();
    c->eff5BuffMp = r.readShort();
    const int n = r.readSByte();
    r.checkCount(n, kEffectBytes, "character effects");
    // Cleared only after the count check, so a bad count keeps the old effects. Each entry below
    // takes 1 + 4 + 4 + 2 = 11 bytes, the size used in that check.
    c->vEff.removeAllElements();
    for (int i = 0; i < n; ++i) {
      const int templateId = r.readSByte();
      const int start = r.readInt();
      const int length = r.readInt();
      const int param = r.readShort();
      auto e = std::make_shared<EffectChar>(templateId, start, length, param);
      // These two effect types hide the character even if the flag read at the start was false.
      // Other types do not touch the flag.
      if (e->type() == 11 || e->type() == 12) c->isInvisiblez = true;
      c->vEff.addElement(std::move(e));
    }
    return true;
  } catch (const GameError& e) {
    platform::Log::warning(std::string("readCharInfo: ") + e.what());
    return false;
  }
}

void Controller::useSkill(const std::shared_ptr<Skill>& skill) {
  if (!skill) return;
  Char& me = *Char::myCharz();
  const auto t = skill->tmpl();
  const auto current = me.myskill ? me.myskill->tmpl() : nullptr;
  // The skill becomes the current one if there is none, or if it has the template of the current
  // one. After the lists are reloaded, the selection thus points to the new object and not to the
  // old level.
  if (!me.myskill || t == current) me.myskill = skill;
  me.vSkill.addElement(skill);
  // Every skill is in vSkill by now; only those with a template of type 0 to 3 can go on to the
  // fight list.
  if (!t || t->type < 0 || t->type > 3) return;
  // A skill without levels counts at once, one with levels only from its first point: maxPoint 7
  // with point 0 stays out of the fight list, with point 1 it goes in.
  if (t->maxPoint == 0 || (t->maxPoint >= 1 && skill->point >= 1)) {
    // When the skill matches the remembered skillTemplateId, the selection is passed on to the
    // service as the skill is loaded.
    if (t->id == Char::skillTemplateId) Service::gI().selectSkill(t->id);
    me.vSkillFight.addElement(skill);
  }
}

std::shared_ptr<Item> Controller::readItem(myReader& r, bool signedOptionCount) {
  // The namespace must be written out: a plain readItem would find this member function and call
  // itself without end.
  return CLIENT_NS::readItem(r, signedOptionCount);
}

}  // namespace CLIENT_NS
