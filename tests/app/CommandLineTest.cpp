// The application's command line: the unit that reads it, and the program
// as a user runs it (its exit code and the one line it writes).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Lets a test write the arguments as a braced list. The result holds either a whole CommandLine or
// an error, never both, so the tests must ask which one it is before they read it.
std::variant<CommandLine, CommandLineError> parse(std::vector<std::string_view> args) {
  return CommandLine::parse(args);
}

// The views point into string literals, which live as long as the program. The message is an
// owning string because some rows build it at run time from a shared rule.
struct Bad {
  std::vector<std::string_view> args;
  std::string message;
};

TEST(CommandLine, EachBadValueGetsOneLineThatNamesIt) {
  // Both rules stop just before the quoted value, so a row adds only what was typed: sizeRule +
  // "'junk'".
  const std::string sizeRule = "--size takes WIDTHxHEIGHT, each side 16 to 16384, not ";
  const std::string portRule = "-port takes a port number from 1 to 65535, not ";
  // Several rows sit one step outside a limit: 15 and 16385 for a side, 0 and 65536 for a port.
  // Others start with a valid number and go on, such as 12x or 800x600x2, so reading only the
  // leading digits would not be enough. The "--" row shows that a later --help does not rescue an
  // unknown argument.
  const std::vector<Bad> table = {
      {{"--frames", "-1"}, "--frames takes a whole number of 1 or more, not '-1'"},
      {{"--frames", "0"}, "--frames takes a whole number of 1 or more, not '0'"},
      {{"--frames", "abc"}, "--frames takes a whole number of 1 or more, not 'abc'"},
      {{"--frames", "12x"}, "--frames takes a whole number of 1 or more, not '12x'"},
      {{"--frames", "99999999999"}, "--frames takes a whole number of 1 or more, not '99999999999'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--headless", "--size"}, "--size needs a value"},
      {{"--size", "junk"}, sizeRule + "'junk'"},
      {{"--size", "100000x100000"}, sizeRule + "'100000x100000'"},
      {{"--size", "15x600"}, sizeRule + "'15x600'"},
      {{"--size", "800x16385"}, sizeRule + "'800x16385'"},
      {{"--size", "800x"}, sizeRule + "'800x'"},
      {{"--size", "800x600x2"}, sizeRule + "'800x600x2'"},
      {{"--size", "-800x600"}, sizeRule + "'-800x600'"},
      {{"--", "--help"}, "unknown argument: --"},
      {{"--fullscreen"}, "unknown argument: --fullscreen"},
      {{"--renderer"}, "--renderer needs a value"},
      {{"--renderer", "opengl"}, "--renderer takes auto, software or accelerated, not 'opengl'"},
      {{"-port"}, "-port needs a value"},
      {{"--headless", "-port", "abc"}, portRule + "'abc'"},
      {{"-port", "0"}, portRule + "'0'"},
      {{"-port", "65536"}, portRule + "'65536'"},
      {{"-port", "-80"}, portRule + "'-80'"},
      {{"-port", "80x"}, portRule + "'80x'"},
      {{"-port", ""}, portRule + "''"},
  };
  for (const Bad& bad : table) {
    const auto result = parse(bad.args);
    // get_if gives null when the arguments were accepted. The assertion has to stop the test
    // there, because the next checks dereference the pointer.
    const auto* error = std::get_if<CommandLineError>(&result);
    ASSERT_NE(error, nullptr) << bad.message;
    EXPECT_EQ(error->message, bad.message);
    EXPECT_EQ(error->message.find('\n'), std::string::npos);
  }
  // The same code is expected from the real program in the table of runs further down.
  EXPECT_EQ(CommandLineError::kExitCode, 2);
}

TEST(CommandLine, GoodArgumentsAreRead) {
  // 16 and 16384 are the two ends of the allowed range, so this one size shows that both limits
  // are included.
  const auto all = parse({"--headless", "--touch", "--play", "--frames", "600", "--size", "16x16384"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(all));
  const auto& c = std::get<CommandLine>(all);
  EXPECT_TRUE(c.headless && c.touch && c.play);
  EXPECT_FALSE(c.help);
  EXPECT_EQ(c.frames, 600);
  EXPECT_EQ(c.width, 16);
  EXPECT_EQ(c.height, 16384);

  // The arguments above name no renderer, so this is the default.
  EXPECT_EQ(c.renderer, platform::RendererChoice::Auto);
  // std::get throws if the parser returned an error, which fails the test without a separate
  // check.
  EXPECT_EQ(std::get<CommandLine>(parse({"--renderer", "software"})).renderer, platform::RendererChoice::Software);
  EXPECT_EQ(std::get<CommandLine>(parse({"--renderer", "accelerated"})).renderer,
            platform::RendererChoice::Accelerated);

  const auto none = std::get<CommandLine>(parse({}));
  EXPECT_FALSE(none.headless || none.touch || none.play || none.help);
  // Values that were not given must test as false, which keeps them apart from any accepted value,
  // since those start at 1.
  EXPECT_FALSE(none.frames || none.width || none.height);

  // The account manager's "-port" and its port, which its link reads.
  for (const std::string_view port : {"1", "8080", "65535"}) {
    // The flag after the port proves that the parser consumed the number as a value and carried
    // on; a port left unread would have to be judged as an argument of its own.
    const auto withPort = parse({"-port", port, "--headless"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(withPort)) << port;
    EXPECT_TRUE(std::get<CommandLine>(withPort).headless);
  }
  EXPECT_NE(CommandLine::usage().find("-port N"), std::string::npos);

  EXPECT_TRUE(std::get<CommandLine>(parse({"--frames", "5", "-h"})).help);
}

// env is a shell assignment put before the program, or empty. An empty firstErrorLine also tells
// the loop to expect the usage text on stdout.
struct ProgramRun {
  std::string env, args;
  int exitCode;
  std::string firstErrorLine;  // the start of stderr's only line; "" for none
};

// A file that cannot be opened reads as an empty string, the same as an empty file. The shell
// creates both output files before the program starts.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CommandLine, TheProgramEndsWithOneLineAndItsExitCode) {
  // TWINTAB_HOME must be set by whoever runs the test, since a path cannot be built from a null
  // pointer.
  const std::filesystem::path home = std::getenv("TWINTAB_HOME");
  const std::vector<ProgramRun> table = {
      {"", "--frames -1", 2, "twintab: --frames takes a whole number of 1 or more, not '-1' (see --help)"},
      {"", "--size 100000x100000", 2, "twintab: --size takes WIDTHxHEIGHT"},
      {"", "--frames", 2, "twintab: --frames needs a value (see --help)"},
      {"", "--headless -port 70000", 2, "twintab: -port takes a port number from 1 to 65535, not '70000' (see --help)"},
      {"", "--help", 0, ""},
      // The engine cannot start: one line, exit code 1, no abort.
      {"SDL_VIDEODRIVER=bogus", "--headless --frames 1", 1, "twintab: cannot start: "},
  };
  for (const ProgramRun& run : table) {
    // Both names are reused for each run; the shell's > empties them first, so a run never sees
    // the text of the one before.
    const auto out = home / "out.txt", err = home / "err.txt";
    // TWINTAB_APP is a string literal that joins its neighbours. The quotes keep a path with
    // blanks in one piece, while args stays unquoted so that the shell splits "--frames -1" into
    // two arguments.
    const std::string command = run.env + " '" TWINTAB_APP "' " + run.args + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    // system() returns a wait status, not the exit code, so WIFEXITED must hold before WEXITSTATUS
    // means anything. If the shell itself reports an aborted program, its code is 128 plus the
    // signal number, which matches no row.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << run.args << " did not exit";
    EXPECT_EQ(WEXITSTATUS(status), run.exitCode) << run.args;
    const std::string text = slurp(err);
    if (run.firstErrorLine.empty()) {
      EXPECT_EQ(text, "") << run.args;
      EXPECT_NE(slurp(out).find("usage: twintab"), std::string::npos);
      continue;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test. It leaves room
    // for endings that vary, such as the reason after "cannot start: ".
    EXPECT_EQ(text.rfind(run.firstErrorLine, 0), 0u) << run.args << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << run.args << ": " << text;
  }
}

// A display that is named but cannot be opened: the program says so in one
// line, before anything else it writes, and plays headless.
TEST(CommandLine, ADisplayThatCannotBeOpenedIsSaidInOneLineAndTheRunGoesOnHeadless) {
  const std::filesystem::path home = std::getenv("TWINTAB_HOME");
  // Looks for a display number with no X socket: if X4000 exists, 4001 is tried next, and so on.
  int n = 4000;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
  const std::string display = ":" + std::to_string(n);
  const auto runtime = home / "runtime", err = home / "err.txt";
  std::filesystem::create_directories(runtime);
  // A runtime directory is expected to be open to its owner alone; this replaces whatever mode the
  // umask left.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  // No video driver named, no Wayland display: only the display that is not there.
  const std::string command = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display + " XDG_RUNTIME_DIR='" +
                              runtime.string() + "' '" TWINTAB_APP "' --frames 2 >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::istringstream text(slurp(err));
  std::vector<std::string> ours;
  for (std::string line; std::getline(text, line);) {
    // Keeps the lines that begin with a bracketed tag such as "[warning]", so that untagged lines
    // from a library on the same stream do not upset the check of the first one.
    if (line.starts_with("[")) ours.push_back(line);
  }
  ASSERT_FALSE(ours.empty());
  // The reason inside the parentheses depends on the machine, so only the text on either side of
  // it is compared.
  EXPECT_EQ(ours[0].rfind("[warning] cannot open the display " + display + " (", 0), 0u) << ours[0];
  EXPECT_NE(ours[0].find("): running headless"), std::string::npos) << ours[0];
  EXPECT_EQ(std::count_if(ours.begin(), ours.end(),
                          [](const std::string& l) { return l.find("cannot open the display") != std::string::npos; }),
            1);
  EXPECT_EQ(std::count_if(ours.begin(), ours.end(),
                          [](const std::string& l) { return l.find("renderer: ") != std::string::npos; }),
            0)
      << "a window's renderer was made";
}

}  // namespace
