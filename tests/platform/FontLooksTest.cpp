// Bold and italic faces of an engine font.
#include <gtest/gtest.h>

#include "platform/Font.h"
#include "platform/Resources.h"

namespace {

TEST(FontLooks, BoldAndItalicAreOtherFacesThatKeepTheirLookAtEverySize) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
  const auto plain = platform::Font::fromBytes(*bytes, 14);
  ASSERT_TRUE(plain);
  const auto bold = plain->styled(true, false);
  ASSERT_TRUE(bold);
  // Compares pointers: asking for the look a font already has gives the same object, and asking
  // for bold again gives the one made before.
  EXPECT_EQ(plain->styled(false, false), plain);
  EXPECT_EQ(plain->styled(true, false), bold) << "made once";
  EXPECT_TRUE(bold->bold());
  EXPECT_FALSE(bold->italic());
  // The greater width shows that another face is really measured, not just a flag set.
  EXPECT_GT(bold->textWidth("Boss list"), plain->textWidth("Boss list"));
  // A new size is made from the bold font, so the look must carry over.
  const auto big = bold->atSize(20);
  ASSERT_TRUE(big);
  EXPECT_TRUE(big->bold());
  EXPECT_GT(big->textWidth("Boss list"), plain->atSize(20)->textWidth("Boss list"));
  const auto italic = plain->styled(false, true);
  EXPECT_TRUE(italic->italic());
  EXPECT_FALSE(plain->bold());
}

}  // namespace
