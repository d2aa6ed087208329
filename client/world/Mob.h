#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/IMapObject.h"
#include "client/world/MobTemplate.h"

namespace CLIENT_NS {

class Char;
class EffectData;
class Image;
class mGraphics;

// A monster of the zone, addressed by its index in the zone's list (mobId).
// It wanders around its spawn point by its template's movement type, plays
// its attack, hurt and death animations, and draws from its template's
// frames (docs/data-formats.md, "Monster frames").
class Mob : public IMapObject, public std::enable_shared_from_this<Mob> {
 public:
  // Status.
  static constexpr int MA_INHELL = 0;
  static constexpr int MA_DEADFLY = 1;
  static constexpr int MA_STANDWAIT = 2;
  static constexpr int MA_ATTACK = 3;
  static constexpr int MA_STANDFLY = 4;
  static constexpr int MA_WALK = 5;
  static constexpr int MA_FALL = 6;
  static constexpr int MA_INJURE = 7;
  // Movement types of templates.
  static constexpr int TYPE_DUNG = 0;
  static constexpr int TYPE_DI = 1;
  static constexpr int TYPE_NHAY = 2;
  static constexpr int TYPE_LET = 3;
  static constexpr int TYPE_BAY = 4;
  static constexpr int TYPE_BAY_DAU = 5;

  // Frame sequences of the old-style frames (indexes into the data's frames).
  static const std::vector<int> kStand, kMove, kMoveFast, kAttack1, kAttack2, kHurt;

  static inline std::vector<std::shared_ptr<MobTemplate>> arrMobTemplate;
  static inline std::shared_ptr<Mob> lastMob;
  // Templates whose frames were asked for or loaded for the current map.
  static inline MyVector<std::shared_ptr<MobTemplate>> newMob;
  static inline std::shared_ptr<Image> imgHP;

  // ---- identity
  int mobId = 0;
  int templateId = 0;
  std::string mobName;
  int8_t level = 0;
  int8_t levelBoss = 0;
  bool isBoss = false;
  bool isMobMe = false;  // a creature summoned by a character
  int sys = 0;
  int exp = 0;

  // ---- position
  int x = 0, y = 0;
  int xFirst = 0, yFirst = 0;
  int16_t pointx = 0, pointy = 0;
  int dir = 1, dirV = 1;
  int vy = 0;
  int w = 24, h = 24;
  int xSd = 0, ySd = 0;
  bool isOutMap = false;

  // ---- life
  int hp = 0, maxHp = 0, hpInjure = 0;
  bool isDie = false;
  int64_t lastTimeDie = 0;
  int countDie = 0;
  std::weak_ptr<Char> injureBy;
  bool injureThenDie = false;
  int dame = 0, dameMp = 0;

  // ---- state
  int status = MA_STANDWAIT;
  int p1 = 0, p2 = 0, p3 = 0;
  int timeStatus = 0;
  int forceWait = 0;
  bool isFreez = false;
  int seconds = 0;
  int64_t last = 0, cur = 0;
  bool isDisable = false, isDontMove = false, isFire = false, isIce = false, isWind = false;
  bool blindEff = false, sleepEff = false;
  int holdEffID = 0;
  // The hold on it ends, and whoever held it lets go.
  void removeHoldEff();

  // ---- attack
  std::weak_ptr<Char> cFocus;
  std::weak_ptr<Mob> mobToAttack;
  bool isBusyAttackSomeOne = false;
  int charIndex = 0;
  MyVector<std::shared_ptr<Mob>> vMobMove;
  int typeSuperEff = 0;

  // ---- painting
  int frame = 0;
  int tick = 0;
  std::vector<std::vector<int>> frameArr;
  std::vector<int> stand, move, moveFast, attack1, attack2, hurt;
  bool isGetFr = false;
  bool changBody = false;
  int16_t smallBody = 0;
  int color = 0;
  int len = 0;
  int w_hp_bar = 24;
  int per = 100, per_tem = 100;
  int h_hp_bar = 2;
  std::shared_ptr<Image> imgHPtem;
  int offset = 0;
  int cou = 0;
  std::string flystring;
  int flyx = 0, flyy = 0, flyIndex = 0;
  bool isHintFocus = false;
  bool isShadown = true;
  int wy = 0, wt = 0, fy = 0, ty = 0;

  Mob();
  Mob(int mobId, bool isDisable, bool isDontMove, bool isFire, bool isIce, bool isWind, int templateId, int sys,
      int hp, int8_t level, int maxHp, int16_t pointx, int16_t pointy, int8_t status, int8_t levelBoss);

  // ---- the map object
  int getX() override { return x; }
  int getY() override { return y; }
  int getW() override { return w; }
  int getH() override { return h; }
  // A walking monster stops: standing-wait with its counters cleared.
  void stopMoving() override;
  // In hell or dying.
  bool isInvisible() override { return status == MA_INHELL || status == MA_DEADFLY; }

  // Alive for targeting.
  bool isAlive() const { return status >= MA_STANDWAIT; }
  // arrMobTemplate[templateId], or null for an id outside the table.
  std::shared_ptr<MobTemplate> getTemplate() const;
  virtual void update();
  virtual void paint(mGraphics& g);
  void paintShadow(mGraphics& g);
  // Plays the hurt animation.
  void setInjure();
  // Attacks the character (the injury shows on it when the blow lands).
  void setAttack(const std::shared_ptr<Char>& target);
  // Attacks another monster (a summoned creature's blow): it plays its hurt
  // animation when the blow lands.
  void attackOtherMob(const std::shared_ptr<Mob>& target);
  void startDie();
  bool isBigBoss() const;
  // The template's frames are those of a large boss (their own sequence).
  static bool isNewBoss(int templateId);
  // A template whose frames run their own animation (large bosses).
  bool isTypeNewMod() const;
  bool isUpdate() const;
  // The frames of the template, asking the server for them once when they
  // are missing.
  std::shared_ptr<EffectData> getData();

  // The boss's super effect: a ring of eight sparks circling it, coloured by
  // typeSuperEff (0 red, 1 blue, 2 yellow); the angle in degrees.
  static constexpr int kSuperEffSparks = 8;
  int superEffAngle = 0;
  void updateSuperEff();
  // The half of the ring behind the body, or the half in front of it.
  void paintSuperEff(mGraphics& g, bool front);
  // Burning, icing and wind over the body.
  void paintElementEffects(mGraphics& g);

  // Where the server sends a large boss; it eases there between actions.
  int xTo = 0, yTo = 0;
  // A large boss's last action from the server and the characters it hit;
  // haftBody once its body is cut in half.
  struct BossTarget {
    std::weak_ptr<Char> c;
    int damage = 0;
  };
  int8_t bossAction = -1;
  std::vector<BossTarget> bossTargets;
  bool haftBody = false;
  void setBossAction(int8_t action, std::vector<BossTarget> targets) {
    bossAction = action;
    bossTargets = std::move(targets);
  }
  // The zone's first large boss of each kind, or null.
  static std::shared_ptr<Mob> getBigBoss();
  static std::shared_ptr<Mob> getBigBoss2();
  static std::shared_ptr<Mob> getBachTuoc();

 protected:
  // The tick of a large boss: it stays where the server puts it (easing to
  // xTo, yTo) and plays its standing frames; hurt and dying as any monster.
  void updateLargeBoss();

 private:
  std::shared_ptr<Char> focusChar() const { return cFocus.lock(); }
  int moveType() const;
  void updateMobStandWait();
  void updateMobWalk();
  void updateMobAttack();
  void updateMobStandFly();
  void updateMobFall();
  void updateDeadFly();
  void updateInjure();
  void updateNewMod();
  void updateStatusEffects();
  void pickNextPoint();
  // A standing monster's pause (forceWait, then its own wait) before its next point.
  void waitThenMove();
  // Sleeping, frozen, disabled or held monsters stay where they are.
  bool frozenInPlace() const;
  void paintFrame(mGraphics& g, const EffectData& data, int frameIndex, int px, int py);
  int sequenceFrame(const std::vector<int>& seq) const;
  int toX = 0;  // walk target
  bool askedData = false;
};

}  // namespace CLIENT_NS
