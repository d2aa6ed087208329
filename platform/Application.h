#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Application services: folders, background running, the browser, the
// clipboard, quitting, and what kind of device this is.
namespace platform::Application {

enum class Device { Desktop, Android, IPhone };

// This build runs on desktops; touch mode can be forced (setting or
// command-line switch) to try the touch paths with a mouse.
Device device();
bool isEditor();  // never: there is no development editor
bool forceTouch();
void setForceTouch(bool on);

bool runInBackground();
void setRunInBackground(bool on);

// The application folder: $TWINTAB_HOME when set, else
// $XDG_DATA_HOME/twintab (default ~/.local/share/twintab). Created on demand.
std::filesystem::path applicationFolder();
// The client's persistent data folder (records): applicationFolder()/"Records",
// made (or closed to) the owner only.
std::filesystem::path persistentDataPath();

// Opens an http(s) address in the desktop's browser (xdg-open, started with
// an argument vector, never through a shell). False for any other scheme or
// when the browser could not be started.
bool openURL(std::string_view url);
bool isWebAddress(std::string_view url);

// Clipboard text ("" when empty or unavailable).
std::string clipboardText();
void setClipboardText(std::string_view text);

// Ends the main loop after the current frame.
void quit();

}  // namespace platform::Application
