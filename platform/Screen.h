#pragma once

// The window or display the clients draw on, in pixels.
namespace platform::Screen {

int width();
int height();
bool fullScreen();
void setResolution(int width, int height, bool fullScreen);
int refreshRate();  // Hz of the display (60 when unknown)
// Orientation requests are accepted and ignored on desktop.
enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };
void setOrientation(Orientation orientation);
Orientation orientation();
// Screen sleep is a phone setting; accepted and ignored.
void setNeverSleep(bool on);

}  // namespace platform::Screen
