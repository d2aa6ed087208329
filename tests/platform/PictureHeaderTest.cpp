/*
 * Checks that a picture's declared size is read from its first bytes and judged before any pixels
 * are decoded. PictureHeader::read gives nothing for bytes it cannot make out; otherwise refusal()
 * holds a reason when the size or the number of scans is too great. The tests pass the same bytes
 * to Texture::fromEncoded to see that decoding follows that verdict. Small valid pictures, bare
 * headers with huge sizes and hand-made byte lists serve as input.
 */
#include "platform/PictureHeader.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/Texture.h"
#include "tests/support/Pictures.h"

namespace {

using platform::PictureHeader;
using testsupport::PictureFormat;

// Both the decoding test and the huge-size test walk this list, so a format added here is checked
// for being accepted and for being refused.
constexpr PictureFormat kFormats[] = {PictureFormat::Png, PictureFormat::Gif, PictureFormat::Bmp, PictureFormat::Jpeg};

TEST(PictureHeader, ReadsTheSizeOfEachFormatAndDecodesWhatItAccepts) {
  for (const auto format : kFormats) {
    SCOPED_TRACE(testsupport::formatName(format));
    const auto bytes = testsupport::encodedPicture(format, 64, 48, 0x00FF00);
    const auto header = PictureHeader::read(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 64);
    EXPECT_EQ(header->height, 48);
    EXPECT_FALSE(header->refusal());
    const auto texture = platform::Texture::fromEncoded(bytes);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 48);
    const uint32_t p = texture->pixel(10, 10);  // green, within what JPEG keeps
    // Green sits in bits 8 to 15 and red in bits 16 to 23. The margins allow for JPEG, which does
    // not keep colours exactly.
    EXPECT_GT((p >> 8) & 0xFF, 0xC0u);
    EXPECT_LT((p >> 16) & 0xFF, 0x40u);
  }
}

// A few dozen bytes that would decode into gigabytes are refused unread.
TEST(PictureHeader, HugeDeclaredPicturesAreRefusedBeforeDecoding) {
  for (const auto format : kFormats) {
    SCOPED_TRACE(testsupport::formatName(format));
    const auto bytes = testsupport::hugeHeader(format, 20000, 20000);
    // Shows that the input is just a header: the size comes from what it declares, not from pixel
    // data.
    EXPECT_LT(bytes.size(), 200u);
    const auto header = PictureHeader::read(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 20000);
    EXPECT_EQ(header->height, 20000);
    ASSERT_TRUE(header->refusal());
    EXPECT_NE(header->refusal()->find("20000 x 20000"), std::string::npos) << *header->refusal();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::Texture::fromEncoded(bytes));
    // Setting up 20000 x 20000 pixels, 400 million of them, would take far longer, so the time
    // limit tells a refusal from a failed attempt to decode.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  }
}

TEST(PictureHeader, TheBoundIsASideAndAPixelCount) {
  struct Case {
    uint32_t w, h;
    bool refused;
  };
  // 4096 is the largest side accepted. 4097 x 1 has few pixels and is still refused for its side,
  // and a side of 0 is refused too.
  const Case cases[] = {
      {4096, 4096, false}, {4097, 1, true}, {1, 4097, true}, {4096, 4097, true}, {0, 10, true}, {10, 0, true},
      {1, 1, false},
  };
  for (const auto& c : cases) {
    const auto header = PictureHeader::read(testsupport::hugeHeader(PictureFormat::Png, c.w, c.h));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->refusal().has_value(), c.refused) << c.w << " x " << c.h;
  }
  // A width that does not fit a signed 32-bit number.
  const auto wide = PictureHeader::read(testsupport::hugeHeader(PictureFormat::Png, 0xFFFFFFFFu, 1));
  ASSERT_TRUE(wide);
  // The width must be held in a wider type: as a signed 32-bit number it would be -1 and slip
  // under an upper bound.
  EXPECT_EQ(wide->width, 0xFFFFFFFFll);
  EXPECT_TRUE(wide->refusal());
}

TEST(PictureHeader, AGifImageLargerThanItsScreenCounts) {
  auto bytes = testsupport::hugeHeader(PictureFormat::Gif, 20000, 20000);
  // A GIF states its screen size in bytes 6 to 9, low byte first, and each image states its own
  // size later. Here the screen shrinks to 1 x 1 while the image stays at 20000, so reading the
  // screen alone would let it through.
  bytes[6] = 1;  // the logical screen: 1 x 1
  bytes[7] = 0;
  bytes[8] = 1;
  bytes[9] = 0;
  const auto header = PictureHeader::read(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 20000);
  EXPECT_TRUE(header->refusal());
}

TEST(PictureHeader, BmpRowsFromTheTopAndTheOldestHeader) {
  // A negative height in a BMP means that the rows run from the top down. The size is its absolute
  // value, so -20000 must be read as 20000 and refused like any other.
  auto topDown = testsupport::hugeHeader(PictureFormat::Bmp, 30, static_cast<uint32_t>(-20000));
  const auto header = PictureHeader::read(topDown);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->height, 20000);
  EXPECT_TRUE(header->refusal());

  // The oldest header: 16-bit sizes, here 20000 x 20000.
  const std::vector<uint8_t> core{'B', 'M', 0, 0, 0, 0,  // file size
                                  0,   0,   0, 0,        // reserved
                                  26,  0,   0, 0,        // pixels at
                                  12,  0,   0, 0,        // header size
                                  0x20, 0x4E, 0x20, 0x4E, 1, 0, 24, 0};
  // The sizes are stored low byte first: 0x20, 0x4E is 0x4E20 = 20000.
  const auto old = PictureHeader::read(core);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->width, 20000);
  EXPECT_EQ(old->height, 20000);
}

TEST(PictureHeader, ProgressiveJpegScansAreCounted) {
  // Each scan is another pass over the picture, so a small file with thousands of them can be slow
  // to decode whatever its size; 10 are accepted and 5000 refused.
  const auto few = PictureHeader::read(testsupport::jpegWithScans(10));
  ASSERT_TRUE(few);
  EXPECT_EQ(few->scans, 10);
  EXPECT_FALSE(few->refusal());
  const auto many = PictureHeader::read(testsupport::jpegWithScans(5000));
  ASSERT_TRUE(many);
  EXPECT_EQ(many->scans, 5000);
  ASSERT_TRUE(many->refusal());
  EXPECT_FALSE(platform::Texture::fromEncoded(testsupport::jpegWithScans(5000)));
}

TEST(PictureHeader, OtherOrTruncatedBytesHaveNoHeaderAndDoNotDecode) {
  const auto png = testsupport::encodedPicture(PictureFormat::Png, 8, 8);
  // The PNG is cut after 20 bytes: 8 of signature, 8 of chunk length and type and 4 of width, so
  // the height is missing. The last entry is a picture of a kind that must be turned away even
  // though it declares a size.
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      {1, 2, 3},
      {png.begin(), png.begin() + 20},                              // cut in the size
      {'B', 'M', 0, 0},                                             // no information header
      {'G', 'I', 'F', '8', '9', 'a', 1},                            // no screen
      {0xFF, 0xD8, 0xFF, 0xD9},                                     // no frame
      {'P', '6', '\n', '9', '9', '9', '9', ' ', '9', '9', '9', '9'},  // a format not decoded
  };
  for (const auto& bytes : cases) {
    // The byte count names the failing case, as the entries have no labels.
    EXPECT_FALSE(PictureHeader::read(bytes)) << bytes.size();
    EXPECT_FALSE(platform::Texture::fromEncoded(bytes)) << bytes.size();
  }
}

}  // namespace
