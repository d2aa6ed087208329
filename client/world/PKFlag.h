#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A PK flag whose picture the client knows: the flag number and the small
// image a character carrying it shows.
class PKFlag {
 public:
  PKFlag(int8_t cflag, int IDimage) : cflag(cflag), IDimage(IDimage) {}
  int8_t cflag;
  int IDimage;
};

}  // namespace CLIENT_NS
