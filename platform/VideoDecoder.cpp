/*
 * Decodes a video file through FFmpeg functions taken from the VideoLibrary table. open() builds a
 * State step by step, and an early return frees what was made so far. next() pulls pictures from
 * the video codec and reads a packet only when the codec asks for more, passing the sound it meets
 * to the callback. seek() clears the codecs and the end marks and leaves it to next() to drop the
 * pictures before the target. secondsOf() and seek() convert between time stamps and seconds in
 * opposite directions, so a change to one needs the same change in the other.
 */
#include "platform/VideoDecoder.h"

#include <filesystem>
#include <system_error>

#include "platform/VideoLibrary.h"

namespace platform {

namespace {

// Each deleter frees with the library's function of the table that made the
// object.
struct FormatClose {
  const VideoLibrary* av = nullptr;
  // The library takes the address of the pointer and nulls it; here that is only the parameter,
  // while unique_ptr looks after its own copy.
  void operator()(AVFormatContext* f) const { av->format_close_input(&f); }
};
struct CodecFree {
  const VideoLibrary* av = nullptr;
  void operator()(AVCodecContext* c) const { av->codec_free_context(&c); }
};
struct FrameFree {
  const VideoLibrary* av = nullptr;
  void operator()(AVFrame* f) const { av->frame_free(&f); }
};
struct PacketFree {
  const VideoLibrary* av = nullptr;
  void operator()(AVPacket* p) const { av->packet_free(&p); }
};
struct ScaleFree {
  const VideoLibrary* av = nullptr;
  void operator()(SwsContext* s) const { av->scale_freeContext(s); }
};
struct ResampleFree {
  const VideoLibrary* av = nullptr;
  void operator()(SwrContext* s) const { av->resample_free(&s); }
};

// Rational numbers as the library's inline helpers compute them.
double toDouble(AVRational r) { return r.num / static_cast<double>(r.den); }
AVRational inverse(AVRational r) { return {r.den, r.num}; }

std::string ffmpegText(const VideoLibrary& av, int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av.strerror(code, buf, sizeof buf);
  return buf;
}

// Null with error set on failure; a context already made is then freed by its unique_ptr. The
// stream's parameters have to be in the context before the codec opens, since the decoder sets
// itself up from them.
std::unique_ptr<AVCodecContext, CodecFree> openCodec(const VideoLibrary& av, const AVStream* stream,
                                                     std::string& error) {
  const AVCodec* codec = av.codec_find_decoder(stream->codecpar->codec_id);
  if (!codec) {
    error = "no decoder for the stream";
    return nullptr;
  }
  std::unique_ptr<AVCodecContext, CodecFree> ctx(av.codec_alloc_context3(codec), CodecFree{&av});
  if (!ctx) {
    error = "out of memory";
    return nullptr;
  }
  int rc = av.codec_parameters_to_context(ctx.get(), stream->codecpar);
  if (rc >= 0) rc = av.codec_open2(ctx.get(), codec, nullptr);
  if (rc < 0) {
    error = "decoder: " + ffmpegText(av, rc);
    return nullptr;
  }
  return ctx;
}

}  // namespace

// av stands first because the initializers below use it. Members are destroyed in reverse order,
// so the codecs go before the container.
struct VideoDecoder::State {
  explicit State(const VideoLibrary& library) : av(library) {}
  const VideoLibrary& av;
  std::unique_ptr<AVFormatContext, FormatClose> format{nullptr, FormatClose{&av}};
  std::unique_ptr<AVCodecContext, CodecFree> video{nullptr, CodecFree{&av}};
  std::unique_ptr<AVCodecContext, CodecFree> audio{nullptr, CodecFree{&av}};
  std::unique_ptr<SwsContext, ScaleFree> scale{nullptr, ScaleFree{&av}};
  std::unique_ptr<SwrContext, ResampleFree> resample{nullptr, ResampleFree{&av}};
  std::unique_ptr<AVFrame, FrameFree> frame{av.frame_alloc(), FrameFree{&av}};
  std::unique_ptr<AVPacket, PacketFree> packet{av.packet_alloc(), PacketFree{&av}};
  std::vector<int16_t> samples;
  int videoIndex = -1;
  int audioIndex = -1;
  double frameSeconds = 1.0 / 25;
  double lastSeconds = -1;
  double skipBefore = -1;  // after a seek: pictures before this are dropped
  bool inputEnded = false;
  bool videoEnded = false;

  // Without a time stamp a picture follows the last one by one frame's length. With a time base of
  // 1/90000, a start time of 9000 and a stamp of 99000, the result is 1.1 - 0.1 = 1 second.
  double secondsOf(const AVFrame& f) const {
    int64_t ts = f.best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return lastSeconds < 0 ? 0 : lastSeconds + frameSeconds;
    const AVStream* st = format->streams[videoIndex];
    double t = ts * toDouble(st->time_base);
    if (st->start_time != AV_NOPTS_VALUE) t -= st->start_time * toDouble(st->time_base);
    return t;
  }

  void pushSound(const AVFrame& f, const Sound& sound) {
    if (!sound || !resample) return;
    // An upper bound that includes what the resampler still holds; resample_convert tells how many
    // samples really came. Both count per channel, so 1024 samples fill 2048 values.
    int out = av.resample_get_out_samples(resample.get(), f.nb_samples);
    if (out <= 0) return;
    samples.resize(static_cast<size_t>(out) * kSoundChannels);
    auto* dst = reinterpret_cast<uint8_t*>(samples.data());
    int got = av.resample_convert(resample.get(), &dst, out, const_cast<const uint8_t**>(f.extended_data), f.nb_samples);
    // The span points into samples, which the next call reuses, so the callback must not keep it.
    if (got > 0) sound(std::span<const int16_t>(samples.data(), static_cast<size_t>(got) * kSoundChannels));
  }

  // One packet can yield several audio frames. The frame object is shared with the video, so
  // next() calls this only when the video codec had no picture to put in it.
  void drainAudio(const Sound& sound) {
    while (av.codec_receive_frame(audio.get(), frame.get()) >= 0) {
      pushSound(*frame, sound);
      av.frame_unref(frame.get());
    }
  }

  std::optional<Frame> convert(const AVFrame& f) {
    // Tested for each picture, as its size can differ from the one in the header that open()
    // looked at. The largest one takes 8192 x 8192 x 4 bytes, 256 MiB.
    if (f.width <= 0 || f.height <= 0 || f.width > kMaxSide || f.height > kMaxSide) return std::nullopt;
    // The library either keeps the old context or frees it and makes another, so ownership has to
    // be given up first, or the old one would be freed twice.
    scale.reset(av.scale_getCachedContext(scale.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format),
                                     f.width, f.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scale) return std::nullopt;
    Frame out;
    out.width = f.width;
    out.height = f.height;
    out.argb.resize(static_cast<size_t>(f.width) * f.height);
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out.argb.data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {f.width * 4, 0, 0, 0};
    if (av.scale_frame(scale.get(), f.data, f.linesize, 0, f.height, dst, dstStride) != f.height) return std::nullopt;
    for (auto& p : out.argb) p |= 0xFF000000u;  // video pictures are opaque
    out.seconds = secondsOf(f);
    return out;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, std::string& error) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    error = "not a regular file";
    return nullptr;
  }
  const VideoLibrary* library = VideoLibrary::get();
  if (!library) {
    error = "no video library";
    return nullptr;
  }
  const VideoLibrary& av = *library;
  // FFmpeg's own messages stay out of the log; the error text says what failed.
  av.log_set_level(AV_LOG_QUIET);
  auto s = std::make_unique<State>(av);
  if (!s->frame || !s->packet) {
    error = "out of memory";
    return nullptr;
  }
  AVDictionary* options = nullptr;
  av.dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* raw = nullptr;
  // The prefix makes a path with a colon in it, such as a:b.mp4, a file name instead of a protocol
  // called a.
  int rc = av.format_open_input(&raw, ("file:" + path).c_str(), nullptr, &options);
  // Options the library did not use are left in the dictionary, so it is freed on success and
  // failure alike.
  av.dict_free(&options);
  if (rc < 0) {
    error = "cannot open: " + ffmpegText(av, rc);
    return nullptr;
  }
  s->format.reset(raw);
  rc = av.format_find_stream_info(raw, nullptr);
  if (rc < 0) {
    error = "cannot read the streams: " + ffmpegText(av, rc);
    return nullptr;
  }
  s->videoIndex = av.find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (s->videoIndex < 0) {
    error = "no video stream";
    return nullptr;
  }
  const AVStream* vs = raw->streams[s->videoIndex];
  if (vs->codecpar->width <= 0 || vs->codecpar->height <= 0 || vs->codecpar->width > kMaxSide ||
      vs->codecpar->height > kMaxSide) {
    error = "picture size " + std::to_string(vs->codecpar->width) + "x" + std::to_string(vs->codecpar->height) +
            " refused";
    return nullptr;
  }
  s->video = openCodec(av, vs, error);
  if (!s->video) return nullptr;
  AVRational rate = av.guess_frame_rate(raw, const_cast<AVStream*>(vs), nullptr);
  // A rate of 30000/1001 gives about 0.0334 seconds. An unknown rate keeps the default, and its 0
  // never becomes a divisor.
  if (rate.num > 0 && rate.den > 0) s->frameSeconds = toDouble(inverse(rate));

  // The sound of the first audio track, when it can be decoded; a video
  // whose sound cannot be decoded still plays, silently.
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    if (raw->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    std::string soundError;
    auto audio = openCodec(av, raw->streams[i], soundError);
    if (audio) {
      SwrContext* swr = nullptr;
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      if (av.resample_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &audio->ch_layout, audio->sample_fmt,
                              audio->sample_rate, 0, nullptr) >= 0 &&
          av.resample_init(swr) >= 0) {
        // All three are set together: next() takes a matching audioIndex as proof that the audio
        // codec is there.
        s->resample.reset(swr);
        s->audio = std::move(audio);
        s->audioIndex = static_cast<int>(i);
      } else {
        av.resample_free(&swr);
      }
    }
    break;
  }
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(s)));
}

std::optional<VideoDecoder::Frame> VideoDecoder::next(const Sound& sound) {
  State& s = *s_;
  const VideoLibrary& av = s.av;
  while (!s.videoEnded) {
    int rc = av.codec_receive_frame(s.video.get(), s.frame.get());
    if (rc >= 0) {
      double t = s.secondsOf(*s.frame);
      // A picture up to half a frame early counts as the target. At 25 pictures a second and a
      // target of 1.0, one at 0.96 is dropped (0.98 < 1.0) and one at 0.99 is kept.
      bool skip = s.skipBefore >= 0 && t + s.frameSeconds / 2 < s.skipBefore;
      std::optional<Frame> out;
      if (!skip) out = s.convert(*s.frame);
      av.frame_unref(s.frame.get());
      if (skip) continue;
      if (!out) {
        s.videoEnded = true;
        return std::nullopt;
      }
      s.skipBefore = -1;
      s.lastSeconds = out->seconds;
      return out;
    }
    if (rc == AVERROR_EOF) {
      s.videoEnded = true;
      break;
    }
    if (rc != AVERROR(EAGAIN)) {
      s.videoEnded = true;
      break;
    }
    if (s.inputEnded) {
      s.videoEnded = true;
      break;
    }
    rc = av.read_frame(s.format.get(), s.packet.get());
    if (rc < 0) {
      // End of input (or unreadable rest): drain what the decoders hold.
      s.inputEnded = true;
      // A null packet tells the codec to give out the pictures it still holds; the loop then goes
      // on until AVERROR_EOF.
      av.codec_send_packet(s.video.get(), nullptr);
      if (s.audio) {
        av.codec_send_packet(s.audio.get(), nullptr);
        s.drainAudio(sound);
      }
      continue;
    }
    if (s.packet->stream_index == s.videoIndex) {
      av.codec_send_packet(s.video.get(), s.packet.get());
    } else if (s.packet->stream_index == s.audioIndex) {
      if (av.codec_send_packet(s.audio.get(), s.packet.get()) >= 0) s.drainAudio(sound);
    }
    av.packet_unref(s.packet.get());
  }
  return std::nullopt;
}

bool VideoDecoder::seek(double seconds) {
  State& s = *s_;
  const VideoLibrary& av = s.av;
  if (seconds < 0) seconds = 0;
  const AVStream* st = s.format->streams[s.videoIndex];
  // The reverse of secondsOf(): 1 second at a time base of 1/90000 and a start time of 9000 gives
  // 90000 + 9000 = 99000.
  int64_t ts = static_cast<int64_t>(seconds / toDouble(st->time_base));
  if (st->start_time != AV_NOPTS_VALUE) ts += st->start_time;
  // Backward lands on a key frame at or before the target, from which the codec can rebuild the
  // pictures in between. On failure the codecs and marks stay as they were.
  if (av.seek_frame(s.format.get(), s.videoIndex, ts, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops what the codec holds from the old position, and lets a codec that was drained take
  // packets again.
  av.codec_flush_buffers(s.video.get());
  if (s.audio) av.codec_flush_buffers(s.audio.get());
  s.inputEnded = false;
  s.videoEnded = false;
  s.lastSeconds = -1;
  s.skipBefore = seconds;
  return true;
}

int VideoDecoder::width() const { return s_->video->width; }
int VideoDecoder::height() const { return s_->video->height; }
bool VideoDecoder::hasSound() const { return s_->audio != nullptr; }
double VideoDecoder::frameSeconds() const { return s_->frameSeconds; }

}  // namespace platform
