/*
 * Hands a scene's new objects to its engine and passes the SceneManager calls to the current
 * engine. Without a current engine the loads and isSceneLoaded give false, the count is 0 and the
 * name is empty.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"

namespace platform {

void Scene::addObject(std::unique_ptr<Behaviour> object) { engine_.adopt(*this, std::move(object)); }

namespace SceneManager {
bool loadSceneAdditive(const std::string& name) {
  Engine* e = Engine::current();
  return e && e->loadSceneAdditive(name);
}
bool loadScene(const std::string& name) {
  Engine* e = Engine::current();
  return e && e->loadScene(name);
}
bool isSceneLoaded(const std::string& name) {
  Engine* e = Engine::current();
  return e && e->isSceneLoaded(name);
}
int sceneCount() {
  Engine* e = Engine::current();
  return e ? e->sceneCount() : 0;
}
std::string sceneNameAt(int index) {
  Engine* e = Engine::current();
  return e ? e->sceneNameAt(index) : std::string{};
}
}  // namespace SceneManager

}  // namespace platform
