/*
 * Answers questions about the screen from the current renderer and its SDL window. Without a
 * renderer the sizes are 0, fullScreen is false and setResolution does nothing.
 */
#include "platform/Screen.h"

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace platform::Screen {
namespace {
Orientation requested = Orientation::LandscapeLeft;
SDL_Window* window() {
  Renderer* r = Renderer::current();
  return r ? SDL_RenderGetWindow(r->sdl()) : nullptr;
}
}  // namespace

int width() {
  Renderer* r = Renderer::current();
  return r ? r->outputWidth() : 0;
}

int height() {
  Renderer* r = Renderer::current();
  return r ? r->outputHeight() : 0;
}

bool fullScreen() {
  SDL_Window* w = window();
  return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
}

void setResolution(int w, int h, bool full) {
  SDL_Window* win = window();
  if (!win || w <= 0 || h <= 0) return;
  // Desktop full screen keeps the display's own mode, so w and h set the size only in a window,
  // though they must be positive either way.
  SDL_SetWindowFullscreen(win, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!full) SDL_SetWindowSize(win, w, h);
}

int refreshRate() {
  SDL_DisplayMode mode;
  // Asks the first display, whichever one the window is on. SDL reports a rate of 0 when it is
  // unknown.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

void setOrientation(Orientation o) { requested = o; }
Orientation orientation() { return requested; }
void setNeverSleep(bool) {}

}  // namespace platform::Screen
