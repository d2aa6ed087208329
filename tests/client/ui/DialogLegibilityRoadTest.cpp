// The message a client shows when its server cannot be reached, drawn in a
// 1024x600 window in each language and read back: the text's strokes stand
// out from the box and from what rings them (contrast of at least 4.5:1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "platform/Contrast.h"
#include "tests/client/world/RoadFixture.h"

namespace {

using namespace CLIENT_NS;

constexpr int kW = 1024, kH = 600;

// One run of the test: the code written to the server file, the name used for the test, and the
// message expected in the dialog.
struct Language {
  int8_t code;
  const char* name;
  const char* message;
};
constexpr Language kLanguages[] = {
    {0, "Vietnamese", "Không thể kết nối tới máy chủ Dead"},
    {1, "English", "Cannot reach the server Dead"},
};

uint32_t rgb(uint32_t p) { return p & 0xFFFFFF; }
// Sums the differences of the three colour channels, from 0 for equal colours to 765 between black
// and white.
int distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {16, 8, 0}) {
    d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  }
  return d;
}
// Averages each channel by itself. An empty list gives 0, which avoids a division by zero.
uint32_t mean(const std::vector<uint32_t>& colours) {
  if (colours.empty()) return 0;
  uint64_t r = 0, g = 0, b = 0;
  for (uint32_t c : colours) {
    r += (c >> 16) & 0xFF;
    g += (c >> 8) & 0xFF;
    b += c & 0xFF;
  }
  const auto n = colours.size();
  return static_cast<uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
}

// Runs the client in an engine of the window's size, and adds helpers that read the open dialog's
// text and the window's pixels.
class DialogLegibility : public road::RoadFixture, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    // The road's engine replaced by one of the window's size.
    engine.reset();
    engine = testsupport::makeHeadlessEngine(kW, kH);
    InstanceRegistry::registerScenes(*engine);
  }
  void TearDown() override {
    // The probe is static and its lambda refers to locals of the test. An assertion that ends the
    // test early would leave it set, so it is cleared here too.
    mFont::drawnTextProbe = nullptr;
    RoadFixture::TearDown();
  }
  static std::string dialogText() {
    // Empty until the message dialog is the one on show, which lets the wait loop use it as its
    // condition.
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& row : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + row;
    return out;
  }
  std::vector<uint32_t> window() {
    auto pixels = engine->renderer().readPixels({0, 0, kW, kH});
    // Drops the top byte, so that pixels can be compared directly with plain RGB values.
    for (auto& p : pixels) p = rgb(p);
    return pixels;
  }
};

TEST_P(DialogLegibility, TheUnreachableServerMessageReadsOnItsBox) {
  testsupport::TestServer dead{testsupport::TestServer::ListPort{}};
  // The server is started only to get a port number; once it stops listening, a connection to that
  // port fails.
  dead.stopListening();
  const int code = GetParam().code;
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the scene that uses it is loaded.
  std::ofstream(Rms::serverConfigPath()) << "Dead:127.0.0.1:" << dead.port() << ":" << code << "\n" << code << "\n0\n";
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(framesUntil([] { return GameCanvas::currentScreen == GameCanvas::serverScreen && !dialogText().empty(); },
                          1500));
  ASSERT_EQ(dialogText(), GetParam().message);
  const auto dlg = GameCanvas::msgdlg;
  const int z = mGraphics::zoomLevel;
  ASSERT_GE(z, 1);

  // The rows as the dialog draws them.
  std::vector<mFont::DrawnText> rows;
  std::vector<std::string> rowTexts;
  mFont::drawnTextProbe = [&](const mFont::DrawnText& d) {
    // Other texts may be drawn in the same frame, so only those equal to a row of the dialog are
    // kept.
    if (std::find(dlg->info.begin(), dlg->info.end(), std::string(d.text)) == dlg->info.end()) return;
    rows.push_back(d);
    rowTexts.emplace_back(d.text);
  };
  frame();
  mFont::drawnTextProbe = nullptr;
  ASSERT_FALSE(rows.empty()) << "the dialog drew no row";
  // Read now, because the plain drawing below replaces the frame.
  const auto shown = window();

  // The same rows drawn once, plainly, on white: where their strokes lie.
  auto& renderer = engine->renderer();
  renderer.beginFrame();
  renderer.clear({255, 255, 255, 255});
  mGraphics g;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* font = const_cast<mFont*>(rows[i].font);
    font->drawString(g, rowTexts[i], rows[i].x, rows[i].y, rows[i].align);
  }
  const auto plain = window();
  // The colour is taken from the first row's font and used for all rows.
  const uint32_t ink = static_cast<uint32_t>(mFont::colorJava[static_cast<size_t>(rows[0].font->id)]);
  std::vector<uint32_t> strokes, around;
  // One game pixel is z window pixels wide, so the ring around a stroke is one game pixel deep.
  // The loops stay that far from the edges, which keeps the neighbour lookups inside the window.
  const int reach = z;
  for (int y = reach; y < kH - reach; ++y) {
    for (int x = reach; x < kW - reach; ++x) {
      const size_t i = static_cast<size_t>(y * kW + x);
      // The plain picture says where a stroke lies, the shown one which colour it has there. The
      // margin of 60 lets in pixels close to the ink colour.
      if (distance(plain[i], ink) <= 60) {
        strokes.push_back(shown[i]);
        continue;
      }
      // Blended edge pixels, neither ink nor pure white, are counted on neither side, as they
      // would pull both averages together.
      if (plain[i] != 0xFFFFFF) continue;
      bool nextToStroke = false;
      // Looks through a square of 2 * z + 1 pixels a side, 5 by 5 at zoom 2, and stops at the
      // first stroke pixel.
      for (int dy = -reach; dy <= reach && !nextToStroke; ++dy) {
        for (int dx = -reach; dx <= reach && !nextToStroke; ++dx) {
          nextToStroke = distance(plain[static_cast<size_t>((y + dy) * kW + x + dx)], ink) <= 60;
        }
      }
      if (nextToStroke) around.push_back(shown[i]);
    }
  }
  // Guards the averages below: with hardly any stroke pixels found, the contrast would say nothing
  // about the text.
  ASSERT_GT(strokes.size(), 100u) << "the text's strokes";

  // The box's own colour: the most common one inside the box.
  const int top = dlg->boxTop(), left = dlg->padLeft, boxW = GameCanvas::w - 2 * dlg->padLeft, boxH = dlg->h;
  std::map<uint32_t, int> counts;
  // Dialog positions are in game pixels, hence the factor z. Leaving out 12 of them on each side
  // keeps the frame out of the count.
  for (int y = (top + 12) * z; y < (top + boxH - 12) * z; ++y) {
    for (int x = (left + 12) * z; x < (left + boxW - 12) * z; ++x) ++counts[shown[static_cast<size_t>(y * kW + x)]];
  }
  const uint32_t box = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                         return a.second < b.second;
                       })->first;
  // The text is averaged over its strokes and the ring over the white pixels beside them, so a few
  // odd pixels do not decide the result.
  const uint32_t text = mean(strokes), ring = mean(around);
  EXPECT_GE(platform::contrastRatio(text, box), 4.5)
      << std::hex << "text " << text << " on the box " << box;
  EXPECT_GE(platform::contrastRatio(text, ring), 4.5)
      << std::hex << "text " << text << " and what rings its strokes " << ring << ": the outline smears it";
}

// The language name becomes the end of each test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, DialogLegibility, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
