#pragma once
// Not yet built: commands. Only a caption with its action.
#include <any>
#include <string>
#include <utility>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class IActionListener;

class Command {
 public:
  Command() = default;
  Command(std::string caption, IActionListener* actionListener, int idAction, std::any p)
      : caption(std::move(caption)), actionListener(actionListener), idAction(idAction), p(std::move(p)) {}

  std::string caption;
  IActionListener* actionListener = nullptr;  // not owned
  int idAction = 0;
  std::any p;
};

}  // namespace CLIENT_NS
