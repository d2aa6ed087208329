#include "tests/fuzz/FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/mSystem.h"
#include "platform/Engine.h"
#include "platform/Fault.h"
#include "platform/Log.h"
#include "tests/support/HeadlessEngine.h"

namespace fuzzsupport {

namespace {

constexpr std::string_view kHomePrefix = "twintab-fuzz-";

std::filesystem::path& home() {
  static std::filesystem::path dir;
  return dir;
}

void removeHome() {
  std::error_code ec;
  if (!home().empty()) std::filesystem::remove_all(home(), ec);
}

// Folders of earlier processes that ended without their exit handlers (a
// crash, a time-out): named by their process id, removed once it is gone.
void removeStaleHomes(const std::filesystem::path& base) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kHomePrefix)) continue;
    const std::string pid = name.substr(kHomePrefix.size(), name.find('-', kHomePrefix.size()) - kHomePrefix.size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH) continue;
    std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace

void prepareProcess() {
  static bool done = false;
  if (done) return;
  done = true;
  // In memory where the machine offers it: records are saved by replacing
  // files, which a disk's file system may hold up until the data is written.
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const auto base = ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path(ec);
  removeStaleHomes(base);
  std::string pattern = (base / (std::string(kHomePrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  home() = pattern;
  std::atexit(removeHome);
  ::setenv("TWINTAB_HOME", pattern.c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* log = std::getenv("TWINTAB_FUZZ_LOG");
  if (!log || std::string(log) != "1") platform::Log::setSink([](platform::Log::Level, std::string_view) {});
  // A fault (a call the program must not make) is a finding.
  platform::Fault::setHandler([](std::string_view text) {
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
  });
  CLIENT_NS::mSystem::markMainThread();
}

platform::Engine& engine() {
  // Never destroyed: the process ends through exit() from inside libFuzzer,
  // while objects of the last input may still hold textures.
  static platform::Engine* e = testsupport::makeHeadlessEngine(320, 240).release();
  return *e;
}

std::vector<Piece> messages(std::span<const uint8_t> data, size_t maxCount) {
  std::vector<Piece> out;
  size_t at = 0;
  while (at < data.size() && out.size() < maxCount) {
    Piece p;
    p.command = static_cast<int8_t>(data[at++]);
    size_t n = 0;
    if (at + 2 <= data.size()) n = static_cast<size_t>(data[at]) << 8 | data[at + 1];
    at = std::min(at + 2, data.size());
    n = std::min(n, data.size() - at);
    p.payload = signedBytes(data.subspan(at, n));
    at += n;
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<uint8_t> encodeMessage(int8_t command, std::span<const uint8_t> payload) {
  std::vector<uint8_t> out{static_cast<uint8_t>(command), static_cast<uint8_t>(payload.size() >> 8 & 0xFF),
                           static_cast<uint8_t>(payload.size() & 0xFF)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::vector<int8_t> signedBytes(std::span<const uint8_t> data) {
  return {reinterpret_cast<const int8_t*>(data.data()), reinterpret_cast<const int8_t*>(data.data()) + data.size()};
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

}  // namespace fuzzsupport
