#include "client/net/Controller2.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "client/core/GameError.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/ui/ImageSource.h"
#include "client/ui/Panel.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/Gumo.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplates.h"
#include "client/world/ItemTime.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/PetFollow.h"
#include "client/world/ServerEffect.h"
#include "client/world/GameScr.h"
#include "platform/Log.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;
using Handler = MessageRoute::Handler;

std::array<Handler, 256>& handlers2() {
  static std::array<Handler, 256> t = [] {
    std::array<Handler, 256> built{};
    for (const MessageRoute& r : Controller2::routes()) {
      auto& h = built[static_cast<uint8_t>(r.command)];
      if (!h) h = r.handler;
    }
    return built;
  }();
  return t;
}

}  // namespace

void Controller2::readMessage(Message& msg) {
  const Handler h = handlers2()[static_cast<uint8_t>(msg.command)];
  if (!h) return;
  try {
    h(msg);
  } catch (const GameError& e) {
    platform::Log::warning(std::string("=====> Controller2 ") + e.what() + " (command " + std::to_string(msg.command) + ")");
  }
}

Handler Controller2::replaceRoute(int8_t command, Handler handler) {
  Handler& h = handlers2()[static_cast<uint8_t>(command)];
  const Handler old = h;
  h = handler;
  return old;
}

std::vector<MessageRoute> Controller2::routes() {
  return {
      {Table::C2, Cmd::CHAR_EFFECT, &Controller2::readInfoEffChar, nullptr},
      {Table::C2, Cmd::LUCKY_ROUND, &Controller2::readLuckyRound, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::QUAYSO, &Controller2::onQuayso, nullptr},
      {Table::C2, Cmd::CLIENT_INPUT, &Controller2::onClientInput, MessageRoute::kSecondHandler},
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
      {Table::C2, Cmd::TRANSPORT, &Controller2::onTransport, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::CHANGE_FLAG, &Controller2::onChangeFlag, nullptr},
      {Table::C2, Cmd::LOGINFAIL, &Controller2::onLoginfail, nullptr},
      {Table::C2, Cmd::LOGIN2, &Controller2::onLogin2, nullptr},
      {Table::C2, Cmd::KIGUI, &Controller2::onKigui, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::OPEN3HOUR, &Controller2::onOpen3hour, nullptr},
      {Table::C2, Cmd::STATUS_PET, &Controller2::onStatusPet, nullptr},
      {Table::C2, Cmd::USER_INFO, &Controller2::onUserInfo, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::AUTO_SERVER, &Controller2::onAutoServer, nullptr},
      {Table::C2, Cmd::BOSS_SKILL, &Controller2::onBossSkill, nullptr},
      {Table::C2, Cmd::GUMO_HOLD, &Controller2::onGumoHold, nullptr},
      {Table::C2, Cmd::REFRESH_ITEM, &Controller2::onRefreshItem, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::BIG_BOSS, &Controller2::onBigBoss, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::BIG_BOSS_2, &Controller2::onBigBoss2, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::SERVER_EFFECT, &Controller2::onServerEffect, nullptr},
      {Table::C2, Cmd::INAPP, &Controller2::onInapp, nullptr},
      {Table::C2, Cmd::SHOW_ADS, &Controller2::onShowAds, nullptr},
      {Table::C2, Cmd::LOGIN_DE, &Controller2::onLoginDe, nullptr},
      {Table::C2, Cmd::SET_POS, &Controller2::onSetPos, nullptr},
      {Table::C2, Cmd::NPC_CHAT, &Controller2::onNpcChat, nullptr},
      {Table::C2, Cmd::FUSION, &Controller2::onFusion, nullptr},
      {Table::C2, Cmd::RADA_CARD, &Controller2::readInfoRada, MessageRoute::kSecondHandler},
  };
}

// Built here.

void Controller2::onCheckMap(Message&) {
  Service::logMap = mSystem::currentTimeMillis() - Service::curCheckMap;
  Service::gI().sendCheckMap();
}

void Controller2::onCheckController(Message&) {
  Service::logController = mSystem::currentTimeMillis() - Service::curCheckController;
  Service::gI().sendCheckController();
}

void Controller2::onAutoplay(Message& msg) { GameScr::canAutoPlay = msg.reader().readSByte() == 1; }

void Controller2::onOpen3hour(Message& msg) { GameCanvas::open3Hour = msg.reader().readSByte() == 1; }

void Controller2::onInapp(Message& msg) {
  myReader& r = msg.reader();
  r.readUTF();
  const int cur = r.readSByte();
  const int max = r.readSByte();
  mSystem::curINAPP = cur;
  mSystem::maxINAPP = max;
}

void Controller2::onShowAds(Message& msg) {
  myReader& r = msg.reader();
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
      Service::gI().sendServerData(1, -1, nullptr);
    }
  } else if (action == 0) {
    const int32_t id = r.readInt();
    const int length = r.readShort();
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
  ImageSource::vSource = readImageSources(msg.reader());
  ImageSource::vRMS = MyVector<std::shared_ptr<ImageSource>>();
  if (auto stored = Rms::loadRMS("ImageSource")) {
    try {
      myReader r(std::move(*stored));
      ImageSource::vRMS = readImageSources(r);
    } catch (const GameError& e) {
      Cout::LogError(std::string("Loi readImageSource: ") + e.what());
    }
  }
  Service::gI().imageSource(MyVector<std::shared_ptr<ImageSource>>());
  myWriter w;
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
  const auto& me = Char::myCharz();
  if (id == me->charID) return me;
  return GameScr::findCharInMap(id);
}

// One item record (short template id, -1 for none; int quantity, UTF info,
// UTF content, byte option count, options ubyte id and ushort param).
constexpr int kOptionBytes = 3;
constexpr int kItemBytes = 2;

void readOptions(myReader& r, const std::shared_ptr<Item>& item) {
  const int n = r.readSByte();
  r.checkCount(n, kOptionBytes, "item options");
  for (int k = 0; k < n; ++k) {
    const int id = r.readUnsignedByte();
    const int param = r.readUnsignedShort();
    item->itemOption.push_back(std::make_shared<ItemOption>(id, param));
  }
}

std::shared_ptr<ItemTemplate> templateOf(int16_t id) {
  auto t = ItemTemplates::get(id);
  if (!t) throw GameError("unknown item template " + std::to_string(id));
  return t;
}

}  // namespace

// Timed effects hanging on a character: action 2 removes them all, any
// other action replaces the effect of that id.
void Controller2::readInfoEffChar(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  if (action == 2) {
    c->removeEffChar(-1, 0);
    return;
  }
  const int16_t id = r.readShort();
  const int layer = r.readSByte();
  const int loops = r.readSByte();
  const int16_t delay = r.readShort();
  const int stand = r.readSByte();
  c->removeEffChar(0, id);
  auto e = std::make_shared<Effect>(id, c, layer, loops, delay);
  e->isStand = stand;
  c->addEffChar(e);
}

void Controller2::onQuayso(Message& msg) {
  myReader& r = msg.reader();
  if (r.readSByte() != 1) return;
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
  const bool start = action == 1;
  if (kind == 1) {
    const int index = r.readUnsignedByte();
    const int eff = r.readSByte();
    const auto m = GameScr::findMobInMap(index);
    if (!m) return;
    if (eff == 32) {
      if (start) {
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
  if (action == 2) {
    if (const auto c = charById(r.readInt())) c->removeEffect();
    return;
  }
  const int eff = r.readUnsignedByte();
  const auto c = charById(r.readInt());
  if (!c) return;
  const bool hold = eff == 32 || (eff >= 34 && eff <= 38);
  if (hold) {
    if (start) {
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
  r.checkCount(n, 2, "growth stages");
  std::vector<int> stages;
  for (int i = 0; i < n; ++i) stages.push_back(r.readShort());
  const int8_t status = r.readSByte();
  const int32_t time = r.readInt();
  if (!npc) return;
  npc->duahau = std::move(stages);
  npc->setStatus(status, time);
}

void Controller2::onTheluc(Message& msg) { Char::myCharz()->rank = msg.reader().readInt(); }

void Controller2::onGumo(Message& msg) {
  const int percent = msg.reader().readSByte();
  GameScr::tGumoEff = 0;
  GameScr::percentGumo = percent;
  if (percent == 100) GameScr::gumoEff = true;
  if (percent == 101) Npc::gumoEff = true;
}

void Controller2::onPowerInfo(Message& msg) {
  myReader& r = msg.reader();
  const std::string info = r.readUTF();
  const int16_t p = r.readShort();
  const int16_t maxp = r.readShort();
  const int16_t sc = r.readShort();
  Char::myCharz()->setPowerInfo(info, p, maxp, sc);
}

// The skill bar: a count, then at most ten skill bytes.
void Controller2::onChangeOnskill(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readSByte();
  if (n < 0) throw GameError("negative skill count");
  std::vector<int8_t> skills;
  for (int i = 0; i < std::min(n, 10); ++i) skills.push_back(r.readSByte());
  GameScr& scr = GameScr::gI();
  scr.onKSkill(skills);
  scr.onOSkill(skills);
  scr.onCSkill(skills);
}

void Controller2::onItemTime(Message& msg) {
  myReader& r = msg.reader();
  const int16_t icon = r.readShort();
  const int16_t seconds = r.readShort();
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
    r.checkCount(n, kItemBytes, "flags");
    std::vector<std::shared_ptr<Item>> flags;
    for (int i = 0; i < n; ++i) {
      const int16_t id = r.readShort();
      if (id == -1) {
        flags.push_back(nullptr);
        continue;
      }
      auto item = std::make_shared<Item>();
      item->template_ = templateOf(id);
      readOptions(r, item);
      flags.push_back(std::move(item));
    }
    if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
    Panel& panel = *GameCanvas::panel;
    panel.vFlag.removeAllElements();
    for (auto& f : flags) panel.vFlag.addElement(std::move(f));
    panel.setTypeFlag();
    panel.show();
  } else if (action == 1) {
    const auto c = charById(r.readInt());
    const int8_t flag = r.readSByte();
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
    if (count >= 1) {
      const int m = r.readSByte();
      r.checkCount(m, 1, "pet frames");
      for (int i = 0; i < m; ++i) frames.push_back(r.readSByte());
      w = r.readShort();
      h = r.readShort();
    }
    if (!c) return;
    auto pet = std::make_shared<PetFollow>();
    pet->cmx = c->cx;
    pet->cmy = c->cy;
    pet->SetImg(image, std::move(frames), w, h);
    c->petFollow = std::move(pet);
    return;
  }
  if (!c) return;
  if (c->petFollow) c->petFollow->remove();
  c->petFollow.reset();
}

void Controller2::onBossSkill(Message& msg) {
  myReader& r = msg.reader();
  const auto gumo = std::dynamic_pointer_cast<Gumo>(charById(r.readInt()));
  const int8_t skill = r.readSByte();
  const int16_t x = r.readShort();
  const int16_t y = r.readShort();
  const int n = r.readSByte();
  r.checkCount(n, 8, "skill targets");
  std::vector<Gumo::Target> targets;
  for (int i = 0; i < n; ++i) {
    const auto c = charById(r.readInt());
    const int32_t damage = r.readInt();
    if (c) targets.push_back({c, damage});
  }
  if (gumo) gumo->setSkill(skill, x, y, std::move(targets));
}

void Controller2::onGumoHold(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  if (type == 1 || type == 2) {
    const auto c = charById(r.readInt());
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    if (!c) return;
    c->isGumoHold = true;
    c->cx = x;
    c->cy = y;
  } else if (type == 3) {
    GameScr::gumoPercent = r.readSByte();
    const auto eater = std::dynamic_pointer_cast<Gumo>(charById(r.readInt()));
    const auto eaten = charById(r.readInt());
    if (eater && eaten) eater->eat(eaten);
  } else {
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
  EffecMn::addEff(std::make_shared<Effect>(id, x, y, layer, loop, loopCount));
}

void Controller2::onSetPos(Message& msg) {
  myReader& r = msg.reader();
  const auto c = charById(r.readInt());
  const int16_t x = r.readShort();
  const int16_t y = r.readShort();
  const int8_t type = r.readSByte();
  if (!c) return;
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

// Filled in with the screens they drive. The login answers (LOGINFAIL,
// LOGIN2, LOGIN_DE, AUTO_SERVER) are in ControllerLogin.cpp.
void Controller2::readLuckyRound(Message&) {}
void Controller2::onClientInput(Message&) {}
void Controller2::onTransport(Message&) {}
void Controller2::onKigui(Message&) {}
void Controller2::onUserInfo(Message&) {}
void Controller2::onRefreshItem(Message&) {}
void Controller2::onBigBoss(Message&) {}
void Controller2::onBigBoss2(Message&) {}
void Controller2::readInfoRada(Message&) {}

}  // namespace CLIENT_NS
