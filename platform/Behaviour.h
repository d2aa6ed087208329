#pragma once
#include <mutex>
#include <string>
#include <utility>

#include "platform/GuiEvent.h"

namespace platform {

// An object of a scene. The engine calls it on the main thread: awake once
// when created, start before its first other call, then every fixed logic
// step, every frame and every GUI event; pause/resume and quit. Each call is
// made while holding the object's world lock, when it has one, and with the
// object's log tag on the main thread.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  virtual void awake() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void onGui(const GuiEvent&) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

  // The object receives no further calls and is deleted after the current one.
  void destroy() { destroyed_ = true; }
  bool isDestroyed() const { return destroyed_; }

  // A marked object survives a replacing scene load (Engine::loadScene);
  // every other one is destroyed by it.
  void dontDestroyOnLoad() { persistent_ = true; }
  bool isPersistent() const { return persistent_; }

  void setWorldLock(std::recursive_mutex* lock) { worldLock_ = lock; }
  std::recursive_mutex* worldLock() const { return worldLock_; }

  // The log tag of the main thread during each call to the object (Log.h);
  // empty for none.
  void setLogTag(std::string tag) { logTag_ = std::move(tag); }
  const std::string& logTag() const { return logTag_; }

  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class Engine;
  bool destroyed_ = false;
  bool started_ = false;
  bool persistent_ = false;
  std::recursive_mutex* worldLock_ = nullptr;
  std::string logTag_;
  std::string sceneName_;
};

}  // namespace platform
