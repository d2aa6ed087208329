// What starting costs: a fresh process (this program again, in its start-up
// mode) builds the engine and both instances as the application does and
// runs the real-time loop until the first tab shows its server list; it
// reports when its first frame was shown (its present returned), when the
// second frame began (after the loop's pacing) and when the list was shown,
// counted from the moment it was spawned. Its server list names a scripted
// server on a free port, which this process runs (the application starts no
// server of its own). And the resident memory of this process with both
// tabs logged in (the two clients, the scripted servers and the benchmark
// library together).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/InstanceRegistry.h"
#include "benchmarks/Bench.h"
#include "benchmarks/Startup.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/TestServer.h"

extern char** environ;

namespace benchsupport {
namespace {

// The splash's own schedule before the server list: 45 logic ticks of 20 ms.
constexpr double kSplashScheduleMs = 45 * 20.0;
constexpr double kChildLimitMs = 10000;

int64_t monotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double msSince(int64_t startNanos) { return static_cast<double>(monotonicNanos() - startNanos) / 1e6; }

// The steady clock is CLOCK_MONOTONIC.
double msBetween(int64_t startNanos, std::chrono::steady_clock::time_point end) {
  const auto endNanos = std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch()).count();
  return static_cast<double>(endNanos - startNanos) / 1e6;
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
double statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + field.size());
  }
  return 0;
}

}  // namespace

int runStartupChild(int64_t spawnedNanos, int serverPort) {
  const double entered = msSince(spawnedNanos);
  {
    std::ofstream config(Game1::probe::serverConfigPath());
    config << "Test:127.0.0.1:" << serverPort << ":1\n1\n0\n";
  }
  Game1::probe::chooseServer(0);
  double firstFrame = -1, secondFrame = -1, serverList = -1;
  platform::EngineOptions options;
  options.headless = true;
  platform::Engine engine(options);
  InstanceRegistry::startApplication(engine);
  const double started = msSince(spawnedNanos);
  struct Watch final : platform::Behaviour {
    int64_t spawned;
    const platform::Engine& engine;
    double& firstFrame;
    double& secondFrame;
    double& serverList;
    int frames = 0;
    Watch(int64_t s, const platform::Engine& e, double& f, double& f2, double& l)
        : spawned(s), engine(e), firstFrame(f), secondFrame(f2), serverList(l) {}
    void update() override {
      if (++frames == 2) {
        secondFrame = msSince(spawned);
        if (const auto shown = engine.firstFrameShown()) firstFrame = msBetween(spawned, *shown);
      }
      if (serverList < 0 && Game1::probe::showsServerList()) {
        serverList = msSince(spawned);
        platform::Application::quit();
      }
      if (msSince(spawned) > kChildLimitMs) platform::Application::quit();
    }
  };
  // The watch outlives the intro's replacing load of the game scene.
  engine.registerScene("startup", [&](platform::Scene& s) {
    s.add(std::make_unique<Watch>(spawnedNanos, engine, firstFrame, secondFrame, serverList)).dontDestroyOnLoad();
  });
  engine.loadSceneAdditive("startup");
  engine.run();
  std::cout << "main_ms " << entered << "\nengine_ms " << started << "\nfirst_frame_ms " << firstFrame
            << "\nsecond_frame_ms " << secondFrame << "\nserver_list_ms " << serverList << std::endl;
  InstanceRegistry::clear();
  return firstFrame >= 0 && serverList >= 0 ? 0 : 1;
}

namespace {

struct ChildTimes {
  double main = -1, engine = -1, firstFrame = -1, secondFrame = -1, serverList = -1;
};

// Runs the start-up mode in a new process with its own application folder,
// its server list naming the server on serverPort.
ChildTimes spawnChild(int run, int serverPort) {
  const auto home = std::filesystem::path(std::getenv("TWINTAB_HOME")) / ("startup" + std::to_string(run));
  std::filesystem::create_directories(home);
  const auto out = home / "times.txt";
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("TWINTAB_HOME=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("TWINTAB_HOME=" + home.string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int64_t start = monotonicNanos();
  std::string startArg = std::to_string(start);
  std::string portArg = std::to_string(serverPort);
  std::string mode = kStartupChildFlag;
  char* argv[] = {const_cast<char*>(exe.c_str()), mode.data(), startArg.data(), portArg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ChildTimes t;
  if (rc != 0) return t;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out);
  std::string key;
  double value = 0;
  while (in >> key >> value) {
    if (key == "main_ms") t.main = value;
    if (key == "engine_ms") t.engine = value;
    if (key == "first_frame_ms") t.firstFrame = value;
    if (key == "second_frame_ms") t.secondFrame = value;
    if (key == "server_list_ms") t.serverList = value;
  }
  return t;
}

void BM_StartUp(benchmark::State& state) {
  double main = 0, engine = 0, firstFrame = 0, secondFrame = 0, serverList = 0;
  int run = 0;
  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  server.setAutoKey(testsupport::KeySpec{});
  for (auto _ : state) {
    const ChildTimes t = spawnChild(run++, server.port());
    if (t.firstFrame < 0 || t.serverList < 0) {
      state.SkipWithError("the start-up process did not show its server list");
      return;
    }
    main += t.main;
    engine += t.engine;
    firstFrame += t.firstFrame;
    secondFrame += t.secondFrame;
    serverList += t.serverList;
  }
  const auto n = static_cast<double>(state.iterations());
  // Its main entered (the program loaded), the engine and both instances
  // made, the first frame shown, the second begun (the first frame's time
  // and the loop's pacing of 16 ms from the first frame's start), the
  // server list shown.
  state.counters["main_ms"] = main / n;
  state.counters["engine_ms"] = engine / n;
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["second_frame_ms"] = secondFrame / n;
  state.counters["server_list_ms"] = serverList / n;
  // Beyond the splash's own 45 ticks of 20 ms.
  state.counters["list_late_ms"] = serverList / n - kSplashScheduleMs;
}
BENCHMARK(BM_StartUp)
    ->ComputeStatistics("min", benchsupport::least)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_TwoClientsResident(benchmark::State& state) {
  auto* tabs = twoTabs(state);
  if (!tabs) return;
  tabs->framesUntil([] { return false; }, 50);
  for (auto _ : state) benchmark::DoNotOptimize(statusKb("VmRSS:"));
  state.counters["rss_mb"] = statusKb("VmRSS:") / 1024;
  state.counters["peak_rss_mb"] = statusKb("VmHWM:") / 1024;
}
BENCHMARK(BM_TwoClientsResident)->ComputeStatistics("min", benchsupport::least)->Iterations(1);

}  // namespace
}  // namespace benchsupport
