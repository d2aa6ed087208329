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

std::variant<CommandLine, CommandLineError> parse(std::vector<std::string_view> args) {
  return CommandLine::parse(args);
}

struct Bad {
  std::vector<std::string_view> args;
  std::string message;
};

TEST(CommandLine, EachBadValueGetsOneLineThatNamesIt) {
  const std::string sizeRule = "--size takes WIDTHxHEIGHT, each side 16 to 16384, not ";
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
  };
  for (const Bad& bad : table) {
    const auto result = parse(bad.args);
    const auto* error = std::get_if<CommandLineError>(&result);
    ASSERT_NE(error, nullptr) << bad.message;
    EXPECT_EQ(error->message, bad.message);
    EXPECT_EQ(error->message.find('\n'), std::string::npos);
  }
  EXPECT_EQ(CommandLineError::kExitCode, 2);
}

TEST(CommandLine, GoodArgumentsAreRead) {
  const auto all = parse({"--headless", "--touch", "--play", "--frames", "600", "--size", "16x16384"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(all));
  const auto& c = std::get<CommandLine>(all);
  EXPECT_TRUE(c.headless && c.touch && c.play);
  EXPECT_FALSE(c.help);
  EXPECT_EQ(c.frames, 600);
  EXPECT_EQ(c.width, 16);
  EXPECT_EQ(c.height, 16384);

  EXPECT_EQ(c.renderer, platform::RendererChoice::Auto);
  EXPECT_EQ(std::get<CommandLine>(parse({"--renderer", "software"})).renderer, platform::RendererChoice::Software);
  EXPECT_EQ(std::get<CommandLine>(parse({"--renderer", "accelerated"})).renderer,
            platform::RendererChoice::Accelerated);

  const auto none = std::get<CommandLine>(parse({}));
  EXPECT_FALSE(none.headless || none.touch || none.play || none.help);
  EXPECT_FALSE(none.frames || none.width || none.height);

  // The account manager's "-port" and the element after it are its link's to
  // read, whatever that element is.
  const auto port = parse({"-port", "abc", "--headless"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(port));
  EXPECT_TRUE(std::get<CommandLine>(port).headless);
  EXPECT_TRUE(std::holds_alternative<CommandLine>(parse({"-port"})));
  EXPECT_NE(CommandLine::usage().find("-port N"), std::string::npos);

  EXPECT_TRUE(std::get<CommandLine>(parse({"--frames", "5", "-h"})).help);
}

struct ProgramRun {
  std::string env, args;
  int exitCode;
  std::string firstErrorLine;  // the start of stderr's only line; "" for none
};

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CommandLine, TheProgramEndsWithOneLineAndItsExitCode) {
  const std::filesystem::path home = std::getenv("TWINTAB_HOME");
  const std::vector<ProgramRun> table = {
      {"", "--frames -1", 2, "twintab: --frames takes a whole number of 1 or more, not '-1' (see --help)"},
      {"", "--size 100000x100000", 2, "twintab: --size takes WIDTHxHEIGHT"},
      {"", "--frames", 2, "twintab: --frames needs a value (see --help)"},
      {"", "--help", 0, ""},
      // The engine cannot start: one line, exit code 1, no abort.
      {"SDL_VIDEODRIVER=bogus", "--headless --frames 1", 1, "twintab: cannot start: "},
  };
  for (const ProgramRun& run : table) {
    const auto out = home / "out.txt", err = home / "err.txt";
    const std::string command = run.env + " '" TWINTAB_APP "' " + run.args + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << run.args << " did not exit";
    EXPECT_EQ(WEXITSTATUS(status), run.exitCode) << run.args;
    const std::string text = slurp(err);
    if (run.firstErrorLine.empty()) {
      EXPECT_EQ(text, "") << run.args;
      EXPECT_NE(slurp(out).find("usage: twintab"), std::string::npos);
      continue;
    }
    EXPECT_EQ(text.rfind(run.firstErrorLine, 0), 0u) << run.args << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << run.args << ": " << text;
  }
}

}  // namespace
