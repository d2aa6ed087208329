#pragma once
// Not yet built: the server's image-source list. Only what the request
// builder reads.
#include <cstdint>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ImageSource {
 public:
  std::string id;
  int8_t version = 0;
};

}  // namespace CLIENT_NS
