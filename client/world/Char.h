#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/world/IMapObject.h"
#include "client/world/MovePoint.h"
#include "client/world/Task.h"
#include "client/world/TaskOrder.h"
#include "mod/overlays/CharEffectTime.h"

namespace CLIENT_NS {

class Arrowpaint;
class Clan;
class Command;
class Effect;
class EffectChar;
class EffectPaint;
class FrameImage;
class Image;
class Info;
class Item;
class ItemMap;
class ItemTime;
class Mob;
class NClass;
class Npc;
class Part;
class PetFollow;
class PlayerDart;
class Skill;
class SkillPaint;
class SkillTemplate;
class Task;
class Archivement;
class mGraphics;

// A person of the world: the own character, the disciple, the other players
// of the zone and, through Npc, the non-player characters. It holds what the
// server tells about it, its place and pose on the tile map, its targets, the
// skill animation in progress and the effects hanging on it. Characters are
// held by std::shared_ptr.
class Char : public IMapObject, public std::enable_shared_from_this<Char> {
 public:
  // States (statusMe); there is no state 11.
  static constexpr int A_STAND = 1;
  static constexpr int A_RUN = 2;
  static constexpr int A_JUMP = 3;
  static constexpr int A_FALL = 4;
  static constexpr int A_DEADFLY = 5;
  static constexpr int A_NOTHING = 6;
  static constexpr int A_ATTK = 7;
  static constexpr int A_INJURE = 8;
  static constexpr int A_AUTOJUMP = 9;
  static constexpr int A_FLY = 10;
  static constexpr int SKILL_STAND = 12;
  static constexpr int SKILL_FALL = 13;
  static constexpr int A_DEAD = 14;
  static constexpr int A_HIDE = 15;
  static constexpr int A_RESETPOINT = 16;

  // PK types (cTypePk).
  static constexpr int PK_NORMAL = 0;
  static constexpr int PK_PHE = 1;
  static constexpr int PK_BANG = 2;
  static constexpr int PK_DOSAT = 3;
  static constexpr int PK_TUYETSAT = 4;
  static constexpr int PK_TUDO = 5;

  // The clan id of a character the client never makes die by itself.
  static constexpr int CLAN_NEVER_DIES = -100;

  // Body-part table per pose frame (cf): for head, leg and body the picture
  // slot of the part and the picture's top-left offset from the feet when
  // facing right (docs/data-formats.md, "Character poses").
  static constexpr int kPoseCount = 32;
  static const std::array<std::array<std::array<int, 3>, 3>, kPoseCount> CharInfo;
  // Where the weapon picture's top-left corner lies from the feet per pose,
  // facing right (docs/data-formats.md, "Character poses").
  static const std::array<int, kPoseCount> CHAR_WEAPONX;
  static const std::array<int, kPoseCount> CHAR_WEAPONY;

  // Makes the character's CharEffectTime first, then sets the fields.
  Char();
  ~Char() override = default;
  Char(const Char&) = default;
  Char& operator=(const Char&) = default;

  // ---- singletons and statics (once per client instance)
  static inline std::shared_ptr<Char> myChar;
  static inline std::shared_ptr<Char> myPet;
  // The own character, made on first use.
  static const std::shared_ptr<Char>& myCharz();
  // The disciple, made on first use.
  static const std::shared_ptr<Char>& myPetz();
  // Drops both (leaving the game); the named pictures still missing are
  // asked for again after the next login.
  static void clearMyChar();

  static inline bool isManualFocus = false;
  static inline bool ischangingMap = false;
  static inline bool isLockKey = false;
  static inline bool isLoadingMap = false;
  static inline bool flag = false;
  static inline bool fallAttack = false;
  // The bubble of the focused NPC.
  static inline std::shared_ptr<ChatPopup> chatPopup;
  static inline int ID_NEW_MOUNT = 30000;
  // The id of the player-menu entry read last.
  static inline int menuSelect = 0;
  // Display switches of the option page.
  static inline bool isPaintAura = false;
  static inline bool isPaintAura2 = false;
  static inline bool isPaintHoPhap = true;
  static inline bool isPaintWing = true;
  static inline bool isHideOtherEffects = false;
  // Head id to avatar id.
  static inline std::vector<int16_t> idHead;
  static inline std::vector<int16_t> idAvatar;
  // Heads drawn with two alternating pictures (groups of head ids).
  static inline std::vector<std::vector<int16_t>> Arr_Head_2Fr;
  // Timed icons of the own character.
  static inline MyVector<std::shared_ptr<ItemTime>> vItemTime;
  // Eye and mount pictures, loaded on first paint.
  static inline std::shared_ptr<Image> eyeTraiDat, eyeSylva;
  static inline std::shared_ptr<Image> imgMount_TD, imgMount_NM, imgMount_NM_1, imgMount_XD;
  static inline std::shared_ptr<Image> imgMount_TD_VIP, imgMount_NM_VIP, imgMount_NM_1_VIP, imgMount_XD_VIP;
  static inline std::shared_ptr<Image> imgEventMount, imgEventMountWing;
  // Named pictures (auras, set effects, hats) already looked up since the
  // login: each is asked of the server at most once per login.
  static inline std::set<std::string> askedImgByName;
  // The frame strip of a named picture; on its first miss the server is
  // asked for it. Null while it is missing.
  static std::shared_ptr<FrameImage> getNamedFrames(const std::string& name);

  // ---- the mod's record, made before anything else of the character
  std::shared_ptr<CharEffectTime> charEffectTime;

  // ---- identity and class
  int charID = 0;
  std::string cName;
  int cgender = 0;  // 0 Earth, 1 Sylva, 2 Korran
  std::shared_ptr<NClass> nClass;
  int clevel = 0;
  std::vector<std::string> strLevel;
  std::string currStrLevel;
  int8_t role = 0;
  int clanID = -1;
  int ctypeClan = 0;
  std::shared_ptr<Clan> clan;
  int rank = 0;
  bool me = false;
  bool cmtoChar = false;
  bool isPet = false;
  bool isMiniPet = false;
  bool havePet = true;
  int8_t petStatus = 0;

  // ---- position and motion
  int cx = 24, cy = 24;
  int cvx = 0, cvy = 0;
  int cdir = 1;
  int statusMe = A_DEADFLY;
  int cp1 = 0, cp2 = 0, cp3 = 0;
  int cf = 0;
  int cspeed = 4;
  int cBonusSpeed = 0;
  int cw = 22, ch = 32, chw = 11, chh = 16;
  bool canFly = true;
  int cxSend = 0, cySend = 0, cdirSend = 1;
  int cxFocus = 0, cyFocus = 0;
  int cactFirst = 5;
  MyVector<std::shared_ptr<MovePoint>> vMovePoints;
  std::shared_ptr<MovePoint> currentMovePoint;
  // The point moveTo made last; the next moveTo writes it again once
  // nothing else holds it.
  std::shared_ptr<MovePoint> lastMovePoint;
  std::shared_ptr<Command> endMovePointCommand;
  bool isLockMove = false;
  bool isLockAttack = false;
  int statusBeforeNothing = 0;
  int16_t xPos = 0, yPos = 0;
  int8_t typePos = 0;
  bool isSetPos = false;
  int tpos = 0;
  int delayFall = 0;
  int cvyJump = 0;
  int cyStartFall = 0;
  int16_t wdx = 0, wdy = 0;
  bool isTeleport = false;
  bool isUsePlane = false;
  // A quick dash under way: its end and the facing there (0: the way it went).
  bool isMoveFast = false;
  int moveFastX = 0, moveFastY = 0, moveFastDir = 0;
  int shadowX = 0, shadowY = 0, shadowLife = 0;
  bool isShadown = true;
  int xSd = 0, ySd = 0;
  bool isFlyUp = false;

  // ---- combat numbers
  int cHP = 0, cHPFull = 0, cHPNew = 0, cHPShow = 0, dHP = 0;
  int cMP = 0, cMPFull = 0;
  int cStamina = 0, cMaxStamina = 0;
  int cDamFull = 0, cDefull = 0, cCriticalFull = 0;
  int64_t cPower = 0;
  int64_t cTiemNang = 0;
  int64_t cNangdong = 0;
  int64_t cLevelPercent = 0;  // ten-thousandths of the level
  int64_t cMaxEXP = 0;
  int cHPGoc = 0, cMPGoc = 0, cDamGoc = 0, cDefGoc = 0, cCriticalGoc = 0;
  int hpFrom1000TiemNang = 0, mpFrom1000TiemNang = 0, damFrom1000TiemNang = 0, defFrom1000TiemNang = 0,
      criticalFrom1000Tiemnang = 0;
  std::array<int16_t, 4> potential{};
  int powerPoint = 0, maxPowerPoint = 0;
  int16_t secondPower = 0;
  std::string strInfo;
  int64_t lastSecondPower = 0;
  int perCentMp = 100;
  bool isInjureHp = false;
  int twHp = 0;
  bool isCrit = false;
  bool isDie = false;
  bool meDead = false;
  int16_t eff5BuffHp = 0, eff5BuffMp = 0;
  int16_t expForOneAdd = 0;

  // ---- money
  int64_t xu = 0;
  int luong = 0;
  int luongKhoa = 0;
  int64_t xuInBox = 0;
  int64_t yen = 0;
  int64_t gold_lock = 0;
  std::string xuStr, luongStr, luongKhoaStr;

  // ---- items (a null slot is empty)
  std::vector<std::shared_ptr<Item>> arrItemBag;
  std::vector<std::shared_ptr<Item>> arrItemBox;
  std::vector<std::shared_ptr<Item>> arrItemBody;
  std::vector<std::vector<std::shared_ptr<Item>>> arrItemShop;

  // ---- skills and the animation in progress
  MyVector<std::shared_ptr<Skill>> vSkill;
  MyVector<std::shared_ptr<Skill>> vSkillFight;
  std::shared_ptr<Skill> myskill;
  std::shared_ptr<Skill> lastNormalSkill;
  std::vector<std::shared_ptr<Skill>> arrPetSkill;
  static inline int skillTemplateId = -1;
  std::shared_ptr<SkillPaint> skillPaint;
  std::shared_ptr<SkillPaint> skillPaintRandomPaint;
  int sType = 0;  // 0 standing, 1 flying frames
  int indexSkill = 0;
  bool isUseSkillAfterCharge = false;
  // Charging a skill, as the server reports it.
  bool isCharge = false;
  bool isFlyAndCharge = false;
  bool isStandAndCharge = false;
  int chargeCount = 0;
  bool hasSendAttack = false;
  std::vector<std::shared_ptr<EffectPaint>> effPaints;
  std::shared_ptr<Arrowpaint> arr;
  std::shared_ptr<PlayerDart> dart;
  std::vector<std::shared_ptr<Mob>> attMobs;
  // Characters point at each other (and at themselves) as targets: held
  // weakly, so a character that leaves the zone is freed.
  std::vector<std::weak_ptr<Char>> attChars;
  bool currentFireByShortcut = false;
  int indexUseSkill = -1;
  bool isAttack = false;

  // ---- focus (at most one is set after a focus search)
  std::shared_ptr<Mob> mobFocus;
  std::shared_ptr<Npc> npcFocus;
  std::weak_ptr<Char> charFocus;  // weak, as attChars
  std::shared_ptr<ItemMap> itemFocus;
  MyVector<std::shared_ptr<IMapObject>> focus;
  int timeFocusToMob = 0;
  std::shared_ptr<Mob> mobMe;
  int tMobMeBorn = 0;

  // ---- PK and duel
  int8_t cTypePk = 0;
  int8_t cPk = 0;
  int8_t cFlag = 0;  // 8 fights every other flag
  int flagImage = 0;
  int testCharId = -9999;
  int killCharId = -9999;
  int8_t resultTest = 0;
  int countKill = 0, countKillMax = 0;

  // ---- states that lock or mark the character
  bool isFreez = false;
  int freezSeconds = 0;
  int seconds = 0;
  int64_t last = 0;  // when seconds was set
  int64_t lastFreez = 0;
  bool stone = false;
  bool sleepEff = false;
  bool blindEff = false;
  bool protectEff = false;
  std::shared_ptr<Effect> eProtect;
  bool huytSao = false;
  bool telePortSkill = false;
  bool isInvisiblez = false;
  bool isHide = false;
  bool isGumoHold = false;
  int holdEffID = 0;
  bool holder = false;
  std::weak_ptr<Char> charHold;
  std::weak_ptr<Mob> mobHold;
  int8_t isMonkey = 0;
  bool isWaitMonkey = false;
  int tWaitMonkey = 0;
  bool isFusion = false;
  bool isMyFusion = false;
  int tFusion = 0;
  bool isNhapThe = false;
  bool isMask = false;
  bool isCopy = false;
  bool isFeetEff = false;

  // ---- appearance
  int head = 0, body = 0, leg = 0, bag = -1, wp = 0;
  int headTemp = -1, bodyTemp = -1, legTemp = -1, bagTemp = -1, wpTemp = -1;
  // The look remembered by setPartOld, while hasPartOld.
  int headOld = -1, bodyOld = -1, legOld = -1, bagOld = -1;
  bool hasPartOld = false;
  int headICON = -1;
  int avatar = 0;
  std::shared_ptr<Part> ph, pl, pb;
  std::vector<int> fBag{0, 0, 1, 1};
  std::vector<int> fHead{0, 0, 0, 0, 0, 0, 1, 1};
  std::vector<int> frEye;
  std::vector<int> frChopNhanh, frChopCham;
  int indexEff = -1, indexEffTask = -1;
  MyVector<std::shared_ptr<EffectChar>> vEff;
  MyVector<std::shared_ptr<Effect>> vEffChar;
  int idAuraEff = -1;
  std::string strEffAura = "aura_";
  int idEff_Set_Item = -1;
  std::string strEff_Set_Item = "set_eff_";
  int idHat = -1;
  std::string strHat_behind = "hat_sau_";
  std::string strHat_font = "hat_truoc_";
  std::string strNgang = "ngang_";
  int idMount = -1;
  bool isHaveMount = false;
  bool isMountVip = false;
  bool isEventMount = false;
  bool isSpeacialMount = false;
  std::string strMount = "mount_";
  int FrameMount = 0;
  int xMount = 0, yMount = 0;
  int speedMount = 0;
  bool isStartMount = false;
  bool isMount = false;
  bool isEndMount = false;
  std::shared_ptr<PetFollow> petFollow;
  std::shared_ptr<Info> chatInfo;
  std::shared_ptr<Command> cmdMenu;
  bool paintName = true;

  // ---- quest
  std::shared_ptr<Task> taskMaint;
  MyVector<std::shared_ptr<TaskOrder>> taskOrders;
  int ctaskId = 0;
  // The task's hint point.
  int x_hint = 0, y_hint = 0;
  // The server dropped the task: none is current, and no NPC carries the
  // task's mark.
  void clearTask();
  // Not yet built: the quest's reaction to a new task or step (the task
  // marks and hints of the panel's task page).
  void taskAction(bool /*isNextStep*/) {}

  // ---- achievements and special skills (the panel's pages)
  std::vector<std::shared_ptr<Archivement>> arrArchive;
  // Per special-skill tab: the rows' texts and icons.
  std::vector<std::vector<std::string>> infoSpeacialSkill;
  std::vector<std::vector<int16_t>> imgSpeacialSkill;
  // The own special skill: its icon (-1 none) and text.
  int16_t imgSpeacialSkillMe = -1;
  std::string infoSpeacialSkillMe;

  // ---- the map object
  int getX() override { return cx; }
  int getY() override { return cy; }
  int getW() override { return 24; }
  int getH() override { return 32; }
  void stopMoving() override {}
  bool isInvisible() override { return false; }

  // One logic tick.
  virtual void update();
  // Draws the character with its layers (map coordinates).
  virtual void paint(mGraphics& g);
  // The shadow under the feet.
  virtual void paintShadow(mGraphics& g);

  // ---- focus
  void searchFocus();
  // o is a Mob, Npc, Char or ItemMap: it becomes the focus, the other kinds
  // are cleared and the focus is manual (also for any other object).
  void focusManualTo(const std::shared_ptr<IMapObject>& o);
  // Keeps one kind and clears the other three: 0 mob, 1 NPC, 2 character,
  // 3 item; any other value clears nothing.
  void clearFocus(int index);
  void deFocusNPC();
  void findNextFocusByKey();
  // The pick key: the nearest map item in reach becomes the focus (a focused
  // item still in reach stays).
  void searchItem();
  // The PK rule: whether the own character may attack cAtt.
  bool isMeCanAttackOtherPlayer(const std::shared_ptr<Char>& cAtt);

  // ---- skills
  std::shared_ptr<Skill> getSkill(const std::shared_ptr<SkillTemplate>& t);
  void saveLoadPreviousSkill();
  void setSkillPaint(const std::shared_ptr<SkillPaint>& sp, int sType);
  void useSkillNotFocus();
  void useChargeSkill(bool isGround);
  void stopUseChargeSkill();
  void setAttack();
  // Eats a healing bean of the bag (asks the server to use one); false when
  // the bag holds none.
  bool doUsePotion();

  // ---- motion
  void moveTo(int toX, int toY, int type);
  void setPos(int16_t x, int16_t y, int8_t typePos);
  // A quick dash to (toX, toY): the character slides there in a few ticks,
  // leaving an after-image where it started, then stands (or falls where
  // no ground holds it) facing endDir (0: the way it went). Walks waiting
  // are dropped; nothing happens while it is dead.
  void moveFast(int toX, int toY, int endDir = 0);
  // The character holds a monster or another character (the holder's side;
  // the held one carries holdEffID).
  void setHoldMob(const std::shared_ptr<Mob>& m);
  void setHoldChar(const std::shared_ptr<Char>& c);
  // The hold on this character ends; its holder lets go.
  void removeHoldEff();
  // Every state effect ends: holds, protection, blind, sleep, stone.
  void removeEffect();
  // Dead, or on the flight to its grave (A_DEAD, A_DEADFLY).
  bool isDeadOrDying() const { return statusMe == A_DEAD || statusMe == A_DEADFLY; }
  void startDie(int16_t toX, int16_t toY);
  void doInjure(int hpShow, int mpShow, bool isCrit, bool isMob);
  void liveFromDead();
  void waitToDie();
  // The own character stands in an exit of the map.
  bool isInWaypoint();

  // ---- appearance and values
  void setPartTemp(int head, int body, int leg, int bag);
  // Remembers the current look before clothes are tried on; resetPartTemp
  // puts the remembered look back (nothing when none was remembered).
  void setPartOld();
  void resetPartTemp();
  // A weapon, body or leg of -1 becomes the default part: the gender's
  // outfit of the character creation, no weapon picture (0).
  void setDefaultWeapon();
  void setDefaultBody();
  void setDefaultLeg();
  // Body and leg become the default parts (before the worn items are read).
  void setDefaultPart();
  // Appears at once where it stands.
  void show();
  // Not yet built: the storage box's sorting (the box page).
  void boxSort() {}
  int64_t checkLuong() const { return int64_t{luong} + luongKhoa; }
  int avatarz() const;
  bool isPaint();
  bool isOutX() const;
  void paintCharBody(mGraphics& g, int x, int y, int dir, int f, bool isPaintBag);
  // The head's first picture centred at (x, y), mirrored unless dir is 1.
  void paintHead(mGraphics& g, int x, int y, int dir);
  void paintBag(mGraphics& g, std::span<const int16_t> id, int x, int y, int dir, bool isPaintChar);
  // The back item's frame now (an index into its pictures), and one of its
  // pictures drawn on the body.
  size_t bagFrame() const;
  void paintBagPicture(mGraphics& g, int16_t pic, int x, int y, int dir);
  static bool isCharBodyImageID(int id);
  void addEffChar(const std::shared_ptr<Effect>& e);
  // Type -1 removes every hanging effect, any other type those with that id.
  void removeEffChar(int type, int id);
  // A line in the character's chat bubble.
  void addInfo(const std::string& s);
  // The power bar of the own character: its text, points, maximum and the
  // seconds it keeps.
  void setPowerInfo(const std::string& info, int16_t p, int16_t maxp, int16_t sc);
  // Not yet built: the fusion's animation (the fusion display fills it in).
  void setFusion(int8_t /*type*/) {}
  std::shared_ptr<Effect> getEffById(int id);
  void cleanFlagBagEffects();
  void applyCharLevelPercent();
  std::string getStrLevel() const;
  // Villages, where revenge does not apply.
  static bool isLang(int mapId);

 protected:
  // The shared pointer that holds this character, when one does.
  std::shared_ptr<Char> self();
  // The part of the table with that id, when it exists.
  static std::shared_ptr<Part> partOf(int id);
  void paintNameAndBars(mGraphics& g);
  void paintMount(mGraphics& g, bool front);
  // The picture layers hanging on the character: the set effect (super
  // aura), the aura, the hanging effects and the pet effects.
  void paintSuperEffBehind(mGraphics& g);
  void paintSuperEffFront(mGraphics& g);
  void paintAuraBehind(mGraphics& g);
  void paintAuraFront(mGraphics& g);
  void paintEffBehind(mGraphics& g);
  void paintEffFront(mGraphics& g);
  void paintEff_Pet(mGraphics& g);
  // The hat over the head (behind the body or in front of the head).
  void paintHat(mGraphics& g, int x, int y, int dir, int f, bool front);
  void paintWeapon(mGraphics& g, int x, int y, int dir, int f);
  // A held character shakes the view.
  void shiftCameraGumo(mGraphics& g);
  void paintEyes(mGraphics& g, int x, int y, int dir, int f);
  static void loadImages();

 private:
  // The ground tests the motion, skill and shadow code share: whether the
  // current map's grid is loaded, whether (x, y) stands on a tile's top.
  static bool gridLoaded();
  static bool onTop(int x, int y);
  // -1, 0 or 1 by the sign of v.
  static int sign(int v);
  void updateStatusEffects();
  void updateFreeze();
  void updateCmdMenu();
  void updateSkillPaint();
  void endSkillPaint();
  void updateEffect();
  void updateOwnMapEdge();
  void updateMovePoint();
  void updateMoveFast();
  void updateMount();
  // Two dust puffs at the feet (a landing, the start of a flight).
  void startDust();
  // The named picture layer shown on this character: its layers are hidden
  // while dead and, with the option, on other characters.
  bool showsPictureLayers() const;
  void paintNamedLayer(mGraphics& g, const std::string& name, int x, int y);
  void standOrFall();
  void landOrNothing();
  // Within 16 x 24 px of the move point: stands on it and lets it go.
  bool arriveIfNear(const MovePoint& mp, int dx, int dy);
  void updateCharStand();
  void updateCharRun();
  void updateCharJump();
  void updateCharFall();
  void updateCharDeadFly();
  void updateCharNothing();
  void updateCharAutoJump();
  void updateCharFly();
  void updateCharDead();
  void updateResetPoint();
  bool wallAhead(int dir) const;
  // Where a walk of step pixels along the row ends: before the first wall
  // met (blocked), else at its end.
  int walkStop(int step, bool& blocked) const;
  bool canAttackFocusedPlayer();
  bool searchNpc(int& best, std::shared_ptr<Npc>& found);
  bool searchItem(bool hadItemFocus, int& best, std::shared_ptr<ItemMap>& found);
  void mobBox(int& x0, int& x1, int& y0, int& y1) const;
  bool searchMob(int& best, std::shared_ptr<Mob>& found);
  bool searchChar(int& best, std::shared_ptr<Char>& found);
  void dropDuelFocus();
  int deadFlyTicks = 0;
  bool hasDeathTarget = false;
};

}  // namespace CLIENT_NS
