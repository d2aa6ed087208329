/*
 * Checks how pictures are made from encoded bytes, slices, stored records, files and raw pixels,
 * and what callers get when that fails. A picture made from encoded bytes has its size at once but
 * gets its texture later, so a test that reads such a texture calls Image::finishDecoding first.
 * Bytes refused by their header give null, while bytes that fail during decoding leave an image
 * without a texture. Records, the decoder's time limit and the smoothing setting live outside the
 * fixture and carry over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/ui/FrameImage.h"
#include "client/ui/Image.h"
#include "client/ui/ImgByName.h"
#include "client/ui/PictureDecoder.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "tests/client/ui/DrawingFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace drawing {
namespace {

using CLIENT_NS::Rms;

// Keeps the bit pattern, so bytes from 128 up turn negative: the first byte of a PNG, 0x89,
// becomes -119.
std::vector<int8_t> asSigned(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The bytes of a generated stand-in picture (10 x 24 at zoom 1).
std::vector<int8_t> pngBytes() {
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing file
  // gives an empty vector, so the caller's own checks fail instead of an empty optional being
  // read.
  const auto bytes = platform::Resources::readBytes("res/x1/mainImage/btn0mid.png");
  EXPECT_TRUE(bytes) << "stand-in art missing";
  return bytes ? asSigned(*bytes) : std::vector<int8_t>{};
}

// Gives these tests their own suite name; each starts at zoom 1 with smoothing off.
class Images : public DrawingFixture {};

TEST_F(Images, FromBytesAndSlices) {
  const auto png = pngBytes();
  const auto img = Image::createImage(png, "button");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 10);
  EXPECT_EQ(img->h, 24);

  // Five bytes of padding before the picture and three after it, so the loader has to respect both
  // the offset and the length.
  std::vector<int8_t> framed(png.size() + 8, 0);
  std::copy(png.begin(), png.end(), framed.begin() + 5);
  EXPECT_TRUE(Image::createImage(framed, 5, static_cast<int>(png.size()), "button"));

  const std::vector<int8_t> bytes25(25, 1);
  struct Slice {
    int offset, length;
  };
  // In order: an end past the data (10 + 20 > 25), a negative offset, a negative length, a pair
  // whose sum overflows int, and an empty slice that starts beyond the end.
  for (const Slice s : {Slice{10, 20}, Slice{-1, 5}, Slice{0, -1}, Slice{INT_MAX, INT_MAX}, Slice{26, 0}}) {
    EXPECT_FALSE(Image::createImage(bytes25, s.offset, s.length, "slice")) << s.offset << "," << s.length;
  }
}

TEST_F(Images, UndecodableBytesGiveNullAndALogLine) {
  // Must exist before the call whose log lines are checked.
  testsupport::LogCapture log;
  const std::vector<int8_t> junk{1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(Image::createImage(junk, "junk"));
  EXPECT_TRUE(log.contains("CREAT IMAGE FROM ARRAY FAIL"));
  EXPECT_FALSE(Image::createImage(std::vector<int8_t>{}, "empty"));
}

TEST_F(Images, APictureOverTheBoundIsRefusedUnreadWithALogLineNamingIt) {
  testsupport::LogCapture log;
  // The header claims 400 million pixels, so the picture has to be turned down on its stated size,
  // before decoding.
  const auto huge = asSigned(testsupport::hugeHeader(testsupport::PictureFormat::Gif, 20000, 20000));
  EXPECT_TRUE(Image::isRefused(huge, "icon 5"));
  EXPECT_FALSE(Image::createImage(huge, "icon 5"));
  EXPECT_TRUE(log.contains("picture icon 5 refused: 20000 x 20000 pixels")) << log.all();
  // A refusal has its own log line and must not also be reported as a failed decode.
  EXPECT_FALSE(log.contains("CREAT IMAGE FROM ARRAY FAIL"));
  // Bytes of no known format are not refused, they only fail to decode.
  EXPECT_FALSE(Image::isRefused(std::vector<int8_t>{1, 2, 3}, "junk"));
}

// Every picture from bytes, however small, has its size at once and its
// texture from a later update, decoded off the main thread.
TEST_F(Images, APictureFromBytesIsDecodedOffTheMainThread) {
  using testsupport::PictureFormat;
  testsupport::LogCapture log;
  struct Case {
    PictureFormat format;
    int w, h;
  };
  // Covers each format once, with sizes from a single pixel up to 1024 x 300.
  for (const Case c : {Case{PictureFormat::Png, 1024, 300}, Case{PictureFormat::Bmp, 512, 512},
                       Case{PictureFormat::Gif, 1, 1}, Case{PictureFormat::Jpeg, 16, 8}}) {
    SCOPED_TRACE(testsupport::formatName(c.format));
    const auto img = Image::createImage(asSigned(testsupport::encodedPicture(c.format, c.w, c.h)), "picture");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, c.w);
    EXPECT_EQ(img->h, c.h);
    EXPECT_FALSE(img->texture) << "decoded on the main thread";
    EXPECT_EQ(img->decoding, Image::Decoding::Pending);
    // Afterwards the picture is no longer Pending. The result says that the decoder finished, not
    // that the picture is good: it is also true for the broken one below.
    ASSERT_TRUE(Image::finishDecoding());
    ASSERT_TRUE(img->texture);
    EXPECT_EQ(img->decoding, Image::Decoding::Done);
    EXPECT_EQ(img->texture->width(), c.w);
    // The last pixel shows that the whole picture arrived. It is a lower bound rather than an
    // exact value because JPEG is lossy.
    EXPECT_GT((img->texture->pixel(c.w - 1, c.h - 1) >> 16) & 0xFF, 0xC0u) << "red";
  }

  // A header within the bound over data that does not decode: no texture,
  // and a log line naming the picture.
  const auto broken = Image::createImage(asSigned(testsupport::hugeHeader(PictureFormat::Png, 2000, 2000)), "broken");
  ASSERT_TRUE(broken);
  ASSERT_TRUE(Image::finishDecoding());
  EXPECT_FALSE(broken->texture);
  EXPECT_EQ(broken->decoding, Image::Decoding::Failed);
  EXPECT_TRUE(log.contains("picture broken does not decode")) << log.all();
}

// A decode still running at the time limit is given up: no texture, one log
// line naming the picture. (A limit of nothing gives up at the first step.)
TEST_F(Images, ADecodePastTheTimeLimitIsGivenUp) {
  testsupport::LogCapture log;
  // This limit is shared by all decoding and has to stay at zero until finishDecoding has
  // returned.
  CLIENT_NS::PictureDecoder::setTimeLimit(std::chrono::milliseconds(0));
  const auto img = Image::createImage(pngBytes(), "slow one");
  // EXPECT, not ASSERT: an ASSERT that fails leaves the test at once, and the zero limit would
  // stay in force for later tests.
  EXPECT_TRUE(Image::finishDecoding());
  CLIENT_NS::PictureDecoder::setTimeLimit(platform::Texture::kDecodeLimit);
  ASSERT_TRUE(img);
  EXPECT_FALSE(img->texture);
  EXPECT_EQ(img->decoding, Image::Decoding::Failed);
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& l) { return l.text.find("picture slow one given up") != std::string::npos; }),
            1)
      << log.all();

  // Shows that the restored limit works and that giving up one picture does not stop the next.
  const auto again = Image::createImage(pngBytes(), "in time");
  ASSERT_TRUE(Image::finishDecoding());
  ASSERT_TRUE(again && again->texture);
}

// The inputs that froze or crashed the client, handed over as a server or
// the records would: refused or failed, quickly, with nothing decoded.
TEST_F(Images, TheFoundPictureInputsDecodeToNothingQuickly) {
  testsupport::LogCapture log;
  for (const char* name : {"png-small-slow.png", "gif-dropped-first-block.gif", "gif-decoder-bad-free.gif",
                           "gif-error-without-text.gif"}) {
    SCOPED_TRACE(name);
    const auto bytes = testsupport::readFile(std::string(TWINTAB_FUZZ_REGRESSIONS) + "/image/" + name);
    ASSERT_FALSE(bytes.empty());
    // The clock covers creation and decoding together, so time lost in either step counts.
    const auto start = std::chrono::steady_clock::now();
    const auto img = Image::createImage(asSigned(bytes), name);
    ASSERT_TRUE(Image::finishDecoding());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // Both outcomes are accepted: null when refused up front, or an image without a texture when
    // decoding failed.
    EXPECT_TRUE(!img || !img->texture);
    EXPECT_TRUE(log.contains(std::string("picture ") + name)) << log.all();
  }
}

TEST_F(Images, ARefusedPictureInTheRecordsLosesItsRecord) {
  Rms::saveRMS("2Small9", asSigned(testsupport::hugeHeader(testsupport::PictureFormat::Bmp, 20000, 20000)));
  Rms::saveRMS("2Small10", pngBytes());
  // Reading the refused picture also deletes its record, as the next line checks; the good record
  // below survives being read.
  EXPECT_FALSE(Image::fromRecord("2Small9"));
  EXPECT_FALSE(Rms::loadRMS("2Small9"));
  ASSERT_TRUE(Image::fromRecord("2Small10"));
  EXPECT_TRUE(Rms::loadRMS("2Small10"));
  // A name that was never saved gives null as well.
  EXPECT_FALSE(Image::fromRecord("2Small11"));
}

TEST_F(Images, LogicalSizeIsThePixelSizeOverTheZoom) {
  const auto img = picture(65, 3, std::vector<uint32_t>(65 * 3, 0xffffffffu));
  // Set after the picture was made, because the logical size uses the zoom at the time of the
  // call. Integer division drops the rest: 65 / 2 = 32 and 3 / 2 = 1.
  setZoom(2);
  EXPECT_EQ(img->getWidth(), 32);
  EXPECT_EQ(img->getHeight(), 1);
  EXPECT_EQ(Image::getImageWidth(img.get()), 32);
}

TEST_F(Images, MissingEverywhereIsNullAndDrawsNothing) {
  const auto img = GameCanvas::loadImage("/mainImage/no-such-picture.png");
  EXPECT_FALSE(img);
  // Drawing a null picture must be harmless, since callers pass on what the loader gave them.
  g.drawImage(img, 10, 10, mGraphics::LEFT | mGraphics::TOP);
  EXPECT_EQ(paintedCount(), 0);
  EXPECT_FALSE(Image::createImage("../outside/anything"));
}

TEST_F(Images, FromTheDataFolderCopy) {
  const auto folder = platform::Application::applicationFolder() / "Resources" / "custom";
  std::filesystem::create_directories(folder);
  const auto png = pngBytes();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the loader opens it.
  std::ofstream(folder / "button.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The name is given without its extension; the loader finds button.png.
  const auto img = Image::createImage("custom/button");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 10);
}

TEST_F(Images, CanvasLoaderFallsBackThroughTheZoomFolders) {
  struct Case {
    int zoom;
    int pixelWidth;  // of the picture found
  };
  // The text-field strip is 29 x 162 logical: 58 pixels wide in x2.
  for (const Case c : {Case{1, 29}, Case{2, 58}, Case{3, 58}}) {
    setZoom(c.zoom);
    const auto img = GameCanvas::loadImage("/mainImage/myTexture2dtf.png");
    ASSERT_TRUE(img) << "zoom " << c.zoom;
    EXPECT_EQ(img->w, c.pixelWidth) << "zoom " << c.zoom;
  }
}

TEST_F(Images, RecordFallbackOfTheAtlasLoader) {
  setZoom(2);
  EXPECT_FALSE(GameCanvas::loadImageRMS("/img/never-stored.png"));
  // The record name is x, the zoom and the file name without its folder, so this one is found at
  // zoom 2 and not at zoom 1.
  Rms::saveRMS("x2Big7.png", pngBytes());
  const auto img = GameCanvas::loadImageRMS("/img/Big7.png");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 10);
  setZoom(1);
  EXPECT_FALSE(GameCanvas::loadImageRMS("/img/Big7.png"));
}

TEST_F(Images, RgbPixelsAndReadBack) {
  const std::vector<int> rgb{0xff0000, 0x00ff00, 0x0000ff, 0x00ff00, 0x000000, 0xffffff};
  // Rows run from the top, two pixels each: red and green, blue and green, black and white.
  const auto img = Image::createRGBImage(rgb, 2, 3, false);
  ASSERT_TRUE(img);
  // A full channel reads back as 0xfe, one step below 0xff. Without alpha in the input the pixel
  // is opaque.
  EXPECT_EQ(img->texture->pixel(0, 0), 0xfffe0000u);
  EXPECT_EQ(img->texture->pixel(1, 2), 0xfffefefeu);

  int one[1] = {-1};
  img->getRGB(one, 0, 0, 1, 1, 1, 1);
  EXPECT_EQ(one[0], 0x00fe00);
  // A block bottom-up from (x, y), and a block outside leaves data alone.
  int column[3] = {-1, -1, -1};
  // Starts at (0, 2) and goes up three rows, so it yields black, blue, red. The alpha byte is left
  // out.
  img->getRGB(column, 0, 0, 0, 2, 1, 3);
  EXPECT_EQ(column[0], 0x000000);
  EXPECT_EQ(column[1], 0x0000fe);
  EXPECT_EQ(column[2], 0xfe0000);
  int outside[1] = {-1};
  // Column 2 is just past the two columns of the picture.
  img->getRGB(outside, 0, 0, 2, 0, 1, 1);
  EXPECT_EQ(outside[0], -1);
}

// Named pictures cut into frames: the entry's count (forced to one for two
// aura pictures), one strip kept per picture, auras drawn unsmoothed.
TEST_F(Images, NamedPictureFrameStrips) {
  using CLIENT_NS::ImgByName;
  using CLIENT_NS::mSystem;
  EXPECT_EQ(mSystem::getFraImage("nothing_by_that_name"), nullptr);

  struct Case { const char* name; int count; int frames; int frameHeight; };
  // The picture is 24 rows high: 4 frames give 6 rows each, a count of 0 becomes one frame, and 48
  // is cut to 24 frames of one row.
  for (const Case c : {Case{"plain", 4, 4, 6}, Case{"none", 0, 1, 24}, Case{"aura_28_0", 3, 1, 24},
                       Case{"aura_5", 3, 3, 8}, Case{"tall", 48, 24, 1}}) {
    SCOPED_TRACE(c.name);
    auto picture = Image::createImage(pngBytes(), "button");  // 10 x 24
    ASSERT_TRUE(Image::finishDecoding());
    ASSERT_TRUE(picture && picture->texture);
    // SetUp turned smoothing off, so it is switched on here to show that only the aura names lose
    // it.
    picture->texture->setSmooth(true);
    ImgByName::SetImage(c.name, picture, c.count);
    const auto strip = mSystem::getFraImage(c.name);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->imgFrame, picture);
    EXPECT_EQ(strip->frameWidth, 10);
    EXPECT_EQ(strip->frameHeight, c.frameHeight);
    EXPECT_EQ(strip->nFrame, c.frames);
    EXPECT_EQ(picture->texture->smooth(), !std::string_view(c.name).starts_with("aura_"));
    // A second lookup returns the same strip rather than cutting a new one.
    EXPECT_EQ(mSystem::getFraImage(c.name), strip);
  }
  // A new picture under the same name gets its own strip.
  const auto before = mSystem::getFraImage("plain");
  // The name alone does not decide which strip is returned: replacing the picture must not leave
  // the old one in use.
  ImgByName::SetImage("plain", Image::createImage(pngBytes(), "button"), 2);
  const auto after = mSystem::getFraImage("plain");
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->nFrame, 2);
}

TEST(ImageSmoothing, TheSettingIsStoredAndAppliesToNewTextures) {
  Image::setSmoothGraphics(true);
  EXPECT_EQ(Rms::loadRMSInt("smooth_graphics"), 1);
  const std::vector<uint32_t> px(4, 0xffffffffu);
  auto smooth = Image::createImage(2, 2, px);
  // Pictures made from raw pixels have their texture at once, so no finishDecoding is needed.
  EXPECT_TRUE(smooth->texture->smooth());
  // Also leaves the stored setting off for whatever runs next.
  Image::setSmoothGraphics(false);
  EXPECT_EQ(Rms::loadRMSInt("smooth_graphics"), 0);
  EXPECT_FALSE(Image::createImage(2, 2, px)->texture->smooth());
  EXPECT_TRUE(smooth->texture->smooth());  // images made before keep theirs
}

}  // namespace
}  // namespace drawing
