// Pictures from outside that would keep a decoder busy for seconds or make it
// allocate gigabytes: refused by their structure, bounded by what is decoded,
// or given up.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/GifDecoder.h"
#include "platform/PictureHeader.h"
#include "platform/Texture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Pictures.h"

namespace {

using platform::GifDecoder;
using platform::PictureHeader;
using platform::Texture;
using testsupport::GifBuilder;
using testsupport::PictureFormat;
using Clock = std::chrono::steady_clock;

std::vector<uint8_t> regression(const char* name) {
  auto bytes = testsupport::readFile(std::string(TWINTAB_FUZZ_REGRESSIONS) + "/image/" + name);
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

// The offset of the first chunk of this type, or of the end when none.
size_t chunkAt(const std::vector<uint8_t>& png, const char* type) {
  size_t pos = 8;
  while (pos + 8 <= png.size() && std::memcmp(&png[pos + 4], type, 4) != 0) {
    const size_t length = size_t{png[pos]} << 24 | size_t{png[pos + 1]} << 16 | size_t{png[pos + 2]} << 8 | png[pos + 3];
    pos += 12 + length;
  }
  return pos;
}

void setLength(std::vector<uint8_t>& png, size_t chunk, uint32_t length) {
  for (int i = 0; i < 4; ++i) png[chunk + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
}

// Every chunk must lie inside the file: the decoder reads a chunk's whole
// length whatever the file holds (85 bytes claiming 2 GB kept it busy a
// second, longer shapes of it twenty). A file ending cleanly after its last
// chunk, or with bytes after the end chunk, still decodes.
TEST(DecodeBounds, EveryPngChunkMustLieInsideTheFile) {
  const auto png = testsupport::encodedPicture(PictureFormat::Png, 8, 8, 0x00FF00);
  const size_t idat = chunkAt(png, "IDAT");
  const size_t iend = chunkAt(png, "IEND");
  ASSERT_LT(idat, iend);
  ASSERT_EQ(iend + 12, png.size());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* fault;  // nullptr: decodes
  };
  std::vector<Case> cases;
  cases.push_back({"whole", png, nullptr});
  cases.push_back({"no end chunk", {png.begin(), png.begin() + static_cast<ptrdiff_t>(iend)}, nullptr});
  auto trailing = png;
  trailing.insert(trailing.end(), {1, 2, 3});
  cases.push_back({"bytes after the end chunk", trailing, nullptr});
  auto longEnd = png;
  setLength(longEnd, iend, 0x00460000);
  cases.push_back({"an end chunk claiming 4.5 MB", longEnd, "a chunk of 4587520 bytes"});
  auto longData = png;
  setLength(longData, idat, 0x7FFFFFFF);
  cases.push_back({"a data chunk claiming 2 GB", longData, "a chunk of 2147483647 bytes"});
  auto justOver = png;
  setLength(justOver, iend, 1);
  cases.push_back({"an end chunk one byte over", justOver, "where 0 are left"});
  cases.push_back({"cut in a chunk", {png.begin(), png.begin() + static_cast<ptrdiff_t>(idat + 20)}, "a chunk of"});
  cases.push_back({"cut in a chunk header", {png.begin(), png.begin() + static_cast<ptrdiff_t>(iend + 4)},
                   "a chunk header cut short"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto header = PictureHeader::read(c.bytes);
    ASSERT_TRUE(header);
    const auto texture = Texture::fromEncoded(c.bytes);
    if (!c.fault) {
      EXPECT_FALSE(header->refusal()) << *header->refusal();
      ASSERT_TRUE(texture);
      EXPECT_EQ(texture->pixel(7, 7), 0xFF00FF00u);
    } else {
      ASSERT_TRUE(header->refusal());
      EXPECT_NE(header->refusal()->find(c.fault), std::string::npos) << *header->refusal();
      EXPECT_FALSE(texture);
    }
  }
}

// The inputs that froze or crashed the client, as they were found (the last
// one an image the library fails on with a code it has no text for).
TEST(DecodeBounds, TheFoundInputsAreRefusedAtOnce) {
  for (const char* name : {"png-small-slow.png", "gif-dropped-first-block.gif", "gif-decoder-bad-free.gif",
                           "gif-error-without-text.gif"}) {
    SCOPED_TRACE(name);
    const auto bytes = regression(name);
    const auto start = Clock::now();
    EXPECT_FALSE(Texture::fromEncoded(bytes));
    std::string error;
    EXPECT_FALSE(GifDecoder::open(bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
  }
  const auto slow = PictureHeader::read(regression("png-small-slow.png"));
  ASSERT_TRUE(slow && slow->refusal());
  EXPECT_NE(slow->refusal()->find("a chunk of 2113929244 bytes"), std::string::npos) << *slow->refusal();
}

// An image is checked by its own size before any of it is decoded, whatever
// the screen and the other blocks claim: a block the old decoder dropped
// (no width, a code size of 250) followed by a 62708 x 62708 one, and a
// fine first frame followed by a huge one.
TEST(DecodeBounds, AGifImageIsBoundByItsOwnSizeBeforeItIsDecoded) {
  const std::vector<uint8_t> little{2, 2, 0x44, 0x01, 0};  // code size 2, one sub-block
  const std::vector<uint8_t> fine(64 * 64, 1);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int frames;  // decoded before the refusal
    const char* why;
  };
  const Case cases[] = {
      {"a dropped block, then a huge one",
       GifBuilder(64, 64).rawImage(0, 0, 0, 2090, {250, 1, 0, 0}).rawImage(0, 0, 62708, 62708, little).bytes(), 0,
       "whole"},
      {"an image of no width, then a huge one",
       GifBuilder(64, 64).rawImage(0, 0, 0, 2090, little).rawImage(0, 0, 62708, 62708, little).bytes(), 0,
       "image 0 x 2090 refused"},
      {"a huge first image", GifBuilder(64, 64).rawImage(0, 0, 62708, 62708, little).bytes(), 0,
       "image 62708 x 62708 refused"},
      {"a fine frame, then a huge one",
       GifBuilder(64, 64).image(0, 0, 64, 64, fine).rawImage(0, 0, 62708, 62708, little).bytes(), 1,
       "image 62708 x 62708 refused"},
      {"a code size of 250", GifBuilder(64, 64).rawImage(0, 0, 64, 64, {250, 1, 0, 0}).bytes(), 0, "whole"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = Clock::now();
    std::string error;
    auto gif = GifDecoder::open(c.bytes, error);
    int frames = 0;
    if (gif) {
      while (auto frame = gif->next()) {
        ++frames;
        EXPECT_EQ(frame->argb.size(), 64u * 64u);
      }
      error = gif->error();
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
  }
}

// A still picture is the first frame on the logical screen: an image larger
// than the screen is cut to it, and what follows the first frame is not read.
TEST(DecodeBounds, AStillGifIsItsFirstFrameOnItsScreen) {
  const auto larger =
      GifBuilder(4, 3, 0xFF0000).image(0, 0, 6, 5, std::vector<uint8_t>(30, 1)).bytes();
  const auto texture = Texture::fromEncoded(larger);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 3);
  EXPECT_EQ(texture->pixel(3, 2), 0xFFFF0000u);

  // Junk after the first frame is never reached.
  auto first = GifBuilder(2, 2).image(0, 0, 2, 2, {1, 2, 3, 1}).bytes();
  first.pop_back();  // the trailer
  first.insert(first.end(), {'x', 'y', 'z'});
  const auto still = Texture::fromEncoded(first);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->pixels(), (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFF0000u}));
}

// The rows of an interlaced image come in four passes and land on their rows.
TEST(DecodeBounds, InterlacedRowsLandInTheirPlaces) {
  constexpr int kW = 3, kH = 11;
  std::vector<uint8_t> indices;
  std::vector<uint32_t> expected;
  constexpr uint32_t kColours[] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const int i = (y + x) % 4;
      indices.push_back(static_cast<uint8_t>(i));
      expected.push_back(kColours[i]);
    }
  }
  const auto texture = Texture::fromEncoded(GifBuilder(kW, kH).image(0, 0, kW, kH, indices, true).bytes());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->pixels(), expected);
}

// The give-up is asked between the decode's steps, and a decode given up
// makes no picture, in each format.
TEST(DecodeBounds, AGivenUpDecodeMakesNoPicture) {
  for (const auto format : {PictureFormat::Png, PictureFormat::Gif, PictureFormat::Bmp, PictureFormat::Jpeg}) {
    SCOPED_TRACE(testsupport::formatName(format));
    const auto bytes = testsupport::encodedPicture(format, 64, 48, 0x00FF00);
    int asked = 0;
    EXPECT_TRUE(Texture::fromEncoded(bytes, [&] {
      ++asked;
      return false;
    }));
    EXPECT_GE(asked, 2);
    int second = 0;
    EXPECT_FALSE(Texture::fromEncoded(bytes, [&] { return ++second >= 2; }));
  }
}

}  // namespace
