#pragma once
// Switches the C library's number format to a locale with a decimal comma
// for one scope, when the machine has one installed.
#include <clocale>
#include <string>

namespace testsupport {

class CommaLocale {
 public:
  CommaLocale() {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = old ? old : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "vi_VN.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name)) {
        changed_ = true;
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  // Whether a locale other than the one in force before was found.
  bool changed() const { return changed_; }

 private:
  std::string saved_;
  bool changed_ = false;
};

}  // namespace testsupport
