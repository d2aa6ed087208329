#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IChatable.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/PopUpYesNo.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/SkillOptionTemplate.h"
#include "client/world/ZoneKey.h"

namespace CLIENT_NS {

class Arrowpaint;
class Char;
class Clan;
class DartInfo;
class EffectCharPaint;
class GamePad;
class IMapObject;
class InfoItem;
class ItemMap;
class ItemTime;
class Message;
class Npc;
class Part;
class PKFlag;
class Skill;
class SkillPaint;
class SkillTemplate;
class mGraphics;

// The in-game screen of the instance: it owns the zone's world lists, runs
// the world's tick in a fixed order, paints the world in layers with the
// interface on top, turns keys and touches into moves, skills and commands,
// keeps the camera on the own character, shows the zone list and the server
// announcements, and hands typed chat lines to the server. One per instance
// (gI); held by std::shared_ptr like every screen.
//
// Main thread only. The message dispatcher fills and empties the world
// lists; the screen itself never removes a character, monster or NPC.
class GameScr : public mScreen, public IChatable {
 public:
  GameScr();

  static GameScr& gI() {
    if (!instance) instance = std::make_shared<GameScr>();
    return *instance;
  }
  static inline std::shared_ptr<GameScr> instance;
  // Whether the game screen is the canvas's current screen (its tick runs).
  static bool isCurrent();

  // Action ids of the screen's own commands (listener: none, so the game
  // screen). 11111 is the menu over a focused player (Char::cmdMenu).
  static constexpr int ACTION_MENU = 11000;
  static constexpr int ACTION_FOCUS = 11001;
  static constexpr int ACTION_FIRE = 11002;
  static constexpr int ACTION_GO_HOME = 11003;
  static constexpr int ACTION_REVIVE = 11004;
  // A key slot of the key shortcut editor; argument the slot and the skill.
  static constexpr int ACTION_SET_KEY_SKILL = 11005;
  static constexpr int ACTION_PLAYER_MENU = 11111;

  // Key skill slots (desktop keys 1..9, 0) and touch skill slots.
  static constexpr int numSkill = 10;
  static constexpr int numSkill_2 = 5;
  // Fly-text slots.
  static constexpr int kFlyTexts = 5;
  static constexpr int kSplashes = 2;

  // ---- the zone's world lists; the own character is not in vCharInMap.
  // Each finds its objects by id (ZoneKey) without a pass over the list.
  static inline ZoneList<Char> vCharInMap;
  static inline ZoneList<Mob> vMob;
  static inline ZoneList<Npc> vNpc;
  static inline ZoneList<ItemMap> vItemMap;
  static inline MyVector<std::shared_ptr<Mob>> vMobAttack;
  static inline MyVector<std::shared_ptr<Clan>> vClan;
  static inline MyVector<std::shared_ptr<InfoItem>> vFriend;
  static inline MyVector<std::shared_ptr<InfoItem>> vEnemies;
  // The PK flags whose pictures are known.
  static inline MyVector<std::shared_ptr<PKFlag>> vFlag;
  // The party members on the map (nothing fills it yet).
  static inline MyVector<std::shared_ptr<Char>> vPtMap;
  // Announcements waiting to scroll; the first one is on show.
  static inline MyVector<std::string> vChatVip;
  static inline MyVector<std::shared_ptr<ItemTime>> textTime;
  // Connection marker frames (7 x 7, stacked); loaded with the game screen's images.
  static inline std::shared_ptr<Image> imgRoomStat;

  // ---- camera: top-left of the view in map pixels, its target and easing
  static inline int cmx = 0, cmy = 0;
  static inline int cmtoX = 0, cmtoY = 0;
  static inline int cmdx = 0, cmdy = 0, cmvx = 0, cmvy = 0;
  // Largest camera position.
  static inline int cmxLim = 0, cmyLim = 0;
  // Visible cells: columns gssx..gssxe and rows gssy..gssye, ends excluded.
  static inline int gssx = 0, gssy = 0, gssxe = 0, gssye = 0;

  // ---- screen geometry
  static inline int gW = 0, gH = 0, gW2 = 0, gH2 = 0, gW3 = 0, gH3 = 0, gW23 = 0, gH23 = 0, gW34 = 0, gH34 = 0,
                    gW6 = 0, gH6 = 0;
  // Larger screen side plus 20.
  static inline int d = 0;
  static inline int cmdBarH = 0, cmdBarX = 0, cmdBarY = 0, cmdBarW = 0;
  static inline int hpBarX = 0, hpBarY = 0, hpBarW = 0, hpBarH = 0, mpBarW = 0, expBarW = 0;
  // Top-left of the skill bar.
  static inline int xC = 0, yC = 0;
  // The skill slots: slot i is the wSkill square at (xSkill + xS[i], yS[i]).
  static inline int xSkill = 0, ySkill = 0, wSkill = 0;
  static inline std::vector<int> xS, yS;
  static inline bool isSmallScr = false;
  // Top of the scenery's layers, set by the scenery painter; -1 until then.
  static inline int firstY = -1;

  // ---- game data
  static inline std::vector<std::shared_ptr<SkillPaint>> sks;
  static inline std::vector<std::shared_ptr<Arrowpaint>> arrs;
  static inline std::vector<std::shared_ptr<DartInfo>> darts;
  static inline std::vector<std::shared_ptr<Part>> parts;
  static inline std::vector<std::shared_ptr<EffectCharPaint>> efs;
  static inline std::vector<std::shared_ptr<NClass>> nClasss;
  // Power needed for each level.
  static inline std::vector<int64_t> exps;
  // The upgrade tables by upgrade level: crystals needed, success chances of
  // clothes, adornments and weapons, their gold costs, the largest chance and
  // the gold of each level. No message fills them yet.
  static inline std::vector<int> crystals, upClothe, upAdorn, upWeapon, coinUpCrystals, coinUpClothes, coinUpAdorns,
      coinUpWeapons, maxPercents, goldUps;
  static inline std::vector<std::shared_ptr<SkillOptionTemplate>> sOptionTemplates;
  static inline std::vector<std::shared_ptr<ItemOptionTemplate>> iOptionTemplates;
  // Versions of the four data sets: the client's (vc) and the server's (vs).
  static inline int8_t vcData = 0, vsData = 0;
  static inline int8_t vcMap = 0, vsMap = 0;
  static inline int8_t vcSkill = 0, vsSkill = 0;
  static inline int8_t vcItem = 0, vsItem = 0;
  // The data sets are in memory for this run.
  static inline bool isLoadAllData = false;
  static inline int typeActive = 0;
  // Healing beans in the bag (set by the bag messages).
  static inline int hpPotion = 0;
  // The own task's steps: the NPC template and the map of each.
  static inline std::vector<int8_t> tasks;
  static inline std::vector<int16_t> mapTasks;
  // The character whose details the panel shows.
  static inline std::shared_ptr<Char> currentCharViewInfo;
  // Clan invitations are shown (record cName + "vci").
  static inline bool isViewClanInvite = false;
  // Server time minus the local clock, in milliseconds.
  static inline int64_t deltaTime = 0;
  static inline int8_t isNewMember = 0;
  // Start and length of the map's timer.
  static inline int64_t timeStartMap = 0;
  static inline int timeLengthMap = 0;
  // The row of the legacy own-info page.
  static inline int indexRow = -1;

  // ---- skill bars: the key slots and the touch slots (null: empty slot).
  // The key bar has numSkill slots with a desktop keyboard and numSkill_2
  // with a phone keypad; the touch bar skillSlots(). A layout is one byte
  // per slot: the template id of the learnt skill there, -1 for none.
  static inline std::vector<std::shared_ptr<Skill>> keySkill;
  static inline std::vector<std::shared_ptr<Skill>> onScreenSkill;
  // The layouts the server keeps (LOAD_RMS, CHANGE_ONSKILL) as last received
  // in this session, by kind: K the keys of a desktop keyboard, O the touch
  // slots, C the keys of a phone keypad. A bar without one holds the learnt
  // skills in template order.
  static inline std::optional<std::vector<int8_t>> layoutKSkill, layoutOSkill, layoutCSkill;

  // ---- information lines: info1 takes the short notices of the whole
  // client; info2 shows private chat and the id of its last writer. Both
  // exist once the game screen was made.
  static inline std::shared_ptr<InfoMe> info1;
  static inline std::shared_ptr<InfoMe> info2;

  // ---- modes
  static inline bool isAutoPlay = false;
  static inline bool canAutoPlay = false;
  // The Gumo event: its screen effect, the effect's ticks, the percent the
  // server last sent and the percent of the creature's meal.
  static inline bool gumoEff = false;
  static inline int tGumoEff = 0;
  static inline int percentGumo = 0;
  static inline int gumoPercent = 0;
  static inline bool isChangeZone = false;
  static inline bool isPaintOther = false;
  // Ticks until the dispatcher's blocking flag is cleared.
  static inline int lockTick = 0;
  static inline int tickMove = 0;
  static inline int64_t timeTickMove = 0;
  // Server announcements are shown.
  static inline bool isPaintChatVip = true;
  static inline bool isNewClanMessage = false;
  // Other characters are not updated while set.
  static inline bool notPaint = false;
  // The world is painted.
  static inline bool isPaint = true;
  static inline bool isPaintAlert = false;
  // Legacy full-screen pages; nothing opens them yet.
  static inline bool isPaintItemInfo = false, isPaintInfoMe = false, isPaintStore = false, isPaintClothes = false,
                     isPaintJewelry = false, isPaintStack = false, isPaintGrocery = false, isPaintUpGrade = false,
                     isPaintConvert = false, isPaintUpPearl = false, isPaintBox = false, isPaintSplit = false,
                     isPaintTrade = false;
  static inline std::shared_ptr<GamePad> gamePad;
  // The analog stick is on (record "analog").
  static inline int isAnalog = 0;
  // The touch controls are used (touch mode).
  static inline bool isUseTouch = false;
  // The dragon-wish scene: its input freeze and its menu.
  static inline bool activeRongThan = false, isUseFreez = false, isRongThanMenu = false;
  // Server effects painted in this repaint (zoom level 1).
  static inline int countEff = 0;
  // The own character wraps the scene in darkness: the black sky covers the
  // scenery and no skill is chosen. Nothing sets it yet.
  static inline bool isCreateDark = false;
  // Sky colour of a dragon shown again on map entry at zoom level 2.
  static constexpr int kRongThanSkyZoom2 = 0x0A0A28;

  // ---- fly texts and splashes (state -1: free slot)
  static inline std::array<std::string, kFlyTexts> flyTextString{};
  static inline std::array<int, kFlyTexts> flyTextX{}, flyTextY{}, flyTextYTo{}, flyTextDx{}, flyTextDy{},
      flyTextColor{}, flyTime{};
  static inline std::array<int, kFlyTexts> flyTextState{-1, -1, -1, -1, -1};
  static inline std::array<int, kSplashes> splashX{}, splashY{}, splashF{}, splashDir{};
  static inline std::array<int, kSplashes> splashState{-1, -1};

  // ---- pictures (missing ones draw nothing)
  static inline std::shared_ptr<Image> imgNut, imgNutF;  // the client switch button, loaded on first use
  static inline std::shared_ptr<Image> imgMenu, imgLbtn, imgLbtnFocus, imgAnalog1, imgAnalog2;
  static inline std::shared_ptr<Image> imgTrans, imgChat, imgFocus, imgFire, imgSkill, imgArrow;
  static inline std::shared_ptr<Image> imgCapcha;  // the server's captcha picture

  // ---- the zone table of the last zone list
  std::vector<int> zones, pts, numPlayer, maxPlayer, rank1, rank2;
  std::vector<std::string> rankName1, rankName2;
  int zoneCol = 6;

  // ---- commands of the bottom bar and the touch buttons
  std::shared_ptr<Command> cmdback, cmdBag, cmdSkill, cmdTiemnang, cmdtrangbi, cmdInfo, cmdFocus, cmdFire, cmdMenu,
      cmdDead;

  // The automatic-attack counter (`auto`, a keyword here).
  int auto_ = 0;
  int64_t lastMove = 0, lastFire = 0, lastUsePotion = 0;
  std::shared_ptr<Skill> lastSkill;

  // ---- pointer state of the world taps
  bool isPointerDowning = false;
  int ptLastDownX = 0, ptLastDownY = 0, ptFirstDownX = 0, ptFirstDownY = 0;
  int64_t ptDownTime = 0;
  bool disableSingleClick = false;
  int64_t lastSingleClick = 0;
  std::shared_ptr<IMapObject> lastClickObject;
  // The click-to-move arrow.
  bool clickMoving = false, clickOnTileTop = false, clickMovingRed = false;
  int clickToX = 0, clickToY = 0, clickMovingP1 = 0, clickMovingTimeOut = 0;

  // ---- the captcha creature while the server asks for a code
  std::shared_ptr<Mob> mobCapcha;
  std::string strCapcha, keyCapcha, keyInput;
  std::shared_ptr<Npc> magicTree;

  // ---- super power and the dragon call
  bool isSuperPower = false;
  int tPower = 0, xPower = 0, yPower = 0, dxPower = 0;
  bool isRongThanXuatHien = false, isRongSylva = false, isMeCallRongThan = false;
  // Sky colour while the dragon scene or the fireworks are on.
  int mautroi = 0x1E1E3C;
  int mapRID = -1, zoneRID = -1, bgRID = -1;
  int xR = 0, yR = 0;

  int timeSkill = 0;
  int nSkill = 0;
  int selectedIndexSkill = -1;

  // ---- the announcement ticker
  int xChatVip = 0;
  int currChatWidth = 0;
  bool startChat = false;
  bool isFireWorks = false;

  // ---- the number draw: the winning numbers, revealed one character every
  // kLotteryStep ticks, with their text and the player's own numbers; the
  // display closes kLotteryHold ticks after the last character.
  static constexpr int kLotteryStep = 10;
  static constexpr int kLotteryHold = 200;
  bool isPaintLottery = false;
  std::string winNumber, strWinNumber, yourNumber;
  // Characters of winNumber on show; ticks of the current step or the hold.
  int lotteryShown = 0, tLottery = 0;

  // ---- the dungeon display: the two teams' names and points, the points
  // that win, the end time, lives left (-1: not counted), a line of text and
  // the result, which stays kPhuBanResultTicks ticks. It belongs to the map
  // where it started.
  static constexpr int kPhuBanResultTicks = 150;
  bool isPaintPhuBan = false;
  std::string phuBanName1, phuBanName2, phuBanInfo, phuBanResult;
  int phuBanPoint1 = 0, phuBanPoint2 = 0, phuBanMaxPoint = 0, phuBanLife = -1;
  int phuBanMapID = -1;
  int64_t phuBanTimeEnd = 0;
  int tPhuBanResult = 0;

  // The timed yes/no question, or null.
  std::shared_ptr<PopUpYesNo> popUpYesNo;
  // HP and mana bars of the own character: shown value and flash.
  int dHP = 0, twHp = 0, dMP = 0, twMp = 0;
  bool isInjureHp = false, isInjureMp = false;

  // ---- screen operations
  void switchToMe() override;
  // Current again after a screen shown over it (the server's form, the
  // radar): no map was loaded, so the server is not told one was.
  void comeBack();
  void unLoad() override {}
  void keyPress(int keyCode) override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;
  // A typed line: the mod's chat hook first, then a private or a map chat.
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
  // Carries out a command that has no listener of its own.
  virtual void actionPerform(int idAction, const std::any& p);

  // ---- layout and camera
  // Lays the screen out for the canvas size and centres the camera on
  // (cx, cy), or on the own character when both are -1, within the map;
  // places the chat line, the touch buttons and the skill bar.
  static void loadCamera(bool fullmScreen, int cx, int cy);
  // Eases the camera toward the own character and keeps it on the map.
  static void updateCamera();
  static void setSkillBarPosition();
  static void setTouchBtn();
  // The game screen's pictures (also after a resource download); it never
  // changes the current screen.
  void loadGameScr();
  // The bottom-bar commands for the own character's state.
  void resetButton();
  static void loadBg() {}
  // Drops the screen's per-session state and the zone's lists.
  static void clearGameScr();
  static void resetAllvector();
  // Not yet built: the character selection's reset and the pop-up size are
  // undescribed beyond their names.
  static void initSelectChar() {}
  static void setPopupSize(int, int) {}
  // Not yet built: the panel's pictures and the duel display.
  static void loadImg() {}
  static void starVS() {}
  // Not yet built: the two special maps the world map never opens
  // on, and the map of the current task step (-1: none).
  static bool isMapFize() { return false; }
  static bool isMapDocNhan() { return false; }
  static int getTaskMapId() { return -1; }

  // ---- skill bars (GameScrSkillBar.cpp)
  // The own skill lists (vSkill, vSkillFight) in the class's template order;
  // the bars then take the skills of the refilled lists.
  static void sortSkill();
  // Both bars for the own character's learnt skills: each from its stored
  // layout, or the skills in template order without one.
  static void loadSkillShortcut();
  // Each slot takes the own learnt skill of its template again (an upgraded
  // skill replaces its old level; one no longer learnt leaves the slot).
  static void refreshSkillBars();
  // A stored layout of its kind arrived: it is kept and fills its bar when
  // this device has that bar (K and C the key bar, O the touch bar).
  void onKSkill(const std::vector<int8_t>& layout);
  void onOSkill(const std::vector<int8_t>& layout);
  void onCSkill(const std::vector<int8_t>& layout);
  // The key shortcut editor: a menu of the key slots; the chosen slot takes
  // the own learnt skill of that template and the bar goes to the server
  // (Service::changeOnKeyScr). Nothing for a skill not learnt.
  void doSetKeySkill(const std::shared_ptr<SkillTemplate>& t);
  // The touch slots editor: the next tap on a touch slot puts the skill
  // there and sends the bar; a tap elsewhere gives up.
  void doSetOnScreenSkill(const std::shared_ptr<SkillTemplate>& t);
  // The skill waiting for a touch slot, or null.
  std::shared_ptr<Skill> skillToPlace;

  // ---- PK flags
  // The picture of a flag, or -1 while it is not known (0 and -1 are no
  // flag).
  static int getFlagImage(int cFlag);
  // A flag's picture arrived: it joins vFlag and the characters carrying the
  // flag show it.
  static void setFlagImage(int8_t cFlag, int image);

  // ---- the number draw and the dungeon display (their messages fill them)
  void showWinNumber(const std::string& num, const std::string& info);
  void showYourNumber(const std::string& num);
  void startPhuBan(const std::string& name1, const std::string& name2, int point1, int point2, int maxPoint,
                   int seconds);
  void updatePhuBanPoint(int point1, int point2);
  void setPhuBanLife(int life);
  void setPhuBanInfo(const std::string& text);
  void endPhuBan(const std::string& result);

  // ---- world queries
  static std::shared_ptr<Char> findCharInMap(int charID);
  // The first NPC of that template.
  static std::shared_ptr<Npc> findNPCInMap(int16_t id);
  static std::shared_ptr<Mob> findMobInMap(int mobId);
  static std::shared_ptr<ItemMap> findItemMapInMap(int itemMapId);
  // The own character's bag has no empty slot.
  bool isBagFull();

  // ---- actions
  // Eats a healing bean, at most once every 10 s.
  void doUseHP();
  void doSelectSkill(const std::shared_ptr<Skill>& skill, bool isShortcut);
  void doUseSkillNotFocus(const std::shared_ptr<Skill>& skill);
  void doDoubleClickToObj(const std::shared_ptr<IMapObject>& obj);
  // The fire key: talks to the focused NPC, picks the focused item or
  // attacks the focused target with the current skill.
  void doFire(bool isFireByShortCut);
  void pickItem();
  bool isAttack();
  bool isMeCanAttackMob(const std::shared_ptr<Mob>& m);
  // The current skill is ready (cooled down) and its mana is at hand.
  bool checkSkillValid();
  bool isCharging();
  bool isOpenUI();
  bool isPaintUI();
  bool isNotPaintTouchControl();
  static bool isVS();
  void autoPlay();

  // ---- trading (GameScrTrade.cpp)
  // A character invites the player to trade: yes accepts, no declines.
  static void giaodich(int playerID);

  // ---- painting helpers
  static void paintBlackSky(mGraphics& g);
  static void resetTranslate(mGraphics& g);

  // ---- zones and announcements
  // Reads the zone list (logged and kept as far as read on a bad payload),
  // then offers it to the boss hunt or opens the zone page.
  void openUIZone(Message& msg);
  void chatVip(const std::string& text);
  // Empties the queue and stops the ticker and the fireworks.
  void clearChatVip();
  // Moves the ticker; when the queue runs out the fireworks end too.
  void updateChatVip();
  void endFireWorks();

  // ---- readers of the game-data package (docs/data-formats.md); each
  // builds its whole table before replacing the old one. A table that does
  // not read raises GameError, except the skill table, which is logged.
  static void readDart();
  static void readEfect();
  static void readArrow();
  static void readSkill();
  static void readPart();

  // ---- short visual events
  static void startFlyText(const std::string& flyString, int x, int y, int dx, int dy, int color);
  static void startSplash(int x, int y, int dir);
  void activeSuperPower(int x, int y);
  void callRongThan(int x, int y);
  void hideRongThan();
  // The dragon is called on the current map and zone (its scene is shown).
  bool isRongThanHere() const;

  // ---- the touch targets, read by the mod's touch hook
  // A touch button of the screen (logical pixels).
  struct TouchBtn {
    int x, y, w, h;
    bool held() const;
    bool tapped() const;
  };
  // Slot i of the skill bar.
  static TouchBtn skillSlot(int i);
  static int skillSlots();
  static const TouchBtn& chatButton() { return btnChat; }
  static const TouchBtn& fireButton() { return btnFire; }
  // The skill slot the pointer is held on; -1 none.
  int keyTouchSkill = -1;

 private:
  // The button layout places the fire and focus buttons.
  friend class TouchConfig;
  static inline TouchBtn btnLeft{}, btnRight{}, btnUp{}, btnFire{}, btnFocus{}, btnMenu{}, btnChat{};
  // Slot i of the bar as the game lays it out: columns of five leftwards
  // from a step inside the bar's corner, below the switch button.
  static TouchBtn defaultSkillSlot(int i);
  // Slots of the key bar on this device.
  static int keySkillSlots();
  // Puts a skill in slot of a bar, out of any other slot of it, and sends
  // the bar as the layout of its kind.
  static void placeSkill(std::vector<std::shared_ptr<Skill>>& bar, int slots, int slot,
                         const std::shared_ptr<Skill>& skill);
  // A key slot command of the key shortcut editor was chosen.
  static void placeKeySkill(const std::any& choice);
  // The touch slot i was tapped while a skill waits for one.
  void placeOnScreenSkill(int i);

  static void layout();
  static void setVisibleTiles();
  void updateMyChar();
  void updateBars();
  void updateFlyText();
  void updateSplash();
  void updateSuperPower();
  void updateClickMove();
  void updateMoveReport();
  void updateLottery();
  void updatePhuBan();
  // The textTime entries count down; those run out leave the list.
  static void updateTextTime();
  bool updateTouchSwitchButton();
  void updateKeyTouchControl();
  void updateMovementKeys();
  void updateSkillKeys();
  void updateCapchaKeys();
  void updatePointer();
  void checkClick(int wx, int wy);
  void checkSingleClick(const std::shared_ptr<IMapObject>& obj, int wx, int wy);
  void checkDoubleClick(const std::shared_ptr<IMapObject>& obj);
  std::shared_ptr<IMapObject> objectAt(int wx, int wy);
  void checkAuto();
  void setCharJump(int cvx);
  void useSkill(const std::shared_ptr<Skill>& skill);

  void paintWorld(mGraphics& g);
  void paintInfoBar(mGraphics& g);
  void paintSkillBar(mGraphics& g);
  void paintTouchControl(mGraphics& g);
  void paintChatVip(mGraphics& g);
  void paintFocusedHp(mGraphics& g);
  void paintClickMove(mGraphics& g);
  void paintSplash(mGraphics& g);
  void paintSuperPower(mGraphics& g);
  void paintLottery(mGraphics& g);
  void paintPhuBan(mGraphics& g);
  void paintAgeNotice(mGraphics& g);

  int checkRemoveImageTick = 0;
  // The own character was dead at the last command reset.
  bool wasDead = false;
};

}  // namespace CLIENT_NS
