#pragma once
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/Message.h"
#include "client/net/MessageRoute.h"

namespace CLIENT_NS {

// The handlers of a set of later commands, run before the dispatcher's own
// tables. It reads the commands it knows and ignores every other one; an
// error inside a handler is logged and ends only that handler.
class Controller2 {
 public:
  static void readMessage(Message& msg);

  static std::vector<MessageRoute> routes();
  // Replaces the handler of one command and returns the old one; null
  // removes the route. For tests.
  static MessageRoute::Handler replaceRoute(int8_t command, MessageRoute::Handler handler);

  static void readInfoEffChar(Message& msg);
  static void readLuckyRound(Message& msg);
  static void onQuayso(Message& msg);
  static void onClientInput(Message& msg);
  static void onHold(Message& msg);
  static void onUpdatecharMp(Message& msg);
  static void onDuahau(Message& msg);
  static void onCheckMap(Message& msg);
  static void onCheckController(Message& msg);
  static void onTheluc(Message& msg);
  static void onGumo(Message& msg);
  static void onAutoplay(Message& msg);
  static void onPowerInfo(Message& msg);
  static void onChangeOnskill(Message& msg);
  static void onGetImageSource2(Message& msg);
  static void onServerData(Message& msg);
  static void onItemTime(Message& msg);
  static void onTransport(Message& msg);
  static void onChangeFlag(Message& msg);
  static void onLoginfail(Message& msg);
  static void onLogin2(Message& msg);
  static void onKigui(Message& msg);
  static void onOpen3hour(Message& msg);
  static void onStatusPet(Message& msg);
  static void onUserInfo(Message& msg);
  static void onAutoServer(Message& msg);
  static void onBossSkill(Message& msg);
  static void onGumoHold(Message& msg);
  static void onRefreshItem(Message& msg);
  static void onBigBoss(Message& msg);
  static void onBigBoss2(Message& msg);
  static void onServerEffect(Message& msg);
  static void onInapp(Message& msg);
  static void onShowAds(Message& msg);
  static void onLoginDe(Message& msg);
  static void onSetPos(Message& msg);
  static void onNpcChat(Message& msg);
  static void onFusion(Message& msg);
  static void readInfoRada(Message& msg);
  static void readActionBoss(Message& msg, int action);
};

}  // namespace CLIENT_NS
