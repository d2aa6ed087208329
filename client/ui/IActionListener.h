#pragma once
#include <any>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Carries out the action of a command: its number and its opaque argument.
class IActionListener {
 public:
  virtual ~IActionListener() = default;
  virtual void perform(int idAction, const std::any& p) = 0;
};

}  // namespace CLIENT_NS
