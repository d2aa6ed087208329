// The application itself, measured from outside: a new process of the built
// twintab, its times read from when its log lines reach this process,
// counted from the moment it was spawned; and the resident memory of the
// application with both tabs logged in to the local world, headless and
// (with a display) in a window.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "benchmarks/Bench.h"
#include "tests/support/TestServer.h"

extern char** environ;

namespace {

// The splash's own schedule before the server list: 45 logic ticks of 20 ms.
constexpr double kSplashScheduleMs = 45 * 20.0;
constexpr auto kWaitLimit = std::chrono::seconds(30);

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A program started with its output (stdout and stderr together) read line
// by line; ended (SIGTERM, then waited for) when it goes out of scope.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    // This process's environment, with the variables extraEnv sets replaced.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string_view v(*e);
      const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
        return v.substr(0, v.find('=') + 1) == std::string_view(x).substr(0, x.find('=') + 1);
      });
      if (!replaced) env.emplace_back(*e);
    }
    for (const auto& e : extraEnv) env.push_back(e);
    std::vector<char*> envp, args;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> a = argv;
    for (auto& s : a) args.push_back(s.data());
    args.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    spawned_ = monotonicMs();
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Reads lines until done(line) holds for one; the milliseconds from the
  // spawn to that line's arrival, or -1 after the wait limit or the end of
  // the output.
  double until(const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    for (;;) {
      for (size_t nl; (nl = buffer_.find('\n')) != std::string::npos;) {
        const std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        if (done(line)) return arrived_ - spawned_;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return -1;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return -1;
      arrived_ = monotonicMs();
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  double spawned_ = 0;
  double arrived_ = 0;
  std::string buffer_;
};

bool contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// A fresh application folder for one run.
std::filesystem::path freshHome(const std::string& name) {
  const auto home = std::filesystem::path(std::getenv("TWINTAB_HOME")) / name;
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  return home;
}

// Kilobytes of a line of /proc/PID/status ("VmRSS:").
double statusKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + field.size());
  }
  return 0;
}

// A fresh start of the application, headless, its server list naming a
// scripted server on a free port of this process: its first frame shown,
// then its server list, after the splash.
void BM_AppStartUp(benchmark::State& state) {
  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  server.setAutoKey(testsupport::KeySpec{});
  double firstFrame = 0, serverList = 0;
  int run = 0;
  for (auto _ : state) {
    const auto home = freshHome("app-startup" + std::to_string(run++));
    std::ofstream(home / "server_config.txt") << "Test:127.0.0.1:" << server.port() << ":1\n1\n0\n";
    Child app({TWINTAB_APP, "--headless"}, {"TWINTAB_HOME=" + home.string()});
    const double first = app.until([](const std::string& l) { return contains(l, "first frame shown"); });
    const double list = app.until([](const std::string& l) { return contains(l, "server list shown"); });
    if (!app.started() || first < 0 || list < 0) {
      state.SkipWithError("the application did not show its first frame and server list");
      return;
    }
    firstFrame += first;
    serverList += list;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["server_list_ms"] = serverList / n;
  state.counters["list_late_ms"] = serverList / n - kSplashScheduleMs;
}
BENCHMARK(BM_AppStartUp)
    ->ComputeStatistics("min", benchsupport::least)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Argument: 1 in a window (needs a display: DISPLAY), 0 headless. The local
// world on a free port, the application with --play: both tabs log in as
// guests; the resident memory once both characters stand in the village and
// a second has passed.
void BM_AppTwoClientsResident(benchmark::State& state) {
  const bool windowed = state.range(0) != 0;
  if (windowed && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (DISPLAY) for the windowed run");
    return;
  }
  double rss = 0;
  int run = 0;
  for (auto _ : state) {
    const auto home = freshHome("app-resident" + std::to_string(run++));
    const auto portFile = home / "world.port";
    Child world({TWINTAB_WORLD, "--port", "0", "--port-file", portFile.string()}, {});
    std::string port;
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (port.empty() && std::chrono::steady_clock::now() < deadline) {
      std::ifstream(portFile) >> port;
      if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port.empty()) {
      state.SkipWithError("the local world gave no port");
      return;
    }
    std::ofstream(home / "server_config.txt") << "Local world:127.0.0.1:" << port << ":1\n1\n0\n";
    std::vector<std::string> argv{TWINTAB_APP, "--play"};
    if (!windowed) argv.emplace_back("--headless");
    Child app(argv, {"TWINTAB_HOME=" + home.string()});
    int entered = 0;
    const double both = world.until([&](const std::string& l) { return contains(l, "enters map 0") && ++entered == 2; });
    if (both < 0) {
      state.SkipWithError("the two tabs did not enter the village");
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    rss = std::max(rss, statusKb(app.pid(), "VmRSS:"));
  }
  state.counters["rss_mb"] = rss / 1024;
}
BENCHMARK(BM_AppTwoClientsResident)
    ->ComputeStatistics("min", benchsupport::least)
    ->ArgName("windowed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
