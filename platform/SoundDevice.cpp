#include "platform/SoundDevice.h"

#include <dlfcn.h>

#include <atomic>
#include <string>

#include "platform/Log.h"

namespace platform::SoundDevice {
namespace {

// The sound library's error handler: file, line, function, error, format.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void dropMessage(const char*, int, const char*, int, const char*, ...) {}

std::atomic<bool> noDeviceTold{false};

}  // namespace

void quietDriverMessages() {
  // Only a library already loaded by the audio driver: none is loaded here.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return;
  using SetHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&dropMessage);
  dlclose(library);
}

void noDevice(std::string_view what, std::string_view error) {
  if (noDeviceTold.exchange(true)) return;
  Log::info("no sound device (" + std::string(what) + "): playing without sound" +
            (error.empty() ? std::string() : ": " + std::string(error)));
}

}  // namespace platform::SoundDevice
