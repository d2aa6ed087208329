// The scenery behind the world: loading a background type, painting its
// layers, sun pictures and clouds, and moving the clouds.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "platform/Renderer.h"
#include "client/core/Res.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/FireWorkEff.h"
#include "client/world/GameScr.h"
#include "client/world/StaticObj.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

namespace {

constexpr int kTopLeft = 20;        // TOP | LEFT
constexpr int kBottomCentre = 33;   // BOTTOM | HCENTER

bool oneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The range check matters because typeBg is -1 before the first load and can lie past the end of
// the table for the highest types. Both cases give the default colour instead of an out-of-range
// read.
int typeSky(int type) {
  return type >= 0 && type < static_cast<int>(StaticObj::SKYCOLOR.size()) ? StaticObj::SKYCOLOR[static_cast<size_t>(type)]
                                                                          : StaticObj::SKYCOLOR_DEFAULT;
}

// Entry i of a per-layer array, or fallback when the array lacks it.
template <class C>
int at(const C& v, int i, int fallback = 0) {
  // The per-layer arrays differ in length: yb and moveX have five entries, layerSpeed four or
  // five, bgW and bgH one per loaded layer. Reading them through here lets the painters name a
  // layer that the current type does not have.
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : fallback;
}

// Colour of the pixel at the horizontal centre of a row (0 when unreadable).
int centrePixel(const Image& img, int row) {
  // The buffer starts at 0, so a read that writes nothing comes back as 0. Callers take 0 to mean
  // "no colour" and keep the one they had, which also means that a pixel whose value is 0 is
  // ignored.
  int rgb[1] = {0};
  img.getRGB(rgb, 0, 0, img.w / 2, row, 1, 1);
  return rgb[0];
}

bool stillDecoding(const std::shared_ptr<Image>& img) { return img && img->decoding == Image::Decoding::Pending; }

// Layer i's band colours from its picture's top and bottom rows, where not 0.
void takeLayerColours(size_t i, const Image& img) {
  if (i >= GameCanvas::colorTop.size() || i >= GameCanvas::colorBotton.size()) return;
  if (const int top = centrePixel(img, 0); top != 0) GameCanvas::colorTop[i] = top;
  if (const int bottom = centrePixel(img, img.h - 1); bottom != 0) GameCanvas::colorBotton[i] = bottom;
}

// The game screen's size can still be 0 when a fill is asked for, so the larger of the two sizes
// is used and the canvas is covered either way.
int viewW() { return std::max(GameCanvas::w, GameScr::gW); }
int viewH() { return std::max(GameCanvas::h, GameScr::gH); }

void fillCanvas(mGraphics& g, int color) {
  g.setColor(color);
  g.fillRect(0, 0, viewW(), viewH());
}

// gH23 is the base line from which getYBackground stacks the layers. The division is done in
// integers: h = 320 gives 640 / 3 = 213.
void takeViewSize() {
  GameScr::gW = GameCanvas::w;
  GameScr::gH = GameCanvas::h;
  GameScr::gH23 = 2 * GameCanvas::h / 3;
}

// The game screen's darkened sky is on (the dragon scene or fireworks).
bool darkSky() {
  // A true result also means that GameScr::instance is set, which is why callers read mautroi from
  // it without testing it again.
  const auto& gs = GameScr::instance;
  return gs && (gs->isRongThanXuatHien || gs->isFireWorks);
}

// With background type 2, "/bg/b03" becomes "/bg/b03-2.png"; with type 0 it becomes "/bg/b03.png".
std::string variant(const std::string& base) {
  return TileMap::bgType != 0 ? base + "-" + std::to_string(TileMap::bgType) + ".png" : base + ".png";
}

// Sun picture k: the variant of the map's background type, else (unless
// oneForm) the plain picture.
std::shared_ptr<Image> sun(int k, bool oneForm = false) {
  // For k = 0 and background type 2 this tries "/bg/sun0-2.png", then "/bg/sun0.png". With oneForm
  // set the second attempt is skipped and the result may be null, which drawSun1 and drawSun2
  // accept.
  const std::string base = "/bg/sun" + std::to_string(k);
  auto img = GameCanvas::loadImageRMS(variant(base));
  if (!img && !oneForm && TileMap::bgType != 0) img = GameCanvas::loadImageRMS(base + ".png");
  return img;
}

}  // namespace

bool GameCanvas::isHDVersion() { return mGraphics::zoomLevel > 1; }

// ---- Loading -----------------------------------------------------------------

void GameCanvas::randomRaintEff(int typeBG) {
  if (std::find(bgRain.begin(), bgRain.end(), typeBG) != bgRain.end() && Res::random(0, 2) == 0) {
    BackgroudEffect::addEffect(BackgroudEffect::RAIN);
  }
}

void GameCanvas::loadBG(int typeBG) {
  isLoadBGok = true;
  BackgroudEffect::yfog = TileMap::pxh - (typeBg == 12 ? 100 : 160);
  BackgroudEffect::clearImage();
  randomRaintEff(typeBG);
  // The graphics mode is part of the test because a reduced load leaves the layer list empty, so
  // going back to full graphics on the same map has to load again. The fog line and the weather
  // above are refreshed before this test, even for -1.
  const bool loaded = TileMap::lastBgID == typeBG && TileMap::lastType == TileMap::bgType && bgLoadedLow == lowGraphic;
  if (loaded || typeBG == -1) return;

  transY = 12;
  TileMap::lastBgID = typeBG;
  TileMap::lastType = TileMap::bgType;
  // Speeds and drifts go back to their defaults before the switch, since each case sets just what
  // differs. Without this, a type would inherit the drift of the one loaded before it.
  layerSpeed = {1, 2, 3, 7, 8};
  moveX.fill(0);
  moveXSpeed.fill(0);
  typeBg = typeBG;
  isBoltEff = false;
  imgBG.clear();
  colourPending.clear();
  skyPending.reset();
  imgCloud.reset();
  cloudTried = false;
  imgSun.reset();
  imgCaycot.reset();
  GameScr::firstY = -1;
  bgLoadedLow = lowGraphic;

  // Takes the 1-based layer number. moveX starts at 1 because the painter reads 0 as "does not
  // drift"; drift(3, 2) makes moveX[2] run 1, 3, 5 and so on, one step per paint of layer 3.
  auto drift = [](int layer, int speed) {
    moveX[static_cast<size_t>(layer - 1)] = 1;
    moveXSpeed[static_cast<size_t>(layer - 1)] = speed;
  };
  switch (typeBG) {
    case 0:
      nBg = 4;
      layerSpeed = {1, 3, 5, 7};
      if (TileMap::bgType == 2) transY = 8;
      imgCaycot = loadImageRMS("/bg/caycot.png");
      break;
    case 1:
      nBg = 4;
      transY = 7;
      break;
    case 2:
      nBg = 5;
      drift(3, 2);
      break;
    case 3:
      nBg = 3;
      break;
    case 4:
      nBg = 4;
      drift(2, 1);
      BackgroudEffect::addEffect(3);
      break;
    case 5:
    case 7:
      nBg = 4;
      break;
    case 6:
      nBg = 5;
      drift(1, 2);
      break;
    case 8:
      nBg = 4;
      transY = 8;
      break;
    case 9:
      nBg = 4;
      BackgroudEffect::addEffect(9);
      break;
    case 10:
    case 13:
    case 15:
      nBg = 2;
      break;
    case 11:
      nBg = 3;
      // The 0 pins layer 3: the painter then skips the camera shift and tiles the picture from x =
      // 0.
      layerSpeed = {1, 2, 0, 7, 8};
      transY = 7;
      break;
    case 12:
      nBg = 3;
      drift(1, 2);
      drift(2, 1);
      break;
    default:  // 14, 16 and above
      nBg = 4;
      layerSpeed = {1, 3, 5, 7};
      break;
  }

  if (typeBG >= 0 && typeBG < static_cast<int>(StaticObj::SKYCOLOR.size())) {
    skyColor = StaticObj::SKYCOLOR[static_cast<size_t>(typeBG)];
  } else {
    // A type outside the table takes its sky from the top row of its fourth layer's picture. If
    // that picture is still decoding, it is kept in skyPending and takeArrivedColours reads the
    // colour later.
    const auto far = loadImageRMS(variant("/bg/b" + std::to_string(typeBG) + "3"));
    skyColor = far ? centrePixel(*far, 0) : StaticObj::SKYCOLOR_DEFAULT;
    skyPending = stillDecoding(far) ? far : nullptr;
  }
  colorTop.assign(StaticObj::SKYCOLOR.begin(), StaticObj::SKYCOLOR.end());
  colorBotton = colorTop;

  // Reduced mode needs one picture, so loading ends here with imgBG empty and no sun or cloud
  // pictures fetched.
  if (lowGraphic) {
    tam = loadImageRMS("/bg/b63.png");
    return;
  }

  // The order of the next steps matters. getYBackground needs the heights stored by
  // loadLayerImages, and loadSkyPictures places the suns from the yb values that getYBackground
  // computes. The cloud positions are set before loadSkyPictures because types 12 and 16 replace
  // them there.
  loadLayerImages();
  getYBackground(typeBg);

  const int gW = GameScr::gW;
  cloudX = {gW / 2 - 40, gW / 2 + 40, gW / 2 - 100, gW / 2 - 80, gW / 2 - 120};
  cloudY = {130, 100, 150, 140, 80};
  imgSunSpec.clear();
  imgCloud = loadImageRMS("/bg/cl0.png");
  if (!imgCloud) imgCloud = loadImageRMS("/bg/cl1.png");
  // Stops paintCloud from searching again when neither cloud picture exists.
  cloudTried = true;
  loadSkyPictures();
  paintBG = true;
}

void GameCanvas::loadLayerImages() {
  // nBg must already be set by loadBG's switch and must not exceed five, the fixed size of yb,
  // moveX and moveXSpeed. The vectors sized here share one index per layer, and colourPending has
  // to stay in step with colorTop and colorBotton.
  const auto n = static_cast<size_t>(nBg);
  imgBG.assign(n, nullptr);
  bgW.assign(n, 0);
  bgH.assign(n, 0);
  colorTop.assign(n, typeSky(typeBg));
  colorBotton = colorTop;
  colourPending.assign(n, nullptr);
  const std::string type = std::to_string(typeBg);
  static const std::array<const char*, 4> kFixed{"/bg/b100.png", "/bg/b100.png", "/bg/b82-1.png", "/bg/b93.png"};
  for (size_t i = 0; i < n; ++i) {
    // Background type 100 replaces the pictures of the first four layers with a fixed set; a fifth
    // layer still uses the normal name. Otherwise type 2, layer index 1 and background type 2 give
    // "/bg/b21-2.png".
    const std::string path = TileMap::bgType == 100 && i < kFixed.size()
                                 ? std::string(kFixed[i])
                                 : variant("/bg/b" + type + std::to_string(i));
    auto img = loadImageRMS(path);
    if (img) {
      bgW[i] = img->getWidth();
      bgH[i] = img->getHeight();
      if (stillDecoding(img)) {
        colourPending[i] = img;
      } else {
        takeLayerColours(i, *img);
      }
    } else {
      // A layer without its own picture borrows the plain one of layer 1 and keeps the table's sky
      // colour for its bands. If that is missing too, it gets the screen's size, so the layers
      // stacked on it still have a position, and the painter skips the null picture.
      if (n >= 2) img = loadImageRMS("/bg/b" + type + "0.png");
      bgW[i] = img ? img->getWidth() : w;
      bgH[i] = img ? img->getHeight() : h;
    }
    imgBG[i] = std::move(img);
  }
}

void GameCanvas::takeArrivedColours() {
  // Each waiting picture is dealt with once and then released. One that finished without a texture
  // failed to decode, so the colour set at load time stays.
  if (skyPending && !stillDecoding(skyPending)) {
    if (skyPending->texture) skyColor = centrePixel(*skyPending, 0);
    skyPending.reset();
  }
  for (size_t i = 0; i < colourPending.size(); ++i) {
    auto& img = colourPending[i];
    if (!img || stillDecoding(img)) continue;
    if (img->texture) takeLayerColours(i, *img);
    img.reset();
  }
}

void GameCanvas::getYBackground(int type) {
  // gH23 is 0 until the view size has been taken, and stacking from 0 would push the layers off
  // the top of the screen, so the size is taken here first.
  int base = GameScr::gH23;
  if (base <= 0) {
    takeViewSize();
    base = GameScr::gH23;
  }
  const int n = std::min(static_cast<int>(bgH.size()), static_cast<int>(yb.size()));
  // Types 12, 13 and 15 sit at fixed offsets from the base line, whatever the heights of their
  // pictures.
  if (type == 12) {
    yb[0] = base + 20, yb[1] = base, yb[2] = base - 20;
    return;
  }
  if (type == 13) {
    yb[0] = base - 40, yb[1] = base - 60;
    return;
  }
  if (type == 15) {
    yb[0] = base - 10, yb[1] = base - 40;
    return;
  }
  // a0 is how far layer 1 reaches below the base line and a1 how far layer 2 overlaps layer 1; the
  // layers above overlap by 10. For type 0 with base 213 and heights 100, 80, 60 and 50, yb
  // becomes 213 - 100 + 15 = 128, then 58, 8 and -32.
  int a0 = 20, a1 = 10;
  switch (type) {
    case 0: a0 = 15; break;
    case 1: a0 = 20, a1 = 15; break;
    case 2: a0 = 25, a1 = 15; break;
    case 3: a0 = 10; break;
    case 4: a0 = 25; break;
    case 10: a0 = 0; break;
    default: break;
  }
  if (n < 1) return;
  yb[0] = base - bgH[0] + a0;
  // Must come before yb[1] is computed: the other layers are chained from yb[0], so the whole
  // stack rises by 50.
  if (type == 8 && TileMap::mapID == 103) yb[0] -= 50;
  if (n < 2) return;
  yb[1] = yb[0] - bgH[1] + a1;
  for (int k = 2; k < n; ++k) {
    yb[static_cast<size_t>(k)] = yb[static_cast<size_t>(k - 1)] - bgH[static_cast<size_t>(k)] + 10;
  }
}

void GameCanvas::loadSkyPictures() {
  const int gW = GameScr::gW;
  // Two thirds of the way across: gW = 480 gives 320. The heights below are offsets from a layer's
  // top edge in yb, so the suns follow the stacking.
  const int far3 = gW - gW / 3;
  auto setSun = [](std::shared_ptr<Image> img, int x, int y) {
    imgSun = std::move(img);
    sunX = x, sunY = y;
  };
  auto setSun2 = [](std::shared_ptr<Image> img, int x, int y) {
    imgSun2 = std::move(img);
    sunX2 = x, sunY2 = y;
  };
  switch (typeBg) {
    case 0: setSun(sun(0), gW / 2 + 50, yb[3] - 20); break;
    case 2: setSun(sun(0), gW / 2 + 50, yb[4] - 40); break;
    case 4: setSun(sun(2), gW / 2 + 30, yb[3]); break;
    case 5:
      setSun(sun(8), gW / 2 - 50, yb[3] + 20);
      setSun2(sun(7), gW / 2 + 20, yb[3] - 30);
      break;
    case 6:
      setSun(sun(5), far3, yb[4]);
      setSun2(sun(6), far3 - 100, yb[4] + 20);
      break;
    case 7:
      setSun(sun(3), far3, yb[3] - 80);
      setSun2(sun(4), far3 - 100, yb[3] - 30);
      break;
    case 9:
      setSun(sun(11, true), far3, yb[3] + 20);
      setSun2(sun(12, true), far3 - 80, yb[3] + 40);
      break;
    case 10:
      setSun(sun(13, true), far3, yb[1] - 30);
      setSun2(sun(14, true), far3 - 80, yb[1]);
      break;
    case 11:
      setSun(sun(15, true), gW / 2 - 30, yb[2] - 30);
      // Type 11 sets just the picture. paintBackgroundtLayer draws it together with layer 1 at a
      // place worked out from the camera, not at sunX2 and sunY2.
      imgSun2 = loadImageRMS(variant("/bg/b113"));
      break;
    case 12: cloudY = {200, 170, 220, 150, 250}; break;
    // Here the cloud arrays hold the positions of seven sun pictures, so updateBG makes these
    // drift as it does clouds. Entries 1, 4 and 5 use the second picture.
    case 16: {
      imgSunSpec.assign(7, nullptr);
      for (size_t k = 0; k < imgSunSpec.size(); ++k) {
        const bool second = k == 1 || k == 4 || k == 5;
        imgSunSpec[k] = loadImageRMS(second ? "/bg/sun161.png" : "/bg/sun160.png");
      }
      cloudX = {90, 170, 250, 320, 400, 450, 500};
      cloudY = {yb[2] + 5, yb[2] - 20, yb[2] - 50, yb[2] - 30, yb[2] - 50, yb[2], yb[2] - 40};
      break;
    }
    default:
      if (typeBg == 8 && TileMap::mapID <= 89) {
        setSun(sun(9), gW / 2 - 30, yb[3] + 60);
        setSun2(sun(10), gW / 2 + 20, yb[3] + 10);
      } else {
        setSun(sun(typeBg), far3, yb[2] - 30);
        imgSun2.reset();
      }
      break;
  }
}

// ---- Logic tick --------------------------------------------------------------

void GameCanvas::updateBG() {
  // Even entries move 1 pixel per tick and odd ones 2, so the clouds do not travel as one block.
  // With w = 480, a cloud that passes 580 starts again at -100.
  for (size_t k = 0; k < cloudX.size(); ++k) {
    cloudX[k] += k % 2 == 0 ? 1 : 2;
    if (cloudX[k] > w + 100) cloudX[k] = -100;
  }
}

// ---- Painting ----------------------------------------------------------------

void GameCanvas::fillRect(mGraphics& g, int color, int x, int y, int width, int height, int detalY) {
  // With cmy = 100 and detalY = 2 the shift is 25: the band starts 25 higher and is 525 taller, so
  // its lower edge lies 500 below the unshifted one. Callers may pass a negative height from
  // subtracted positions; the test below drops the band when nothing is left of it.
  const int c = std::min(GameScr::cmy, h);
  const int shift = detalY == 0 ? 0 : c >> detalY;
  if (height + shift + 500 < 1) return;
  g.setColor(color);
  g.fillRect(x, y - shift, width, height + shift + 500);
}

void GameCanvas::drawSun1(mGraphics& g) {
  if (imgSun) g.drawImage(imgSun, sunX, sunY, kTopLeft);
  if (!isBoltEff) return;
  if (gameTick % 200 == 0) boltActive = true;
  if (!boltActive) return;
  // tBolt counts calls of this method, not ticks. The canvas turns white on counts 2, 4, 6 and 8,
  // and once more on the tenth call, where the count has just gone back to 0 and the flash ends.
  tBolt += 1;
  if (tBolt == 10) {
    tBolt = 0;
    boltActive = false;
  }
  if (tBolt % 2 == 0) fillCanvas(g, 0xFFFFFF);
}

void GameCanvas::drawSun2(mGraphics& g) {
  if (imgSun2) g.drawImage(imgSun2, sunX2, sunY2, kTopLeft);
}

void GameCanvas::paintCloud(mGraphics& g) {
  // One attempt per load: without cloudTried, a missing picture would be looked up again on every
  // frame.
  if (!imgCloud && !cloudTried) {
    cloudTried = true;
    imgCloud = loadImageRMS("/bg/cl0.png");
  }
  if (!imgCloud) return;
  const size_t n = std::min(cloudX.size(), cloudY.size());
  for (size_t k = 0; k < n; ++k) g.drawImage(imgCloud, cloudX[k], cloudY[k], kTopLeft);
}

void GameCanvas::paintBackgroundtLayer(mGraphics& g, int layer, int deltaY, int color1, int color2) {
  try {
    const int i = layer - 1;
    if (i < 0 || i >= static_cast<int>(imgBG.size())) return;
    const auto ui = static_cast<size_t>(i);
    // The farthest layer stands for the sky, so in a dark scene a plain fill takes its place. It
    // covers the whole canvas, which works because paintLayers draws this layer before the nearer
    // ones.
    if (layer == static_cast<int>(imgBG.size()) && darkSky()) {
      fillCanvas(g, GameScr::instance->mautroi);
      if (oneOf(typeBg, {2, 4, 7})) {
        drawSun1(g);
        drawSun2(g);
      }
      if (GameScr::instance->isFireWorks && !lowGraphic) FireWorkEff::paint(g);
      return;
    }
    const auto& img = imgBG[ui];
    if (!img) return;
    if (i < static_cast<int>(moveX.size()) && moveX[ui] != 0) moveX[ui] += moveXSpeed[ui];

    const int c = std::min(GameScr::cmy, h);
    // A larger deltaY means less vertical movement: cmy = 200 gives 25 pixels for 3 and 3 pixels
    // for 6. With deltaY 0 the picture is not shifted at all, and fillRect treats 0 the same way,
    // so bands and picture stay joined.
    const int dy = c >> deltaY;
    // W is both the divisor of the wrap and the step of the tiling loop, so it must end up above
    // 0; hence the two fallbacks.
    int W = at(bgW, i);
    if (W <= 0) W = img->getWidth();
    if (W <= 0) W = w;
    const int s = at(layerSpeed, i, 1);
    const int m = at(moveX, i);
    const int y = at(yb, i) - (deltaY > 0 ? dy : 0);
    const int right = std::max(GameScr::gW, w) + W;
    int v = 0;
    int x = 0;
    if (s != 0) {
      v = (GameScr::cmx + m) >> s;
      // The double modulo keeps the first tile's x between -W + 1 and 0 for negative scroll too.
      // With W = 100, v = 125 gives x = -25 and v = -25 gives x = -75, so no gap opens at the left
      // edge.
      x = -(((v % W) + W) % W);
    }
    // The fill above the layer reaches far down: it goes under the picture.
    const int top = at(yb, i);
    const int bottom = top + at(bgH, i);
    if (color1 != -1) {
      if (layer == nBg) {
        fillRect(g, color1, 0, 0, GameScr::gW, top, deltaY);
      } else if (layer >= 2) {
        const int nearBottom = at(yb, i - 1) + at(bgH, i - 1);
        if (top - nearBottom >= 1) fillRect(g, color1, 0, nearBottom, GameScr::gW, top - nearBottom, deltaY);
      }
    }
    for (; x < right; x += W) g.drawImage(img, x, y, kTopLeft);
    // Both -1 and 0 mean no band. Layer 1 fills to below the screen's bottom; a farther layer
    // fills to 300 below the top of the next nearer one, which is painted over it later. Layer 2
    // is treated as the lowest on maps 5, 29, 30 and 186, where type 2 leaves layer 1 out.
    if (color2 != -1 && color2 != 0) {
      if (layer == 1 || (layer == 2 && (typeBg == 3 || oneOf(TileMap::mapID, {5, 29, 30, 186})))) {
        fillRect(g, color2, 0, bottom, GameScr::gW, GameScr::gH - bottom + 500, deltaY);
      } else if (layer >= 2) {
        const int gap = at(yb, i - 1) - bottom + 300;
        if (gap >= 1) fillRect(g, color2, 0, bottom, GameScr::gW, gap, deltaY);
      }
    }

    if (GameScr::isCurrent()) {
      if (typeBg == 11 && layer == 1 && imgSun2) {
        g.drawImage(imgSun2, 400 - (GameScr::cmx >> at(layerSpeed, 0)), at(yb, 0) - (c >> 2) + 30, kBottomCentre);
      } else if (typeBg == 13 && layer == 1 && imgBG.size() >= 2 && imgBG[1]) {
        const auto& pic = imgBG[1];
        const int px0 = 200 - (GameScr::cmx >> at(layerSpeed, 0));
        const int py0 = at(yb, 0) + 30 - (c >> 3);
        g.drawImage(pic, px0, py0, kTopLeft);
        g.drawRegion(pic, 0, 0, pic->getWidth(), pic->getHeight(), mGraphics::TRANS_MIRROR, px0 + pic->getWidth(), py0,
                     kTopLeft);
      }
      // The picture is repeated downwards from the layer's top to the bottom of the view. The
      // height test is needed because a height of 0 would keep the loop from ending.
      if (TileMap::mapID == 1 && layer == 3 && imgCaycot && imgCaycot->getHeight() > 0) {
        const int cx = 300 - (GameScr::cmx >> at(layerSpeed, 2));
        for (int cy = y; cy < viewH(); cy += imgCaycot->getHeight()) g.drawImage(imgCaycot, cx, cy, kTopLeft);
      }
    }
    EffecMn::paintBackGroundUnderLayer(g, -v, bottom - dy, i);
  } catch (const GameError& e) {
    Cout::LogError(std::string("Loi ham paint bground: ") + e.what());
  }
}

void GameCanvas::paintReduced(mGraphics& g) {
  fillCanvas(g, 0x235653);
  // The error goes to paintBGGameScr, which paints the frame black. The width test also protects
  // the division by W below.
  if (!tam || tam->getWidth() <= 0) throw GameError("reduced scenery without its picture");
  const int W = tam->getWidth();
  const int c = GameScr::cmx / 4;
  const int y = GameScr::cmy / 8 + h / 2 - 50;
  // Starts at the last tile edge at or left of the screen: cmx = 1000 gives c = 250, and with W =
  // 100 the first x is 200 - 250 = -50.
  for (int x = (c / W) * W - c; x < GameScr::gW; x += W) g.drawImage(tam, x, y, kTopLeft);
  g.setColor(StaticObj::SKYCOLOR_DEFAULT);
  g.fillRect(0, y + tam->getHeight(), GameScr::gW, h);
}

void GameCanvas::paintBGGameScr(mGraphics& g) {
  // While the camera and the scenery's animations stand still, the scenery
  // draws the same as last frame and is shown from the renderer's copy.
  platform::Renderer::CachedLayer layer(platform::Renderer::current());
  try {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.resetClip();
    // Comes before the fill so that a sky colour that has just arrived is used in this same frame.
    // A skyColor of 0 means none could be read, and the table's colour is taken.
    takeArrivedColours();
    fillCanvas(g, skyColor != 0 ? skyColor : typeSky(typeBg));
    if (Char::isLoadingMap) return;
    if (GameScr::gW <= 0) takeViewSize();
    // paintBG becomes true at the end of a full load; before that there are no layers to draw.
    if (!paintBG) {
      paintReduced(g);
      return;
    }
    // These maps have a plain backdrop in play. Other screens skip the test and get the layers
    // even if the map id still names one of them.
    if (GameScr::isCurrent()) {
      if (TileMap::isMapDouble || oneOf(TileMap::mapID, {115, 117, 118, 120, 137})) {
        fillCanvas(g, 0x000000);
        return;
      }
      if (TileMap::mapID == 138) {
        fillCanvas(g, 0x676767);
        return;
      }
    }
    paintLayers(g);
  } catch (const GameError&) {
    // An error can strike between a translate and its undoing in paintLayers, so the offset is
    // cleared again before the black fill.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    fillCanvas(g, 0x000000);
  }
}

void GameCanvas::paintLayers(mGraphics& g) {
  // T and B give a layer's top and bottom colours, or -1, which means "no band", when the layer is
  // absent. Layers are painted from the highest number to 1, each covering the ones behind it, so
  // suns and clouds go right after the layer they should stand in front of.
  auto T = [](int n) { return at(colorTop, n - 1, -1); };
  auto B = [](int n) { return at(colorBotton, n - 1, -1); };
  auto L = [&g](int n, int d, int top, int bottom) { paintBackgroundtLayer(g, n, d, top, bottom); };
  const int cmy = GameScr::cmy;
  const int gH23 = GameScr::gH23;
  const int gW = GameScr::gW;
  switch (typeBg) {
    case 0:
      L(4, 6, T(4), B(4));
      drawSun1(g);
      paintCloud(g);
      L(3, 4, -1, B(3));
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
    case 1:
      L(4, 6, -1, -1);
      drawSun1(g);
      paintCloud(g);
      L(3, 3, -1, -1);
      fillRect(g, T(3), 0, -(cmy >> 5), gW, at(yb, 2), 5);
      fillRect(g, B(3), 0, at(yb, 2) + at(bgH, 2) - (cmy >> 3), gW, 70, 3);
      L(2, 2, -1, -1);
      L(1, 1, -1, -1);
      break;
    case 2:
      L(5, 10, T(5), B(5));
      drawSun1(g);
      paintCloud(g);
      L(4, 8, -1, T(3));
      L(3, 5, -1, B(3));
      L(2, 2, -1, B(2));
      if (!oneOf(TileMap::mapID, {5, 29, 30, 186})) L(1, 1, -1, -1);
      break;
    case 3:
    case 10: {
      // The band and the layers are moved down to keep the horizon.
      const int ref = typeBg == 3 ? 325 : 380;
      const int rate = typeBg == 3 ? 3 : 2;
      const int far = typeBg == 3 ? 3 : 2;
      // With gH23 = 213 and cmy = 200, type 3 gets 325 - 413 = -88, so everything moves up by 88.
      // In these moved coordinates the screen's top edge is at 88, and the band's top at 88 - 25 =
      // 63 lies above it. The translation has to be undone after the layers.
      const int shift = ref - (cmy + gH23);
      g.translate(0, shift);
      const int color = darkSky() ? GameScr::instance->mautroi : T(far);
      const int top = (cmy + gH23 - ref) - (cmy >> rate);
      fillRect(g, color, 0, top, gW, at(yb, far - 1) - top + 100, 2);
      if (typeBg == 3) {
        L(3, 2, -1, B(3));
        L(2, 0, -1, -1);
        L(1, 0, -1, B(1));
      } else {
        L(2, 2, -1, B(2));
        drawSun1(g);
        drawSun2(g);
        L(1, 0, -1, -1);
      }
      g.translate(0, -shift);
      break;
    }
    case 4:
      L(4, 7, T(4), -1);
      drawSun1(g);
      paintCloud(g);
      L(3, 3, -1, isHDVersion() ? B(3) : T(2));
      L(2, 2, T(2), B(2));
      L(1, 1, -1, -1);
      break;
    case 5:
      L(4, 15, T(4), -1);
      drawSun1(g);
      g.translate(100, 10);
      drawSun1(g);
      g.translate(-100, -10);
      drawSun2(g);
      L(3, 10, -1, -1);
      L(2, 6, -1, -1);
      L(1, 4, -1, -1);
      // Layer 1 is painted three times, at offsets 0, 27 and 47, and the last translate takes back
      // the sum. Only the lowest copy gets a bottom band, which fills the rest of the screen.
      g.translate(0, 27);
      L(1, 2, -1, -1);
      g.translate(0, 20);
      L(1, 2, -1, B(1));
      g.translate(0, -47);
      break;
    case 6:
      L(5, 10, T(5), B(5));
      drawSun1(g);
      drawSun2(g);
      g.translate(60, 40);
      drawSun2(g);
      g.translate(-60, -40);
      L(4, 7, -1, B(4));
      BackgroudEffect::paintFarAll(g);
      L(3, 4, -1, -1);
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
    case 7:
      L(4, 6, T(4), B(4));
      drawSun1(g);
      paintCloud(g);
      L(3, 5, -1, -1);
      L(2, 4, -1, -1);
      L(1, 3, -1, B(1));
      break;
    case 8:
      L(4, 8, T(4), B(4));
      drawSun1(g);
      drawSun2(g);
      L(3, 4, -1, B(3));
      L(2, 2, -1, B(2));
      // On these maps layer 1 is left out, except behind the login screen. Testing currentScreen
      // first keeps two null pointers from counting as a match.
      if (!oneOf(TileMap::mapID, {51, 52, 92, 93, 94, 95, 96}) ||
          (currentScreen && currentScreen == loginScr)) {
        L(1, 1, -1, -1);
      }
      break;
    case 9:
      L(4, 8, T(4), B(4));
      drawSun1(g);
      drawSun2(g);
      g.translate(-80, 20);
      drawSun2(g);
      g.translate(80, -20);
      BackgroudEffect::paintFarAll(g);
      L(3, 5, -1, -1);
      L(2, 3, -1, -1);
      L(1, 2, -1, B(1));
      break;
    case 11:
      L(3, 6, T(3), B(3));
      drawSun1(g);
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
    case 12:
      fillCanvas(g, 0x8BCAFF);
      L(3, 4, -1, 0xDBFFFF);
      L(2, 3, -1, 0xDBFFFF);
      L(1, 2, -1, 0xDBFFFF);
      // Painted last here, so the clouds of type 12 pass in front of the layers.
      paintCloud(g);
      break;
    case 13:
      fillCanvas(g, 0xE8F8F8);
      L(1, 5, -1, 0xE8F8F8);
      break;
    case 15:
      fillCanvas(g, 0x282848);
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
    case 16: {
      L(4, 6, T(4), B(4));
      // The shortest of the three lists sets the count, so a picture without a position is not
      // drawn.
      const size_t n = std::min({imgSunSpec.size(), cloudX.size(), cloudY.size()});
      for (size_t k = 0; k < n; ++k) {
        if (imgSunSpec[k]) g.drawImage(imgSunSpec[k], cloudX[k], cloudY[k], kBottomCentre);
      }
      L(3, 4, -1, B(3));
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
    }
    default:  // 14 and above 16
      // The fill reads layers 3 and 4, so it is made just when four layers are loaded. It goes
      // under layer 4, which is painted next.
      if (imgBG.size() == 4) fillRect(g, B(4), 0, at(yb, 3) + at(bgH, 3), gW, at(yb, 2) + at(bgH, 2), 6);
      L(4, 6, T(4), B(4));
      drawSun1(g);
      L(3, 4, -1, B(3));
      L(2, 3, -1, B(2));
      L(1, 2, -1, B(1));
      break;
  }
}

}  // namespace CLIENT_NS
