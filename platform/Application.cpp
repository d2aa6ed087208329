/*
 * Implements the application services for the desktop on SDL, POSIX calls and xdg-open. The two
 * switches are atomics, and a mutex guards the clipboard's in-process copy. The records folder is
 * made inside the application folder, and openURL starts nothing before isWebAddress has accepted
 * the text.
 */
#include "platform/Application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

extern char** environ;

namespace platform::Application {
namespace {
std::atomic<bool> touchForced{false};
std::atomic<bool> background{false};
std::mutex clipboardMutex;
std::string clipboardFallback;

bool hasPrefixNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only s is lowered, so the prefix must be given in lower case. The cast matters because
    // tolower is undefined for most negative values.
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}
}  // namespace

Device device() { return Device::Desktop; }
bool isEditor() { return false; }
bool forceTouch() { return touchForced; }
void setForceTouch(bool on) { touchForced = on; }
bool runInBackground() { return background; }
void setRunInBackground(bool on) { background = on; }

std::filesystem::path applicationFolder() {
  std::filesystem::path dir;
  // A variable that is set but empty counts as unset, and the next one is tried.
  if (const char* home = std::getenv("TWINTAB_HOME"); home && *home) {
    dir = home;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "twintab";
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    dir = std::filesystem::path(h) / ".local" / "share" / "twintab";
  } else {
    dir = std::filesystem::temp_directory_path() / "twintab";
  }
  std::error_code ec;
  // The error code keeps a failure from throwing; the path is returned either way.
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::filesystem::path persistentDataPath() {
  auto dir = applicationFolder() / "Records";
  // For the owner only: the records hold the accounts and their passwords. A
  // folder an earlier version left open to others is closed.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno == EEXIST) {
    struct stat st {};
    // A folder with mode 0755 has 055 in the group and other bits, so it is cut to 0700; one at
    // 0700 is left alone.
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 077) != 0) {
      ::chmod(dir.c_str(), st.st_mode & 0700);
    }
  }
  return dir;
}

bool isWebAddress(std::string_view url) {
  const bool http = hasPrefixNoCase(url, "http://") || hasPrefixNoCase(url, "https://");
  if (!http) return false;
  for (char c : url) {
    // Refuses control characters. The cast keeps bytes from 0x80 up from comparing as negative, so
    // UTF-8 text passes.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool openURL(std::string_view url) {
  if (!isWebAddress(url)) {
    Log::warning("not opening a link that is not http(s)");
    return false;
  }
  // argv needs a writable, null-terminated string, which a string_view does not promise.
  std::string arg(url);
  std::vector<char*> argv{const_cast<char*>("xdg-open"), arg.data(), nullptr};
  pid_t pid = 0;
  // Returns an error number rather than setting errno; success means only that xdg-open was
  // started.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::warning("cannot start xdg-open");
    return false;
  }
  // Reap the child without blocking the caller.
  std::thread([pid] {
    int status = 0;
    // Without this wait the ended child would stay a zombie while the program runs.
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::string clipboardText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    if (!out.empty()) return out;
  }
  std::lock_guard lock(clipboardMutex);
  return clipboardFallback;
}

void setClipboardText(std::string_view text) {
  {
    std::lock_guard lock(clipboardMutex);
    clipboardFallback = std::string(text);
  }
  // The lock is already released here; the copy above serves when video is not up.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(std::string(text).c_str());
}

void quit() {
  if (Engine* e = Engine::current()) e->requestQuit();
}

}  // namespace platform::Application
