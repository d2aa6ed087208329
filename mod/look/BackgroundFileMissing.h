#pragma once
#include <string>

#include "platform/GameError.h"

// A background's file, or a folder on its path, does not exist: the list
// drops the path. Other failures to make a background keep it listed.
class BackgroundFileMissing : public GameError {
 public:
  explicit BackgroundFileMissing(const std::string& path) : GameError("background file not found: " + path) {}
};
