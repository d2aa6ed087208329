// The drawn stand-ins of reduced graphics: from level 2 the game's painters
// of mounts, NPCs, the bean tree, satellites, notices and character bodies
// give way to outlines and a few marks.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanImage.h"
#include "client/ui/Image.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/StaticObj.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/look/GraphicsReducer.h"

namespace CLIENT_NS {

namespace {

const EngineColor kWhite{1, 1, 1, 1};
const EngineColor kGreen{0, 1, 0, 1};
const EngineColor kBlue{0, 0, 1, 1};
const EngineColor kCyan{0, 1, 1, 1};
const EngineColor kRed{1, 0, 0, 1};
const EngineColor kGrey{0.5f, 0.5f, 0.5f, 1};
const EngineColor kEarthMascot{0.2f, 0.66f, 0.92f, 1};
constexpr int kSylvaMascot = 0x459625;   // RGB (69, 150, 37)
constexpr int kOtherMascot = 0xDB70AA;   // RGB (219, 112, 170)
constexpr int kMountOutline = 0x00FF8D;  // RGB (0, 255, 141)

// Item type of a satellite lying on the map.
constexpr int kSatelliteType = 22;
// NPC templates drawn without a shadow.
constexpr int kShadowlessNpcs[] = {4, 50, 51};
// The PK type of an all-out fighter.
constexpr int kPkAllOut = 5;
// Flag values that mean no flag.
constexpr int kNoFlag = 0, kUnsetFlag = -1;
// The small image under the flare of a fallen character.
constexpr int kFallenMarkImage = 79;
// Small-image record entries.
constexpr size_t kRecordWidth = 3, kRecordHeight = 4;
// The tree's task mark sits this far above its anchor.
constexpr int kTreeTaskRise = 15;

// The outline colour with its alpha (the engine-colour setter keeps the
// graphics' alpha as it was).
void useColour(mGraphics& g, const EngineColor& c) {
  g.setColor(c);
  g.a = c.a;
}

bool isOwnFocus(const Npc& npc) {
  // Compared by address, which also works for the bean tree, as it is passed here as an Npc.
  const auto& me = Char::myCharz();
  return me && me->npcFocus.get() == &npc;
}

// The little arrow over the focused NPC or tree: part of the monster HP picture.
void paintFocusArrow(mGraphics& g, int x, int y) {
  constexpr int kArrowW = 9, kArrowH = 6;
  // Cuts the top left 9 x 6 pixels out of the picture. The anchor is bottom centre, so the arrow
  // stands on the point (x, y).
  if (Mob::imgHP) g.drawRegion(Mob::imgHP, 0, 0, kArrowW, kArrowH, mGraphics::TRANS_NONE, x, y, StaticObj::BOTTOM_HCENTER);
}

bool charging(const Char& ch) { return ch.isCharge || ch.isFlyAndCharge || ch.isStandAndCharge; }

}  // namespace

void GraphicsReducer::paintTaskEffect(Npc& who, mGraphics& g, int dy) {
  const auto& eff = Npc::effTask;
  // A negative index means no mark. The empty test must come before the wrap below, which relies
  // on entry 0 existing.
  if (who.indexEffTask < 0 || !eff || eff->arrEfInfo.empty() || who.cTypePk != 0) return;
  // The index is kept in the NPC between paints and may not fit the current frame list, so it is
  // checked before use.
  if (static_cast<size_t>(who.indexEffTask) >= eff->arrEfInfo.size()) who.indexEffTask = 0;
  const auto& frame = eff->arrEfInfo[static_cast<size_t>(who.indexEffTask)];
  SmallImage::drawSmallImage(g, frame.idImg, who.cx + frame.dx, who.cy + frame.dy + dy, mGraphics::TRANS_NONE,
                             StaticObj::VCENTER_HCENTER);
  // The index advances only in paints on even ticks, because the increment sits behind the tick
  // test. With three frames it runs 0, 1, 2 and back to 0.
  if (GameCanvas::gameTick % 2 == 0 && static_cast<size_t>(++who.indexEffTask) >= eff->arrEfInfo.size()) {
    who.indexEffTask = 0;
  }
}

bool GraphicsReducer::OnCharPaintMount1(const Char& ch, mGraphics& g) {
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  constexpr int kHalfW = 20, kW = 40, kH = 15;
  // Only the horizontal position is tested, and by the mount's middle: the outline goes as soon as
  // its centre leaves the view, even if half of it would still show. The result is true either
  // way, so the game draws no mount.
  if (ch.xMount > GameScr::cmx && ch.xMount < GameScr::cmx + GameCanvas::w) {
    g.setColor(kMountOutline);
    g.drawRect(ch.xMount - kHalfW, ch.yMount, kW, kH);
  }
  return true;
}

bool GraphicsReducer::OnNpcPaint(Npc& npc, mGraphics& g) {
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  // Tested before the PK type, so a hidden NPC of a PK type is not handed to the game either.
  if (Char::isLoadingMap || npc.isHide || !npc.isPaint() || npc.statusMe == Char::A_HIDE) return true;
  if (npc.cTypePk != 0) return false;
  if (!npc.template_) return true;
  const int id = npc.templateId();
  if (std::find(std::begin(kShadowlessNpcs), std::end(kShadowlessNpcs), id) == std::end(kShadowlessNpcs) &&
      TileMap::bong) {
    g.drawImage(TileMap::bong, npc.cx, npc.cy, StaticObj::VCENTER_HCENTER);
  }
  if (level_ == ReduceGraphicsLevel::Level2) {
    useColour(g, kGreen);
    // The box stands on the NPC's anchor: with cx 100, cy 200 and ch 40 it spans x 88 to 112 and y
    // 160 to 200.
    g.drawRect(npc.cx - 12, npc.cy - npc.ch, 24, npc.ch);
  }
  // The arrow sits 7 pixels above the outline and is left out while a chat popup is open.
  if (isOwnFocus(npc) && !ChatPopup::currChatPopup) paintFocusArrow(g, npc.cx, npc.cy - npc.ch - 7);
  paintTaskEffect(npc, g, -npc.dyEff);
  return true;
}

bool GraphicsReducer::OnMagicTreePaint(MagicTree& tree, mGraphics& g) {
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  // The id indexes the small-image records for the tree's size, so an id outside them draws
  // nothing, and the game is still told to skip the tree.
  if (tree.id <= 0 || static_cast<size_t>(tree.id) >= SmallImage::smallImg.size()) return true;
  const auto& record = SmallImage::smallImg[static_cast<size_t>(tree.id)];
  const int w = record[kRecordWidth], h = record[kRecordHeight];
  const int cx = tree.cx, cy = tree.cy;
  if (level_ == ReduceGraphicsLevel::Level2) {
    useColour(g, kGreen);
    g.drawRect(cx - 12, cy - h, 24, h);
  }
  const bool focused = isOwnFocus(tree);
  if (focused) paintFocusArrow(g, cx, cy - h - 1);
  if (!tree.name.empty() && mFont::tahoma_7b_white) {
    // The name moves up 3 pixels when focused to make room for the arrow. With cy 200 and h 50 the
    // arrow stands at 149 and the name is at 130 instead of 133.
    mFont::tahoma_7b_white->drawString(g, tree.name, cx, cy - h - (focused ? 20 : 17), mFont::CENTER,
                                       mFont::tahoma_7_grey);
  }
  if (const auto& pea = MagicTree::imgPea) {
    useColour(g, kCyan);
    for (int k = 0; k < tree.currPeas; ++k) {
      const auto at = static_cast<size_t>(k);
      // The bean count and the two position lists are separate values, so the loop ends at the
      // shortest of them.
      if (at >= tree.peaPostionX.size() || at >= tree.peaPostionY.size()) break;
      // Bean positions count from the top left corner of the tree's picture, which lies at cx - w
      // / 2 and cy - h.
      g.drawRect(cx + tree.peaPostionX[at] - w / 2, cy + tree.peaPostionY[at] - h, pea->getWidth(), pea->getHeight());
    }
  }
  paintTaskEffect(tree, g, -kTreeTaskRise);
  return true;
}

bool GraphicsReducer::OnItemMapPaint(const ItemMap& item, mGraphics& g) {
  // Comes before the level tests, so other items on the ground are left to the game even at level
  // 3.
  if (!item.template_ || item.template_->type != kSatelliteType) return false;
  if (level_ == ReduceGraphicsLevel::Level3) return true;
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  if (TileMap::bong) g.drawImage(TileMap::bong, item.x + 3, item.y, StaticObj::VCENTER_HCENTER);
  // The outline is as tall as the aura picture; while that is not loaded the height is 0 and the
  // box shrinks to a line at the item's foot.
  const int height = ItemMap::imageAuraItem1 ? ItemMap::imageAuraItem1->getHeight() : 0;
  useColour(g, kGrey);
  g.drawRect(item.x - 12, item.y - height, 24, height);
  return true;
}

bool GraphicsReducer::OnInfoMePaint(InfoMe& infoMe, mGraphics& g) {
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  const auto& shown = infoMe.info ? infoMe.info->info : nullptr;
  // Without a notice to show here the game's own painter takes over. The checks after this one
  // return true instead, so neither side draws.
  if (!shown || shown->spoken || infoMe.playerID == 0) return false;
  const bool second = &infoMe == GameScr::info2.get();
  // These suppressions concern only the second notice, recognised by its address; the other one is
  // still painted during a versus fight or a yes/no question.
  if (second && (GameScr::isVS() || GameScr::gI().popUpYesNo)) return true;
  if (!GameScr::isPaint || !infoMe.isUpdate || Char::ischangingMap || ChatPopup::serverChatPopUp) return true;
  mScreen* screen = GameCanvas::currentScreen.get();
  if (!dynamic_cast<GameScr*>(screen) && !dynamic_cast<CrackBallScr*>(screen)) return true;
  const auto panelShown = [](const std::shared_ptr<Panel>& p) { return p && p->isShow; };
  if (second && (panelShown(GameCanvas::panel) || panelShown(GameCanvas::panel2))) return true;

  // Moving by the negated offset brings the origin back to 0, 0, so the notice's coordinates count
  // from the screen's corner and not from the scrolled map.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  infoMe.info->paint(g, infoMe.cmx, infoMe.cmy, infoMe.dir);
  // Before there is a player character, gender 0 and its colour are used.
  const int gender = Char::myCharz() ? Char::myCharz()->cgender : 0;
  if (gender == 0) {
    useColour(g, kEarthMascot);
  } else {
    g.setColor(gender == 1 ? kSylvaMascot : kOtherMascot);
  }
  // The box sits one pixel lower on ticks 6 to 9 of every ten, which makes it bob.
  const int bob = GameCanvas::gameTick % 10 > 5 ? 1 : 0;
  g.drawRect(infoMe.cmtoX - 10, infoMe.cmtoY - 4 + bob, 15, 15);
  // The origin is left at 0, 0; the translation the caller had on entry is not restored.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  return true;
}

bool GraphicsReducer::OnCharPaintCharBody(const std::shared_ptr<Char>& who, mGraphics& g, int cx, int cy, int cdir,
                                          bool isPaintBag) {
  if (!who) return false;
  // Must precede the next test, which lets level 3 through to the drawing.
  if (level_ == ReduceGraphicsLevel::Level3) return true;
  if (!above(ReduceGraphicsLevel::Level1)) return false;
  Char& ch = *who;

  // The clan emblem on the back, asked for once when its frames are unknown.
  if (ch.bag >= 0 && ch.statusMe != Char::A_DEAD && ch.isMonkey == 0) {
    if (ClanImage::idImages.containsKey(ch.bag)) {
      const std::vector<int16_t> frames = ClanImage::idImages.get(ch.bag);
      // isPaintBag stops only the drawing; unknown frames are still requested below.
      if (!frames.empty() && isPaintBag) ch.paintBag(g, frames, cx, cy, cdir, true);
    } else {
      // The empty entry marks the emblem as asked for: the next paint finds the key and sends no
      // second request, and draws no bag while the list is empty.
      ClanImage::idImages.put(ch.bag, {});
      Service::gI().requestBagImage(ch.bag);
    }
  }

  const bool pet = ExtensionMethods::IsPet(who);
  EngineColor colour = kWhite;
  // The first match decides the colour, so the player's own character stays blue even as an
  // all-out fighter.
  if (who == Char::myCharz()) {
    colour = kBlue;
  } else if (pet) {
    colour = kCyan;
  } else if (ch.cTypePk == kPkAllOut) {
    colour = kRed;
  }
  // A charging character flashes white on ticks 4 to 7 of every eight, whatever its colour.
  if (charging(ch) && GameCanvas::gameTick % 8 > 3) colour = kWhite;
  useColour(g, colour);
  // The size follows the PK type and not the colour: an all-out fighter gets 30 x 40 even when
  // drawn blue or cyan.
  if (ch.cTypePk == kPkAllOut) {
    g.drawRect(cx - 15, cy - 40, 30, 40);
  } else {
    const int height = pet ? 30 : 35;
    g.drawRect(cx - 12, cy - height, 24, height);
  }

  if (ch.statusMe == Char::A_DEAD) {
    // The flare is skipped on every fourth tick and so flickers, while the mark below it is drawn
    // steadily.
    if (GameCanvas::gameTick % 4 != 0 && ItemMap::imageFlare) {
      g.drawImage(ItemMap::imageFlare, cx, cy - ch.ch - 11, StaticObj::VCENTER_HCENTER);
    }
    SmallImage::drawSmallImage(g, kFallenMarkImage, cx, cy - ch.ch - 8, mGraphics::TRANS_NONE,
                               StaticObj::BOTTOM_HCENTER);
  }
  if (ch.protectEff) {
    useColour(g, kGreen);
    // The ring is a square centred on cx that reaches from 55 above the anchor to 15 below it.
    g.drawRect(cx - 35, cy - 55, 70, 70);
  }
  if (ch.cFlag != kNoFlag && ch.cFlag != kUnsetFlag) {
    // The remainder is taken before the division, giving 0, 0, 1, 1 over four ticks. On tick 14
    // the flag is 1 pixel lower (14 % 4 / 2), on tick 13 it is not, and on ticks 0 to 10 of every
    // twenty it rests.
    const int bob = GameCanvas::gameTick % 20 > 10 ? GameCanvas::gameTick % 4 / 2 : 0;
    SmallImage::drawSmallImage(g, ch.flagImage, cdir == 1 ? cx - 10 : cx, cy - ch.ch - 30 + bob,
                               mGraphics::TRANS_NONE, 0);
  }
  return true;
}

}  // namespace CLIENT_NS
