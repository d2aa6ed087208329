#pragma once
#include <memory>
#include <string>

#include "platform/Behaviour.h"

namespace platform {

class Engine;

// A loaded scene: a name and the objects it created.
class Scene {
 public:
  const std::string& name() const { return name_; }

  // Adds an object; awake runs at once (under its world lock, if set before).
  template <class T>
  T& add(std::unique_ptr<T> object) {
    T& ref = *object;
    addObject(std::move(object));
    return ref;
  }
  void addObject(std::unique_ptr<Behaviour> object);

 private:
  friend class Engine;
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  Engine& engine_;
  std::string name_;
};

// Scenes by name. Forwarded to the running engine.
namespace SceneManager {
bool loadSceneAdditive(const std::string& name);  // false for an unknown name
bool loadScene(const std::string& name);          // replacing (Engine::loadScene)
bool isSceneLoaded(const std::string& name);
int sceneCount();
std::string sceneNameAt(int index);
}  // namespace SceneManager

}  // namespace platform
