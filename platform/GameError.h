#pragma once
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
