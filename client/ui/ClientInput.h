#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

// The server-defined input form: a title and its fields, answered with
// Service::sendClientInput. Not yet built: its showing, keys and painting
// (the form is set up but not shown).
class ClientInput {
 public:
  static inline std::shared_ptr<ClientInput> instance;
  static ClientInput& gI() {
    if (!instance) instance = std::make_shared<ClientInput>();
    return *instance;
  }
  std::string title;
  std::vector<std::shared_ptr<TField>> tf;

  // n empty fields under the title.
  void setInput(int n, const std::string& t) {
    title = t;
    tf.clear();
    for (int i = 0; i < n; ++i) tf.push_back(std::make_shared<TField>());
  }
};

}  // namespace CLIENT_NS
