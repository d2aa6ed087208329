/*
 * Decodes GIF images with giflib and composes them onto one canvas that carries over from frame to
 * frame. giflib pulls its input through readBytes(). open() checks the screen, makes the canvas
 * and decodes the first frame; next() hands that one out, then calls readFrame(), which walks the
 * records up to the next image and passes it to compose(). Records can be read only in file order,
 * so a failure ends the decoding for good.
 */
#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// at never passes bytes.size(), since readBytes() clips each read to what is left; a short count
// tells giflib that the input is over. giveUp points into the State, which stays at one heap
// address.
struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  const GifDecoder::GiveUp* giveUp = nullptr;
};

// Nothing is read once the decoding is given up: the library then stops at
// its next read.
int readBytes(GifFileType* gif, GifByteType* out, int length) {
  auto* r = static_cast<Reader*>(gif->UserData);
  if (*r->giveUp && (*r->giveUp)()) return 0;
  size_t n = std::min(static_cast<size_t>(std::max(length, 0)), r->bytes.size() - r->at);
  if (n > 0) std::memcpy(out, r->bytes.data() + r->at, n);  // an empty input has no data pointer
  r->at += n;
  return static_cast<int>(n);
}

struct GifClose {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};

// The rows of an interlaced image come in four passes: every eighth row from
// row 0, every eighth from row 4, every fourth from row 2, every second from
// row 1.
constexpr std::array<int, 4> kPassStart{0, 4, 2, 1};
constexpr std::array<int, 4> kPassStep{8, 8, 4, 2};

std::string sizeText(int64_t w, int64_t h) { return std::to_string(w) + " x " + std::to_string(h); }

// The library has no text for some of its codes (nor for none).
std::string errorText(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "error " + std::to_string(code);
}

}  // namespace

// gif is declared after reader and giveUp, so it is closed before the things its callback uses are
// gone.
struct GifDecoder::State {
  Reader reader;
  GiveUp giveUp;
  std::unique_ptr<GifFileType, GifClose> gif;
  std::vector<uint32_t> canvas;
  std::vector<uint32_t> saved;  // the canvas before a frame restored to the previous
  std::vector<GifPixelType> row;
  std::optional<Frame> first;  // decoded by open, not handed out yet
  int frames = 0;              // frames composed
  int64_t decodedPixels = 0;   // over every image so far
  int prevDisposal = DISPOSAL_UNSPECIFIED;
  GifImageDesc prevDesc{};
  bool ended = false;
  std::string error;

  bool givenUp() const { return giveUp && giveUp(); }
  std::optional<Frame> fail(std::string why) {
    error = std::move(why);
    ended = true;
    return std::nullopt;
  }
  std::optional<Frame> readError(const char* what) {
    if (givenUp()) return fail("given up");
    return fail(std::string("cannot be read whole (") + what + "): " + errorText(gif->Error));
  }
  std::optional<Frame> readFrame();
  std::optional<Frame> compose(const GraphicsControlBlock& gcb);
};

// The control block is fresh for each call, so a frame without one gets no transparency, no delay
// and no disposal. A later block before the image overwrites an earlier one. Reaching the trailer
// leaves error empty, which tells a normal end from a failure.
std::optional<GifDecoder::Frame> GifDecoder::State::readFrame() {
  if (ended) return std::nullopt;
  GifFileType* g = gif.get();
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(g, &type) == GIF_ERROR) return readError("record");
    switch (type) {
      case EXTENSION_RECORD_TYPE: {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(g, &code, &block) == GIF_ERROR) return readError("extension");
        // A control block that does not read as one leaves the defaults.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4) DGifExtensionToGCB(4, block + 1, &gcb);
        // The remaining sub-blocks must be read to the end, or the next record type would be taken
        // from the middle of this extension.
        while (block) {
          if (DGifGetExtensionNext(g, &block) == GIF_ERROR) return readError("extension");
        }
        break;
      }
      case IMAGE_DESC_RECORD_TYPE:
        if (DGifGetImageDesc(g) == GIF_ERROR) return readError("image");
        return compose(gcb);
      case TERMINATE_RECORD_TYPE:
        ended = true;
        return std::nullopt;
      default:
        return fail("an unknown record");
    }
  }
}

std::optional<GifDecoder::Frame> GifDecoder::State::compose(const GraphicsControlBlock& gcb) {
  GifFileType* g = gif.get();
  const GifImageDesc d = g->Image;
  const int w = g->SWidth, h = g->SHeight;
  if (d.Width <= 0 || d.Height <= 0 || d.Width > kMaxSide || d.Height > kMaxSide) {
    return fail("image " + sizeText(d.Width, d.Height) + " refused");
  }
  // The 64-bit sum has ample room: one image adds at most 8192 x 8192 = 67108864. Two such images
  // just reach the limit of 134217728 and pass; a third is refused. On a 1920 x 1080 screen 64
  // frames fit and the 65th does not, however small its image is.
  decodedPixels += int64_t{d.Width} * d.Height;
  if (decodedPixels > kMaxTotalPixels || int64_t{frames + 1} * w * h > kMaxTotalPixels) {
    return fail("too large: more than " + std::to_string(frames) + " frames of " + sizeText(w, h));
  }
  // What the previous frame asked to leave behind it.
  const auto clipped = [&](const GifImageDesc& r, auto&& each) {
    for (int y = std::max(0, r.Top); y < std::min(h, r.Top + r.Height); ++y)
      for (int x = std::max(0, r.Left); x < std::min(w, r.Left + r.Width); ++x) each(x, y);
  };
  // The previous frame's disposal comes first, so that the copy saved below for DISPOSE_PREVIOUS
  // holds the canvas as this frame finds it. Background means transparent 0 here, not the file's
  // background colour.
  if (frames > 0) {
    if (prevDisposal == DISPOSE_BACKGROUND) {
      clipped(prevDesc, [&](int x, int y) { canvas[static_cast<size_t>(y) * w + x] = 0; });
    } else if (prevDisposal == DISPOSE_PREVIOUS && !saved.empty()) {
      canvas = saved;
    }
  }
  if (gcb.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : g->SColorMap;
  row.resize(static_cast<size_t>(d.Width));
  // Each row has to be read even when it lies off the screen, as giflib delivers rows in sequence.
  // Columns are clipped: on a screen 100 wide, an image at Left 90 with Width 20 draws its x 0 to
  // 9 into canvas columns 90 to 99.
  const auto readRow = [&](int y) {
    if (givenUp() || DGifGetLine(g, row.data(), d.Width) == GIF_ERROR) return false;
    const int cy = d.Top + y;
    if (!map || cy < 0 || cy >= h) return true;
    for (int x = std::max(0, -d.Left); x < std::min(d.Width, w - d.Left); ++x) {
      const int i = row[static_cast<size_t>(x)];
      if (i == gcb.TransparentColor || i >= map->ColorCount) continue;  // shows what lies under it
      const GifColorType& c = map->Colors[i];
      canvas[static_cast<size_t>(cy) * w + (d.Left + x)] =
          0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
    }
    return true;
  };
  if (d.Interlace) {
    for (size_t pass = 0; pass < kPassStart.size(); ++pass) {
      for (int y = kPassStart[pass]; y < d.Height; y += kPassStep[pass]) {
        if (!readRow(y)) return readError("rows");
      }
    }
  } else {
    for (int y = 0; y < d.Height; ++y) {
      if (!readRow(y)) return readError("rows");
    }
  }
  prevDisposal = gcb.DisposalMode;
  prevDesc = d;
  prevDesc.ColorMap = nullptr;  // the library's, freed with the next image
  ++frames;
  // The canvas is copied, since the next frame draws on it. DelayTime counts hundredths of a
  // second: 7 becomes 70 ms.
  return Frame{w, h, canvas, std::max(0, gcb.DelayTime) * 10};
}

GifDecoder::GifDecoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
GifDecoder::~GifDecoder() = default;

std::unique_ptr<GifDecoder> GifDecoder::open(std::span<const uint8_t> bytes, std::string& error, GiveUp giveUp) {
  auto s = std::make_unique<State>();
  s->giveUp = std::move(giveUp);
  s->reader.bytes = bytes;
  s->reader.giveUp = &s->giveUp;
  int err = 0;
  s->gif.reset(DGifOpen(&s->reader, readBytes, &err));
  if (!s->gif) {
    error = s->givenUp() ? "given up" : "not a GIF: " + errorText(err);
    return nullptr;
  }
  GifFileType* g = s->gif.get();
  if (g->SWidth <= 0 || g->SHeight <= 0 || g->SWidth > kMaxSide || g->SHeight > kMaxSide) {
    error = "screen " + std::to_string(g->SWidth) + "x" + std::to_string(g->SHeight) + " refused";
    return nullptr;
  }
  // Allocated only after the side check, so it holds at most 8192 x 8192 pixels, 256 MiB.
  s->canvas.assign(static_cast<size_t>(g->SWidth) * g->SHeight, 0u);
  s->first = s->readFrame();
  if (!s->first) {
    error = s->error.empty() ? "no frame" : s->error;
    return nullptr;
  }
  return std::unique_ptr<GifDecoder>(new GifDecoder(std::move(s)));
}

std::optional<GifDecoder::Frame> GifDecoder::next() {
  // exchange empties first as it hands the frame out; a plain move would leave the optional set
  // and next() would return here again.
  if (s_->first) return std::exchange(s_->first, std::nullopt);
  return s_->readFrame();
}

const std::string& GifDecoder::error() const { return s_->error; }

}  // namespace platform
