// The upgrade's result animation, played by the main panel over the darkened
// game scene instead of both panels: a ring of item icons around the NPC
// (in screen space) that pulses, then the success or failure effect and the
// NPC's words.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/text/mResources.h"
#include "client/ui/EffectPanel.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Npc.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

// Animation kinds.
constexpr int kRing5 = 0, kPair = 1, kRing7 = 2, kCentre = 3, kEveryItem = 4;
// An item of this template type takes the ring of kind 0.
constexpr int kRingItemType = 14;
// The radius shrinks from 90 to 0 in 18 steps of 5 and grows back the same way.
constexpr int kFullRadius = 90;
constexpr int kRadiusStep = 5;
constexpr int kResultGrowth = 10;
constexpr int kResultEnd = 299;
constexpr int kFailTextRadius = 20;
// The limits are tested before a step is added. As speed starts at 1 and moves by 2, it peaks at
// 41 and slows down to 9.
constexpr int kMaxSpeed = 40, kMinSpeed = 10, kSpeedStep = 2;
// Effects of the catalogue.
constexpr int kEffSuccessRing = 20, kEffSuccess = 21, kEffFail = 22, kEffSpark = 114, kEffGlow = 132;
constexpr int kEffLoops = 2;
constexpr int kResultWait = 10;
constexpr int kSuccessEnd = -51;

// An icon of -1 means there is nothing to draw, and drawIcon skips it.
int16_t iconOf(const std::shared_ptr<Item>& item) {
  return item && item->template_ ? item->template_->iconID : int16_t{-1};
}

void drawIcon(mGraphics& g, int16_t icon, int x, int y) {
  if (icon >= 0) SmallImage::drawSmallImage(g, icon, x, y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
}

}  // namespace

// Starts an animation of the given kind. The icons are copied out of vItemCombine here, so
// painting does not depend on the list afterwards. Here time counts the pulses still to play, or
// the bursts for the centre kind.
void Panel::setCombineEff(int kind) {
  typeCombine = kind;
  rS = kFullRadius;
  const std::vector<std::shared_ptr<Item>> items(vItemCombine.begin(), vItemCombine.end());
  iconID.clear();
  switch (kind) {
    case kRing5:
      iDotS = 5;
      angleS = angleO = 90;
      time = 2;
      for (const auto& item : items) {
        // Items of the ring type supply the five circling icons and the others the one in the
        // middle. If several items fall on one side, the last one wins.
        if (item && item->template_ && item->template_->type == kRingItemType) {
          iconID2 = iconOf(item);
        } else {
          iconID1 = iconOf(item);
        }
      }
      break;
    case kPair:
      iDotS = 2;
      angleS = angleO = 0;
      time = 1;
      iconID1 = items.empty() ? int16_t{-1} : iconOf(items[0]);
      iconID2 = items.size() < 2 ? int16_t{-1} : iconOf(items[1]);
      break;
    case kRing7:
      iDotS = 7;
      angleS = angleO = 25;
      time = 1;
      // All seven dots share one icon, that of the last item in the list.
      for (const auto& item : items) iconID1 = iconOf(item);
      break;
    case kCentre:
      iDotS = 1;
      angleS = angleO = 1;
      time = 4;
      iconID1 = items.empty() ? int16_t{-1} : iconOf(items[0]);
      // This kind is placed at the middle of the screen; the other kinds keep the xS and yS they
      // already have.
      xS = GameCanvas::hw;
      yS = GameCanvas::hh;
      break;
    default:
      // Unknown kinds are turned into this one, so later comparisons with kEveryItem hold for them
      // too.
      typeCombine = kEveryItem;
      iDotS = static_cast<int>(items.size());
      angleS = angleO = 25;
      time = 1;
      for (const auto& item : items) iconID.push_back(iconOf(item));
      break;
  }
  speed = 1;
  isSpeedCombine = true;
  isDoneCombine = false;
  isCompleteEffCombine = false;
  isPaintCombine = true;
  combineTextShown = false;
  countUpdate = countR = 0;
  countWait = kResultWait;
  // Kind 4 without items: one dot, at the centre.
  const int dots = std::max(iDotS, 1);
  // Whole degrees between neighbours: 5 dots stand 72 apart and 2 dots 180. Seven dots give 51,
  // which adds up to 357, so the last gap is 3 degrees wider.
  iAngleS = 360 / dots;
  xArgS.assign(static_cast<size_t>(dots), 0);
  yArgS.assign(static_cast<size_t>(dots), 0);
  // setDotStar loops over the size of xDotS and writes the other three arrays by the same index,
  // so all four must have one entry per dot.
  xDotS.assign(static_cast<size_t>(dots), xS);
  yDotS.assign(static_cast<size_t>(dots), yS);
  setDotStar();
}

// Places the dots around (xS, yS) at radius rS, starting at angleS and stepping back by iAngleS.
// It uses up angleS on the way, so a caller must set it from angleO before each call. With 5 dots
// from 90 the angles are 90, 18, 306, 234 and 162.
void Panel::setDotStar() {
  if (typeCombine == kEveryItem && iconID.empty()) {
    xDotS.assign(1, xS);
    yDotS.assign(1, yS);
    return;
  }
  for (size_t i = 0; i < xDotS.size(); ++i) {
    // One correction each way is enough, since a step is at most 360 degrees.
    if (angleS < 0) angleS += 360;
    if (angleS >= 360) angleS -= 360;
    // The sine and cosine are scaled by 1024. Their signs are dropped here, and the quadrant
    // branches below choose the direction, with y growing downwards: angle 90 lies straight above
    // the centre.
    const int dy = std::abs(Res::sin(angleS) * rS / 1024);
    const int dx = std::abs(Res::cos(angleS) * rS / 1024);
    xArgS[i] = dx;
    yArgS[i] = dy;
    if (angleS < 90) {
      xDotS[i] = xS + dx;
      yDotS[i] = yS - dy;
    } else if (angleS < 180) {
      xDotS[i] = xS - dx;
      yDotS[i] = yS - dy;
    } else if (angleS < 270) {
      xDotS[i] = xS - dx;
      yDotS[i] = yS + dy;
    } else {
      xDotS[i] = xS + dx;
      yDotS[i] = yS + dy;
    }
    angleS -= iAngleS;
  }
}

// Advances the animation by one update. In the first phase the ring pulses until time runs out;
// isCompleteEffCombine then switches to the second phase, which plays the result held in
// combineSuccess, 0 being failure.
void Panel::updateCombineEff() {
  if (countUpdate > 0) --countUpdate;
  if (countR > 0) --countR;
  if (countUpdate > 0) return;
  const int tick = GameCanvas::gameTick;
  if (!isCompleteEffCombine) {
    // Without a result the animation ends at once, with no effect and no words.
    if (combineSuccess == -1) {
      isCompleteEffCombine = isDoneCombine = true;
      return;
    }
    if (time < 1) {
      // The end of the first phase waits for a tick divisible by 20. Setting countWait back to its
      // start value is what lets the result effect fire on the next update.
      if (tick % 20 == 0) {
        isCompleteEffCombine = true;
        countWait = kResultWait;
        return;
      }
    } else if (typeCombine == kCentre) {
      if (tick % 10 == 0) {
        EffectPanel::addServerEffect(kEffSuccess, xS - 10, yS + 25, 1);
        --time;
      }
    } else {
      if (tick % 2 == 0) {
        if (isSpeedCombine) {
          if (speed < kMaxSpeed) speed += kSpeedStep;
        } else if (speed > kMinSpeed) {
          speed -= kSpeedStep;
        }
      }
      if (countR == 0) {
        if (isSpeedCombine) {
          // One pulse is a shrink to 0 and a growth back to 90. The count drops at the small end,
          // so after the last pulse the radius stays 0 and the icons remain gathered at the
          // centre.
          if (rS >= 1) {
            rS -= kRadiusStep;
          } else if (tick % 10 == 0) {
            isSpeedCombine = false;
            --time;
            // Holds the ring still in size for a few updates at the turn, while it keeps rotating.
            countR = 5;
            countWait = kResultWait;
          }
        } else if (rS < kFullRadius) {
          rS = std::min(rS + kRadiusStep, kFullRadius);
        } else if (tick % 10 == 0) {
          isSpeedCombine = true;
          countR = 10;
        }
      }
      // The remainder of a negative number is negative in C++, so 360 is added and the remainder
      // taken again: 5 - 11 = -6 becomes 354.
      angleO = ((angleO - speed) % 360 + 360) % 360;
      angleS = angleO;
      setDotStar();
    }
    if (tick % 20 == 0) {
      if (typeCombine != kCentre) EffectPanel::addServerEffect(kEffGlow, xS, yS, kEffLoops);
      EffectPanel::addServerEffect(kEffSpark, xS, yS + 20, kEffLoops);
    }
    return;
  }
  if (combineSuccess == 0) {
    // countWait equals its start value for one update, so the effect is added once. The radius now
    // serves as a timer: from 0 it grows by 10, reaching the words at 20 and the end condition at
    // 300, which then waits for a tick divisible by 20.
    if (countWait == kResultWait) EffectPanel::addServerEffect(kEffFail, xS - 3, yS + 25, 1);
    --countWait;
    rS += kResultGrowth;
    if (!combineTextShown && rS >= kFailTextRadius) {
      combineTextShown = true;
      addTextCombineNPC(idNPC, mResources::combineFail.value_or(""));
    }
    if (rS > kResultEnd && tick % 20 == 0) endCombineEff();
  } else {
    if (countWait == kResultWait) {
      if (typeCombine == kRing7) {
        EffectPanel::addServerEffect(kEffSuccessRing, xS - 3, yS + 15, kEffLoops);
      } else {
        EffectPanel::addServerEffect(kEffSuccess, xS - 10, yS + 25, 1);
      }
      addTextCombineNPC(idNPC, mResources::combineSuccess.value_or(""));
      // From here paintCombineEff shows the single icon iconID3 at the centre instead of the ring.
      isPaintCombine = false;
    }
    --countWait;
    // Counting from 10 down to -51 keeps the success picture up for 61 updates.
    if (countWait <= kSuccessEnd) {
      countWait = kSuccessEnd + 1;
      endCombineEff();
    }
  }
}

// Returns to the idle state set by setTypeCombine and removes the running effects. The kind with
// every item closes the panel; the others stay on the page and, on a wide screen, get a new bag
// panel.
void Panel::endCombineEff() {
  const int kind = typeCombine;
  combineSuccess = -1;
  isDoneCombine = isCompleteEffCombine = true;
  EffectPanel::clear();
  if (kind == kEveryItem) {
    timeShow = 0;
    hideNow();
    return;
  }
  if (GameCanvas::w > 2 * WIDTH_PANEL) openCombineBag();
}

// The order sets the layers: the darkened scene, the NPC over it, then the icons, and the effects
// on top.
void Panel::paintCombineEff(mGraphics& g) {
  GameScr::paintBlackSky(g);
  paintCombineNPC(g);
  if (!isPaintCombine) {
    drawIcon(g, iconID3, xS, yS);
  } else {
    switch (typeCombine) {
      case kRing5:
        drawIcon(g, iconID1, xS, yS);
        for (size_t i = 0; i < xDotS.size(); ++i) drawIcon(g, iconID2, xDotS[i], yDotS[i]);
        break;
      case kPair:
        if (xDotS.size() >= 2) {
          drawIcon(g, iconID1, xDotS[0], yDotS[0]);
          drawIcon(g, iconID2, xDotS[1], yDotS[1]);
        }
        break;
      case kRing7:
        for (size_t i = 0; i < xDotS.size(); ++i) drawIcon(g, iconID1, xDotS[i], yDotS[i]);
        break;
      case kCentre: drawIcon(g, iconID1, xS, yS); break;
      default:
        // Both sizes are checked because a start without items has one dot but no icon.
        for (size_t i = 0; i < xDotS.size() && i < iconID.size(); ++i) drawIcon(g, iconID[i], xDotS[i], yDotS[i]);
        break;
    }
  }
  EffectPanel::paintAll(g);
}

void Panel::paintCombineNPC(mGraphics& g) {
  // NPCs are painted in world coordinates, so the camera offset is applied here and taken back
  // afterwards; the icons that follow are placed in screen coordinates.
  g.translate(-GameScr::cmx, -GameScr::cmy);
  for (const auto& npc : GameScr::vNpc) {
    if (npc && npc->templateId() == idNPC) npc->paint(g);
  }
  g.translate(GameScr::cmx, GameScr::cmy);
}

void Panel::addTextCombineNPC(int npcTemplate, const std::string& said) {
  // Just the first three kinds have the NPC speak; the centre kind and the one with every item
  // stay silent.
  if (typeCombine > kRing7) return;
  for (const auto& npc : GameScr::vNpc) {
    if (npc && npc->templateId() == npcTemplate) npc->addInfo(said);
  }
}

}  // namespace CLIENT_NS
