#include "client/net/Controller2.h"

#include <array>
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
      {Table::C2, Cmd::CHAR_EFFECT, &Controller2::readInfoEffChar, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::LUCKY_ROUND, &Controller2::readLuckyRound, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::QUAYSO, &Controller2::onQuayso, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::CLIENT_INPUT, &Controller2::onClientInput, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::HOLD, &Controller2::onHold, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::UPDATECHAR_MP, &Controller2::onUpdatecharMp, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::DUAHAU, &Controller2::onDuahau, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::CHECK_MAP, &Controller2::onCheckMap, nullptr},
      {Table::C2, Cmd::CHECK_CONTROLLER, &Controller2::onCheckController, nullptr},
      {Table::C2, Cmd::THELUC, &Controller2::onTheluc, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::GUMO, &Controller2::onGumo, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::AUTOPLAY, &Controller2::onAutoplay, nullptr},
      {Table::C2, Cmd::POWER_INFO, &Controller2::onPowerInfo, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::CHANGE_ONSKILL, &Controller2::onChangeOnskill, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::GET_IMAGE_SOURCE2, &Controller2::onGetImageSource2, nullptr},
      {Table::C2, Cmd::SERVER_DATA, &Controller2::onServerData, nullptr},
      {Table::C2, Cmd::ITEM_TIME, &Controller2::onItemTime, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::TRANSPORT, &Controller2::onTransport, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::CHANGE_FLAG, &Controller2::onChangeFlag, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::LOGINFAIL, &Controller2::onLoginfail, nullptr},
      {Table::C2, Cmd::LOGIN2, &Controller2::onLogin2, nullptr},
      {Table::C2, Cmd::KIGUI, &Controller2::onKigui, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::OPEN3HOUR, &Controller2::onOpen3hour, nullptr},
      {Table::C2, Cmd::STATUS_PET, &Controller2::onStatusPet, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::USER_INFO, &Controller2::onUserInfo, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::AUTO_SERVER, &Controller2::onAutoServer, nullptr},
      {Table::C2, Cmd::BOSS_SKILL, &Controller2::onBossSkill, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::GUMO_HOLD, &Controller2::onGumoHold, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::REFRESH_ITEM, &Controller2::onRefreshItem, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::BIG_BOSS, &Controller2::onBigBoss, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::BIG_BOSS_2, &Controller2::onBigBoss2, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::SERVER_EFFECT, &Controller2::onServerEffect, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::INAPP, &Controller2::onInapp, nullptr},
      {Table::C2, Cmd::SHOW_ADS, &Controller2::onShowAds, nullptr},
      {Table::C2, Cmd::LOGIN_DE, &Controller2::onLoginDe, nullptr},
      {Table::C2, Cmd::SET_POS, &Controller2::onSetPos, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::NPC_CHAT, &Controller2::onNpcChat, MessageRoute::kSecondHandler},
      {Table::C2, Cmd::FUSION, &Controller2::onFusion, MessageRoute::kSecondHandler},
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

// Filled in with the rest of the second handler. The login answers
// (LOGINFAIL, LOGIN2, LOGIN_DE, AUTO_SERVER) are in ControllerLogin.cpp.
void Controller2::readInfoEffChar(Message&) {}
void Controller2::readLuckyRound(Message&) {}
void Controller2::onQuayso(Message&) {}
void Controller2::onClientInput(Message&) {}
void Controller2::onHold(Message&) {}
void Controller2::onUpdatecharMp(Message&) {}
void Controller2::onDuahau(Message&) {}
void Controller2::onTheluc(Message&) {}
void Controller2::onGumo(Message&) {}
void Controller2::onPowerInfo(Message&) {}
void Controller2::onChangeOnskill(Message&) {}
void Controller2::onItemTime(Message&) {}
void Controller2::onTransport(Message&) {}
void Controller2::onChangeFlag(Message&) {}
void Controller2::onKigui(Message&) {}
void Controller2::onStatusPet(Message&) {}
void Controller2::onUserInfo(Message&) {}
void Controller2::onBossSkill(Message&) {}
void Controller2::onGumoHold(Message&) {}
void Controller2::onRefreshItem(Message&) {}
void Controller2::onBigBoss(Message&) {}
void Controller2::onBigBoss2(Message&) {}
void Controller2::onServerEffect(Message&) {}
void Controller2::onSetPos(Message&) {}
void Controller2::onNpcChat(Message&) {}
void Controller2::onFusion(Message&) {}
void Controller2::readInfoRada(Message&) {}

}  // namespace CLIENT_NS
