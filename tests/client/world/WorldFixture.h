/*
 * Gives the world tests a small headless window and a known starting state. SetUp makes the
 * engine, opens a frame and empties the static tables; a test then fills them, paints through g
 * and reads window pixels back. Those tables are static and outlive a test, so they are reset both
 * before and after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/PopUp.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/Effect2.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/GameScr.h"
#include "client/world/MobCapcha.h"
#include "client/world/Small.h"
#include "client/world/TileMap.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "tests/support/HeadlessEngine.h"

namespace world {

using namespace CLIENT_NS;

// Empties every piece of map and effect state the tests touch.
inline void resetWorld() {
  TileMap::mapID = 0;
  TileMap::tileID = 0;
  // Unlike tileID, set to 0 above, so the two differ after a reset.
  TileMap::lastTileID = -1;
  TileMap::tmw = TileMap::tmh = TileMap::pxw = TileMap::pxh = 0;
  TileMap::maps.clear();
  TileMap::types.clear();
  TileMap::tileType.clear();
  TileMap::tileIndex.clear();
  TileMap::vGo.removeAllElements();
  TileMap::freeTilemap();
  TileMap::gssx = TileMap::gssxe = TileMap::gssy = TileMap::gssye = 0;
  PopUp::vPopups.removeAllElements();
  for (auto* list : {&Effect2::vEffect2, &Effect2::vEffect3, &Effect2::vRemoveEffect2, &Effect2::vEffect2Outside,
                     &Effect2::vAnimateEffect, &Effect2::vEffectFeet}) {
    list->removeAllElements();
  }
  EffecMn::vEff.removeAllElements();
  Effect::vEffData.removeAllElements();
  GameScr::efs.clear();
  GameScr::countEff = 0;
  GameScr::cmx = GameScr::cmy = 0;
  GameScr::imgCapcha.reset();
  GameScr::gI().mobCapcha.reset();
  GameScr::gI().keyInput.clear();
  SmallImage::imgNew.reset();
  SmallImage::loadBigImage();
  *Char::myCharz() = Char{};
  GameCanvas::transY = 0;
  GameCanvas::gameTick = 0;
}

// Writes a file under an extra resource root, searched after the others.
class ExtraResources {
 public:
  // TWINTAB_HOME must be set, since getenv gives null otherwise and a path cannot be built from
  // null.
  ExtraResources() : root_(std::filesystem::path(std::getenv("TWINTAB_HOME")) / "extra-res") {
    std::filesystem::create_directories(root_);
    platform::Resources::addRoot(root_);
  }
  ~ExtraResources() {
    // The roots are reset before the folder goes, so the search list does not name a deleted
    // folder. A failed delete lands in ec; an exception leaving a destructor would end the
    // program.
    platform::Resources::resetRoots();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void write(const std::string& path, const std::vector<uint8_t>& bytes) const {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
};

// A headless window at zoom level 1 with point filtering, the world reset.
class WorldFixture : public ::testing::Test {
 protected:
  // Size in window pixels, whatever the zoom. SetUp and setZoom call it, so a derived fixture gets
  // a larger frame by overriding it, as WorldFrame does with 320 x 240.
  virtual int width() const { return 96; }
  virtual int height() const { return 64; }

  void SetUp() override {
    engine_ = testsupport::makeHeadlessEngine(width(), height());
    renderer_ = &engine_->renderer();
    renderer_->beginFrame();
    Image::setSmoothGraphics(false);
    setZoom(1);
    resetWorld();
  }
  void TearDown() override {
    resetWorld();
    setZoom(1);
  }

  void setZoom(int zoom) {
    mGraphics::zoomLevel = zoom;
    // The window keeps its size and the canvas shrinks, rounding down: 96 x 64 at zoom 3 gives 32
    // x 21.
    GameCanvas::w = width() / zoom;
    GameCanvas::h = height() / zoom;
  }
  uint32_t px(int x, int y) { return renderer_->readPixel(x, y); }
  // Pixels of the window that are not black.
  int paintedCount() {
    // The whole value is compared, alpha included, so black that is not opaque counts as painted.
    int n = 0;
    for (uint32_t p : renderer_->readPixels({0, 0, width(), height()})) n += p != 0xff000000u;
    return n;
  }
  // A solid square icon of the given logical size, stored as small image id.
  void giveIcon(int id, int logicalSize, uint32_t argb) {
    // The side is in window pixels: size 6 at zoom 2 makes a 12 x 12 image. Set the zoom before
    // calling.
    const int n = logicalSize * mGraphics::zoomLevel;
    const auto img = Image::createImage(n, n, std::vector<uint32_t>(static_cast<size_t>(n * n), argb));
    // Goes first because the indexed write below needs the slot for id to exist.
    SmallImage::checkAndResize(id);
    (*SmallImage::imgNew)[static_cast<size_t>(id)] = std::make_shared<Small>(img, id);
  }
  // Server effect table entry id (1-based) with frames at the given offsets,
  // each drawing icon idImg.
  static void giveServerEffect(int id, int frames, int idImg) {
    // The table only grows, so entries given earlier stay. Id 3 on an empty table makes three
    // slots, fills index 2 and leaves the first two empty. An id below 1 has no slot.
    if (GameScr::efs.size() < static_cast<size_t>(id)) GameScr::efs.resize(static_cast<size_t>(id));
    auto e = std::make_shared<EffectCharPaint>();
    e->idEf = id;
    for (int i = 0; i < frames; ++i) e->arrEfInfo.push_back({0, 0, idImg});
    GameScr::efs[static_cast<size_t>(id - 1)] = e;
  }

  // Owns the renderer that renderer_ points to, and lives until the fixture is destroyed, after
  // TearDown.
  std::unique_ptr<platform::Engine> engine_;
  platform::Renderer* renderer_ = nullptr;
  mGraphics g;
};

}  // namespace world
