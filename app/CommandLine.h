#pragma once
// The application's command line: what each argument asks for, and one line
// that says what is wrong with a bad one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Renderer.h"

// A bad argument; the application prints the message and ends with kExitCode.
struct CommandLineError {
  static constexpr int kExitCode = 2;
  std::string message;
};

class CommandLine {
 public:
  // Each side of --size.
  static constexpr int kMinSide = 16, kMaxSide = 16384;
  // The account manager's port, -port N.
  static constexpr int kMinPort = 1, kMaxPort = 65535;

  bool help = false;
  bool headless = false;
  bool touch = false;
  bool play = false;
  std::optional<int32_t> frames;  // quit after this many frames (1 or more)
  std::optional<int> width, height;
  platform::RendererChoice renderer = platform::RendererChoice::Auto;

  // Reads the arguments that follow the program's name.
  static std::variant<CommandLine, CommandLineError> parse(std::span<const std::string_view> args);
  static std::string usage();
};
