#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

int readBytes(GifFileType* gif, GifByteType* out, int length) {
  auto* r = static_cast<Reader*>(gif->UserData);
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

}  // namespace

struct GifDecoder::State {
  Reader reader;
  std::unique_ptr<GifFileType, GifClose> gif;
  std::vector<uint32_t> canvas;
  std::vector<uint32_t> saved;  // the canvas before a frame restored to the previous
  int index = 0;
  int prevDisposal = DISPOSAL_UNSPECIFIED;
  GifImageDesc prevDesc{};
};

GifDecoder::GifDecoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
GifDecoder::~GifDecoder() = default;

std::unique_ptr<GifDecoder> GifDecoder::open(std::span<const uint8_t> bytes, std::string& error) {
  auto s = std::make_unique<State>();
  s->reader.bytes = bytes;
  int err = 0;
  s->gif.reset(DGifOpen(&s->reader, readBytes, &err));
  if (!s->gif) {
    error = std::string("not a GIF: ") + GifErrorString(err);
    return nullptr;
  }
  GifFileType* g = s->gif.get();
  if (g->SWidth <= 0 || g->SHeight <= 0 || g->SWidth > kMaxSide || g->SHeight > kMaxSide) {
    error = "screen " + std::to_string(g->SWidth) + "x" + std::to_string(g->SHeight) + " refused";
    return nullptr;
  }
  if (DGifSlurp(g) != GIF_OK) {
    if (g->Error == D_GIF_ERR_NO_IMAG_DSCR && g->ImageCount == 0) {
      error = "no frame";
      return nullptr;
    }
    error = std::string("cannot be read whole: ") + GifErrorString(g->Error);
    return nullptr;
  }
  if (g->ImageCount <= 0) {
    error = "no frame";
    return nullptr;
  }
  if (int64_t{g->ImageCount} * g->SWidth * g->SHeight > kMaxTotalPixels) {
    error = "too large: " + std::to_string(g->ImageCount) + " frames of " + std::to_string(g->SWidth) + " x " +
            std::to_string(g->SHeight);
    return nullptr;
  }
  s->canvas.assign(static_cast<size_t>(g->SWidth) * g->SHeight, 0u);
  return std::unique_ptr<GifDecoder>(new GifDecoder(std::move(s)));
}

int GifDecoder::frameCount() const { return s_->gif->ImageCount; }

std::optional<GifDecoder::Frame> GifDecoder::next() {
  State& s = *s_;
  GifFileType* g = s.gif.get();
  if (s.index >= g->ImageCount) return std::nullopt;
  const int w = g->SWidth, h = g->SHeight;
  auto clipped = [&](const GifImageDesc& d, auto&& each) {
    for (int y = std::max(0, d.Top); y < std::min(h, d.Top + d.Height); ++y)
      for (int x = std::max(0, d.Left); x < std::min(w, d.Left + d.Width); ++x) each(x, y);
  };
  // What the previous frame asked to leave behind it.
  if (s.index > 0) {
    if (s.prevDisposal == DISPOSE_BACKGROUND) {
      clipped(s.prevDesc, [&](int x, int y) { s.canvas[static_cast<size_t>(y) * w + x] = 0; });
    } else if (s.prevDisposal == DISPOSE_PREVIOUS && !s.saved.empty()) {
      s.canvas = s.saved;
    }
  }
  const SavedImage& image = g->SavedImages[s.index];
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  DGifSavedExtensionToGCB(g, s.index, &gcb);
  if (gcb.DisposalMode == DISPOSE_PREVIOUS) s.saved = s.canvas;
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : g->SColorMap;
  const GifImageDesc& d = image.ImageDesc;
  if (map && image.RasterBits) {
    clipped(d, [&](int x, int y) {
      int i = image.RasterBits[static_cast<size_t>(y - d.Top) * d.Width + (x - d.Left)];
      if (i == gcb.TransparentColor || i >= map->ColorCount) return;  // shows what lies under it
      const GifColorType& c = map->Colors[i];
      s.canvas[static_cast<size_t>(y) * w + x] = 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
    });
  }
  s.prevDisposal = gcb.DisposalMode;
  s.prevDesc = d;
  ++s.index;
  return Frame{w, h, s.canvas, std::max(0, gcb.DelayTime) * 10};
}

}  // namespace platform
