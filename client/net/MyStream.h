#pragma once
#include <optional>
#include <string>

#include "client/core/Tab.h"
#include "client/net/DataInputStream.h"

namespace CLIENT_NS {

class MyStream {
 public:
  // The byte resource Main::res + path, or nothing when it is missing.
  static std::optional<DataInputStream> readFile(const std::string& path);
};

}  // namespace CLIENT_NS
