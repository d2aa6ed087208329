#include "client/core/RecordCipher.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Application.h"
#include "platform/Secret.h"

namespace CLIENT_NS {

namespace {
constexpr uint8_t kVersion = 1;
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
using Key = std::array<uint8_t, kKeyBytes>;

bool readAll(int fd, uint8_t* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, out + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  uint8_t extra;
  return ::read(fd, &extra, 1) == 0;  // exactly kKeyBytes long
}

bool writeAll(int fd, const uint8_t* data, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// Reads the key file; ENOENT in errno when it does not exist.
std::optional<Key> readKey(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<Key> k(std::in_place);
  const bool ok = readAll(fd, k->data(), k->size());
  ::close(fd);
  if (!ok) {
    platform::secret::wipe(k->data(), k->size());
    errno = EINVAL;
    return std::nullopt;
  }
  return k;
}

// Makes the key file atomically: written in full under a private name, then
// linked into place. If another process won the race its key is used.
std::optional<Key> createKey(const std::filesystem::path& file, std::string& error) {
  std::optional<Key> k(std::in_place);
  crypto_aead_xchacha20poly1305_ietf_keygen(k->data());
  auto tmp = file;
  tmp += "." + std::to_string(::getpid()) + ".new";
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::string("cannot create the record key: ") + std::strerror(errno);
    platform::secret::wipe(k->data(), k->size());
    return std::nullopt;
  }
  const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, k->data(), k->size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = std::string("cannot write the record key: ") + std::strerror(errno);
    ::unlink(tmp.c_str());
    platform::secret::wipe(k->data(), k->size());
    return std::nullopt;
  }
  const int linked = ::link(tmp.c_str(), file.c_str());
  const int linkErrno = errno;
  ::unlink(tmp.c_str());
  if (linked == 0) return k;
  platform::secret::wipe(k->data(), k->size());
  if (linkErrno == EEXIST) {
    if (auto existing = readKey(file)) return existing;
  }
  error = std::string("cannot store the record key: ") + std::strerror(linkErrno);
  return std::nullopt;
}

// The nonces a scope draws at once: one draw from the system's random
// source serves this many seals.
constexpr size_t kPooledNonces = 64;

// The key of the calling thread's outermost KeyScope, once read, and the
// random nonces drawn for its seals and not used yet.
struct ScopeKey {
  bool active = false;
  std::optional<Key> key;
  std::array<uint8_t, kPooledNonces * kNonceBytes> nonces{};
  size_t noncesLeft = 0;
};
thread_local ScopeKey scopeKey;

// A fresh random nonce; from the scope's pool inside one.
void drawNonce(uint8_t* out) {
  if (!scopeKey.active) {
    randombytes_buf(out, kNonceBytes);
    return;
  }
  if (scopeKey.noncesLeft == 0) {
    randombytes_buf(scopeKey.nonces.data(), scopeKey.nonces.size());
    scopeKey.noncesLeft = kPooledNonces;
  }
  --scopeKey.noncesLeft;
  uint8_t* nonce = scopeKey.nonces.data() + scopeKey.noncesLeft * kNonceBytes;
  std::memcpy(out, nonce, kNonceBytes);
  std::memset(nonce, 0, kNonceBytes);
}

// A copy of the key, wiped when it goes.
struct HeldKey {
  std::optional<Key> key;
  ~HeldKey() {
    if (key) platform::secret::wipe(key->data(), key->size());
  }
};

void key(bool create, std::string& error, HeldKey& out) {
  if (scopeKey.active && scopeKey.key) {
    out.key = scopeKey.key;
    return;
  }
  if (sodium_init() < 0) {
    error = "cannot start the cipher";
    return;
  }
  // Read at every use outside a scope (protected records are rare), so a
  // key file removed meanwhile is never outlived by a copy in memory.
  const auto file = RecordCipher::keyFile();
  out.key = readKey(file);
  if (!out.key && errno == ENOENT && create) out.key = createKey(file, error);
  if (!out.key && error.empty()) error = "cannot read the record key";
  if (out.key && scopeKey.active) scopeKey.key = out.key;
}
}  // namespace

RecordCipher::KeyScope::KeyScope() : outermost_(!scopeKey.active) { scopeKey.active = true; }

RecordCipher::KeyScope::~KeyScope() {
  if (!outermost_) return;
  if (scopeKey.key) platform::secret::wipe(scopeKey.key->data(), scopeKey.key->size());
  scopeKey.key.reset();
  scopeKey.noncesLeft = 0;
  scopeKey.active = false;
}

std::filesystem::path RecordCipher::keyFile() {
  return platform::Application::persistentDataPath() / std::string(kKeyFileName);
}

std::optional<std::vector<uint8_t>> RecordCipher::seal(std::span<const uint8_t> plain, std::string_view fileName,
                                                       std::string& error) {
  HeldKey held;
  key(true, error, held);
  const auto& k = held.key;
  if (!k) return std::nullopt;
  std::vector<uint8_t> out(1 + kNonceBytes + plain.size() + kTagBytes);
  out[0] = kVersion;
  uint8_t* nonce = out.data() + 1;
  drawNonce(nonce);
  unsigned long long len = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + 1 + kNonceBytes, &len, plain.data(), plain.size(),
                                             reinterpret_cast<const uint8_t*>(fileName.data()), fileName.size(),
                                             nullptr, nonce, k->data());
  out.resize(1 + kNonceBytes + len);
  return out;
}

std::optional<std::vector<uint8_t>> RecordCipher::open(std::span<const uint8_t> sealed, std::string_view fileName) {
  if (sealed.size() < 1 + kNonceBytes + kTagBytes || sealed[0] != kVersion) return std::nullopt;
  std::string error;
  HeldKey held;
  key(false, error, held);
  const auto& k = held.key;
  if (!k) return std::nullopt;
  const uint8_t* nonce = sealed.data() + 1;
  const uint8_t* cipher = nonce + kNonceBytes;
  const size_t cipherLen = sealed.size() - 1 - kNonceBytes;
  std::vector<uint8_t> out(cipherLen - kTagBytes);
  unsigned long long len = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(out.data(), &len, nullptr, cipher, cipherLen,
                                                 reinterpret_cast<const uint8_t*>(fileName.data()), fileName.size(),
                                                 nonce, k->data()) != 0) {
    platform::secret::wipe(out);
    return std::nullopt;
  }
  out.resize(len);
  return out;
}

}  // namespace CLIENT_NS
