/*
 * Checks the smaller platform services one by one: resource lookup, file reading, web addresses,
 * application folders, audio listeners, textures and fonts. Files are written to folders in the
 * temporary directory and removed at the end of each test. Drawing tests make a headless engine,
 * paint with its renderer and read single pixels back. Resource roots and the listener list are
 * shared by the process, so tests restore them or compare with the state they found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Font.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Texture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

TEST(Resources, NormalisesPathsAndRefusesToClimbOut) {
  using platform::Resources::normalise;
  EXPECT_EQ(normalise("/x2/mainImage//logo1.png"), "x2/mainImage/logo1.png");
  EXPECT_EQ(normalise("./a/./b"), "a/b");
  EXPECT_EQ(normalise("a\\b"), "a/b");
  EXPECT_EQ(normalise("../etc/passwd"), std::nullopt);
  // The climb is judged step by step: a goes one level down, the first ".." back to the root and
  // the second above it, so the path is refused although it ends in a plain name.
  EXPECT_EQ(normalise("a/../../b"), std::nullopt);
  EXPECT_EQ(normalise(""), std::nullopt);
  EXPECT_EQ(normalise("/"), std::nullopt);
}

TEST(Resources, FirstRootWinsAndMissingIsReported) {
  const auto base = std::filesystem::temp_directory_path() / ("res-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "one" / "x2");
  std::filesystem::create_directories(base / "two" / "x2");
  std::ofstream(base / "one" / "x2" / "a.txt") << "first";
  std::ofstream(base / "two" / "x2" / "a.txt") << "second";
  std::ofstream(base / "two" / "b.txt") << "only two";
  std::ofstream(base / "secret.txt") << "outside";
  // The order of the roots is the order of the search: a.txt is in both and comes from "one",
  // while b.txt falls through to "two".
  platform::Resources::setRoots({base / "one", base / "two"});
  EXPECT_EQ(platform::Resources::readText("/x2/a.txt"), "first");
  EXPECT_EQ(platform::Resources::readText("b.txt"), "only two");
  EXPECT_FALSE(platform::Resources::readBytes("missing.png").has_value());
  // The file does exist one level above both roots, so false can come only from refusing the
  // climb.
  EXPECT_FALSE(platform::Resources::exists("../secret.txt"));
  // The roots are shared by the process and must be reset, or later tests would look in folders
  // that are gone.
  platform::Resources::resetRoots();
  std::filesystem::remove_all(base);
}

// A file is read whole in one go: every byte (zeros and high bytes too),
// nothing for an empty one, and no bytes at all for what is not a file.
TEST(Resources, ReadsAFileWholeAndNothingThatIsNoFile) {
  const auto base = std::filesystem::temp_directory_path() / ("read-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "folder");
  std::string bytes(300000, '\0');
  // 131 is odd, so every run of 256 bytes holds each value from 0 to 255 once, zero included: 0,
  // 131, 6, 137 and so on.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 256);
  std::ofstream(base / "big.bin", std::ios::binary) << bytes;
  std::ofstream(base / "empty.bin", std::ios::binary).flush();
  const auto big = platform::Resources::readFile(base / "big.bin");
  ASSERT_TRUE(big.has_value());
  EXPECT_TRUE(std::equal(big->begin(), big->end(), bytes.begin(), bytes.end(),
                         [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
  const auto empty = platform::Resources::readFile(base / "empty.bin");
  // An empty file gives a value with no bytes in it, while a missing file or a folder gives no
  // value; callers can tell the two apart.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(platform::Resources::readFile(base / "missing.bin").has_value());
  EXPECT_FALSE(platform::Resources::readFile(base / "folder").has_value());
  std::filesystem::remove_all(base);
}

TEST(Application, OpensOnlyWebAddresses) {
  using platform::Application::isWebAddress;
  EXPECT_TRUE(isWebAddress("https://example.org/x"));
  // The scheme is matched without regard to case, and a line break inside the address makes it
  // unacceptable even after a good scheme.
  EXPECT_TRUE(isWebAddress("HTTP://example.org"));
  EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
  EXPECT_FALSE(isWebAddress("http://a\nb"));
  EXPECT_FALSE(platform::Application::openURL("ftp://example.org"));
}

TEST(Application, FoldersFollowTheHomeSetting) {
  const auto app = platform::Application::applicationFolder();
  EXPECT_TRUE(std::filesystem::is_directory(app));
  EXPECT_EQ(platform::Application::persistentDataPath().parent_path(), app);
}

TEST(Audio, ListenersRegisterWhileTheyExist) {
  // Other listeners may exist already, so the test counts from here. New ones are appended in the
  // order they are made and leave the list when destroyed.
  const size_t before = platform::AudioListener::all().size();
  {
    platform::AudioListener a, b;
    const auto all = platform::AudioListener::all();
    ASSERT_EQ(all.size(), before + 2);
    EXPECT_EQ(all[before], &a);
    EXPECT_EQ(all[before + 1], &b);
  }
  EXPECT_EQ(platform::AudioListener::all().size(), before);
}

TEST(Texture, PixelsAndGarbage) {
  const uint32_t px[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff, 0, 0xff123456};
  auto t = platform::Texture::fromPixels(2, 3, px);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->pixel(1, 0), 0xff00ff00u);
  // Pixels are stored row by row: column 1 of row 2 in a picture 2 wide is index 2 * 2 + 1 = 5.
  // Column 2 lies outside and reads as 0.
  EXPECT_EQ(t->pixel(1, 2), 0xff123456u);
  EXPECT_EQ(t->pixel(2, 0), 0u);
  // 3 x 3 needs nine pixels and six are given.
  EXPECT_FALSE(platform::Texture::fromPixels(3, 3, px));
  const uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(platform::Texture::fromEncoded(junk));
  // A picture file that decodes to no pixels at all (a 0 x 0 layered image).
  const std::string empty("gimp xcf vg\0\xd0w", 14);
  EXPECT_FALSE(platform::Texture::fromEncoded({reinterpret_cast<const uint8_t*>(empty.data()), empty.size()}));
}

TEST(Texture, DrawnScaledAndReadBack) {
  auto engine = testsupport::makeHeadlessEngine(64, 64);
  const uint32_t px[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
  auto t = platform::Texture::fromPixels(2, 2, px);
  auto& r = engine->renderer();
  r.beginFrame();
  // Each source pixel becomes a 2 x 2 block, so (3, 1) shows the top right one and (1, 3) the
  // bottom left one.
  r.drawTexture(*t, {0, 0, 2, 2}, {0, 0, 4, 4});
  EXPECT_EQ(r.readPixel(0, 0), 0xffff0000u);
  EXPECT_EQ(r.readPixel(3, 1), 0xff00ff00u);
  EXPECT_EQ(r.readPixel(1, 3), 0xff0000ffu);
  r.drawTexture(*t, {0, 0, 2, 2}, {10, 10, 2, 2}, 0, platform::Flip::Horizontal);
  EXPECT_EQ(r.readPixel(10, 10), 0xff00ff00u);
  EXPECT_EQ(r.readPixel(11, 10), 0xffff0000u);
}

TEST(Texture, TurnedAboutAPivot) {
  auto engine = testsupport::makeHeadlessEngine(64, 64);
  const uint32_t px[] = {0xffff0000, 0xff00ff00};
  auto t = platform::Texture::fromPixels(2, 1, px);
  auto& r = engine->renderer();
  r.beginFrame();
  // A quarter turn clockwise about the top-left corner of (10, 10, 4, 2):
  // the picture then hangs left of x = 10, red on top.
  r.drawTextureAbout(*t, {0, 0, 2, 1}, {10, 10, 4, 2}, 90, {10, 10});
  EXPECT_EQ(r.readPixel(8, 10), 0xffff0000u);
  EXPECT_EQ(r.readPixel(9, 11), 0xffff0000u);
  EXPECT_EQ(r.readPixel(8, 12), 0xff00ff00u);
  EXPECT_EQ(r.readPixel(9, 13), 0xff00ff00u);
  EXPECT_EQ(r.readPixel(10, 10), 0xff000000u);
  EXPECT_EQ(r.readPixel(8, 14), 0xff000000u);
}

TEST(Font, MeasuresAndRendersAFreeSystemFont) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
  auto engine = testsupport::makeHeadlessEngine(64, 64);
  auto font = platform::Font::fromBytes(*bytes, 12);
  ASSERT_TRUE(font);
  EXPECT_GT(font->textWidth("Xin chào"), font->textWidth("Xin"));
  auto tex = font->render("A", {255, 255, 255, 255});
  ASSERT_TRUE(tex);
  EXPECT_GT(tex->width(), 0);
  EXPECT_FALSE(platform::Font::fromBytes({1, 2, 3}, 12));

  // Lines: the widest measures the text; the picture is as tall as the lines.
  EXPECT_EQ(font->textWidth("Đổi\nTab 2"), std::max(font->textWidth("Đổi"), font->textWidth("Tab 2")));
  auto two = font->render("Đổi\nTab 2", {255, 255, 255, 255}, platform::TextAlign::Center);
  ASSERT_TRUE(two);
  // The two pixels of slack allow a picture slightly shorter than two full line heights.
  EXPECT_GE(two->height(), 2 * font->lineHeight() - 2);
  EXPECT_EQ(two->width(), font->textWidth("Đổi\nTab 2"));
}

TEST(Font, OutlivesTheEngineThatOpenedIt) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
  std::shared_ptr<platform::Font> font;
  int width = 0;
  {
    auto engine = testsupport::makeHeadlessEngine(64, 64);
    font = platform::Font::fromBytes(*bytes, 12);
    ASSERT_TRUE(font);
    width = font->textWidth("Hà Nội");
  }
  auto engine = testsupport::makeHeadlessEngine(64, 64);
  // The first engine has ended and a second one runs; the font must still measure and render as
  // before, so it may not depend on anything that ended with its first engine.
  EXPECT_EQ(font->textWidth("Hà Nội"), width);
  EXPECT_GT(font->lineHeight(), 0);
  EXPECT_TRUE(font->render("A", {255, 255, 255, 255}));
}

}  // namespace
