/*
 * Turns the program's arguments into a CommandLine value, or stops at the first bad one with a
 * message for the user. One loop walks them from left to right, and an option that takes a value
 * moves the index past it, so that value is not read as an option too. A repeated option
 * overwrites the earlier one.
 */
#include "app/CommandLine.h"

#include <vector>

#include "platform/Text.h"

namespace {

std::string quoted(std::string_view v) { return "'" + std::string(v) + "'"; }

// Text that is no number and a number out of range both give nullopt, so the caller needs one
// test: "16" passes, "15" does not.
std::optional<int> side(std::string_view text) {
  const auto n = platform::text::parseInt<int>(text);
  if (!n || *n < CommandLine::kMinSide || *n > CommandLine::kMaxSide) return std::nullopt;
  return n;
}

}  // namespace

std::variant<CommandLine, CommandLineError> CommandLine::parse(std::span<const std::string_view> args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") {
      // Reading goes on, so a bad argument after --help still gives an error instead of the usage
      // text.
      c.help = true;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--touch") {
      c.touch = true;
    } else if (a == "--play") {
      c.play = true;
    } else if (a == "-port") {
      // The account manager's port: its link reads the element after "-port"
      // itself; a value it could not use ends the start here.
      if (i + 1 >= args.size()) return CommandLineError{"-port needs a value"};
      // Takes the next argument whatever it looks like: in "-port --play", "--play" is read as the
      // port and refused.
      const std::string_view v = args[++i];
      const auto n = platform::text::parseInt<int>(v);
      // The number is only checked here; nothing of it is stored in the result.
      if (!n || *n < kMinPort || *n > kMaxPort) {
        return CommandLineError{"-port takes a port number from " + std::to_string(kMinPort) + " to " +
                                std::to_string(kMaxPort) + ", not " + quoted(v)};
      }
    } else if (a == "--renderer") {
      if (i + 1 >= args.size()) return CommandLineError{"--renderer needs a value"};
      const std::string_view v = args[++i];
      if (v == "auto") {
        c.renderer = platform::RendererChoice::Auto;
      } else if (v == "software") {
        c.renderer = platform::RendererChoice::Software;
      } else if (v == "accelerated") {
        c.renderer = platform::RendererChoice::Accelerated;
      } else {
        return CommandLineError{"--renderer takes auto, software or accelerated, not " + quoted(v)};
      }
    } else if (a == "--frames" || a == "--size") {
      if (i + 1 >= args.size()) return CommandLineError{std::string(a) + " needs a value"};
      const std::string_view v = args[++i];
      if (a == "--frames") {
        const auto n = platform::text::parseInt<int32_t>(v);
        // Zero is refused because the frame watch in main counts down only from a positive number,
        // so 0 would run without a limit.
        if (!n || *n < 1) return CommandLineError{"--frames takes a whole number of 1 or more, not " + quoted(v)};
        c.frames = *n;
        // Skips the --size code below, which shares this branch only for fetching the value.
        continue;
      }
      // "800x600" gives two pieces and so two sides; "800" gives one piece, which leaves both w
      // and h empty and ends in the error below.
      const auto pieces = platform::text::split(v, 'x');
      const auto w = pieces.size() == 2 ? side(pieces[0]) : std::nullopt;
      const auto h = pieces.size() == 2 ? side(pieces[1]) : std::nullopt;
      if (!w || !h) {
        return CommandLineError{"--size takes WIDTHxHEIGHT, each side " + std::to_string(kMinSide) + " to " +
                                std::to_string(kMaxSide) + ", not " + quoted(v)};
      }
      // Both sides are set together, so a result never holds a width from --size without its
      // height.
      c.width = w;
      c.height = h;
    } else {
      return CommandLineError{"unknown argument: " + std::string(a)};
    }
  }
  return c;
}

// The ranges are written out in this text, so a change to kMinSide, kMaxSide, kMinPort or kMaxPort
// must be repeated here.
std::string CommandLine::usage() {
  return "usage: twintab [--headless] [--touch] [--play] [--frames N] [--size WxH] [--renderer KIND]\n"
         "               [-port N]\n"
         "  --headless   no window (SDL offscreen video, no sound device)\n"
         "  --touch      touch mode: the mouse acts as a finger\n"
         "  --play       both tabs log in at once: each takes its server list's Play button\n"
         "               (its saved account, else a new guest account)\n"
         "  --frames N   quit after N frames\n"
         "  --size WxH   window size before the client sets its own, each side 16 to 16384\n"
         "  --renderer KIND  auto (the GPU's, or software where OpenGL runs on the processor),\n"
         "               software or accelerated\n"
         "  -port N      the port (1 to 65535) of an account manager on this machine, for its link\n";
}
