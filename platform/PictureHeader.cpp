#include "platform/PictureHeader.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Bounds-checked little- and big-endian reads; nothing past the end.
class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> b) : b_(b) {}
  size_t size() const { return b_.size(); }
  bool has(size_t pos, size_t n) const { return pos <= b_.size() && n <= b_.size() - pos; }
  uint8_t at(size_t pos) const { return b_[pos]; }
  int64_t le16(size_t pos) const { return b_[pos] | b_[pos + 1] << 8; }
  int64_t be16(size_t pos) const { return b_[pos] << 8 | b_[pos + 1]; }
  int64_t be32(size_t pos) const {
    return int64_t{b_[pos]} << 24 | int64_t{b_[pos + 1]} << 16 | int64_t{b_[pos + 2]} << 8 | b_[pos + 3];
  }
  int64_t le32Signed(size_t pos) const {
    const uint32_t u = uint32_t{b_[pos]} | uint32_t{b_[pos + 1]} << 8 | uint32_t{b_[pos + 2]} << 16 |
                       uint32_t{b_[pos + 3]} << 24;
    return static_cast<int32_t>(u);
  }
  bool startsWith(std::span<const uint8_t> prefix) const {
    return b_.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b_.begin());
  }

 private:
  std::span<const uint8_t> b_;
};

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 4> kIhdr{'I', 'H', 'D', 'R'};
constexpr std::array<uint8_t, 6> kGif87{'G', 'I', 'F', '8', '7', 'a'};
constexpr std::array<uint8_t, 6> kGif89{'G', 'I', 'F', '8', '9', 'a'};
constexpr std::array<uint8_t, 2> kBmp{'B', 'M'};
constexpr std::array<uint8_t, 2> kJpegStart{0xFF, 0xD8};

constexpr uint32_t kIend = 0x49454E44;  // "IEND"

// The chunks after the signature, up to IEND or the end of the file: each
// one's length, type, data and check must lie inside the file. The decoder
// reads a chunk's whole length whatever the file holds, and goes on over
// what its buffer kept when the bytes run out.
std::string pngChunkFault(const Bytes& b) {
  size_t pos = kPngSignature.size();
  while (pos < b.size()) {
    if (!b.has(pos, 8)) return "a chunk header cut short at byte " + std::to_string(pos);
    const int64_t length = b.be32(pos);
    const int64_t left = static_cast<int64_t>(b.size() - pos) - 12;
    if (length > left) {
      return "a chunk of " + std::to_string(length) + " bytes at byte " + std::to_string(pos) + " where " +
             std::to_string(std::max<int64_t>(left, 0)) + " are left";
    }
    if (b.be32(pos + 4) == kIend) break;
    pos += 12 + static_cast<size_t>(length);
  }
  return {};
}

std::optional<PictureHeader> png(const Bytes& b) {
  if (!b.has(0, 24)) return std::nullopt;
  for (size_t i = 0; i < kIhdr.size(); ++i) {
    if (b.at(12 + i) != kIhdr[i]) return std::nullopt;
  }
  PictureHeader h;
  h.format = PictureHeader::Format::Png;
  h.width = b.be32(16);
  h.height = b.be32(20);
  h.fault = pngChunkFault(b);
  return h;
}

// Data sub-blocks (a length byte, then that many bytes) up to the empty one.
size_t skipSubBlocks(const Bytes& b, size_t pos) {
  while (pos < b.size()) {
    const size_t n = b.at(pos++);
    if (n == 0) break;
    pos += n;
  }
  return pos;
}

size_t colourTableBytes(uint8_t flags) { return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0; }

// An image block need not fit the logical screen, and it is decoded at its
// own size: every block in the file is looked at, up to the trailer or a
// byte that starts no block (where the decoder stops reading).
std::optional<PictureHeader> gif(const Bytes& b) {
  if (!b.has(0, 13)) return std::nullopt;
  PictureHeader h;
  h.format = PictureHeader::Format::Gif;
  h.width = b.le16(6);
  h.height = b.le16(8);
  size_t pos = 13 + colourTableBytes(b.at(10));
  while (pos < b.size()) {
    const uint8_t block = b.at(pos++);
    if (block == ';') break;
    if (block == '!') {
      pos = skipSubBlocks(b, pos + 1);
    } else if (block == ',') {
      if (!b.has(pos, 9)) break;
      h.width = std::max(h.width, b.le16(pos + 4));
      h.height = std::max(h.height, b.le16(pos + 6));
      pos += 9 + colourTableBytes(b.at(pos + 8));
      pos = skipSubBlocks(b, pos + 1);  // after the code size
    } else {
      break;
    }
  }
  return h;
}

std::optional<PictureHeader> bmp(const Bytes& b) {
  if (!b.has(0, 18)) return std::nullopt;
  PictureHeader h;
  h.format = PictureHeader::Format::Bmp;
  if (b.le32Signed(14) == 12) {  // the oldest header: 16-bit sizes
    if (!b.has(0, 22)) return std::nullopt;
    h.width = b.le16(18);
    h.height = b.le16(20);
    return h;
  }
  if (!b.has(0, 26)) return std::nullopt;
  h.width = b.le32Signed(18);
  const int64_t height = b.le32Signed(22);
  h.height = height < 0 ? -height : height;  // negative: rows from the top
  return h;
}

bool isFrameMarker(uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool standsAlone(uint8_t m) { return m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7); }

// The position of the marker that ends the entropy-coded data at pos (0xFF
// followed by neither a stuffed 0, a restart marker nor more 0xFF).
size_t endOfScan(const Bytes& b, size_t pos) {
  while (pos + 1 < b.size()) {
    if (b.at(pos) != 0xFF) {
      ++pos;
      continue;
    }
    const uint8_t next = b.at(pos + 1);
    if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
      pos += 2;
    } else if (next == 0xFF) {
      ++pos;
    } else {
      return pos;
    }
  }
  return b.size();
}

std::optional<PictureHeader> jpeg(const Bytes& b) {
  PictureHeader h;
  h.format = PictureHeader::Format::Jpeg;
  bool framed = false;
  size_t pos = 2;
  while (pos < b.size()) {
    if (b.at(pos) != 0xFF) {  // stray bytes between segments are skipped
      ++pos;
      continue;
    }
    while (pos < b.size() && b.at(pos) == 0xFF) ++pos;  // fill bytes
    if (pos >= b.size()) break;
    const uint8_t marker = b.at(pos++);
    if (marker == 0xD9) break;  // end of picture
    if (standsAlone(marker)) continue;
    if (!b.has(pos, 2)) break;
    const int64_t length = b.be16(pos);
    if (length < 2) break;
    if (isFrameMarker(marker) && b.has(pos, 7)) {
      h.height = std::max(h.height, b.be16(pos + 3));
      h.width = std::max(h.width, b.be16(pos + 5));
      framed = true;
    }
    pos += static_cast<size_t>(length);
    if (marker == 0xDA) {
      ++h.scans;
      pos = endOfScan(b, pos);
    }
  }
  if (!framed) return std::nullopt;
  return h;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::span<const uint8_t> bytes) {
  const Bytes b(bytes);
  if (b.startsWith(kPngSignature)) return png(b);
  if (b.startsWith(kGif87) || b.startsWith(kGif89)) return gif(b);
  if (b.startsWith(kBmp)) return bmp(b);
  if (b.startsWith(kJpegStart)) return jpeg(b);
  return std::nullopt;
}

std::optional<std::string> PictureHeader::refusal() const {
  if (!fault.empty()) return fault;
  if (auto size = sizeRefusal(width, height)) return size;
  if (scans > kMaxScans) {
    return std::to_string(scans) + " scans, over the bound of " + std::to_string(kMaxScans);
  }
  return std::nullopt;
}

std::optional<std::string> PictureHeader::sizeRefusal(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) {
    return "declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  }
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, over the bound of " +
           std::to_string(kMaxSide) + " a side and " + std::to_string(kMaxPixels) + " in all";
  }
  return std::nullopt;
}

}  // namespace platform
