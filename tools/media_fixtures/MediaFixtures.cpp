// Makes the small media files the tests play and draw: a still picture as
// PNG and JPEG, a three-frame GIF with known delays and disposals, a
// three-frame MP4 with a sound track, a sound-only MP4, and broken copies.
//   media_fixtures_gen <output folder>
#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/media_fixtures/MediaFixtureNames.h"

namespace fs = std::filesystem;
using namespace media_fixtures;

namespace {

// Throwing spares the writers any error returns: main catches the exception, prints its text and
// exits with 1. Files written before the failure stay in the folder.
void fail(const std::string& what) { throw std::runtime_error(what); }

std::vector<char> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeCut(const fs::path& from, const fs::path& to, size_t keep) {
  auto bytes = readAll(from);
  // A source that cannot be opened reads as empty, so it ends here too. A source of exactly keep
  // bytes passes and is copied whole.
  if (bytes.size() < keep) fail("too short to cut: " + from.string());
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(keep));
}

void writePictures(const fs::path& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kStillWidth, kStillHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) fail(SDL_GetError());
  auto* px = static_cast<uint32_t*>(s->pixels);
  // ARGB8888 packs a pixel into one native 32-bit value, so the colour constants go in unchanged.
  // Indexing past the first pixel without the pitch works only because the picture is a single
  // row.
  px[0] = kStillLeft;
  px[1] = kStillRight;
  if (IMG_SavePNG(s, (dir / kStillPng).string().c_str()) != 0) fail(IMG_GetError());
  SDL_FreeSurface(s);
  // The JPEG: one flat colour (lossy coding keeps a flat colour close).
  s = SDL_CreateRGBSurfaceWithFormat(0, kJpegWidth, kJpegHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) fail(SDL_GetError());
  SDL_FillRect(s, nullptr, kJpegColour);
  if (IMG_SaveJPG(s, (dir / kStillJpg).string().c_str(), 95) != 0) fail(IMG_GetError());
  SDL_FreeSurface(s);
  // The cuts read the finished pictures back, so they come after both saves. In a PNG, 24 bytes
  // are the 8-byte signature, the 8-byte head of the IHDR chunk, and the width and height: the
  // size is still readable, but no pixel data follows.
  writeCut(dir / kStillPng, dir / kBrokenPng, 24);
  writeCut(dir / kStillJpg, dir / kBrokenJpg, 40);
}

// One picture of a GIF, placed on the screen by left and top. indices holds width x height palette
// entries, row after row, and writeGif does not check its length.
struct GifFrame {
  int left, top, width, height;
  // In hundredths of a second, the unit GIF stores, while the names header gives milliseconds.
  int delayCs;
  int disposal;
  int transparent;  // palette index or NO_TRANSPARENT_COLOR
  std::vector<GifByteType> indices;
};

void writeGif(const fs::path& path, int screenW, int screenH, const std::vector<GifFrame>& frames) {
  int err = 0;
  GifFileType* g = EGifOpenFileName(path.string().c_str(), false, &err);
  if (!g) fail("gif open");
  // Frames refer to these by position: 0 black (also the background), 1 red, 2 green, 3 blue.
  // GifMakeMapObject wants a power of two as the count, so a fifth colour means growing the table
  // to 8.
  GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  // Graphics control extensions belong to GIF89a, and the version goes out with the screen
  // descriptor, so it is set before that call.
  EGifSetGifVersion(g, true);
  if (EGifPutScreenDesc(g, screenW, screenH, 2, 0, map) != GIF_OK) fail("gif screen");
  for (const auto& f : frames) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = f.disposal;
    gcb.UserInputFlag = false;
    gcb.DelayTime = f.delayCs;
    gcb.TransparentColor = f.transparent;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    // A graphics control block applies to the image that follows it, so it must precede the image
    // descriptor.
    if (EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_OK) fail("gif extension");
    if (EGifPutImageDesc(g, f.left, f.top, f.width, f.height, false, nullptr) != GIF_OK) fail("gif image");
    for (int y = 0; y < f.height; ++y) {
      auto row = f.indices;  // EGifPutLine takes a non-const line
      // Row y starts at y * width. For the blue frame {3, 0, 3, 3}, row 0 is 3, 0 and row 1 is 3,
      // 3, which puts the transparent pixel at the top right.
      if (EGifPutLine(g, row.data() + y * f.width, f.width) != GIF_OK) fail("gif line");
    }
  }
  if (EGifCloseFile(g, &err) != GIF_OK) fail("gif close");
  // The screen descriptor call made its own copy of the palette, so this one is still ours to
  // free.
  GifFreeMapObject(map);
}

void writeGifs(const fs::path& dir) {
  // Red everywhere; then green top-left (restored to the background after);
  // then blue bottom-right with one transparent pixel.
  std::vector<GifFrame> frames = {
      {0, 0, 4, 4, kGifDelaysMs[0] / 10, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, std::vector<GifByteType>(16, 1)},
      {0, 0, 2, 2, kGifDelaysMs[1] / 10, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR, {2, 2, 2, 2}},
      {2, 2, 2, 2, kGifDelaysMs[2] / 10, DISPOSE_PREVIOUS, 0, {3, 0, 3, 3}},
  };
  writeGif(dir / kGif, kGifSide, kGifSide, frames);
  auto size = fs::file_size(dir / kGif);
  // The last 12 bytes hold the file's trailer and part of the third frame, so the first two frames
  // stay whole.
  writeCut(dir / kGif, dir / kTruncatedGif, static_cast<size_t>(size) - 12);
  writeGif(dir / kEmptyGif, 4, 4, {});
  // Only the declared screen is huge; the single frame is 1 x 1, so the file stays tiny.
  writeGif(dir / kHugeGif, kHugeSide, 1,
           {{0, 0, 1, 1, 10, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, {1}}});
}

// The codec context belongs to writeMp4, which frees it; the stream belongs to the format context
// and goes with it. A null ctx means the track was not added.
struct Encoder {
  AVCodecContext* ctx = nullptr;
  AVStream* stream = nullptr;
};

// Sends one frame and writes out whatever packets are ready, which may be none, as encoders can
// hold frames back. A null frame flushes the held ones and ends the stream, so it must come last.
void drain(AVFormatContext* oc, Encoder& e, AVFrame* frame) {
  if (avcodec_send_frame(e.ctx, frame) < 0) fail("encode");
  AVPacket* pkt = av_packet_alloc();
  while (avcodec_receive_packet(e.ctx, pkt) >= 0) {
    // A picture lasts one frame; without a duration the container's edit
    // list would end the track at the last picture's start, cutting it.
    if (pkt->duration <= 0 && e.ctx->codec_type == AVMEDIA_TYPE_VIDEO) pkt->duration = 1;
    // The muxer may replace the stream's time base when it writes the header, so it is read here
    // for each packet. With a base of 1/10240, picture 2 at 1/10 s becomes 2048. The duration set
    // above is in encoder units and has to be in place before this.
    av_packet_rescale_ts(pkt, e.ctx->time_base, e.stream->time_base);
    pkt->stream_index = e.stream->index;
    if (av_interleaved_write_frame(oc, pkt) < 0) fail("write packet");
  }
  av_packet_free(&pkt);
}

// An encoder of the codec on a new stream; setUp fills in its settings.
template <class SetUp>
Encoder addEncoder(AVFormatContext* oc, AVCodecID id, const char* what, SetUp setUp) {
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) fail(std::string("no encoder: ") + what);
  Encoder e;
  e.stream = avformat_new_stream(oc, nullptr);
  e.ctx = avcodec_alloc_context3(codec);
  setUp(*e.ctx);
  // Formats such as MP4 keep codec headers in the container instead of the packets; the encoder
  // must know this before it is opened.
  if (oc->oformat->flags & AVFMT_GLOBALHEADER) e.ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.ctx, codec, nullptr) < 0) fail(std::string("cannot open encoder: ") + what);
  // Copied after opening, because opening is what fills in the codec headers the muxer needs.
  avcodec_parameters_from_context(e.stream->codecpar, e.ctx);
  e.stream->time_base = e.ctx->time_base;
  return e;
}

Encoder addVideo(AVFormatContext* oc) {
  return addEncoder(oc, AV_CODEC_ID_MPEG4, "MPEG-4", [](AVCodecContext& c) {
    c.width = kVideoSide;
    c.height = kVideoSide;
    // One tick is one picture, so writeVideoFrames can use the frame number as the timestamp.
    c.time_base = {1, kVideoFps};
    c.framerate = {kVideoFps, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    // Makes every picture a key frame that decodes without its neighbours.
    c.gop_size = 1;
    c.bit_rate = 400000;
  });
}

Encoder addSound(AVFormatContext* oc) {
  return addEncoder(oc, AV_CODEC_ID_AAC, "AAC", [](AVCodecContext& c) {
    // Planar floats: each channel has its own plane, as writeSoundFrames fills them.
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.sample_rate = 48000;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&c.ch_layout, &stereo);
    c.bit_rate = 96000;
    c.time_base = {1, 48000};
  });
}

void writeVideoFrames(AVFormatContext* oc, Encoder& v) {
  AVFrame* f = av_frame_alloc();
  f->format = v.ctx->pix_fmt;
  f->width = v.ctx->width;
  f->height = v.ctx->height;
  av_frame_get_buffer(f, 0);
  for (int i = 0; i < kVideoFrames; ++i) {
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // fresh one if so.
    av_frame_make_writable(f);
    uint32_t c = kVideoColours[i];
    double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    // RGB to limited-range BT.601 YUV, with w as the V value. Red (255, 0, 0) gives y 82, u 90, w
    // 240.
    int y = static_cast<int>(std::lround(0.257 * r + 0.504 * g + 0.098 * b + 16));
    int u = static_cast<int>(std::lround(-0.148 * r - 0.291 * g + 0.439 * b + 128));
    int w = static_cast<int>(std::lround(0.439 * r - 0.368 * g - 0.071 * b + 128));
    for (int row = 0; row < f->height; ++row) std::fill_n(f->data[0] + row * f->linesize[0], f->width, y);
    // 4:2:0 chroma planes are half as wide and high, 8 x 8 here. Rows step by linesize, which may
    // be wider than the picture.
    for (int row = 0; row < f->height / 2; ++row) {
      std::fill_n(f->data[1] + row * f->linesize[1], f->width / 2, u);
      std::fill_n(f->data[2] + row * f->linesize[2], f->width / 2, w);
    }
    f->pts = i;
    drain(oc, v, f);
  }
  drain(oc, v, nullptr);
  av_frame_free(&f);
}

void writeSoundFrames(AVFormatContext* oc, Encoder& a) {
  AVFrame* f = av_frame_alloc();
  f->format = a.ctx->sample_fmt;
  // The encoder sets its frame size on opening, so this needs an opened context.
  f->nb_samples = a.ctx->frame_size;
  av_channel_layout_copy(&f->ch_layout, &a.ctx->ch_layout);
  f->sample_rate = a.ctx->sample_rate;
  av_frame_get_buffer(f, 0);
  // 48000 * 3 / 10 = 14400 samples, 0.3 s like the pictures. Only whole frames are sent, so with
  // 1024 samples each, 15 frames carry 15360 and the sound runs slightly over.
  const int total = a.ctx->sample_rate * kVideoFrames / kVideoFps;
  for (int done = 0; done < total; done += f->nb_samples) {
    av_frame_make_writable(f);
    for (int ch = 0; ch < 2; ++ch) {
      auto* out = reinterpret_cast<float*>(f->data[ch]);
      for (int i = 0; i < f->nb_samples; ++i)
        out[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * (done + i) / a.ctx->sample_rate));
    }
    // Timestamps count samples, matching the 1/48000 time base. The sine also runs on done + i, so
    // the tone has no jump between frames.
    f->pts = done;
    drain(oc, a, f);
  }
  drain(oc, a, nullptr);
  av_frame_free(&f);
}

void writeMp4(const fs::path& path, bool withVideo) {
  AVFormatContext* oc = nullptr;
  if (avformat_alloc_output_context2(&oc, nullptr, "mp4", path.string().c_str()) < 0) fail("mp4 context");
  Encoder v, a;
  if (withVideo) v = addVideo(oc);
  a = addSound(oc);
  if (avio_open(&oc->pb, path.string().c_str(), AVIO_FLAG_WRITE) < 0) fail("mp4 file");
  // Both streams must exist before the header is written, and packets may only follow it.
  if (avformat_write_header(oc, nullptr) < 0) fail("mp4 header");
  // All pictures go in before any sound; av_interleaved_write_frame queues packets and orders them
  // by time.
  if (withVideo) writeVideoFrames(oc, v);
  writeSoundFrames(oc, a);
  av_write_trailer(oc);
  avio_closep(&oc->pb);
  if (v.ctx) avcodec_free_context(&v.ctx);
  avcodec_free_context(&a.ctx);
  avformat_free_context(oc);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: media_fixtures_gen <output folder>\n");
    return 2;
  }
  try {
    fs::path dir = argv[1];
    fs::create_directories(dir);
    writePictures(dir);
    writeGifs(dir);
    writeMp4(dir / kMp4, true);
    writeMp4(dir / kSoundOnlyMp4, false);
    // The MP4 muxer writes its index in the trailer, after the media data, so the first 600 bytes
    // cannot hold a complete one.
    writeCut(dir / kMp4, dir / kTruncatedMp4, 600);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "media_fixtures_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
