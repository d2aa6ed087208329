/*
 * Reads and writes whole files through raw POSIX descriptors. Each failing call's errno is turned
 * into the caller's error code before a later close or unlink can overwrite it. Both functions
 * clear that code first, so a stale reason does not survive a success.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::files {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// write may take fewer bytes than asked, so it goes on from done until all are out. A result of 0
// sets no errno, hence EIO.
bool writeAll(int fd, const uint8_t* data, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> readAll(const std::filesystem::path& path, std::error_code& error) {
  error.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = lastError();
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  uint8_t buf[8192];
  for (;;) {
    const ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      error = lastError();
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;
    out.insert(out.end(), buf, buf + r);
  }
  ::close(fd);
  return out;
}

bool replace(const std::filesystem::path& target, const std::filesystem::path& temp, std::span<const uint8_t> bytes,
             std::error_code& error) {
  error.clear();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = lastError();
    return false;
  }
  // The mode given to open counts only when it creates the file, so fchmod also narrows a temp
  // left from before.
  bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes.data(), bytes.size());
  if (!ok) error = lastError();
  // Close can report a late write error, which must stop the rename; an earlier reason is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = lastError();
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = lastError();
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace platform::files
