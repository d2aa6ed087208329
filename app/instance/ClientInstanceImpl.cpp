/*
 * Connects the host to one client by forwarding the ClientInstance calls to that client's own
 * objects in CLIENT_NS. The Main and IntroPlayer objects it creates get the same world lock that
 * the host sees through worldLock(), so the host and the client exclude each other on one mutex.
 * Play presses and queued chat commands also enter the client here.
 */
#include "app/ClientInstance.h"

#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Tab.h"
#include "client/net/Session_ME.h"
#include "client/ui/Command.h"
#include "client/world/ServerListScreen.h"
#include "client/world/Sound.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/IntroPlayer.h"
#include "platform/Scene.h"

namespace CLIENT_NS {

// The lock is created on the first call, so callers need no set-up order. Being recursive, it lets
// a thread that already holds it, as AutoPlay does around pressPlay, take it again.
std::recursive_mutex& worldLock() {
  static std::recursive_mutex lock;
  return lock;
}

namespace {

// The server list's Play button.
constexpr int kPlayAction = 3;

class Instance final : public ClientInstance {
 public:
  TabType tab() const override { return kTab; }
  std::recursive_mutex& worldLock() override { return CLIENT_NS::worldLock(); }
  void populateScene(platform::Scene& scene) override {
    auto main = std::make_unique<Main>();
    // Lock and tag are set before the scene takes ownership; after the move below, main is null.
    main->setWorldLock(&CLIENT_NS::worldLock());
    main->setLogTag(std::string(tabName(kTab)));
    scene.add(std::move(main));
  }
  void populateIntroScene(platform::Scene& scene) override {
    auto intro = std::make_unique<IntroPlayer>();
    intro->setWorldLock(&CLIENT_NS::worldLock());
    intro->setLogTag(std::string(tabName(kTab)));
    scene.add(std::move(intro));
  }
  void stopAllBg() override { Sound::stopAllBg(); }
  platform::AudioListener* audioListener() override { return Sound::audioListener.get(); }
  bool isConnected() override { return Session_ME::gI().isConnected(); }
  bool awaitWorkers(std::chrono::milliseconds bound) override { return WorkerThreads::awaitAll(bound); }
  // The lambda holds its own copy of command, because it runs in a later step, when the caller's
  // string may be gone.
  bool queueFullCommand(const std::string& command) override {
    // The frame update runs the queue under the lock and this tab's log tag.
    MainThreadDispatcher::Dispatch([command] { ChatCommandHandler::executeFull(command); });
    return true;
  }
  // The caller holds the world lock, since the screen, dialog and command list read here belong to
  // the running client.
  bool pressPlay() override {
    const auto& list = GameCanvas::serverScreen;
    // The null test comes first: with both pointers null, list would equal currentScreen and the
    // loop would read through null.
    if (!list || GameCanvas::currentScreen != list || !ServerListScreen::loadScreen || GameCanvas::currentDialog ||
        !Session_ME::gI().isConnected()) {
      return false;
    }
    for (const auto& c : list->cmd) {
      if (c->idAction != kPlayAction) continue;
      // Returns right after the action, so the loop does not go on over a command list that the
      // action may have changed.
      c->performAction();
      return true;
    }
    return false;
  }
};
}  // namespace

// The one object lives until the program ends, so the plain pointer kept by InstanceRegistry stays
// valid throughout the run.
ClientInstance& clientInstance() {
  static Instance instance;
  return instance;
}

}  // namespace CLIENT_NS
