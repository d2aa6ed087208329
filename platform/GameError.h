#pragma once
#include <memory>
#include <stdexcept>
#include <string>

// The one checked error of the client and mod code: a read past the end of a
// message, a bad length, a malformed record. Guard points catch it and log.
// Shared by both client instances and the host, so it lives outside their
// namespaces.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace platform {

// What p points to; a GameError naming `what` when it points to nothing.
template <class T>
T& need(const std::shared_ptr<T>& p, const char* what) {
  if (!p) throw GameError(std::string("absent ") + what);
  return *p;
}

}  // namespace platform
