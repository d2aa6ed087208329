// The generated stand-in art as the client finds it through its loaders.
#include <gtest/gtest.h>

#include <string>

#include "client/ui/mFont.h"
#include "platform/Resources.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::mFont;

class StandinArt : public DrawingFixture {};

// getWidth and getHeight stay in logical units at both zooms, while the field w counts real
// pixels. The button of 10 by 24 therefore has a w of 10 at zoom 1 and 20 at zoom 2.
TEST_F(StandinArt, InterfacePicturesHaveTheirLogicalSizeAtBothZoomLevels) {
  struct Picture {
    const char* path;
    int w, h;
  };
  const Picture pictures[] = {
      {"/mainImage/btn0left.png", 10, 24},
      {"/mainImage/btn1mid.png", 10, 24},
      {"/mainImage/myTexture2dbtMenu1.png", 58, 58},
      {"/mainImage/myTexture2dbd2.png", 16, 16},
      {"/mainImage/myTexture2dgoc1.png", 12, 12},
      {"/mainImage/myTexture2dimgPopup.png", 10, 80},
      {"/mainImage/myTexture2dgocnhon.png", 9, 8},
      {"/mainImage/myTexture2dtf.png", 29, 162},
      {"/mainImage/myTexture2df.png", 16, 144},
      {"/mainImage/myTexture2dnut.png", 34, 34},
      {"/mainImage/myTexture2dbtX.png", 24, 24},
      {"/mainImage/myTexture2dxu.png", 12, 12},
      {"/mainImage/myTexture2dup.png", 9, 9},
      {"/mainImage/o_0.png", 22, 22},
      {"/mainImage/logo1.png", 160, 48},
      {"/gamelogo.png", 128, 64},
      {"/mainImage/myTexture2dfutherShip.png", 72, 95},
      {"/mainImage/taungam.png", 144, 79},
      {"/e/e_1.png", 66, 70 * 21},
      {"/e/e_2.png", 66, 70 * 4},
      {"/e/nut3.png", 24, 24},
  };
  for (int zoom : {1, 2}) {
    setZoom(zoom);
    for (const auto& p : pictures) {
      const auto img = GameCanvas::loadImage(p.path);
      // Stops the test at a missing picture, since the checks below dereference it.
      ASSERT_TRUE(img) << p.path;
      EXPECT_EQ(img->getWidth(), p.w) << p.path << " at zoom " << zoom;
      EXPECT_EQ(img->getHeight(), p.h) << p.path << " at zoom " << zoom;
      EXPECT_EQ(img->w, p.w * zoom) << p.path << " at zoom " << zoom;
    }
  }
}

TEST_F(StandinArt, GlyphTablesFitTheirPicturesAndEngineFontsExistPerZoom) {
  setZoom(1);
  mFont::init();
  // The list holds addresses of the static font pointers, hence the double dereference below.
  for (const auto* font : {&mFont::tahoma_7b_red, &mFont::tahoma_7_grey, &mFont::tahoma_8b, &mFont::number_gray}) {
    const mFont& f = **font;
    ASSERT_TRUE(f.imgFont) << f.pathImage;
    for (const auto& rect : f.fImages) {
      ASSERT_EQ(rect.size(), 4u);
      // A rectangle is x, y, width, height. One whose bottom passes the picture's lower edge
      // belongs to a second column, which starts at half the picture's width with y counted from
      // the top again. With a picture 100 high, a glyph at y 100 and 8 high is checked at y 0,
      // with its bottom at 8.
      const bool second = rect[1] + rect[3] > f.imgFont->h;
      EXPECT_LE((second ? f.imgFont->w / 2 : rect[0]) + rect[2], f.imgFont->w) << f.pathImage;
      EXPECT_LE((second ? rect[1] - f.imgFont->h : rect[1]) + rect[3], f.imgFont->h) << f.pathImage;
    }
  }
  // The glyph table needs one rectangle for each entry of strNumber.
  EXPECT_EQ(mFont::number_red->fImages.size(), mFont::strNumber.size());
  // Font files are wanted for zooms 1 to 5, though the pictures above are checked at 1 and 2. This
  // looks for the files without loading them.
  for (int zoom = 1; zoom <= 5; ++zoom) {
    for (const char* name : {"barmeneb", "chelthm", "staccato"}) {
      EXPECT_TRUE(platform::Resources::exists("FontSys/x" + std::to_string(zoom) + "/" + name + ".ttf"))
          << name << " x" << zoom;
    }
  }
}

}  // namespace
}  // namespace drawing
