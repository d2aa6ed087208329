// The frame-rate counter and its badge at the top left of the screen.
#include <array>
#include <cmath>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

constexpr int kMaxCachedFps = 300;
// A window closes at the first frame at which this much unscaled time passed.
constexpr float kWindowSeconds = 0.25f;
constexpr int kGreenFrom = 50, kYellowFrom = 30;
// Badge tops: the game screen, the game screen with a second power bar,
// any other screen.
constexpr int kTopGameScr = 34, kTopSecondPower = 44, kTopOther = 28;
constexpr int kBadgeX = 3, kBadgeH = 11, kTextInset = 2, kBackdrop = 0x000000;
constexpr float kBackdropAlpha = 0.45f;

// "FPS: n" for n from 0 to 300, built once so the counter allocates nothing.
const std::array<std::string, kMaxCachedFps + 1>& fpsCache() {
  static const auto cache = [] {
    std::array<std::string, kMaxCachedFps + 1> c;
    for (int n = 0; n <= kMaxCachedFps; ++n) c[n] = "FPS: " + std::to_string(n);
    return c;
  }();
  return cache;
}

std::shared_ptr<mFont> firstLoaded(std::initializer_list<const std::shared_ptr<mFont>*> fonts) {
  for (const auto* f : fonts) {
    if (*f) return *f;
  }
  return nullptr;
}

bool shown(const std::shared_ptr<Panel>& p) { return p && p->isShow; }

// The frame rate at the top left, over a dark band; not over a panel.
void paintFps(mGraphics& g) {
  if (!GameEvents::isShowFPS) return;
  const std::shared_ptr<mFont>& byRate = GameEvents::currentFPS >= kGreenFrom    ? mFont::tahoma_7b_green
                                         : GameEvents::currentFPS >= kYellowFrom ? mFont::tahoma_7b_yellow
                                                                     : mFont::tahoma_7b_red;
  const auto font = firstLoaded({&byRate, &mFont::tahoma_7b_white, &mFont::tahoma_7_white});
  if (!font) return;
  const auto shadow = firstLoaded({&mFont::tahoma_7b_dark, &mFont::tahoma_7_grey});
  if (shown(GameCanvas::panel) || shown(GameCanvas::panel2)) return;
  try {
    GameCanvas::resetTrans(g);
    int y = kTopOther;
    if (GameScr::isCurrent()) {
      const auto& me = Char::myCharz();
      y = me && me->secondPower > 0 ? kTopSecondPower : kTopGameScr;
    }
    const int w = font->getWidth(GameEvents::fpsString);
    g.setColor(kBackdrop, kBackdropAlpha);
    g.fillRect(kBadgeX, y, w + 2 * kTextInset, kBadgeH);
    if (shadow) {
      font->drawString(g, GameEvents::fpsString, kBadgeX + kTextInset, y, 0, shadow);
    } else {
      font->drawString(g, GameEvents::fpsString, kBadgeX + kTextInset, y, 0);
    }
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi OnPaintGameCanvas: ") + e.what());
  }
}

}  // namespace

void GameEvents::UpdateFPS() {
  const auto& cache = fpsCache();
  ++fpsFrameCount;
  fpsTimeElapsed += platform::Time::unscaledDeltaTime();
  if (fpsTimeElapsed < kWindowSeconds) return;
  const float rate = static_cast<float>(fpsFrameCount) / fpsTimeElapsed;
  // The default rounding mode takes a value halfway to the even neighbour.
  currentFPS = static_cast<int>(std::nearbyint(rate));
  if (currentFPS > kMaxCachedFps) {
    fpsString = "FPS: >300";
  } else if (currentFPS < 0) {
    fpsString = cache[0];
  } else {
    fpsString = cache[currentFPS];
  }
  fpsFrameCount = 0;
  fpsTimeElapsed = 0;
}

void GameEvents::OnPaintGameCanvas(mGraphics& g) {
  paintFps(g);
  // The button layout's editor covers everything the canvas drew, the tab
  // switch and the soft keys too.
  if (TouchConfig::isEditing && GameScr::isCurrent()) {
    try {
      TouchConfig::gI().PaintEdit(g);
    } catch (const GameError& e) {
      platform::Log::error(std::string("Loi OnPaintGameCanvas: ") + e.what());
    }
  }
}

}  // namespace CLIENT_NS
