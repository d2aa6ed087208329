#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class EffectData;
class mGraphics;

// An animation from an effect data file, held by EffecMn. It plays rounds of
// its data's play order `loop` times (for ever when loop is 0 or less),
// waiting `tLoopCount` ticks between two rounds, at a point or on a character.
// A round plays the positions indexFrom..indexTo of the play order when both
// are set (the whole order otherwise). Kinds:
// - NEAR_PLAYER: the whole order while the own character is within
//   NEAR_DISTANCE on both axes when a round starts (isNearPlayer), the range
//   otherwise: a creature idles on its range and stirs when one comes close;
// - LOOP_TRANS: every round is mirrored against the one before;
// - BACKGROUND: painted with the scenery's layers, not the world's;
// - CHAR, CHAR_PET_EFF: follow their character.
// The spectators (KHANGIA1..KHANGIA5) play their own frame lists
// (khangia1..khangia5, frame numbers taken modulo the data's frames) instead
// of the play order.
class Effect {
 public:
  // Kinds (typeEff).
  static constexpr int NEAR_PLAYER = 0;
  static constexpr int LOOP_NORMAL = 1;
  static constexpr int LOOP_TRANS = 2;
  static constexpr int BACKGROUND = 3;
  static constexpr int CHAR = 4;
  static constexpr int CHAR_PET_EFF = 5;

  // Named effect ids.
  static constexpr int FIRE_TD = 0;
  static constexpr int BIRD = 1;
  static constexpr int FIRE_SYLVA = 2;
  static constexpr int FIRE_KORRAN = 3;
  static constexpr int CA = 4;
  static constexpr int FROG = 5;
  static constexpr int ECH = 6;
  static constexpr int TACKE = 7;
  static constexpr int RAN = 8;
  static constexpr int KHI = 9;
  static constexpr int GACON = 10;
  static constexpr int DANONG = 11;
  static constexpr int DANBUOM = 12;
  static constexpr int QUA = 13;
  static constexpr int THIENTHACH = 14;
  static constexpr int CAVOI = 15;
  static constexpr int NAM = 16;
  static constexpr int RONGTHAN = 17;
  static constexpr int BUOMBAY = 26;
  static constexpr int KHUCGO = 27;
  static constexpr int DOIBAY = 28;
  static constexpr int CONMEO = 29;
  static constexpr int LUATAT = 30;
  static constexpr int ONGCONG = 31;
  static constexpr int KHANGIA1 = 42;
  static constexpr int KHANGIA2 = 43;
  static constexpr int KHANGIA3 = 44;
  static constexpr int KHANGIA4 = 45;
  static constexpr int KHANGIA5 = 46;

  // How close the own character comes to stir a NEAR_PLAYER effect, px.
  static constexpr int NEAR_DISTANCE = 48;
  // Frame lists of the spectators.
  static inline const std::vector<int16_t> khangia1 = {0, 0, 1, 1};
  static inline const std::vector<int16_t> khangia2 = {0, 0, 0, 1, 1, 1};
  static inline const std::vector<int16_t> khangia3 = {0, 1, 2, 1};
  static inline const std::vector<int16_t> khangia4 = {0, 0, 1, 1, 2, 2};
  static inline const std::vector<int16_t> khangia5 = {0, 1};

  int effId = 0;
  int typeEff = LOOP_NORMAL;
  int indexFrom = -1, indexTo = -1;
  bool isNearPlayer = false;
  // The character the effect follows (it may hang in the character's own
  // list, so it does not keep the character alive).
  std::weak_ptr<Char> c;
  // Position in the play order and the frame shown.
  int t = 0;
  int currFrame = 0;
  int x = 0, y = 0;
  int loop = 0;
  // Ticks left of the pause between rounds, and the pause.
  int tLoop = 0;
  int tLoopCount = 0;
  bool isPaint = false;
  // Paint layer 1..4.
  int layer = 1;
  int isStand = 0;
  int trans = 0;

  // Loaded effect data, by id.
  static inline MyVector<std::shared_ptr<EffectData>> vEffData;
  static inline MyVector<int> lastEff;
  static inline MyVector<int> newEff;

  Effect(int effId, int x, int y, int layer, int loop, int loopCount);
  Effect(int effId, std::shared_ptr<Char> c, int layer, int loop, int loopCount);

  // The data entry of id in vEffData, made empty when absent.
  static std::shared_ptr<EffectData> getEffDataById(int id);

  void update();
  void paint(mGraphics& g);
  // True once the last round has been played (or for an id below 0).
  bool isEnded() const { return ended; }
  const std::shared_ptr<EffectData>& data() const { return effData; }

 private:
  // Finds the data, else reads "/x{zoom}/effectdata/{id}/data" with its
  // picture, else asks the server for it.
  void loadData();
  // The play order of a round: the spectators' list or the data's.
  const std::vector<int16_t>& sequence() const;
  // Chooses the positions of the next round (roundFirst..roundLast).
  void beginRound(int length);
  std::shared_ptr<EffectData> effData;
  bool ended = false;
  bool inRound = false;
  int roundLast = 0;
};

}  // namespace CLIENT_NS
