// The target information bar: the focused character's name, HP and id, and
// under it the icons of its running effects with the seconds left.
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/CharEffectTime.h"
#include "mod/overlays/OverlayFill.h"

namespace CLIENT_NS {
namespace {

constexpr EngineColor kShade{0, 0, 0, 0.4f};
// The name bar: text top and its shade; the icon row below it.
constexpr int kNameY = 50, kNameShadeY = 51, kNameShadeH = 10;
// The two Extra values are added to the bold font's height. With a height of 11, the shade runs
// from 61 to 98 and the labels stand at 85.
constexpr int kRowShadeY = 61, kRowShadeExtraH = 26, kIconY = 64, kLabelExtraY = 74;
constexpr char kSylvanLabel[] = "???";

std::string seconds(int n) { return std::to_string(n) + "s"; }
// The tilde marks a time that is an estimate: 12 becomes "~12s".
std::string roughly(int n) { return "~" + seconds(n); }

}  // namespace

// The order must follow the ICON_ constants, because charEffectImages is filled by position here
// and read by those constants. The seven zqd pictures take slots 0 to 6 and shield takes 7.
const std::array<const char*, CharEffectMain::ICON_COUNT> CharEffectMain::iconPaths = {
    "/CharEffect/zqd1",    "/CharEffect/zqd2",      "/CharEffect/zqd3",   "/CharEffect/zqd4",
    "/CharEffect/zqd5",    "/CharEffect/zqd6",      "/CharEffect/zqd7",   "/CharEffect/shield",
    "/CharEffect/monkey",  "/CharEffect/whistle",   "/CharEffect/mobme",  "/CharEffect/hypnotize",
    "/CharEffect/teleport", "/CharEffect/blind",    "/CharEffect/tie",    "/CharEffect/stone",
    "/CharEffect/choco",   "/CharEffect/selfexplode", "/CharEffect/zqnm", "/CharEffect/qckk"};

void CharEffectMain::Init() {
  for (size_t i = 0; i < iconPaths.size(); ++i) charEffectImages[i] = GameCanvas::loadImage(iconPaths[i]);
}

// Goes by the flags, not the counts, and returns an empty list for a character without a record.
std::vector<std::pair<int, std::string>> CharEffectMain::EffectLabels(const Char& c) {
  std::vector<std::pair<int, std::string>> out;
  if (!c.charEffectTime) return out;
  const CharEffectTime& e = *c.charEffectTime;
  if (e.hasBlackStarLumora) {
    // Only the event maps have a black-star icon; elsewhere the label stands
    // alone.
    const bool eventMap = TileMap::mapID >= FIRST_BLACK_STAR_MAP && TileMap::mapID <= LAST_BLACK_STAR_MAP;
    // Map 88 gives 0 + 88 - 85 = 3, the fourth black-star picture.
    out.emplace_back(eventMap ? ICON_BLACK_STAR + TileMap::mapID - FIRST_BLACK_STAR_MAP : -1,
                     seconds(e.timeHoldingBlackStarLumora));
  }
  if (e.hasShield) out.emplace_back(ICON_SHIELD, roughly(e.timeShield));
  if (e.hasMonkey) out.emplace_back(ICON_MONKEY, seconds(e.timeMonkey));
  if (e.hasHuytSao) out.emplace_back(ICON_WHISTLE, seconds(e.timeHuytSao));
  if (e.hasMobMe) out.emplace_back(ICON_MOB_ME, seconds(e.timeMobMe));
  // An effect marked as caused by the own character keeps its icon but gets an empty label in
  // place of the estimate.
  if (e.isHypnotized) out.emplace_back(ICON_HYPNOTIZE, e.isHypnotizedByMe ? "" : roughly(e.timeHypnotized));
  if (e.isTeleported) out.emplace_back(ICON_TELEPORT, seconds(e.timeTeleported));
  if (e.isTDHS) out.emplace_back(ICON_BLIND, seconds(e.timeTDHS));
  if (e.isTied) out.emplace_back(ICON_TIE, e.isTiedByMe ? "" : roughly(e.timeTied));
  if (e.isStone) out.emplace_back(ICON_STONE, seconds(e.timeStone));
  if (e.isChocolate) out.emplace_back(ICON_CHOCOLATE, seconds(e.timeChocolate));
  if (e.isSelfExplode) out.emplace_back(ICON_SELF_EXPLODE, seconds(e.timeSelfExplode));
  // This effect has no count in the record, so a fixed text stands where the seconds would be.
  if (e.hasSylvanLumora) out.emplace_back(ICON_SYLVAN, kSylvanLabel);
  if (e.isQCKK) out.emplace_back(ICON_QCKK, seconds(e.timeQCKK));
  return out;
}

void CharEffectMain::Paint(mGraphics& g) {
  if (!isEnabled) return;
  // charFocus is weak; the locked pointer keeps the character alive until the frame is drawn.
  const std::shared_ptr<Char> c = Char::myCharz()->charFocus.lock();
  if (!c || !mFont::tahoma_7b_red) return;
  std::string text = c->cName + " - " + Utils::FormatWithSIPrefix(c->cHP) + "/" + Utils::FormatWithSIPrefix(c->cHPFull);
  // Characters with an id of 0 or below are shown without the bracketed number.
  if (c->charID > 0) text += " [" + std::to_string(c->charID) + "]";
  const int W = GameCanvas::w;
  // Measured again only when the name line or its font changed.
  if (text != nameLine.text || mFont::tahoma_7b_red.get() != nameLine.font || mGraphics::zoomLevel != nameLine.zoom) {
    nameLine = {text, mFont::tahoma_7b_red.get(), mGraphics::zoomLevel, mFont::tahoma_7b_red->getWidth(text)};
  }
  const int tw = nameLine.width;
  // The shade goes 5 pixels past the text on the left and 3 on the right: at W 320 and a text
  // width of 100 it covers 105 to 213 around text from 110 to 210.
  overlay::fill(g, kShade, W / 2 - tw / 2 - 5, kNameShadeY, tw + 8, kNameShadeH);
  mFont::tahoma_7b_red->drawString(g, text, W / 2, kNameY, mFont::CENTER);
  if (!c->charEffectTime || !c->charEffectTime->HasAnyEffect()) return;
  const auto labels = EffectLabels(*c);
  // HasAnyEffect goes by the counts and the labels by the flags, so a running count can still
  // leave nothing to draw.
  if (labels.empty()) return;
  // The picture's width in logical pixels (the zoom folder's pixels divided
  // by the zoom level).
  const int iconW = mGraphics::getImageWidth(charEffectImages[0].get());
  const int n = static_cast<int>(labels.size());
  // Gaps lie only between icons. Three icons of 20 pixels take 60 + 10 = 70, so the row starts 35
  // left of the centre.
  const int total = iconW * n + PADDING * (n - 1);
  int x = W / 2 - total / 2;
  const int h = mFont::tahoma_7b_white ? mFont::tahoma_7b_white->getHeight() : 0;
  overlay::fill(g, kShade, x - 3, kRowShadeY, total + 6, h + kRowShadeExtraH);
  for (const auto& [icon, label] : labels) {
    // Without a picture the place stays empty, but the label is still drawn and x still moves on.
    if (icon >= 0 && charEffectImages[static_cast<size_t>(icon)]) {
      g.drawImage(charEffectImages[static_cast<size_t>(icon)].get(), x, kIconY, 0);
    }
    if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, label, x + LABEL_CENTRE, h + kLabelExtraY,
                                                               mFont::CENTER, mFont::tahoma_7b_dark);
    x += PADDING + ICON_PITCH;
  }
}

}  // namespace CLIENT_NS
