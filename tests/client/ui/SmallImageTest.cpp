#include <gtest/gtest.h>

#include <vector>

#include "client/core/Rms.h"
#include "client/ui/SmallImage.h"
#include "client/world/Small.h"
#include "platform/Resources.h"
#include "tests/client/ui/DrawingFixture.h"
#include "tests/support/LogCapture.h"

namespace drawing {
namespace {

using CLIENT_NS::Rms;
using CLIENT_NS::Small;
using CLIENT_NS::SmallImage;

class SmallImages : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    SmallImage::imgNew.reset();
    SmallImage::imgbig.reset();
    SmallImage::smallImg.clear();
    SmallImage::smallCount = 0;
    SmallImage::loadBigImage();
    GameCanvas::gameTick = 1;
    GameCanvas::lowGraphic = false;
  }
  std::shared_ptr<Small> entry(int id) { return (*SmallImage::imgNew)[static_cast<size_t>(id)]; }
  void draw(int id) {
    SmallImage::drawSmallImage(g, id, 10, 10, mGraphics::TRANS_NONE, mGraphics::LEFT | mGraphics::TOP);
  }
  // An atlas of 8 x 8 pixels whose right half is red, and icon 3 on it.
  void giveAtlas() {
    std::vector<uint32_t> px(64, 0xff0000ffu);
    for (int y = 0; y < 8; ++y) {
      for (int x = 4; x < 8; ++x) px[static_cast<size_t>(y * 8 + x)] = 0xffff0000u;
    }
    SmallImage::imgbig.emplace();
    (*SmallImage::imgbig)[1] = picture(8, 8, px);
    SmallImage::smallImg.assign(10, {0, 0, 0, 0, 0});
    SmallImage::smallImg[3] = {1, 4, 0, 4, 4};
  }
};

TEST_F(SmallImages, TheTableGrowsInStepsOf500) {
  draw(0);
  ASSERT_TRUE(SmallImage::imgNew);
  EXPECT_EQ(SmallImage::imgNew->size(), 1000u);
  draw(1200);
  EXPECT_EQ(SmallImage::imgNew->size(), 1700u);
  // Ids are bounded: a bad id touches nothing and draws nothing.
  draw(-1);
  draw(SmallImage::kMaxIconId + 1);
  EXPECT_EQ(SmallImage::imgNew->size(), 1700u);
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(SmallImages, AMissingIconIsAskedForAtOnceThenEvery120Ticks) {
  draw(42);
  const auto first = entry(42);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->img, SmallImage::imgEmpty);  // the placeholder: the request went out
  EXPECT_EQ(paintedCount(), 0);                 // the placeholder itself is not drawn

  for (int tick : {2, 119, 121}) {
    GameCanvas::gameTick = tick;
    draw(42);
    EXPECT_EQ(entry(42), first) << "tick " << tick;
  }
  GameCanvas::gameTick = 240;
  draw(42);
  const auto retried = entry(42);
  EXPECT_NE(retried, first);
  draw(42);  // a second frame in the same tick asks nothing more
  EXPECT_EQ(entry(42), retried);

  // First drawn on a tick that is a multiple of 120: one request, not two.
  GameCanvas::gameTick = 360;
  draw(43);
  const auto once = entry(43);
  draw(43);
  EXPECT_EQ(entry(43), once);
}

TEST_F(SmallImages, TheAtlasStandsInWhileAnIconIsMissing) {
  setZoom(2);
  giveAtlas();
  draw(3);
  // The 4 x 4 atlas region, enlarged by the zoom: 8 x 8 screen pixels at (20, 20).
  EXPECT_EQ(px(20, 20), 0xffff0000u);
  EXPECT_EQ(px(27, 27), 0xffff0000u);
  EXPECT_EQ(paintedCount(), 64);

  // Entries naming no loaded atlas or a coordinate above 255 are not drawn.
  clear();
  SmallImage::smallImg[4] = {2, 0, 0, 4, 4};
  SmallImage::smallImg[5] = {1, 256, 0, 4, 4};
  SmallImage::smallImg[6] = {5, 0, 0, 4, 4};
  for (int id : {4, 5, 6, 9000}) draw(id);
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(SmallImages, IconsComeFromTheirRecords) {
  const auto bytes = platform::Resources::readBytes("res/x1/mainImage/btn0mid.png");
  ASSERT_TRUE(bytes);
  Rms::saveRMS("2Small57", std::vector<int8_t>(bytes->begin(), bytes->end()));
  setZoom(3);  // only the zoom level 2 record exists
  SmallImage::createImage(57);
  ASSERT_TRUE(entry(57));
  ASSERT_TRUE(entry(57)->img);
  EXPECT_NE(entry(57)->img, SmallImage::imgEmpty);
  EXPECT_EQ(entry(57)->img->w, 10);

  // Decoded off the main thread: drawn once it has come.
  setZoom(2);
  draw(57);
  EXPECT_EQ(paintedCount(), 0);
  ASSERT_TRUE(Image::finishDecoding());
  draw(57);
  EXPECT_GT(paintedCount(), 0);

  setZoom(1);  // zoom 1 reads only its own record
  SmallImage::createImage(57);
  EXPECT_EQ(entry(57)->img, SmallImage::imgEmpty);
}

TEST_F(SmallImages, AtlasTableRecord) {
  // Two entries, big-endian: atlas index, x, y, width, height.
  Rms::saveRMS("ZQ_image", std::vector<int8_t>{0, 2, 3, 0, 10, 0, 20, 0, 16, 0, 17, 1, 0x01, 0x00, 0, 0, 0, 8, 0, 8});
  SmallImage::init();
  ASSERT_EQ(SmallImage::smallImg.size(), 2u);
  EXPECT_EQ(SmallImage::smallImg[0], (std::array<int, 5>{3, 10, 20, 16, 17}));
  EXPECT_EQ(SmallImage::smallImg[1], (std::array<int, 5>{1, 256, 0, 8, 8}));

  // A cut record keeps the entries read so far and logs where it stopped.
  testsupport::LogCapture log;
  Rms::saveRMS("ZQ_image", std::vector<int8_t>{0, 3, 4, 0, 1, 0, 2, 0, 3, 0, 4, 1, 0});
  SmallImage::readImage();
  ASSERT_EQ(SmallImage::smallImg.size(), 3u);
  EXPECT_EQ(SmallImage::smallImg[0], (std::array<int, 5>{4, 1, 2, 3, 4}));
  EXPECT_TRUE(log.contains("Loi readImage: ")) << log.all();
  EXPECT_TRUE(log.contains("i= 1")) << log.all();
}

TEST_F(SmallImages, TheSweepEmptiesTheTableInLowGraphics) {
  SmallImage::imgNew.emplace(1000);
  for (int id = 0; id < 201; ++id)
    (*SmallImage::imgNew)[static_cast<size_t>(id)] = std::make_shared<Small>(nullptr, id);
  SmallImage::maxSmall = 300;
  GameCanvas::lowGraphic = true;
  GameCanvas::gameTick = 999;
  SmallImage::update();
  EXPECT_EQ(SmallImage::imgNew->size(), 1000u);
  GameCanvas::gameTick = 1000;
  SmallImage::update();
  EXPECT_EQ(SmallImage::smallCount, 201);
  ASSERT_EQ(SmallImage::imgNew->size(), 300u);
  EXPECT_FALSE((*SmallImage::imgNew)[0]);
}

}  // namespace
}  // namespace drawing
