// A character's picture: body parts by pose, weapon, bag, hat, eyes, mount,
// the picture layers hanging on it, name, bars and shadow.
#include "client/world/Char.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ClanImage.h"
#include "client/ui/FrameImage.h"
#include "client/ui/ImgByName.h"
#include "client/ui/Image.h"
#include "client/ui/ClanImage.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Arrowpaint.h"
#include "client/world/Effect.h"
#include "client/world/EffectPaint.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/Part.h"
#include "client/world/PetFollow.h"
#include "client/world/PlayerDart.h"
#include "client/world/SkillPaint.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

// Rows of a pose in CharInfo. A row holds the picture slot in [0] and the x and y offsets from the
// feet in [1] and [2].
constexpr int kHead = 0, kLeg = 1, kBody = 2;

}  // namespace

// ---------------------------------------------------------------- painting

void Char::loadImages() {
  static int loadedZoom = 0;
  // The stored zoom is shared by all characters, so the sheets are loaded on the first paint and
  // again only after zoomLevel changes.
  if (loadedZoom == mGraphics::zoomLevel) return;
  loadedZoom = mGraphics::zoomLevel;
  const auto load = [](const char* name) { return GameCanvas::loadImage(std::string("/mainImage/") + name + ".png"); };
  eyeTraiDat = load("myTexture2dmat-trai-dat");
  eyeSylva = load("myTexture2dmat-sylva");
  imgMount_TD = load("myTexture2dthucuoi10");
  imgMount_NM = load("myTexture2dthucuoi20");
  imgMount_NM_1 = load("myTexture2dthucuoi21");
  imgMount_XD = load("myTexture2dthucuoi30");
  imgMount_TD_VIP = load("myTexture2dthucuoi11");
  imgMount_NM_VIP = load("myTexture2dthucuoi22");
  imgMount_NM_1_VIP = load("myTexture2dthucuoi23");
  imgMount_XD_VIP = load("myTexture2dthucuoi31");
  imgEventMount = load("myTexture2drong");
  imgEventMountWing = load("myTexture2dcanhrong");
}

void Char::paint(mGraphics& g) {
  // A character in a spaceship shows when it lands; reduced graphics may
  // leave characters out.
  if (isHide || isTeleport || GameEvents::OnCharPaint()) return;
  // Done before the isPaint() test, so a held character shakes the camera even when it is not
  // drawn itself.
  if (isGumoHold) shiftCameraGumo(g);
  if (!isPaint()) {
    // An animation is cut short when its character is not painted, unless its id is 70 to 83. This
    // path does not go through endSkillPaint(), so it sends no attack.
    if (skillPaint && (skillPaint->id < 70 || skillPaint->id > 83)) {
      skillPaint.reset();
      indexSkill = 0;
    }
    return;
  }
  loadImages();
  if (me) {
    if (petFollow) petFollow->paint(g);
    // On an air map the own character is not drawn within the lowest 48 px of the map; its pet has
    // been painted by then.
    if (TileMap::isInAirMap() && TileMap::pxh > 0 && cy >= TileMap::pxh - 48) return;
  }
  paintMount(g, false);
  // The line to the held target shows on even ticks, which makes it flicker. It joins the middles
  // of both bodies, and a held character is preferred to a held mob.
  if (holder && GameCanvas::gameTick % 2 == 0) {
    int tx = 0, ty = 0;
    bool has = false;
    if (const auto c = charHold.lock()) {
      tx = c->cx;
      ty = c->cy - c->ch / 2;
      has = true;
    } else if (const auto m = mobHold.lock()) {
      tx = m->x;
      ty = m->y - m->h / 2;
      has = true;
    }
    if (has) {
      g.setColor(0xF6F900);
      g.drawLine(cx, cy - ch / 2, tx, ty);
    }
  }
  paintSuperEffBehind(g);
  paintAuraBehind(g);
  paintEffBehind(g);
  // The afterimage and the skill's frames are the character's effects,
  // which reduced graphics may leave out; its body they may draw as a plain
  // stand-in.
  const bool effects = !GameEvents::OnCharPaintEffect();
  // The afterimage takes pose 25 while shadowLife is above 5 and pose 7 after that, and it carries
  // no back item.
  if (shadowLife > 0 && effects) paintCharBody(g, shadowX, shadowY, cdir, shadowLife > 5 ? 25 : 7, false);
  if (statusMe != A_HIDE) paintNameAndBars(g);
  // A true result means the hook has taken care of the body, so the normal one is left out.
  if (!GameEvents::OnCharPaintCharBody(*this, g, cx, cy, cdir, true)) paintCharBody(g, cx, cy, cdir, cf, true);
  if (effects && skillPaint && skillPaintRandomPaint && indexSkill > 0) {
    const auto& frames = sType == 0 ? skillPaintRandomPaint->skillStand : skillPaintRandomPaint->skillfly;
    // updateSkillPaint() advances indexSkill after using a frame, so the frame to show is the one
    // before it: an indexSkill of 1 shows frames[0].
    const size_t i = static_cast<size_t>(indexSkill - 1);
    if (i < frames.size()) {
      const SkillInfoPaint& fr = frames[i];
      const int trans = cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
      const int anchor = mGraphics::HCENTER | mGraphics::VCENTER;
      // An id of 0 or less means no picture. The x offset follows the facing: with cx 100 and e0dx
      // 12 the picture is centred at 112 facing right and at 88 facing left.
      if (fr.effS0Id > 0) SmallImage::drawSmallImage(g, fr.effS0Id, cx + fr.e0dx * cdir, cy + fr.e0dy, trans, anchor);
      if (fr.effS1Id > 0) SmallImage::drawSmallImage(g, fr.effS1Id, cx + fr.e1dx * cdir, cy + fr.e1dy, trans, anchor);
      if (fr.effS2Id > 0) SmallImage::drawSmallImage(g, fr.effS2Id, cx + fr.e2dx * cdir, cy + fr.e2dy, trans, anchor);
    }
  }
  if (arr) arr->paint(g);
  if (dart) dart->paint(g);
  for (const auto& e : effPaints) {
    if (e && effects) e->paint(g);
  }
  // The front layer comes after the body so that it covers it; the back layer was painted before.
  paintMount(g, true);
  paintEff_Pet(g);
  paintSuperEffFront(g);
  paintAuraFront(g);
  paintEffFront(g);
}

void Char::shiftCameraGumo(mGraphics& g) {
  // Once per tick whatever the number of held characters; the camera eases
  // back on its next update.
  static int lastTick = -1;
  if (lastTick == GameCanvas::gameTick) return;
  lastTick = GameCanvas::gameTick;
  // Two ticks at +2, then two at -2: ticks 0 and 1 give 2, ticks 2 and 3 give -2.
  const int d = GameCanvas::gameTick / 2 % 2 == 0 ? 2 : -2;
  Npc::shock_x = d;
  GameScr::cmx += d;
  // Moves what is still to be drawn in this frame by the same amount as the camera.
  g.translate(-d, 0);
}

std::shared_ptr<FrameImage> Char::getNamedFrames(const std::string& name) {
  if (ImgByName::hashImagePath.containsKey(name)) return mSystem::getFraImage(name);
  // Already asked for and not yet known: the caller draws nothing and tries again on a later
  // paint.
  if (askedImgByName.contains(name)) return nullptr;
  // Noted before the lookup, so the server is asked at most once for a name. Without this the
  // paint methods would send a request on every frame until the picture arrived.
  askedImgByName.insert(name);
  // A picture kept by an earlier run, else the server's.
  auto frames = mSystem::getFraImage(name);
  if (!frames) Service::gI().getImgByName(name);
  return frames;
}

bool Char::showsPictureLayers() const {
  // Dead and transformed bodies show no layers, not even the own character's. The setting that
  // hides effects applies to other characters only.
  if (isDeadOrDying() || isMonkey != 0) return false;
  return me || !isHideOtherEffects;
}

void Char::paintNamedLayer(mGraphics& g, const std::string& name, int x, int y) {
  const auto f = getNamedFrames(name);
  if (!f || !f->imgFrame) return;
  // At least 1, because n is the divisor of the modulo below.
  const int n = std::max(1, f->nFrame);
  // A frame lasts two ticks: with 4 frames, tick 13 gives 6 % 4 = 2, the third picture down the
  // sheet.
  const int frame = GameCanvas::gameTick / 2 % n;
  g.drawRegion(f->imgFrame.get(), 0, frame * f->frameHeight, f->frameWidth, f->frameHeight,
               cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, x, y,
               mGraphics::BOTTOM | mGraphics::HCENTER);
}

// Layer pictures stand on the feet, 4 px below them; "_0" behind the body,
// "_1" in front of it.
void Char::paintSuperEffBehind(mGraphics& g) {
  // A negative id means no set effect, while 0 is a valid one. The front half repeats these tests
  // so that both halves appear and vanish together.
  if (GameEvents::OnCharPaintSuperEffBehind() || idEff_Set_Item < 0 || !isPaintAura2 || !showsPictureLayers()) return;
  paintNamedLayer(g, strEff_Set_Item + std::to_string(idEff_Set_Item) + "_0", cx, cy + 4);
}

void Char::paintSuperEffFront(mGraphics& g) {
  if (GameEvents::OnCharPaintSuperEffFront() || idEff_Set_Item < 0 || !isPaintAura2 || !showsPictureLayers()) return;
  paintNamedLayer(g, strEff_Set_Item + std::to_string(idEff_Set_Item) + "_1", cx, cy + 4);
}

void Char::paintAuraBehind(mGraphics& g) {
  // The aura has its own id and its own switch, isPaintAura, and so shows independently of the set
  // effect.
  if (GameEvents::OnCharPaintAuraBehind() || idAuraEff < 0 || !isPaintAura || !showsPictureLayers()) return;
  paintNamedLayer(g, strEffAura + std::to_string(idAuraEff) + "_0", cx, cy + 4);
}

void Char::paintAuraFront(mGraphics& g) {
  if (GameEvents::OnCharPaintAuraFront() || idAuraEff < 0 || !isPaintAura || !showsPictureLayers()) return;
  paintNamedLayer(g, strEffAura + std::to_string(idAuraEff) + "_1", cx, cy + 4);
}

void Char::paintEffBehind(mGraphics& g) {
  if (GameEvents::OnCharPaintEffBehind()) return;
  for (const auto& e : vEffChar) {
    // vEffChar is split over three passes: layers below 2 behind the body, 2 and above in front,
    // and pet effects in paintEff_Pet(). An effect matches exactly one of them.
    if (e && e->typeEff != Effect::CHAR_PET_EFF && e->layer < 2) e->paint(g);
  }
}

void Char::paintEffFront(mGraphics& g) {
  if (GameEvents::OnCharPaintEffFront()) return;
  for (const auto& e : vEffChar) {
    if (e && e->typeEff != Effect::CHAR_PET_EFF && e->layer >= 2) e->paint(g);
  }
}

void Char::paintEff_Pet(mGraphics& g) {
  if (GameEvents::OnCharPaintEff_Pet()) return;
  for (const auto& e : vEffChar) {
    if (e && e->typeEff == Effect::CHAR_PET_EFF) e->paint(g);
  }
}

void Char::paintShadow(mGraphics& g) {
  if (!isShadown || isHide || !isPaint()) return;
  // The shadow stays at the feet when the grid is not loaded or no ground is found below.
  int y = cy;
  if (gridLoaded()) {
    // The ground under the feet, up to five cells down.
    for (int k = 0; k <= 5; ++k) {
      const int py = TileMap::tileYofPixel(cy) + k * TileMap::size;
      // The search goes downwards and stops at the first ground, so the nearest surface takes the
      // shadow.
      if (onTop(cx, py)) {
        y = py;
        break;
      }
    }
  }
  if (TileMap::bong) {
    g.drawImage(TileMap::bong, cx, y, mGraphics::HCENTER | mGraphics::VCENTER);
  } else {
    // Stands in while there is no shadow picture: a bar 16 px wide centred on cx.
    g.fillRect(cx - 8, y - 2, 16, 3, 0x000000, 50);
  }
}

void Char::paintNameAndBars(mGraphics& g) {
  const int top = cy - ch;
  if (paintName && !cName.empty()) {
    // Yellow for the own character comes first, whatever its PK mode; others are red when cTypePk
    // is nonzero and white otherwise.
    const auto& font = me ? mFont::tahoma_7b_yellow : cTypePk != 0 ? mFont::tahoma_7b_red : mFont::tahoma_7b_white;
    if (font) font->drawString(g, cName, cx, top - 16, mFont::CENTER);
  }
  // Without a maximum there are no bars, and the division below would be by zero.
  if (cHPFull <= 0) return;
  const int w = 24, x = cx - w / 2;
  // Clamped so that the bar can't run past its frame or get a negative width. With 750 of 1000 HP
  // the width is 750 * 24 / 1000 = 18 px; the product is taken in 64 bits.
  const int64_t hp = std::clamp<int64_t>(dHP, 0, cHPFull);
  g.setColor(0x000000);
  g.fillRect(x, top - 5, w, 4);
  // While isInjureHp is set the bar blinks, white for two counts of twHp and red for the next two.
  g.setColor(isInjureHp && twHp % 4 < 2 ? 0xFFFFFF : 0xE02020);
  g.fillRect(x, top - 5, static_cast<int>(hp * w / cHPFull), 2);
  if (cMPFull > 0) {
    const int64_t mp = std::clamp<int64_t>(cMP, 0, cMPFull);
    g.setColor(0x2A6BF0);
    // The HP bar fills rows top - 5 and top - 4 and this one row top - 3, so the last black row
    // remains as a lower edge.
    g.fillRect(x, top - 3, static_cast<int>(mp * w / cMPFull), 1);
  }
}

void Char::paintMount(mGraphics& g, bool front) {
  if (!isMount) return;
  // Reduced graphics draw the mount as an outline, and not its front layer.
  if (front ? GameEvents::OnCharPaintMount2() : GameEvents::OnCharPaintMount1(*this, g)) return;
  std::shared_ptr<Image> img;
  // An event mount overrides the gender's own. Besides it, gender 1 alone has a front layer; for
  // the others img stays null in the front pass and nothing is drawn.
  if (isEventMount) {
    img = front ? (isPaintWing ? imgEventMountWing : nullptr) : imgEventMount;
  } else if (cgender == 1) {
    img = front ? (isMountVip ? imgMount_NM_1_VIP : imgMount_NM_1) : (isMountVip ? imgMount_NM_VIP : imgMount_NM);
  } else if (!front) {
    img = cgender == 2 ? (isMountVip ? imgMount_XD_VIP : imgMount_XD) : (isMountVip ? imgMount_TD_VIP : imgMount_TD);
  }
  if (!img) return;
  // Two frames stacked in the sheet.
  const int w = img->getWidth(), h = img->getHeight() / 2;
  // FrameMount picks the half: in a sheet 100 px high, frame 1 starts at row 50. The mount stands
  // at its own xMount and yMount, not at cx and cy.
  g.drawRegion(img.get(), 0, FrameMount * h, w, h, cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, xMount,
               yMount + 4, mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Char::paintEyes(mGraphics& g, int x, int y, int dir, int f) {
  // Genders other than 0 and 1 have no eye picture, so nothing is drawn for them.
  const auto& eye = cgender == 0 ? eyeTraiDat : cgender == 1 ? eyeSylva : nullptr;
  if (!eye || isDeadOrDying()) return;
  const auto& e = CharInfo[static_cast<size_t>(f)][kHead];
  // Each character blinks at its own moment; the id is any 32-bit number.
  if (e[0] != 0 || (int64_t{GameCanvas::gameTick} + std::abs(int64_t{charID}) * 7) % 80 >= 4) return;
  const auto p = partOf(head);
  if (!p || p->pi.empty()) return;
  const int ox = e[1] + p->pi[0].dx + 4, oy = e[2] + p->pi[0].dy + 5;
  if (dir == 1) {
    g.drawImage(eye, x + ox, y + oy, mGraphics::TOP | mGraphics::LEFT);
  } else {
    g.drawRegion(eye.get(), 0, 0, eye->getWidth(), eye->getHeight(), mGraphics::TRANS_MIRROR, x - ox, y + oy,
                 mGraphics::TOP | mGraphics::RIGHT);
  }
}

void Char::paintHead(mGraphics& g, int x, int y, int dir) {
  const auto part = partOf(head);
  if (!part || part->pi.empty()) return;
  // Head slot 0 alone, centred on the given point, without the offsets of a pose.
  SmallImage::drawSmallImage(g, part->pi[0].id, x, y, dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR,
                             mGraphics::HCENTER | mGraphics::VCENTER);
}

void Char::paintCharBody(mGraphics& g, int x, int y, int dir, int f, bool isPaintBag) {
  // CharInfo and the weapon tables are indexed by f without further checks here and in the helpers
  // that receive it, so the clamp must come first.
  f = std::clamp(f, 0, kPoseCount - 1);
  // Looked up on each call, so a changed head, leg or body id shows at once. A part that is not
  // there is skipped by draw().
  ph = partOf(head);
  pl = partOf(leg);
  pb = partOf(body);
  const auto& pose = CharInfo[static_cast<size_t>(f)];
  // Facing left mirrors the picture about x. With x 100, ox -8 and a picture 20 px wide it covers
  // 92 to 112 facing right and 88 to 108 facing left.
  const auto draw = [&](const std::shared_ptr<Part>& part, const std::array<int, 3>& e, int slot) {
    if (!part || slot < 0 || static_cast<size_t>(slot) >= part->pi.size()) return;
    const PartImage& pic = part->pi[static_cast<size_t>(slot)];
    const int ox = e[1] + pic.dx, oy = e[2] + pic.dy;
    if (dir == 1) {
      SmallImage::drawSmallImage(g, pic.id, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::LEFT);
    } else {
      SmallImage::drawSmallImage(g, pic.id, x - ox, y + oy, mGraphics::TRANS_MIRROR,
                                 mGraphics::TOP | mGraphics::RIGHT);
    }
  };
  if (isPaintBag && bag >= 0) {
    // A clan emblem worn as the back item draws its own frames.
    if (const auto* emblem = ClanImage::idImages.find(bag)) {
      paintBag(g, *emblem, x, y, dir, true);
    } else if (const auto b = partOf(bag); b && !b->pi.empty()) {
      // fBag may name a frame beyond the pictures of this part; the modulo brings it back into
      // range.
      paintBagPicture(g, b->pi[bagFrame() % b->pi.size()].id, x, y, dir);
    }
  }
  // From here later pieces cover earlier ones: back of the hat, legs, body, weapon, head, eyes,
  // front of the hat.
  paintHat(g, x, y, dir, f, false);
  draw(pl, pose[kLeg], pose[kLeg][0]);
  draw(pb, pose[kBody], pose[kBody][0]);
  paintWeapon(g, x, y, dir, f);
  int headSlot = pose[kHead][0];
  // Animated heads replace slot 0 only, so a pose with another head picture keeps it. The head
  // must also be listed in Arr_Head_2Fr. The slot changes every 4 ticks: with 4 entries in fHead,
  // tick 21 uses fHead[1].
  if (headSlot == 0 && !fHead.empty()) {
    for (const auto& group : Arr_Head_2Fr) {
      if (std::find(group.begin(), group.end(), head) != group.end()) {
        headSlot = fHead[static_cast<size_t>(GameCanvas::gameTick / 4) % fHead.size()];
        break;
      }
    }
  }
  draw(ph, pose[kHead], headSlot);
  paintEyes(g, x, y, dir, f);
  paintHat(g, x, y, dir, f, true);
}

void Char::paintHat(mGraphics& g, int x, int y, int dir, int f, bool front) {
  // Worn like the outfit; a transformed body has none.
  if (idHat < 0 || isMonkey != 0) return;
  const auto frames = getNamedFrames((front ? strHat_font : strHat_behind) + std::to_string(idHat));
  if (!frames || !frames->imgFrame) return;
  // Sits on the head: its bottom centre 4 px below the head's top, over the
  // head picture's middle (8 px in).
  const auto& e = CharInfo[static_cast<size_t>(f)][kHead];
  const int frame = GameCanvas::gameTick / 2 % std::max(1, frames->nFrame);
  // The whole x offset is mirrored: with x 100 and e[1] -10 the hat is centred at 98 facing right
  // and at 102 facing left.
  g.drawRegion(frames->imgFrame.get(), 0, frame * frames->frameHeight, frames->frameWidth, frames->frameHeight,
               dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, x + dir * (e[1] + 8), y + e[2] + 4,
               mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Char::paintWeapon(mGraphics& g, int x, int y, int dir, int f) {
  // Weapon id 0 counts as none, whereas paintCharBody() accepts a bag id of 0.
  if (wp <= 0) return;
  const auto part = partOf(wp);
  if (!part || part->pi.empty()) return;
  const PartImage& pic = part->pi[0];
  // The hand's place comes from the tables by pose, and the picture's own offset is added to it.
  const int ox = CHAR_WEAPONX[static_cast<size_t>(f)] + pic.dx, oy = CHAR_WEAPONY[static_cast<size_t>(f)] + pic.dy;
  if (dir == 1) {
    SmallImage::drawSmallImage(g, pic.id, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::LEFT);
  } else {
    SmallImage::drawSmallImage(g, pic.id, x - ox, y + oy, mGraphics::TRANS_MIRROR, mGraphics::TOP | mGraphics::RIGHT);
  }
}

void Char::paintBag(mGraphics& g, std::span<const int16_t> id, int x, int y, int dir, bool /*isPaintChar*/) {
  // An empty emblem draws nothing, which also keeps the modulo from dividing by zero.
  if (!id.empty()) paintBagPicture(g, id[bagFrame() % id.size()], x, y, dir);
}

size_t Char::bagFrame() const {
  // An entry of fBag lasts 4 ticks. The result is not limited to the pictures at hand, so callers
  // reduce it by their own count.
  return fBag.empty() ? 0 : static_cast<size_t>(fBag[static_cast<size_t>(GameCanvas::gameTick / 4) % fBag.size()]);
}

void Char::paintBagPicture(mGraphics& g, int16_t pic, int x, int y, int dir) {
  // Takes the body row of the current pose cf, since no pose is passed in.
  const auto& e = CharInfo[static_cast<size_t>(std::clamp(cf, 0, kPoseCount - 1))][kBody];
  const int ox = e[1] + 4, oy = e[2] - 1;
  if (dir == 1) {
    // The anchor is the reverse of the body parts': the picture's right edge is fixed when facing
    // right, so it extends behind the back. With x 100 and e[1] -6 that edge is at 98, and facing
    // left the left edge is at 102.
    SmallImage::drawSmallImage(g, pic, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::RIGHT);
  } else {
    SmallImage::drawSmallImage(g, pic, x - ox, y + oy, mGraphics::TRANS_MIRROR, mGraphics::TOP | mGraphics::LEFT);
  }
}

}  // namespace CLIENT_NS
