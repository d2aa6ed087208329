#pragma once
// Not yet built: action listeners. Only the operation a command calls.
#include <any>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class IActionListener {
 public:
  virtual ~IActionListener() = default;
  virtual void perform(int idAction, std::any p) = 0;
};

}  // namespace CLIENT_NS
