#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"
#include "client/core/mSystem.h"
#include "client/net/IMessageHandler.h"
#include "client/net/Message.h"
#include "client/net/MessageRoute.h"

namespace CLIENT_NS {

class Char;
class Image;
class Item;
class Skill;
class myReader;

// The one message handler of a client instance. Both sessions give it every
// received message (main thread) and every connection event (session
// threads). A message passes Controller2 first, then the first and the
// second command table; an error escaping a handler ends that message only.
//
// Connection events wait in a queue, oldest first, so that events of both
// sessions in one tick are all seen. The canvas's logic tick takes one at a
// time into the flags (takeConnectionEvent), acts on it and clears the flag.
class Controller : public IMessageHandler {
 public:
  static Controller* gI();

  static constexpr int PHUBAN_TYPE_CHIENTRUONGSYLVA = 0;
  static constexpr int PHUBAN_START = 0;
  static constexpr int PHUBAN_UPDATE_POINT = 1;
  static constexpr int PHUBAN_END = 2;
  static constexpr int PHUBAN_LIFE = 4;
  static constexpr int PHUBAN_INFO = 5;

  // The event taken last: its kind and whether it came from the main session.
  static inline std::atomic<bool> isConnectOK{false};
  static inline std::atomic<bool> isConnectionFail{false};
  static inline std::atomic<bool> isDisconnected{false};
  static inline std::atomic<bool> isMain{false};
  // While set, the sessions leave received messages waiting.
  static inline std::atomic<bool> isStopReadMessage{false};
  // A resource download is under way.
  static inline bool isLoadingData = false;
  // The own character whose full load arrived last; the map entry shows the
  // game screen only once it is the current own character.
  static inline std::weak_ptr<Char> loadedChar;
  // A map was entered before the own character's full load: the load shows it.
  static inline bool isMapWaiting = false;
  // Frame tables of the large bosses, by template id.
  static inline MyHashTable<std::string, std::vector<std::vector<int>>> frameHT_NEWBOSS;

  // Session threads: queue the event.
  void onConnectOK(bool isMain) override;
  void onConnectionFail(bool isMain) override;
  void onDisconnected(bool isMain) override;
  // Main thread: dispatches one message.
  void onMessage(Message& msg) override;

  // Main thread. When none of the three event flags is set, takes the
  // oldest queued event into its flag and isMain (an event without a
  // session, from mSystem, leaves isMain as it is). True when it took one.
  static bool takeConnectionEvent();
  static size_t pendingConnectionEvents();
  // Drops the queued events and clears the flags.
  static void clearConnectionEvents();

  // Enters the map just described; also called by the travel feature.
  static void loadCurrMap(int8_t teleport3);
  // Reads the contents of a map (own place, exits, monsters, NPCs, ground
  // items, background items, map effects, background, arrival) and enters it.
  static void loadInfoMap(Message& msg);
  // Shows the entered map on the game screen once the current own character
  // has loaded (or tells the server the map is ready when it is shown).
  static void showEnteredMap();
  // One map effect: "eff" (an animation of the map) and "beff" (weather).
  // GameError for a malformed value.
  static void keyValueAction(const std::string& key, const std::string& value);
  // The character-info block of another character; false (logged) when the
  // payload ends inside it.
  static bool readCharInfo(const std::shared_ptr<Char>& c, Message& msg);
  // One item record of the worn-item, bag and box lists; null for an empty
  // slot, GameError for an unknown template.
  static std::shared_ptr<Item> readItem(myReader& r, bool signedOptionCount);
  // Registers one skill of the own character.
  static void useSkill(const std::shared_ptr<Skill>& skill);

  // A server notice that the boss list reads.
  static bool isBossNotice(std::string_view text);

  // Every route of the two tables and the envelopes (not Controller2's).
  static std::vector<MessageRoute> routes();
  // Replaces the handler of one command in one table (Controller2's
  // included) and returns the old one; null removes the route. For tests.
  static MessageRoute::Handler replaceRoute(MessageRoute::Table table, int8_t command, MessageRoute::Handler handler);

  // Handlers, one per command or sub-command, named after it (onMapInfo for
  // Cmd::MAP_INFO); the envelopes and a few readers keep their own names.
  // Built here:
  static void onServerscreen(Message& msg);
  static void messageSubCommand(Message& msg);
  static void messageNotLogin(Message& msg);
  static void messageNotMap(Message& msg);
  static void onServerMessage(Message& msg);
  static void onMeDieExpDown(Message& msg);
  static void onDelAcc(Message& msg);
  static void onServerAlert(Message& msg);

  // Login answers.
  static void onSetClienttype(Message& msg);
  static void onDialogMessage(Message& msg);
  static void onRegister(Message& msg);
  static void onNoCharacter(Message& msg);
  static void onVerifyAccount(Message& msg);
  static void onPasswordChanged(Message& msg);
  static void onClientInfo(Message& msg);

  // Game data versions and resource downloads.
  static void onBgitemVersion(Message& msg);
  static void onUpdateData(Message& msg);
  static void onSmallimageVersion(Message& msg);
  static void onGetImageSource(Message& msg);
  static void onRequestIcon(Message& msg);
  static void onGetEffdata(Message& msg);
  static void onBackgroundTemplate(Message& msg);
  static void onItemBackground(Message& msg);
  static void onMobTemplate(Message& msg);
  static void readGetImgByName(Message& msg);
  static void onUpdateVersion(Message& msg);
  static void onUpdateMap(Message& msg);
  static void onUpdateSkill(Message& msg);
  static void onUpdateItem(Message& msg);
  static void onInputCard(Message& msg);
  static void onClearTask(Message& msg);
  static void onChangeName(Message& msg);
  static void onUpdatePk(Message& msg);
  static void onNotUseacc(Message& msg);
  static void onMeLoadActive(Message& msg);

  // Readers of the data sets (formats in docs/data-formats.md). Each reads
  // a whole set before it replaces the tables, so a set that does not read
  // leaves the tables as they were.
  // The map set: map names, NPC and monster templates.
  static void createMap(myReader& r);
  // The skill set: skill options, classes with their skill templates.
  static void createSkill(myReader& r);
  // The game-data package; its six arrays are stored when isSaveRMS.
  static void createData(myReader& r, bool isSaveRMS);
  // One part of the item set, stored in its record; returns its type.
  static int createItemNew(myReader& r);
  // One part of the item set; expectedType -1 takes any. Stored (the part
  // as read) when isSave. Returns the part's type.
  static int loadItemNew(myReader& r, int expectedType, bool isSave);
  // The frame table of a large boss, after its images.
  static void readFrameBoss(Message& msg, int mobTemplateId);
  // The two-frame head table (item part 100).
  static void readArrHead(myReader& r);
  // Null when the bytes do not decode.
  static std::shared_ptr<Image> createImage(std::span<const int8_t> data);

  // Map entry, the own character and other characters.
  static void onTileSet(Message& msg);
  static void onTeleport(Message& msg);
  static void onMeLoadPoint(Message& msg);
  static void onBody(Message& msg);
  static void onBag(Message& msg);
  static void onBox(Message& msg);
  static void onMapInfo(Message& msg);
  static void onMapClear(Message& msg);
  static void onPlayerMove(Message& msg);
  static void onPlayerRemove(Message& msg);
  static void onPlayerAdd(Message& msg);
  static void onPlayerUpExp(Message& msg);
  static void onMeUpCoinLock(Message& msg);
  static void onMeChangeCoin(Message& msg);
  static void onItemBuy(Message& msg);
  static void onTaskGet(Message& msg);
  static void onTaskNext(Message& msg);
  static void onTaskUpdate(Message& msg);
  static void onMeUpCoinBag(Message& msg);
  static void onRequestMaptemplate(Message& msg);
  static void onMeLoadAll(Message& msg);
  static void onMeLoadClass(Message& msg);
  static void onMeLoadSkill(Message& msg);
  static void onMeLoadInfo(Message& msg);
  static void onMeLoadHp(Message& msg);
  static void onMeLoadMp(Message& msg);
  static void onPlayerLoadAll(Message& msg);
  static void onPlayerSpeed(Message& msg);
  static void onPlayerLoadLevel(Message& msg);
  static void onPlayerLoadVukhi(Message& msg);
  static void onPlayerLoadAo(Message& msg);
  static void onPlayerLoadQuan(Message& msg);
  static void onPlayerLoadBody(Message& msg);
  static void onPlayerLoadHp(Message& msg);
  static void onPlayerLoadLive(Message& msg);
  static void onBoxSort(Message& msg);
  static void onBoxCoinOut(Message& msg);
  static void onMeAddSkill(Message& msg);
  static void onUpdateTypePk(Message& msg);
  static void onLoadRms(Message& msg);
  static void onMeUpdateSkill(Message& msg);
  static void onGetPlayerMenu(Message& msg);

  // World, combat and social messages.
  static void onChageModBody(Message& msg);
  static void onPetInfo(Message& msg);
  static void onEnemyList(Message& msg);
  static void onAndroidIap(Message& msg);
  static void onUpdateActivepoint(Message& msg);
  static void onTop(Message& msg);
  static void onMobMeUpdate(Message& msg);
  static void onUpdateCooldown(Message& msg);
  static void onMapTrasport(Message& msg);
  static void onUpdateBody(Message& msg);
  static void onGiaoDich(Message& msg);
  static void onMobCapcha(Message& msg);
  static void onMobMaxHp(Message& msg);
  static void onCallDragon(Message& msg);
  static void onCombinne(Message& msg);
  static void onFriend(Message& msg);
  static void onPlayerMenu(Message& msg);
  static void onArchivement(Message& msg);
  static void onNpcBoss(Message& msg);
  static void onNpcAddRemove(Message& msg);
  static void onBigMessage(Message& msg);
  static void onMaxstamina(Message& msg);
  static void onStamina(Message& msg);
  static void onUpdateBag(Message& msg);
  static void onGetBag(Message& msg);
  static void onClanImage(Message& msg);
  static void onUpdateClanid(Message& msg);
  static void onPlayerAttackPlayer(Message& msg);
  static void onPlayerVsPlayer(Message& msg);
  static void onClanInvite(Message& msg);
  static void onClanInfo(Message& msg);
  static void onClanUpdate(Message& msg);
  static void onClanMessage(Message& msg);
  static void onClanMember(Message& msg);
  static void onClanSearch(Message& msg);
  static void onClanCreateInfo(Message& msg);
  static void onSkillNotFocus(Message& msg);
  static void onShop(Message& msg);
  static void onUseItem(Message& msg);
  static void onUpdateCaption(Message& msg);
  static void onMagicTree(Message& msg);
  static void onItemmapRemove(Message& msg);
  static void onItemmapMypick(Message& msg);
  static void onItemmapPlayerpick(Message& msg);
  static void onMeThrow(Message& msg);
  static void onMeDie(Message& msg);
  static void onMeLive(Message& msg);
  static void onPlayerThrow(Message& msg);
  static void onNpcLive(Message& msg);
  static void onNpcDie(Message& msg);
  static void onNpcAttackMe(Message& msg);
  static void onNpcAttackPlayer(Message& msg);
  static void onMobHp(Message& msg);
  static void onPlayerDie(Message& msg);
  static void onPlayerAttackNP(Message& msg);
  static void onItemSale(Message& msg);
  static void onRequestPlayers(Message& msg);
  static void onUpdateAchievement(Message& msg);
  static void phuban_Info(Message& msg);
  static void onOptionHat(Message& msg);
  static void onOpenMenuId(Message& msg);
  static void onOpenUiZone(Message& msg);
  static void onOpenUiConfirm(Message& msg);
  static void onOpenUiMenu(Message& msg);
  static void onOpenUiSay(Message& msg);
  static void onTradeAccept(Message& msg);
  static void onChatMap(Message& msg);
  static void onNpcMiss(Message& msg);
  static void onResetPoint(Message& msg);
  static void onAlertMessage(Message& msg);
  static void onGameInfo(Message& msg);
  static void onPlayerAttackNpc(Message& msg);
  static void onHaveAttackPlayer(Message& msg);
  static void onOpenUiNewmenu(Message& msg);
  static void onMoveFast(Message& msg);
  static void onAddCuuSat(Message& msg);
  static void onMeCuuSat(Message& msg);
  static void onClearCuuSat(Message& msg);
  static void onMessageTime(Message& msg);
  static void onItemmapAdd(Message& msg);
  static void onNpcChange(Message& msg);
  static void onNpcIsDisable(Message& msg);
  static void onNpcIsMove(Message& msg);
  static void onNpcIsFire(Message& msg);
  static void onNpcIsIce(Message& msg);
  static void onNpcIsWind(Message& msg);
  static void onSumonAttack(Message& msg);
  static void onReturnPointMap(Message& msg);
  static void onOpenTextBoxId(Message& msg);
  static void onRequestItemPlayer(Message& msg);
  static void onChatThegioiServer(Message& msg);
  static void onChatVip(Message& msg);
  static void onGetTaskOrder(Message& msg);
  static void onGetTaskUpdate(Message& msg);
  static void onSpeacialSkill(Message& msg);

 private:
  struct Event {
    mSystem::ConnectionEvent kind;
    std::optional<bool> isMain;
  };
  Controller();
  static void pushEvent(mSystem::ConnectionEvent kind, std::optional<bool> isMain);
  static void dispatchSub(MessageRoute::Table table, const char* name, Message& msg);

  static std::vector<MessageRoute> coreRoutes();
  static std::vector<MessageRoute> loginRoutes();
  static std::vector<MessageRoute> dataRoutes();
  static std::vector<MessageRoute> mapRoutes();
  static std::vector<MessageRoute> charRoutes();
  static std::vector<MessageRoute> worldRoutes();
};

}  // namespace CLIENT_NS
