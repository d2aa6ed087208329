#pragma once
#include <chrono>
#include <mutex>
#include <string>

#include "app/TabType.h"

namespace platform {
class Scene;
class AudioListener;
}  // namespace platform

// What the host knows of one client instance. Each instance (namespaces Game1
// and Game2) provides one object through its clientInstance().
class ClientInstance {
 public:
  virtual ~ClientInstance() = default;
  virtual TabType tab() const = 0;
  // Held by the main thread around every platform call to this instance and
  // by a worker thread for each step of its work.
  virtual std::recursive_mutex& worldLock() = 0;
  // Creates the instance's objects in its scene ("ZAZU" / "ZAZU1").
  virtual void populateScene(platform::Scene& scene) = 0;
  // Creates the instance's intro object in the intro scene; none by default.
  virtual void populateIntroScene(platform::Scene& /*scene*/) {}
  // Stops the instance's background music (on leaving its tab).
  virtual void stopAllBg() = 0;
  // The listener the instance's sound module created, or null.
  virtual platform::AudioListener* audioListener() = 0;
  // Whether the instance's main game connection is up.
  virtual bool isConnected() = 0;
  // After the main loop has ended, without the world lock: waits up to bound
  // for the background workers the quit retired, and logs those still
  // running. True when none is left (an instance without workers has none).
  virtual bool awaitWorkers(std::chrono::milliseconds /*bound*/) { return true; }
  // Takes the Play button of the server list, as a click would (the saved
  // account, else a new guest account), when the list shows, connected and
  // with no dialog open. True when it did.
  virtual bool pressPlay() { return false; }
  // Queues a chat line's full-name call ("Game1.Mod.Utils.setSpeedRun 8")
  // for this instance's next frame, which runs it under this instance's
  // world lock; true when queued. The other instance's chat line calls it
  // from its own frame, so neither ever takes the other's lock.
  virtual bool queueFullCommand(const std::string& /*command*/) { return false; }
};

namespace Game1 {
ClientInstance& clientInstance();
}
namespace Game2 {
ClientInstance& clientInstance();
}
