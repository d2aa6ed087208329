/*
 * Loads a shared library under the first name that works and looks up its functions, logging a
 * warning for each failure.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/Log.h"

namespace platform {

bool SharedLibrary::open(std::initializer_list<const char*> names, const std::string& what) {
  what_ = what;
  for (const char* name : names) {
    // RTLD_NOW makes a library with unresolved symbols fail here, so the next name is tried,
    // rather than at a later call.
    if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) return true;
  }
  const char* error = dlerror();
  Log::warning("no " + what + " library: " + (error ? error : "not found"));
  return false;
}

void* SharedLibrary::symbol(const char* name) const {
  void* f = handle_ ? dlsym(handle_, name) : nullptr;
  if (!f) Log::warning(what_ + " library without " + name);
  return f;
}

}  // namespace platform
