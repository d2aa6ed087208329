#include "platform/GifDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/MediaFiles.h"

namespace {

using namespace media_fixtures;
using platform::GifDecoder;

std::vector<uint8_t> bytesOf(const char* name) {
  std::ifstream in(testsupport::mediaFile(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr uint32_t R = 0xFFFF0000u, G = 0xFF00FF00u, B = 0xFF0000FFu, T = 0;

// Each frame as the whole 4 x 4 picture: the green square is cleared to
// transparent after its frame, and the blue frame's transparent pixel shows
// the red beneath.
TEST(GifDecoder, ComposesEveryFrameWithTheDisposalsAndDelaysOfTheFile) {
  const std::vector<std::vector<uint32_t>> expected = {
      {R, R, R, R, R, R, R, R, R, R, R, R, R, R, R, R},
      {G, G, R, R, G, G, R, R, R, R, R, R, R, R, R, R},
      {T, T, R, R, T, T, R, R, R, R, B, R, R, R, B, B},
  };
  auto bytes = bytesOf(kGif);
  std::string error;
  auto gif = GifDecoder::open(bytes, error);
  ASSERT_TRUE(gif) << error;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    auto frame = gif->next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, kGifSide);
    EXPECT_EQ(frame->height, kGifSide);
    EXPECT_EQ(frame->delayMs, kGifDelaysMs[i]);
    EXPECT_EQ(frame->argb, expected[i]);
  }
  EXPECT_FALSE(gif->next());
  EXPECT_EQ(gif->error(), "");
}

// Refused at once, or (cut after its first frames) at the frame where the
// bytes end.
TEST(GifDecoder, RefusesWhatIsNotAWholeGifWithAFrameOnAScreenOfSaneSize) {
  struct Case {
    const char* name;
    const char* why;
    int frames;  // handed out before the refusal
  };
  for (const Case c : {Case{kTruncatedGif, "whole", 2}, Case{kEmptyGif, "no frame", 0},
                       Case{kHugeGif, "9000x1 refused", 0}, Case{kStillPng, "not a GIF", 0},
                       Case{"missing.gif", "not a GIF", 0}}) {
    SCOPED_TRACE(c.name);
    auto bytes = bytesOf(c.name);
    std::string error;
    auto gif = GifDecoder::open(bytes, error);
    int frames = 0;
    if (gif) {
      while (gif->next()) ++frames;
      error = gif->error();
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
