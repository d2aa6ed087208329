/*
 * Finds files by trying a list of root folders in order and reads them whole. The list is built
 * when roots() or addRoot() first needs it, and one mutex guards it. Lookups by resource path go
 * through locate, which normalises the path and works on a copy of the list, so the lock is not
 * held during disk access. readFile skips the roots and takes a file path as it is.
 */
#include "platform/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

namespace platform::Resources {
namespace {
std::mutex rootsMutex;
// No value means the defaults are not built yet. An empty list passed to setRoots is a value, so
// it stays empty and nothing is found.
std::optional<std::vector<std::filesystem::path>> configured;

std::filesystem::path executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

std::vector<std::filesystem::path> defaults() {
  std::vector<std::filesystem::path> out;
  // A non-empty variable replaces the built-in roots entirely, even when it yields none: ":" gives
  // an empty list.
  if (const char* env = std::getenv("TWINTAB_RES_PATH"); env && *env) {
    std::string_view rest(env);
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const auto piece = rest.substr(0, colon);
      // Empty pieces are skipped, so "a::b" gives the two roots a and b.
      if (!piece.empty()) out.emplace_back(std::string(piece));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    return out;
  }
#ifdef TWINTAB_SOURCE_ASSETS
  out.emplace_back(TWINTAB_SOURCE_ASSETS);
#endif
#ifdef TWINTAB_GENERATED_ASSETS
  out.emplace_back(TWINTAB_GENERATED_ASSETS);
#endif
  if (auto dir = executableDir(); !dir.empty()) {
    out.push_back(dir / "assets");
    // For an executable in /usr/bin this is /usr/share/twintab/assets.
    out.push_back(dir.parent_path() / "share" / "twintab" / "assets");
  }
  return out;
}
}  // namespace

std::vector<std::filesystem::path> roots() {
  std::lock_guard lock(rootsMutex);
  if (!configured) configured = defaults();
  return *configured;
}

void setRoots(std::vector<std::filesystem::path> r) {
  std::lock_guard lock(rootsMutex);
  configured = std::move(r);
}

void addRoot(const std::filesystem::path& root) {
  std::lock_guard lock(rootsMutex);
  // The defaults must be in place first, since the new root is added behind them and configured
  // needs a value before it is dereferenced.
  if (!configured) configured = defaults();
  configured->push_back(root);
}

void resetRoots() {
  std::lock_guard lock(rootsMutex);
  // The next use builds the defaults again and so reads the environment variable afresh.
  configured.reset();
}

// Rebuilds the path from its parts, taking both kinds of slash as separators. Dropping a leading
// slash matters to locate: joining a root with an absolute path would discard the root.
std::optional<std::string> normalise(std::string_view path) {
  std::string out;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = path.size();
    const auto part = path.substr(i, j - i);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    i = j + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::filesystem::path> locate(std::string_view path) {
  const auto rel = normalise(path);
  if (!rel) return std::nullopt;
  for (const auto& root : roots()) {
    // With an error code the test does not throw, so an unreadable root only moves the search on
    // to the next.
    std::error_code ec;
    auto candidate = root / *rel;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool exists(std::string_view path) { return locate(path).has_value(); }

std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // Opening at the end lets tellg give the file's size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file (fonts are hundreds of kilobytes), not a
  // character at a time.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  // An empty file skips the read and returns an empty vector, which callers can tell from the
  // nullopt of a failure.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> readBytes(std::string_view path) {
  const auto file = locate(path);
  if (!file) return std::nullopt;
  return readFile(*file);
}

std::optional<std::string> readText(std::string_view path) {
  auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform::Resources
