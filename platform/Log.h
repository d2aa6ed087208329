#pragma once
#include <functional>
#include <string_view>

// The platform log: information, warnings and errors. Thread-safe.
namespace platform::Log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Replaces the default sink (stderr). An empty function restores it.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

}  // namespace platform::Log
