#pragma once
#include <string>
#include <utility>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A disciple label: a text whose "{pet}" stands for the client's disciple
// word (mResources::pet) as it is when the label is read.
class PetLabel {
 public:
  static constexpr const char* PET = "{pet}";

  PetLabel& operator=(std::string text) {
    text_ = std::move(text);
    return *this;
  }
  std::string str() const;
  operator std::string() const { return str(); }

 private:
  std::string text_;
};

}  // namespace CLIENT_NS
