#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/world/BallInfo.h"

namespace CLIENT_NS {

class FrameImage;
class Image;
class mGraphics;

// The lucky draw, played over the game screen: one ball per offered prize
// circles on an aura ring until the draw starts; the player chooses balls
// (keys 1 to 7 or a touch), paid with draw tickets first and then with the
// price, which drop onto a line; button 0 cracks them with a beam and asks
// the server for the result, whose prizes the balls reveal before they fly
// into the character and a panel lists them. Button 0 then asks for a new
// draw; button 1 leaves for the game screen.
//
// Steps: 0 the balls circle (until timeStart), 1 choosing, 2 the beam and
// the result asked for, 3 the result received, 4 the balls fly out, 5 the
// result panel. One per instance (gI); the lucky-draw command opens and ends
// it.
class CrackBallScr : public mScreen {
 public:
  // The aura ring: its points and the angle between two of them.
  static constexpr int kDots = 175;
  static constexpr int kAngleStep = 2;
  // Ring points between two balls at the start.
  static constexpr int kBallSpacing = 25;
  // The ring's centre x, in map pixels.
  static constexpr int kRingX = 360;
  // Where the own character stands for the draw.
  static constexpr int kStandX = 470, kStandY = 408;
  // The beam skill paint of the own character.
  static constexpr int kBeamSkillPaint = 13;
  // Buttons: 0 cracks (and later asks for a new draw), 1 leaves.
  static constexpr int BUTTON_CRACK = 0;
  static constexpr int BUTTON_LEAVE = 1;
  static constexpr int kButtonSize = 24;
  // Balls that keys 1 to 7 choose.
  static constexpr int kKeyBalls = 7;
  // The result panel.
  static constexpr int kPanelW = 230, kPanelH = 40;

  static inline std::shared_ptr<CrackBallScr> instance;
  static CrackBallScr& gI() {
    if (!instance) instance = std::make_shared<CrackBallScr>();
    return *instance;
  }
  // The two buttons: x of each, and their y.
  static inline std::array<int, 2> xSkill{};
  static inline int ySkill = 0;
  // Beam frames, loaded on the first draw.
  static inline std::shared_ptr<FrameImage> fraImgTami, fraImgTami_1, fraImgTami_2;
  static inline std::shared_ptr<Image> imgX, imgReplay;

  std::vector<BallInfo> listBall;
  int step = 0;
  // 0: the price is in xu; otherwise in luong.
  int8_t typePrice = 0;
  // The ring: radius, centre, start angle; its points.
  int rO = 0, xO = kRingX, yO = 0, angle = 0;
  std::array<int, kDots> xDot{}, yDot{};
  // The line chosen balls drop onto.
  int yTo = 0;
  // The last chosen ball and the highlighted button (-1: none).
  int indexSelect = -1, indexSkillSelect = -1;
  int numTicket = 0;
  // The result panel; yP slides down to a third of the half height.
  int xP = 0, yP = 0, wP = kPanelW, hP = kPanelH;
  int price = 0;
  // What the chosen balls not covered by tickets cost.
  int64_t cost = 0;
  // Beam frame counters and the panel's falling speed.
  int countFr = 0, frame = 0, vp = 0;
  std::vector<int16_t> idItem;  // the won prizes
  int64_t timeStart = 0, timeTami = 0;
  bool isTami = false, isCanSkill = false, isSendSv = false;
  int16_t idTicket = 0;

  // A new draw of these prizes (small image ids).
  void SetCrackBallScr(const std::vector<int16_t>& idImage, int8_t typePrice, int price, int16_t idTicket);
  // The server's result: the won prizes.
  void DoneCrackBallScr(std::vector<int16_t> idImage);

  // Tickets used by the chosen balls, and the chosen balls that are paid.
  int checkTicket() const;
  int checkNum() const;
  void checkNumTicket();
  void doClickBall(int index);
  void doClickSkill(int index);
  // Where the result panel comes to rest.
  static int panelRestY();

  // Sets the game screen's flags of an overlay.
  void switchToMe() override;
  // Leaving the draw ends its darkened sky.
  void unLoad() override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;

 private:
  int chosenCount() const;
  int64_t money() const;
  void layOutRing();
  void circle();
  void fall();
  void runBeam(int64_t now);
  void reveal();
  void flyOut();
  static void loadImages();
  void paintWorld(mGraphics& g) const;
  void paintButtons(mGraphics& g) const;
  void paintPurse(mGraphics& g) const;
  void paintResult(mGraphics& g) const;
};

}  // namespace CLIENT_NS
