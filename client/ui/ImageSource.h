#pragma once
// Not yet built: the server's image-source list. Only the entries the
// request builder reads and the lists the dispatcher fills.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class ImageSource {
 public:
  ImageSource() = default;
  ImageSource(std::string id, int8_t version) : id(std::move(id)), version(version) {}

  // The list the server offers now, and the one stored from the last run.
  static inline MyVector<std::shared_ptr<ImageSource>> vSource;
  static inline MyVector<std::shared_ptr<ImageSource>> vRMS;

  std::string id;
  int8_t version = 0;
};

}  // namespace CLIENT_NS
