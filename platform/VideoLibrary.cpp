/*
 * Loads FFmpeg's five shared libraries at run time and fills the table of function pointers that
 * the decoder calls through. get() asks the one LibraryLoad object, a friend of the class that can
 * reach its constructor and load(). load() opens the libraries first and then looks up the
 * functions, stopping at the first failure.
 */
#include "platform/VideoLibrary.h"

#include <string>

#include "platform/SharedLibrary.h"

namespace platform {
namespace {

LibraryLoad<VideoLibrary> loading;

// The run-time name of the library of the major version the headers
// describe: another major version lays its structures out differently.
std::string soname(const char* stem, int major) { return std::string(stem) + ".so." + std::to_string(major); }

// The stem "libavutil" with major version N asks for libavutil.so.N. name has to live until
// library.open() returns, because only a pointer to its characters is passed.
bool open(SharedLibrary& library, const char* stem, int major, const char* what) {
  const std::string name = soname(stem, major);
  return library.open({name.c_str()}, what);
}

}  // namespace

const VideoLibrary* VideoLibrary::get() { return loading.get(); }

// False when a library or a function is missing. Pointers found before the failure may then be set
// already and the rest still null, so the table is usable only after true.
bool VideoLibrary::load() {
  SharedLibrary format, codec, util, scale, resample;
  // libavutil comes first, as the other four depend on it.
  if (!open(util, "libavutil", LIBAVUTIL_VERSION_MAJOR, "video utility") ||
      !open(codec, "libavcodec", LIBAVCODEC_VERSION_MAJOR, "video codec") ||
      !open(format, "libavformat", LIBAVFORMAT_VERSION_MAJOR, "video container") ||
      !open(scale, "libswscale", LIBSWSCALE_VERSION_MAJOR, "video scaling") ||
      !open(resample, "libswresample", LIBSWRESAMPLE_VERSION_MAJOR, "sound resampling")) {
    return false;
  }
  // Each function is looked up in the library that defines it. Member names can mislead:
  // scale_frame is sws_scale, not sws_scale_frame. A pointer added to the class needs a line here,
  // or it stays null.
  return format.resolve(format_open_input, "avformat_open_input") &&
         format.resolve(format_find_stream_info, "avformat_find_stream_info") &&
         format.resolve(format_close_input, "avformat_close_input") &&
         format.resolve(find_best_stream, "av_find_best_stream") &&
         format.resolve(guess_frame_rate, "av_guess_frame_rate") && format.resolve(read_frame, "av_read_frame") &&
         format.resolve(seek_frame, "av_seek_frame") &&
         codec.resolve(codec_find_decoder, "avcodec_find_decoder") &&
         codec.resolve(codec_alloc_context3, "avcodec_alloc_context3") &&
         codec.resolve(codec_free_context, "avcodec_free_context") &&
         codec.resolve(codec_parameters_to_context, "avcodec_parameters_to_context") &&
         codec.resolve(codec_open2, "avcodec_open2") && codec.resolve(codec_send_packet, "avcodec_send_packet") &&
         codec.resolve(codec_receive_frame, "avcodec_receive_frame") &&
         codec.resolve(codec_flush_buffers, "avcodec_flush_buffers") &&
         codec.resolve(packet_alloc, "av_packet_alloc") && codec.resolve(packet_free, "av_packet_free") &&
         codec.resolve(packet_unref, "av_packet_unref") && util.resolve(frame_alloc, "av_frame_alloc") &&
         util.resolve(frame_free, "av_frame_free") && util.resolve(frame_unref, "av_frame_unref") &&
         util.resolve(strerror, "av_strerror") && util.resolve(log_set_level, "av_log_set_level") &&
         util.resolve(dict_set, "av_dict_set") && util.resolve(dict_free, "av_dict_free") &&
         scale.resolve(scale_getCachedContext, "sws_getCachedContext") && scale.resolve(scale_frame, "sws_scale") &&
         scale.resolve(scale_freeContext, "sws_freeContext") &&
         resample.resolve(resample_alloc_set_opts2, "swr_alloc_set_opts2") && resample.resolve(resample_init, "swr_init") &&
         resample.resolve(resample_get_out_samples, "swr_get_out_samples") &&
         resample.resolve(resample_convert, "swr_convert") && resample.resolve(resample_free, "swr_free");
}

}  // namespace platform
