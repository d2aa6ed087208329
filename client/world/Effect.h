#pragma once
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class EffectData;
class mGraphics;

// An animation from an effect data file, held by EffecMn. It plays its data's
// frame sequence `loop` times (for ever when loop is 0 or less), waiting
// `tLoopCount` ticks between two rounds, at a point or on a character.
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

  int effId = 0;
  int typeEff = LOOP_NORMAL;
  int indexFrom = -1, indexTo = -1;
  bool isNearPlayer = false;
  // The character the effect follows (it may hang in the character's own
  // list, so it does not keep the character alive).
  std::weak_ptr<Char> c;
  // Position in the frame sequence and the frame shown.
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
  std::shared_ptr<EffectData> effData;
  bool ended = false;
};

}  // namespace CLIENT_NS
