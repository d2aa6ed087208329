#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/LibraryLoad.h"

namespace platform {

// The video libraries (container, codecs, their utilities, picture scaling
// and sound resampling), loaded when the first video opens rather than with
// the program: with what they link they are about a hundred libraries, tens
// of milliseconds of start-up and many megabytes of memory that a run
// without video would otherwise pay. Their headers give the types only.
class VideoLibrary {
 public:
  // The libraries' functions (waiting for a load under way, or loading now
  // on the calling thread); null when a library or one of its functions is
  // missing (no video then opens).
  static const VideoLibrary* get();

  decltype(&avformat_open_input) format_open_input = nullptr;
  decltype(&avformat_find_stream_info) format_find_stream_info = nullptr;
  decltype(&avformat_close_input) format_close_input = nullptr;
  decltype(&av_find_best_stream) find_best_stream = nullptr;
  decltype(&av_guess_frame_rate) guess_frame_rate = nullptr;
  decltype(&av_read_frame) read_frame = nullptr;
  decltype(&av_seek_frame) seek_frame = nullptr;

  decltype(&avcodec_find_decoder) codec_find_decoder = nullptr;
  decltype(&avcodec_alloc_context3) codec_alloc_context3 = nullptr;
  decltype(&avcodec_free_context) codec_free_context = nullptr;
  decltype(&avcodec_parameters_to_context) codec_parameters_to_context = nullptr;
  decltype(&avcodec_open2) codec_open2 = nullptr;
  decltype(&avcodec_send_packet) codec_send_packet = nullptr;
  decltype(&avcodec_receive_frame) codec_receive_frame = nullptr;
  decltype(&avcodec_flush_buffers) codec_flush_buffers = nullptr;
  decltype(&av_packet_alloc) packet_alloc = nullptr;
  decltype(&av_packet_free) packet_free = nullptr;
  decltype(&av_packet_unref) packet_unref = nullptr;

  decltype(&av_frame_alloc) frame_alloc = nullptr;
  decltype(&av_frame_free) frame_free = nullptr;
  decltype(&av_frame_unref) frame_unref = nullptr;
  decltype(&av_strerror) strerror = nullptr;
  decltype(&av_log_set_level) log_set_level = nullptr;
  decltype(&av_dict_set) dict_set = nullptr;
  decltype(&av_dict_free) dict_free = nullptr;

  decltype(&sws_getCachedContext) scale_getCachedContext = nullptr;
  decltype(&sws_scale) scale_frame = nullptr;
  decltype(&sws_freeContext) scale_freeContext = nullptr;

  decltype(&swr_alloc_set_opts2) resample_alloc_set_opts2 = nullptr;
  decltype(&swr_init) resample_init = nullptr;
  decltype(&swr_get_out_samples) resample_get_out_samples = nullptr;
  decltype(&swr_convert) resample_convert = nullptr;
  decltype(&swr_free) resample_free = nullptr;

 private:
  friend class LibraryLoad<VideoLibrary>;
  VideoLibrary() = default;
  bool load();
};

}  // namespace platform
