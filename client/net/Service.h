#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/net/ISession.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

class Char;
class ImageSource;
class Item;
class Mob;
class TField;

// Builds and sends every request of the client: one operation per request,
// each making one message with its fields in a fixed order and handing it to
// a session's send queue. Requests report nothing to their callers: a
// request that cannot be built is dropped (one whose text or payload does
// not fit its length field is logged with its command and length).
//
// Resource requests go through the second session while it is connected
// and not connecting, else through the main one; the choice is made for
// each message. Everything else goes through the main session.
class Service {
 public:
  // The client instance's Service, over Session_ME and Session_ME2.
  static Service& gI();
  // A Service over the given sessions; secondUp tells whether the second
  // session may carry resource requests.
  Service(ISession& main, ISession& second, std::function<bool()> secondUp);

  ISession* session;  // the main session

  static inline std::atomic<int64_t> curCheckController{0};
  static inline std::atomic<int64_t> curCheckMap{0};
  static inline std::atomic<int64_t> logController{0};
  static inline std::atomic<int64_t> logMap{0};
  // A resource request that prefers the second session went through the
  // main one.
  static inline std::atomic<bool> reciveFromMainSession{false};

  // Envelopes: a new message with the envelope command and sub-command.
  static Message messageNotLogin(int sub);
  static Message messageNotMap(int sub);
  static Message messageSubCommand(int sub);

  // Connection, login and account.
  // Sends a login, after the login hook (the account list's login may take
  // the place of the one given); the user name sent is kept (lastLoginUser).
  void login(std::string_view username, std::string_view pass, std::string_view version, int type);
  // The user name of the last login this client sent; empty before one.
  static std::string lastLoginUser();
  void login2(std::string_view user);
  // passAo and version are not sent; a guest registration sends the build's
  // guest password after the guest name.
  void requestRegister(std::string_view username, std::string_view pass, const std::optional<std::string>& usernameAo,
                       const std::optional<std::string>& passAo, std::string_view version);
  void setClientType();
  void setClientType2();
  void androidPack();
  void androidPack2();
  void finishUpdate();
  void clientOk();
  void charInfo(std::string_view day, std::string_view month, std::string_view year, std::string_view address,
                std::string_view cmnd, std::string_view dayCmnd, std::string_view noiCapCmnd, std::string_view sdt,
                std::string_view name);
  void createChar(std::string_view name, int gender, int hair);
  void changeName(std::string_view name, int id);
  void activeAccProtect(int pass);
  void openLockAccProtect(int pass2);
  void clearAccProtect(int pass);
  void requestProtectAccountEmail();
  void setLockInventory(int pass);
  void sendCardInfo(std::string_view NAP, std::string_view PIN);
  void sendDelAcc();
  void sendCheckController();
  void sendCheckMap();
  void sendServerData(int action, int id, const std::vector<int8_t>* data);

  // Game data and resources.
  void updateData();
  void updateMap();
  void updateSkill();
  void updateItem();
  void getResource(int action, const MyVector<std::string>* vResourceIndex);
  void requestIcon(int id);
  void getBgTemplate(int id);
  void imageSource(const MyVector<std::shared_ptr<ImageSource>>& vID);
  void getImgByName(std::string_view nameImg);
  void getEffData(int id);
  void requestModTemplate(int modTemplateId);
  void requestMaptemplate(int maptemplateId);

  // Movement, maps and zones.
  void charMove();
  void requestChangeMap();
  void getMapOffline();
  void finishLoadMap();
  void requestChangeZone(int zoneId, int indexUI);
  void openUIZone();
  void requestMapSelect(int selected);
  void gotoPlayer(int id);
  void transportNow();
  void returnTownFromDead();
  void wakeUpFromDead();
  void checkMMove(int second);
  void magicTree(int type);
  void getMagicTree(int action);
  void requestPean();
  void mobCapcha(char16_t ch);

  // Combat, skills and disciple.
  void sendPlayerAttack(const MyVector<std::shared_ptr<Mob>>& vMob, const MyVector<std::shared_ptr<Char>>& vChar,
                        int type);
  void selectSkill(int skillTemplateId);
  void skill_not_focus(int status);
  void speacialSkill(int index);
  // One byte per slot of the on-screen skill bar.
  void changeOnKeyScr(std::span<const int8_t> skill);
  void upPotential(int typePotential, int num);
  void getFlag(int action, int flagType);
  void petStatus(int status);
  void petInfo();
  void funsion(int type);
  void sendOptHat();
  void player_vs_player(int action, int type, int playerId);
  void sendThachDau(int id);

  // Items, bag, chest, shops, trade and consignment.
  void useItem(int type, int where, int index, int templateId);
  void useItemQuantity(int where, int index, int quantity);
  void getItem(int type, int id);
  void saleItem(int action, int type, int id);
  void buyItem(int type, int id, int quantity);
  void combine(int action, const MyVector<std::shared_ptr<Item>>& items);
  // Absent items are skipped.
  void crystalCollectLock(std::span<const std::shared_ptr<Item>> items);
  void pickItem(int itemMapId);
  void getChest(int action);
  void requestBagImage(int ID);
  void giaodich(int action, int playerID, int index, int num);
  void acceptInviteTrade(int playerMapId);
  void cancelInviteTrade();
  void kigui(int action, int itemId, int moneyType, int money, int quaintly);
  void getArchivemnt(int index);
  void sendTop(std::string_view topName, int selected);
  void SendCrackBall(int type, int soluong);
  void SendRada(int i, int id);

  // NPC menus, dialogs and player menus.
  void openMenu(int npcId);
  void confirmMenu(int npcID, int select);
  void menu(int npcId, int menuId, int optionId);
  void menuId(int menuId);
  void textBoxId(int menuId, std::string_view str);
  void sendClientInput(std::span<const std::shared_ptr<TField>> t);
  void getPlayerMenu(int playerID);
  void messagePlayerMenu(int charId);
  void playerMenuAction(int charId, int select);

  // Chat, friends, party and clan.
  void chat(std::string_view text);
  void chatPlayer(std::string_view text, int id);
  void chatGlobal(std::string_view text);
  void friend_(int action, int playerId);
  void addFriend(std::string_view name);
  void enemy(int b, int charID);
  void addPartyAccept(int charId);
  void addPartyCancel(int charId);
  void acceptPleaseParty(std::string_view str);
  void getClan(int action, int id, std::string_view text);
  void searchClan(std::string_view text);
  void joinClan(int id, int action);
  void clanMember(int id);
  void clanMessage(int type, std::string_view text, int clanID);
  void clanDonate(int id);
  void leaveClan();
  void clanRemote(int id, int role);
  void clanInvite(int action, int playerID, int clanID, int code);
  void clanImage(int id);
  void updateCaption(int gender);

 private:
  // Which session a request goes through.
  enum class Link {
    Main,
    Second,
    Resource,       // the second session when it is up, else the main one
    ResourceNoted,  // as Resource; the fallback sets reciveFromMainSession
  };
  class Out;

  // Builds m's payload with build(Out&) and queues it on the link's
  // session; a GameError while building drops it.
  template <class Build>
  void send(Link link, Message m, Build&& build);
  void send(Link link, Message m);
  ISession& pick(Link link);

  ISession* session2;
  std::function<bool()> secondUp;
};

}  // namespace CLIENT_NS
