#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;

// Helpers on world objects.
class ExtensionMethods {
 public:
  // Flagged dead, HP of 0 or less, or in the dead state.
  static bool IsCharDead(const Char& ch);
};

}  // namespace CLIENT_NS
