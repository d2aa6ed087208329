// twintab_world: a small game world on this machine to try the client on.
// Any account logs in (a new one makes its character first; the Play button
// of a fresh client gets a guest that plays at once); the maps of the map
// graph the client ships, joined by exits, gates and NPCs that fly
// characters about, monsters to fight that drop items, characters walking
// about, chat with the map. 127.0.0.1 only; Ctrl-C or SIGTERM stops it.
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "tools/localworld/DemoWorld.h"
#include "tools/localworld/LocalWorldServer.h"
#include "tools/world/Loopback.h"

namespace {

// The longest run --seconds asks for: a day.
constexpr int kMaxSeconds = 86400;

localworld::LocalWorldServer* running = nullptr;
void onSignal(int) {
  if (running) running->stop();
}

void usage() {
  std::cout << "usage: twintab_world [--port N] [--port-file PATH] [--seconds N]\n"
               "  --port N        listen on 127.0.0.1:N (0, the default: a free port up to 32767)\n"
               "  --port-file P   write the port to file P once listening\n"
               "  --seconds N     stop after N seconds (1 to 86400)\n";
}

int bad(const std::string& line) {
  std::cerr << "twintab_world: " << line << " (see --help)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::optional<int> seconds;
  std::string portFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      usage();
      return 0;
    }
    const bool takesValue = a == "--port" || a == "--seconds" || a == "--port-file";
    if (!takesValue) return bad("unknown argument: " + std::string(a));
    if (i + 1 >= argc) return bad(std::string(a) + " needs a value");
    const std::string_view v = argv[++i];
    if (a == "--port-file") {
      portFile = v;
      continue;
    }
    const auto n = platform::text::parseInt<int>(v);
    if (a == "--port") {
      if (!n || *n < 0 || *n > scripted::kMaxListPort) {
        return bad("--port takes 0 to 32767, not '" + std::string(v) + "'");
      }
      port = *n;
    } else {
      if (!n || *n < 1 || *n > kMaxSeconds) return bad("--seconds takes 1 to 86400, not '" + std::string(v) + "'");
      seconds = *n;
    }
  }

  std::optional<localworld::LocalWorldServer> made;
  try {
    made.emplace(localworld::demoWorld(), localworld::demoData(), localworld::demoWalkers(), localworld::demoDrops());
    made->setLog([](const std::string& line) { std::cout << "world: " << line << std::endl; });
    made->listen(port);
  } catch (const std::runtime_error& e) {
    std::cerr << "twintab_world: " << e.what() << "\n";
    return 1;
  }
  localworld::LocalWorldServer& server = *made;
  if (!portFile.empty()) {
    // Written whole under another name, then renamed: a reader never sees half.
    const std::string partial = portFile + ".part";
    std::ofstream(partial) << server.port() << "\n";
    if (std::rename(partial.c_str(), portFile.c_str()) != 0) {
      std::cerr << "twintab_world: cannot write " << portFile << "\n";
      return 1;
    }
  }
  std::cout << "world: listening on 127.0.0.1:" << server.port() << std::endl;

  running = &server;
  struct sigaction act {};
  act.sa_handler = onSignal;
  sigemptyset(&act.sa_mask);
  sigaction(SIGINT, &act, nullptr);
  sigaction(SIGTERM, &act, nullptr);
  server.run(seconds ? std::optional(std::chrono::milliseconds(std::chrono::seconds(*seconds))) : std::nullopt);
  running = nullptr;
  std::cout << "world: stopped" << std::endl;
  return 0;
}
