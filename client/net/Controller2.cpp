/*
 * Handles the commands routed to table C2, turning their payloads into changes of characters,
 * monsters, screens, the panel or stored records. readMessage looks the command byte up in a table
 * built once from routes() and runs the handler found there. Handlers consume the payload in wire
 * order, many of them into locals first, so that a read that throws leaves the game state as it
 * was. Characters are looked up by id through charById, and a missing one makes the handler skip
 * its change. A GameError ends only the handling here; Controller goes on to its own tables with
 * the same message.
 */
#include "client/net/Controller2.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/ItemRecord.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClientInput.h"
#include "client/ui/ImageSource.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/GameScr.h"
#include "client/world/Gumo.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplates.h"
#include "client/world/ItemTime.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/PetFollow.h"
#include "client/world/RadarScr.h"
#include "client/world/RegisterScreen.h"
#include "client/world/ServerEffect.h"
#include "client/world/TransportScr.h"
#include "platform/Log.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;
using Handler = MessageRoute::Handler;

// Built at the first call and kept; null marks a command without a handler. replaceRoute writes
// into this same array, so a replaced handler serves the next message. When two routes name one
// command, the first listed stays.
std::array<Handler, 256>& handlers2() {
  static std::array<Handler, 256> t = [] {
    std::array<Handler, 256> built{};
    for (const MessageRoute& r : Controller2::routes()) {
      // Command bytes are signed; the cast turns -100 into index 156 instead of a negative one.
      auto& h = built[static_cast<uint8_t>(r.command)];
      if (!h) h = r.handler;
    }
    return built;
  }();
  return t;
}

}  // namespace

// A command with no handler here is no error, because Controller offers the message to its own
// tables next. GameError is caught here so that this second step still happens; an exception of
// another type goes on to the caller.
void Controller2::readMessage(Message& msg) {
  const Handler h = handlers2()[static_cast<uint8_t>(msg.command)];
  if (!h) return;
  try {
    h(msg);
  } catch (const GameError& e) {
    platform::Log::warning(std::string("=====> Controller2 ") + e.what() + " (command " + std::to_string(msg.command) + ")");
  }
}

// Returns null when the command had no handler. Storing null makes readMessage pass the command
// over.
Handler Controller2::replaceRoute(int8_t command, Handler handler) {
  Handler& h = handlers2()[static_cast<uint8_t>(command)];
  const Handler old = h;
  h = handler;
  return old;
}

// A handler is reached only through an entry here or through replaceRoute; declaring it in the
// class is not enough. The list is read once for the table, so it cannot change the dispatch
// afterwards.
std::vector<MessageRoute> Controller2::routes() {
  return {
      {Table::C2, Cmd::CHAR_EFFECT, &Controller2::readInfoEffChar, nullptr},
      {Table::C2, Cmd::LUCKY_ROUND, &Controller2::readLuckyRound, nullptr},
      {Table::C2, Cmd::QUAYSO, &Controller2::onQuayso, nullptr},
      {Table::C2, Cmd::CLIENT_INPUT, &Controller2::onClientInput, nullptr},
      {Table::C2, Cmd::HOLD, &Controller2::onHold, nullptr},
      {Table::C2, Cmd::UPDATECHAR_MP, &Controller2::onUpdatecharMp, nullptr},
      {Table::C2, Cmd::DUAHAU, &Controller2::onDuahau, nullptr},
      {Table::C2, Cmd::CHECK_MAP, &Controller2::onCheckMap, nullptr},
      {Table::C2, Cmd::CHECK_CONTROLLER, &Controller2::onCheckController, nullptr},
      {Table::C2, Cmd::THELUC, &Controller2::onTheluc, nullptr},
      {Table::C2, Cmd::GUMO, &Controller2::onGumo, nullptr},
      {Table::C2, Cmd::AUTOPLAY, &Controller2::onAutoplay, nullptr},
      {Table::C2, Cmd::POWER_INFO, &Controller2::onPowerInfo, nullptr},
      {Table::C2, Cmd::CHANGE_ONSKILL, &Controller2::onChangeOnskill, nullptr},
      {Table::C2, Cmd::GET_IMAGE_SOURCE2, &Controller2::onGetImageSource2, nullptr},
      {Table::C2, Cmd::SERVER_DATA, &Controller2::onServerData, nullptr},
      {Table::C2, Cmd::ITEM_TIME, &Controller2::onItemTime, nullptr},
      {Table::C2, Cmd::TRANSPORT, &Controller2::onTransport, nullptr},
      {Table::C2, Cmd::CHANGE_FLAG, &Controller2::onChangeFlag, nullptr},
      {Table::C2, Cmd::LOGINFAIL, &Controller2::onLoginfail, nullptr},
      {Table::C2, Cmd::LOGIN2, &Controller2::onLogin2, nullptr},
      {Table::C2, Cmd::KIGUI, &Controller2::onKigui, nullptr},
      {Table::C2, Cmd::OPEN3HOUR, &Controller2::onOpen3hour, nullptr},
      {Table::C2, Cmd::STATUS_PET, &Controller2::onStatusPet, nullptr},
      {Table::C2, Cmd::USER_INFO, &Controller2::onUserInfo, nullptr},
      {Table::C2, Cmd::AUTO_SERVER, &Controller2::onAutoServer, nullptr},
      {Table::C2, Cmd::BOSS_SKILL, &Controller2::onBossSkill, nullptr},
      {Table::C2, Cmd::GUMO_HOLD, &Controller2::onGumoHold, nullptr},
      {Table::C2, Cmd::REFRESH_ITEM, &Controller2::onRefreshItem, nullptr},
      {Table::C2, Cmd::BIG_BOSS, &Controller2::onBigBoss, nullptr},
      {Table::C2, Cmd::BIG_BOSS_2, &Controller2::onBigBoss2, nullptr},
      {Table::C2, Cmd::SERVER_EFFECT, &Controller2::onServerEffect, nullptr},
      {Table::C2, Cmd::INAPP, &Controller2::onInapp, nullptr},
      {Table::C2, Cmd::SHOW_ADS, &Controller2::onShowAds, nullptr},
      {Table::C2, Cmd::LOGIN_DE, &Controller2::onLoginDe, nullptr},
      {Table::C2, Cmd::SET_POS, &Controller2::onSetPos, nullptr},
      {Table::C2, Cmd::NPC_CHAT, &Controller2::onNpcChat, nullptr},
      {Table::C2, Cmd::FUSION, &Controller2::onFusion, nullptr},
      {Table::C2, Cmd::RADA_CARD, &Controller2::readInfoRada, nullptr},
  };
}

void Controller2::onCheckMap(Message&) {
  // Milliseconds since the mark curCheckMap: a mark of 5000 and a clock of 5080 give 80. Taken
  // before the send, so the sending does not add to it.
  Service::logMap = mSystem::currentTimeMillis() - Service::curCheckMap;
  Service::gI().sendCheckMap();
}

void Controller2::onCheckController(Message&) {
  // The same measure as in onCheckMap, with a start mark and a result of its own.
  Service::logController = mSystem::currentTimeMillis() - Service::curCheckController;
  Service::gI().sendCheckController();
}

void Controller2::onAutoplay(Message& msg) { GameScr::canAutoPlay = msg.reader().readSByte() == 1; }

void Controller2::onOpen3hour(Message& msg) { GameCanvas::open3Hour = msg.reader().readSByte() == 1; }

void Controller2::onInapp(Message& msg) {
  myReader& r = msg.reader();
  // The text is not used, but it has to be read to reach the two numbers behind it.
  r.readUTF();
  const int cur = r.readSByte();
  const int max = r.readSByte();
  // Stored after both reads, so a read that throws changes neither number.
  mSystem::curINAPP = cur;
  mSystem::maxINAPP = max;
}

void Controller2::onShowAds(Message& msg) {
  myReader& r = msg.reader();
  // Both texts are read before either field changes; a failing second read cannot leave a new
  // publicID beside an old strAdmob.
  std::string publicID = r.readUTF();
  std::string strAdmob = r.readUTF();
  mSystem::publicID = std::move(publicID);
  mSystem::strAdmob = std::move(strAdmob);
  mSystem::createAdmob();
}

// Records the server keeps on the client, named by the decimal text of their
// id: action 1 asks for one, action 0 stores one.
void Controller2::onServerData(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  if (action == 1) {
    const int32_t id = r.readInt();
    const auto data = Rms::loadRMS(std::to_string(id));
    if (data) {
      Service::gI().sendServerData(1, id, &*data);
    } else {
      // Id -1 without data is the answer for a missing record. A record that exists but is empty
      // goes out under its own id, so the two cases stay apart.
      Service::gI().sendServerData(1, -1, nullptr);
    }
  } else if (action == 0) {
    const int32_t id = r.readInt();
    const int length = r.readShort();
    // Checked before the vector is sized: a negative length cast to size_t would ask for an
    // enormous buffer, and a length beyond the rest of the payload could not be filled. With 10
    // bytes left, 10 passes and 11 throws.
    if (length < 0 || length > r.available()) throw GameError("server record length out of range");
    std::vector<int8_t> data(static_cast<size_t>(length));
    r.read(data);
    Rms::saveRMS(std::to_string(id), data);
  }
}

namespace {

// An image-source list: short count, then per entry UTF id and byte version.
MyVector<std::shared_ptr<ImageSource>> readImageSources(myReader& r) {
  const int n = r.readShort();
  r.checkCount(n, 3, "image sources");
  MyVector<std::shared_ptr<ImageSource>> list;
  for (int i = 0; i < n; ++i) {
    std::string id = r.readUTF();
    const int8_t version = r.readSByte();
    list.addElement(std::make_shared<ImageSource>(std::move(id), version));
  }
  return list;
}

}  // namespace

// The images the server offers; the list of the last run is kept beside it
// and the new one stored. A stored list that does not read counts as empty.
void Controller2::onGetImageSource2(Message& msg) {
  // A list that fails to read throws here, before vSource, vRMS or the stored record is touched.
  ImageSource::vSource = readImageSources(msg.reader());
  ImageSource::vRMS = MyVector<std::shared_ptr<ImageSource>>();
  // Loaded before the save at the end writes over the same record; the other way round, vRMS would
  // hold the new list.
  if (auto stored = Rms::loadRMS("ImageSource")) {
    // Has its own try so that a bad stored record does not end the handler: vRMS stays empty and
    // the new list still gets saved over the bad one.
    try {
      myReader r(std::move(*stored));
      ImageSource::vRMS = readImageSources(r);
    } catch (const GameError& e) {
      Cout::LogError(std::string("Loi readImageSource: ") + e.what());
    }
  }
  Service::gI().imageSource(MyVector<std::shared_ptr<ImageSource>>());
  myWriter w;
  // Writes the layout that readImageSources expects, a count and then text and version per entry,
  // because the next run reads the record back through it. The two have to change together.
  w.writeShort(ImageSource::vSource.size());
  for (const auto& source : ImageSource::vSource) {
    w.writeUTF(source->id);
    w.writeByte(source->version);
  }
  Rms::saveRMS("ImageSource", w.getData());
}

namespace {

// The character of that id: the own one, else one of the zone (null when
// it is not there).
std::shared_ptr<Char> charById(int32_t id) {
  // The own character is matched by id first, so it is found without asking the zone. Callers have
  // to expect null for other ids.
  const auto& me = Char::myCharz();
  if (id == me->charID) return me;
  return GameScr::findCharInMap(id);
}

// Smallest size of an item slot (its template id).
constexpr int kItemBytes = 2;


}  // namespace

// Timed effects hanging on a character: action 2 removes them all, any
// other action replaces the effect of that id.
void Controller2::readInfoEffChar(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  if (action == 2) {
    // The pair -1 and 0 stands for all effects; the call further down passes 0 and an id to remove
    // just that one.
    c->removeEffChar(-1, 0);
    return;
  }
  const int16_t id = r.readShort();
  const int layer = r.readSByte();
  const int loops = r.readSByte();
  const int16_t delay = r.readShort();
  const int stand = r.readSByte();
  // Removing first keeps one effect per id: a second message for id 5 swaps the effect instead of
  // stacking another on top.
  c->removeEffChar(0, id);
  auto e = std::make_shared<Effect>(id, c, layer, loops, delay);
  e->isStand = stand;
  c->addEffChar(e);
}

void Controller2::onQuayso(Message& msg) {
  myReader& r = msg.reader();
  // Only 1 is handled; any other value ends here with nothing shown.
  if (r.readSByte() != 1) return;
  // Unused, but it lies between the first byte and the texts, so skipping the read would shift all
  // three.
  r.readSByte();
  const std::string win = r.readUTF();
  const std::string info = r.readUTF();
  const std::string mine = r.readUTF();
  GameScr::gI().showWinNumber(win, info);
  GameScr::gI().showYourNumber(mine);
}

// Hold, blind, sleep, stone, protection and the like, on a monster (kind 1)
// or a character (kind 0).
void Controller2::onHold(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const int kind = r.readSByte();
  // Only action 1 starts an effect. On a monster any other value ends it; on a character 2 is
  // taken out below as the removal of everything.
  const bool start = action == 1;
  if (kind == 1) {
    const int index = r.readUnsignedByte();
    const int eff = r.readSByte();
    const auto m = GameScr::findMobInMap(index);
    if (!m) return;
    if (eff == 32) {
      if (start) {
        // The holder's id is read only when a hold starts. The monster is marked as held even if
        // the holder is not found; then just the link from the holder's side is left out.
        const auto holder = charById(r.readInt());
        m->holdEffID = eff;
        if (holder) holder->setHoldMob(m);
      } else {
        m->removeHoldEff();
      }
    } else if (eff == 40) {
      m->blindEff = start;
    } else if (eff == 41) {
      m->sleepEff = start;
    }
    return;
  }
  if (kind != 0) return;
  // This form has no effect byte: the character id follows the kind directly. It therefore has to
  // be handled before eff is read, or the first byte of the id would be taken for the effect.
  if (action == 2) {
    if (const auto c = charById(r.readInt())) c->removeEffect();
    return;
  }
  const int eff = r.readUnsignedByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  // Effects 32 and 34 to 38 share the hold path. 33 and 39 lie just outside the range and switch
  // flags of their own below.
  const bool hold = eff == 32 || (eff >= 34 && eff <= 38);
  if (hold) {
    if (start) {
      // As with monsters, the second id is read only for a start; the end of a hold names just the
      // held character.
      const auto holder = charById(r.readInt());
      c->holdEffID = eff;
      if (holder) holder->setHoldChar(c);
    } else {
      c->removeHoldEff();
    }
  } else if (eff == 33) {
    c->protectEff = start;
  } else if (eff == 39) {
    c->huytSao = start;
  } else if (eff == 40) {
    c->blindEff = start;
  } else if (eff == 41) {
    c->sleepEff = start;
  } else if (eff == 42 && c == Char::myCharz()) {
    // Effect 42 counts for the own character alone; for another one the message changes nothing.
    c->stone = start;
  }
}

void Controller2::onUpdatecharMp(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int percent = r.readSByte();
  if (c) c->perCentMp = percent;
}

void Controller2::onDuahau(Message& msg) {
  myReader& r = msg.reader();
  const auto npc = GameScr::findNPCInMap(r.readShort());
  const int n = r.readSByte();
  // A stage is one 2-byte short, so 5 stages need 10 bytes.
  r.checkCount(n, 2, "growth stages");
  std::vector<int> stages;
  for (int i = 0; i < n; ++i) stages.push_back(r.readShort());
  const int8_t status = r.readSByte();
  const int32_t time = r.readInt();
  // Tested only after the whole payload is read, so a malformed message raises its error whether
  // or not the NPC is here.
  if (!npc) return;
  npc->duahau = std::move(stages);
  npc->setStatus(status, time);
}

void Controller2::onTheluc(Message& msg) { Char::myCharz()->rank = msg.reader().readInt(); }

void Controller2::onGumo(Message& msg) {
  const int percent = msg.reader().readSByte();
  // Restarts the effect's counter with each message. percentGumo takes the value as sent, and two
  // values are signals as well: 100 switches on the flag in GameScr, 101 the one in Npc.
  GameScr::tGumoEff = 0;
  GameScr::percentGumo = percent;
  if (percent == 100) GameScr::gumoEff = true;
  if (percent == 101) Npc::gumoEff = true;
}

void Controller2::onPowerInfo(Message& msg) {
  myReader& r = msg.reader();
  const std::string info = r.readUTF();
  // The locals fix the reading order. C++ does not specify the order in which call arguments are
  // evaluated, so reads written inside the call could swap the three numbers.
  const int16_t p = r.readShort();
  const int16_t maxp = r.readShort();
  const int16_t sc = r.readShort();
  Char::myCharz()->setPowerInfo(info, p, maxp, sc);
}

// The skill bar: a count, then that many skill bytes, of which at most the
// longest bar's slots are read; it becomes the layout of every kind.
void Controller2::onChangeOnskill(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  r.checkCount(n, 1, "skill bar");
  std::vector<int8_t> skills;
  // If numSkill were 5, a count of 8 would read five bytes and leave three unread, while a count
  // of 3 would read all three. The layouts therefore get at most numSkill entries but may get
  // fewer.
  for (int i = 0; i < std::min(n, GameScr::numSkill); ++i) skills.push_back(r.readSByte());
  GameScr& scr = GameScr::gI();
  scr.onKSkill(skills);
  scr.onOSkill(skills);
  scr.onCSkill(skills);
}

void Controller2::onItemTime(Message& msg) {
  myReader& r = msg.reader();
  const int16_t icon = r.readShort();
  const int16_t seconds = r.readShort();
  // One timer per icon: a second message for the same icon restarts the entry found instead of
  // adding another. Null entries are passed over.
  for (const auto& t : Char::vItemTime) {
    if (t && t->idIcon == icon) {
      t->initTime(seconds);
      return;
    }
  }
  Char::vItemTime.addElement(std::make_shared<ItemTime>(icon, seconds));
}

// PK flags: 0 the panel's flag list, 1 a character's flag, 2 a flag's
// picture.
void Controller2::onChangeFlag(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  if (action == 0) {
    const int n = r.readSByte();
    // The smallest entry is an empty slot, which is the id alone, so 4 flags need at least 8
    // bytes. Entries with an item take more, and their own reads have to cope with a payload that
    // ends early.
    r.checkCount(n, kItemBytes, "flags");
    std::vector<std::shared_ptr<Item>> flags;
    for (int i = 0; i < n; ++i) {
      const int16_t id = r.readShort();
      // An empty slot is kept as null, so the later flags keep their positions in the list.
      if (id == -1) {
        flags.push_back(nullptr);
        continue;
      }
      auto item = std::make_shared<Item>();
      item->template_ = knownItemTemplate(id);
      readItemOptions(r, *item);
      flags.push_back(std::move(item));
    }
    // Reached only when the whole list has been read; an error in a late entry leaves the panel's
    // old flags in place. The panel is made here if nothing has opened it yet.
    if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
    Panel& panel = *GameCanvas::panel;
    panel.vFlag.removeAllElements();
    for (auto& f : flags) panel.vFlag.addElement(std::move(f));
    panel.setTypeFlag();
    panel.show();
  } else if (action == 1) {
    const auto c = charById(r.readInt());
    const int8_t flag = r.readSByte();
    // Both values are read by now; a character that is not here simply keeps no record of the
    // flag.
    if (!c) return;
    c->cFlag = flag;
    c->flagImage = GameScr::getFlagImage(flag);
  } else if (action == 2) {
    const int8_t flag = r.readSByte();
    const int16_t image = r.readShort();
    GameScr::setFlagImage(flag, image);
  }
}

// A character's following pet: status 1 shows one, any other removes it.
void Controller2::onStatusPet(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int status = r.readSByte();
  if (status == 1) {
    const int16_t image = r.readShort();
    const int count = r.readSByte();
    std::vector<int> frames;
    int16_t w = 0, h = 0;
    // A count below 1 means that no frame table follows: frames stays empty and w and h stay 0,
    // and SetImg gets them like that.
    if (count >= 1) {
      const int m = r.readSByte();
      r.checkCount(m, 1, "pet frames");
      for (int i = 0; i < m; ++i) frames.push_back(r.readSByte());
      w = r.readShort();
      h = r.readShort();
    }
    if (!c) return;
    auto pet = std::make_shared<PetFollow>();
    // The pet starts at the character's own position.
    pet->cmx = c->cx;
    pet->cmy = c->cy;
    pet->SetImg(image, std::move(frames), w, h);
    c->petFollow = std::move(pet);
    return;
  }
  if (!c) return;
  // remove() runs while the character still refers to the pet; the reset then drops that
  // reference. Without a pet both steps do nothing.
  if (c->petFollow) c->petFollow->remove();
  c->petFollow.reset();
}

// The Gumo creature uses a skill at x, y on the listed characters.
void Controller2::onBossSkill(Message& msg) {
  myReader& r = msg.reader();
  // The cast gives null when the id is not found and also when the character is not a Gumo. The
  // payload is read in either case, and no skill is used.
  const auto gumo = std::dynamic_pointer_cast<Gumo>(charById(r.readInt()));
  const int8_t skill = r.readSByte();
  const int16_t x = r.readShort();
  const int16_t y = r.readShort();
  const int n = r.readSByte();
  // A target takes 8 bytes, a 4-byte id and a 4-byte damage, so 3 targets need 24.
  r.checkCount(n, 8, "skill targets");
  std::vector<Gumo::Target> targets;
  for (int i = 0; i < n; ++i) {
    const auto c = charById(r.readInt());
    const int32_t damage = r.readInt();
    // The damage is read before this test, so a character that is not here does not shift the
    // reading of the next target.
    if (c) targets.push_back({c, damage});
  }
  if (gumo) gumo->setSkill(skill, x, y, std::move(targets));
}

void Controller2::onGumoHold(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  // Types 1 and 2 are treated alike: the character is marked as held and put at x, y at once.
  if (type == 1 || type == 2) {
    const auto c = charById(r.readInt());
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    if (!c) return;
    c->isGumoHold = true;
    c->cx = x;
    c->cy = y;
  } else if (type == 3) {
    // Stored before the two ids are read, so the percentage changes even when one of the
    // characters is not found.
    GameScr::gumoPercent = r.readSByte();
    const auto eater = std::dynamic_pointer_cast<Gumo>(charById(r.readInt()));
    const auto eaten = charById(r.readInt());
    // Needs both: the eater has to be a Gumo, the eaten one may be any character that charById
    // finds.
    if (eater && eaten) eater->eat(eaten);
  } else {
    // Type 0 and every other remaining value release the character, which stays where it is.
    if (const auto c = charById(r.readInt())) c->isGumoHold = false;
  }
}

// An effect the server places: loop and layer bytes, the effect id, the
// place and the rounds' pause.
void Controller2::onServerEffect(Message& msg) {
  myReader& r = msg.reader();
  const int loop = r.readSByte();
  const int layer = r.readSByte();
  const int id = r.readUnsignedByte();
  const int16_t x = r.readShort();
  const int16_t y = r.readShort();
  const int16_t loopCount = r.readShort();
  // The payload's order (loop, layer, id, x, y, pause) differs from the order of the constructor's
  // arguments, so the values go through locals.
  EffecMn::addEff(std::make_shared<Effect>(id, x, y, layer, loop, loopCount));
}

void Controller2::onSetPos(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int16_t x = r.readShort();
  const int16_t y = r.readShort();
  const int8_t type = r.readSByte();
  if (!c) return;
  // Added before setPos, while the character still has its old position.
  ServerEffect::addServerEffect(1, c, 1);
  c->setPos(x, y, type);
}

void Controller2::onNpcChat(Message& msg) {
  myReader& r = msg.reader();
  const auto npc = GameScr::findNPCInMap(r.readShort());
  const std::string text = r.readUTF();
  if (npc) npc->addInfo(text);
}

void Controller2::onFusion(Message& msg) {
  myReader& r = msg.reader();
  const int8_t type = r.readSByte();
  if (const auto c = charById(r.readInt())) c->setFusion(type);
}

// The lucky draw: type 0 sets it up, type 1 ends it with the won prizes.
void Controller2::readLuckyRound(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  if (type != 0 && type != 1) return;
  const int n = r.readSByte();
  r.checkCount(n, 2, "prizes");
  std::vector<int16_t> images;
  for (int i = 0; i < n; ++i) images.push_back(r.readShort());
  // Both types share the count and the picture list. Price and ticket follow only for type 0, so
  // type 1 has to leave before they are read.
  if (type == 1) {
    CrackBallScr::gI().DoneCrackBallScr(std::move(images));
    return;
  }
  const int8_t typePrice = r.readSByte();
  const int32_t price = r.readInt();
  const int16_t ticket = r.readShort();
  CrackBallScr::gI().SetCrackBallScr(images, typePrice, price, ticket);
}

// The server's input form: a title and n fields, each with its caption and
// input type (0 numeric, 1 any text, 2 password; others keep the default).
// The form is shown over the game screen.
void Controller2::onClientInput(Message& msg) {
  myReader& r = msg.reader();
  const std::string title = r.readUTF();
  const int n = r.readSByte();
  r.checkCount(n, 3, "input fields");
  // The fields are collected first, so a payload that fails halfway leaves both the form and the
  // chat field untouched.
  std::vector<std::pair<std::string, int>> fields;
  for (int i = 0; i < n; ++i) {
    std::string caption = r.readUTF();
    const int kind = r.readSByte();
    fields.emplace_back(std::move(caption), kind);
  }
  ChatTextField::gI().isShow = false;
  ClientInput& form = ClientInput::gI();
  // setInput gets n before the loop indexes form.tf, which needs an entry for every i below n.
  form.setInput(n, title);
  for (size_t i = 0; i < fields.size(); ++i) {
    TField& f = *form.tf[i];
    f.name = fields[i].first;
    switch (fields[i].second) {
      case 0: f.setIputType(TField::INPUT_TYPE_NUMERIC); break;
      case 1: f.setIputType(TField::INPUT_TYPE_ANY); break;
      case 2: f.setIputType(TField::INPUT_TYPE_PASSWORD); break;
      default: break;
    }
  }
  form.show();
}

void Controller2::onTransport(Message& msg) {
  myReader& r = msg.reader();
  const int16_t seconds = r.readShort();
  const int8_t type = r.readSByte();
  TransportScr& scr = TransportScr::gI();
  scr.time = 0;
  scr.maxTime = seconds;
  // Both marks get the same instant, so the screen starts with no time elapsed between them.
  scr.last = scr.curr = mSystem::currentTimeMillis();
  scr.type = type;
  scr.switchToMe();
}

// A page of the consignment shop: it becomes the own shop list of its tab.
void Controller2::onKigui(Message& msg) {
  myReader& r = msg.reader();
  // Comes before the checks, so the dialog closes even if the page is then refused.
  InfoDlg::hide();
  const int tab = r.readSByte();
  const int page = r.readSByte();
  const int pages = r.readSByte();
  const int n = r.readUnsignedByte();
  // A negative tab has to stop here: the casts to size_t below would turn it into a huge index.
  if (tab < 0) throw GameError("consignment tab " + std::to_string(tab));
  r.checkCount(n, kItemBytes, "consignment items");
  // Sized in advance and filled with nulls, so an entry of -1 only has to move on and its slot
  // stays empty.
  std::vector<std::shared_ptr<Item>> items(static_cast<size_t>(n));
  for (auto& slot : items) {
    const int16_t id = r.readShort();
    if (id == -1) continue;
    auto item = std::make_shared<Item>();
    item->template_ = knownItemTemplate(id);
    // The three readers take consecutive pieces of the payload, so their order is part of the
    // format and cannot be changed alone.
    readConsignmentTerms(r, *item);
    readItemOptions(r, *item);
    readPreviewParts(r, *item);
    item->compare = Panel::getCompare(item);
    slot = std::move(item);
  }
  auto& shops = Char::myCharz()->arrItemShop;
  // Grows the list just far enough to hold the tab: tab 3 with two shops resizes to 4 and leaves
  // index 2 empty. A list that is long enough is not shortened, and the other tabs keep their
  // items.
  if (shops.size() <= static_cast<size_t>(tab)) shops.resize(static_cast<size_t>(tab) + 1);
  shops[static_cast<size_t>(tab)] = std::move(items);
  Panel::strWantToBuy = mResources::say_wat_do_u_want_to_buy;
  if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
  Panel& panel = *GameCanvas::panel;
  panel.setShopPage(tab, page, pages);
  // The second panel may be absent. It gets the page numbers whatever it shows, but its tab is
  // rebuilt only while it is the consignment panel.
  if (const auto second = GameCanvas::panel2) {
    second->setShopPage(tab, page, pages);
    if (second->type == Panel::TYPE_KIGUI) second->setTabKiGui();
  }
  // Only a shop page reloads its list: another open page keeps its own.
  if (panel.type != Panel::TYPE_SHOP) return;
  panel.setTabShop();
  panel.cmy = panel.cmtoY = 0;
}

void Controller2::onUserInfo(Message& msg) {
  // Counts only when the screen is first built; a later request reads the byte and does not use
  // it.
  const int8_t haveName = msg.reader().readSByte();
  GameCanvas::endDlg();
  // Made once: a later request shows the same form with what was typed.
  if (!GameCanvas::registerScr) GameCanvas::registerScr = std::make_shared<RegisterScreen>(haveName);
  GameCanvas::registerScr->switchToMe();
}

// One item of the own body (list 0) or bag (list 1) is replaced; template -1
// empties the slot.
void Controller2::onRefreshItem(Message& msg) {
  myReader& r = msg.reader();
  const int list = r.readSByte();
  const int slot = r.readSByte();
  const int16_t id = r.readShort();
  // Stays null for id -1, and storing that null is what empties the slot at the end.
  std::shared_ptr<Item> item;
  if (id != -1) {
    item = std::make_shared<Item>();
    item->template_ = knownItemTemplate(id);
    item->quantity = r.readInt();
    item->info = r.readUTF();
    item->content = r.readUTF();
    readItemOptions(r, *item);
  }
  Char& me = *Char::myCharz();
  std::vector<std::shared_ptr<Item>>* items = list == 0 ? &me.arrItemBody : list == 1 ? &me.arrItemBag : nullptr;
  if (!items) throw GameError("item list " + std::to_string(list));
  // The slot has to exist already, since the list is not grown here: with 20 entries, 0 to 19 pass
  // and 20 throws. Both checks come before the store, so a refused message changes nothing in
  // either list.
  if (slot < 0 || static_cast<size_t>(slot) >= items->size()) throw GameError("item slot " + std::to_string(slot));
  if (item) {
    item->indexUI = slot;
    item->compare = Panel::getCompare(item);
  }
  (*items)[static_cast<size_t>(slot)] = std::move(item);
}

namespace {

// byte n, then n × (int character id, int damage); characters not in the
// zone are left out.
std::vector<Mob::BossTarget> readBossTargets(myReader& r) {
  const int n = r.readSByte();
  r.checkCount(n, 8, "boss targets");
  std::vector<Mob::BossTarget> targets;
  for (int i = 0; i < n; ++i) {
    const auto c = charById(r.readInt());
    const int32_t damage = r.readInt();
    if (c) targets.push_back({c, damage});
  }
  return targets;
}

}  // namespace

// The first large boss: attacks 0, 1, 2, 4 and 7, flight and move targets 3
// and 8, the cut in half 5, a new place 6, the return to its first place 9.
void Controller2::onBigBoss(Message& msg) {
  myReader& r = msg.reader();
  const int8_t action = r.readSByte();
  // Unknown actions leave before anything is read or the boss is looked up.
  if (action < 0 || action > 9) return;
  std::vector<Mob::BossTarget> targets;
  int16_t x = 0, y = 0;
  // Just these four carry a target list; the other actions reach setBossAction with an empty one.
  if (action == 0 || action == 1 || action == 2 || action == 4) targets = readBossTargets(r);
  if (action == 3 || action == 6 || action == 8) {
    x = r.readShort();
    y = r.readShort();
  }
  const auto boss = Mob::getBigBoss();
  if (!boss) return;
  // Called ahead of the switch, so the places and the status written there are the ones that stand
  // when the handler ends.
  boss->setBossAction(action, std::move(targets));
  switch (action) {
    case 3:
    case 8:
      // Moves the first place together with the target. After action 3 with x = 300, action 9
      // sends the boss to 300, not to where it began, as long as nothing else has changed xFirst.
      boss->xFirst = boss->xTo = x;
      boss->yFirst = boss->yTo = y;
      break;
    case 5:
      boss->haftBody = true;
      boss->status = 2;
      break;
    case 6:
      // Position and target become equal, so the boss is placed at once and has no way left to go.
      // xFirst is not touched: action 9 still leads to the old first place.
      boss->x = boss->xTo = x;
      boss->y = boss->yTo = y;
      break;
    case 9:
      boss->xTo = boss->xFirst;
      boss->yTo = boss->yFirst;
      break;
    default: break;
  }
}

// Actions 0 to 6 are the second large boss's attacks; 7 moves the octopus
// boss to x, 8 and 9 are its attacks; later actions are the new bosses'.
void Controller2::onBigBoss2(Message& msg) {
  myReader& r = msg.reader();
  const int8_t action = r.readSByte();
  if (action < 0) return;
  // The ranges are tested in rising order, so each test needs only its upper bound: action 8 fails
  // this one and passes the next.
  if (action <= 6) {
    auto targets = readBossTargets(r);
    if (const auto boss = Mob::getBigBoss2()) boss->setBossAction(action, std::move(targets));
    return;
  }
  if (action <= 9) {
    const auto boss = Mob::getBachTuoc();
    if (action == 7) {
      // This action carries a single short instead of a target list. The boss gets a new xTo and
      // keeps its yTo.
      const int16_t x = r.readShort();
      if (!boss) return;
      boss->setBossAction(action, {});
      boss->xTo = x;
      return;
    }
    auto targets = readBossTargets(r);
    if (boss) boss->setBossAction(action, std::move(targets));
    return;
  }
  readActionBoss(msg, action);
}

// Not yet built: the actions of the new large bosses (their monster class).
void Controller2::readActionBoss(Message&, int) {}

// The card radar: 0 the card list (the radar is shown), 1 a card in use or
// not, 2 its level, 3 its amounts, 4 a character's aura and set effect; the
// radar follows each.
void Controller2::readInfoRada(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  if (action == 0) {
    const int n = r.readShort();
    r.checkCount(n, 28, "radar cards");
    // The cards are built apart and handed over whole, so one that fails to read leaves the
    // radar's earlier cards in place.
    MyVector<std::shared_ptr<Info_RadaScr>> cards;
    for (int i = 0; i < n; ++i) {
      auto c = std::make_shared<Info_RadaScr>();
      c->id = r.readShort();
      c->idIcon = r.readShort();
      c->rank = r.readSByte();
      c->amount = r.readSByte();
      c->max_amount = r.readSByte();
      c->type = r.readSByte();
      const int16_t tmpl = r.readShort();
      const int16_t head = r.readShort();
      const int16_t body = r.readShort();
      const int16_t leg = r.readShort();
      c->SetCharInfo(tmpl, head, body, leg);
      c->name = r.readUTF();
      c->info = r.readUTF();
      c->level = r.readSByte();
      c->isUse = r.readSByte() == 1;
      const int m = r.readSByte();
      // An option takes 4 bytes: one for the id, two for the param and one for activeCard.
      r.checkCount(m, 4, "card options");
      for (int k = 0; k < m; ++k) {
        const int id = r.readUnsignedByte();
        // Read unsigned, so values above 32767 survive: as a signed short, 40000 would arrive as
        // -25536.
        const int param = r.readUnsignedShort();
        auto o = std::make_shared<ItemOption>(id, param);
        o->activeCard = r.readSByte();
        c->itemOption.push_back(std::move(o));
      }
      cards.addElement(std::move(c));
    }
    RadarScr::SetRadarScr(std::move(cards));
  } else if (action == 1) {
    const int16_t id = r.readShort();
    const bool use = r.readSByte() == 1;
    if (const auto c = RadarScr::find(id)) c->SetUse(use);
    // Runs even when no card has the id; the same holds for SetNum after a level change.
    RadarScr::SetListUse();
  } else if (action == 2) {
    const int16_t id = r.readShort();
    const int8_t level = r.readSByte();
    if (const auto c = RadarScr::find(id)) c->SetLevel(level);
    RadarScr::SetNum();
  } else if (action == 3) {
    const int16_t id = r.readShort();
    const int8_t amount = r.readSByte();
    const int8_t maxAmount = r.readSByte();
    if (const auto c = RadarScr::find(id)) c->SetAmount(amount, maxAmount);
  } else if (action == 4) {
    const auto c = charById(r.readInt());
    const int16_t aura = r.readShort();
    const int8_t setEffect = r.readSByte();
    // Returns past the refresh below, since nothing has changed.
    if (!c) return;
    c->idAuraEff = aura;
    c->idEff_Set_Item = setEffect;
  }
  // Also reached after an action other than 0 to 4, which then does nothing but refresh.
  RadarScr::refresh();
}

}  // namespace CLIENT_NS
