#pragma once
#include <initializer_list>
#include <string>

namespace platform {

// A shared library opened while the program runs (dlopen) instead of linked
// with it, and its functions looked up by name. Never closed: what it set up
// lives until the exit.
class SharedLibrary {
 public:
  // Opens the first of the names that loads; false, logged with what the
  // library is for, when none does.
  bool open(std::initializer_list<const char*> names, const std::string& what);
  // Sets f to the library's function of that name; false, logged, when it
  // is missing.
  template <class F>
  bool resolve(F& f, const char* name) const {
    f = reinterpret_cast<F>(symbol(name));
    return f != nullptr;
  }

 private:
  void* symbol(const char* name) const;
  void* handle_ = nullptr;
  std::string what_;
};

}  // namespace platform
