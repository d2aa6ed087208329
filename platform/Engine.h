#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GuiEvent.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace platform {

struct EngineOptions {
  std::string title = "twintab";
  int width = 1024;
  int height = 600;
  bool headless = false;  // SDL offscreen video and dummy audio
  bool audio = true;
  // The window's renderer; headless always draws in software.
  RendererChoice renderer = RendererChoice::Auto;
};

// The engine: one window, the scenes and their objects, the main loop.
// Exactly one exists at a time.
class Engine {
 public:
  using Populate = std::function<void(Scene&)>;

  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  void registerScene(const std::string& name, Populate populate);
  // Adds the scene and its objects. Called from inside an object's call
  // (which holds that object's world lock), the scene counts as loaded at
  // once and its objects are made when that call has returned, so no
  // object's awake runs inside another object's lock.
  bool loadSceneAdditive(const std::string& name);
  // Replaces the loaded scenes with this one: every object not marked
  // dontDestroyOnLoad is destroyed (after its current call), and a scene
  // left without objects is unloaded. False, changing nothing, for an
  // unknown name.
  bool loadScene(const std::string& name);
  bool isSceneLoaded(const std::string& name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  std::string sceneNameAt(int index) const;

  // One frame of the given real length: input, fixed steps, frame calls,
  // GUI events, repaint. Window events are polled first.
  void stepFrame(float unscaledSeconds);
  // The real-time loop until quit is requested; then the quit calls. Returns 0.
  int run();
  // Calls every object's onApplicationQuit once (run() does it on exit).
  void quit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Input injection for tests and scripted runs; handled in the next frame.
  // Positions are window pixels with y from the top. A text injected right
  // after a key's press is what that key typed, as a keyboard reports it
  // (the key's KeyDown event carries its character); any other text is
  // typed without a key.
  void injectKey(KeyCode key, bool down);
  void injectText(const std::string& utf8);
  void injectMouseButton(int button, bool down, Vec2 position);
  void injectMouseMove(Vec2 position);
  void injectScroll(Vec2 delta);
  void injectPause(bool paused);

  // When the first frame's present returned; none before it.
  std::optional<std::chrono::steady_clock::time_point> firstFrameShown() const { return firstFrameShown_; }

  Renderer& renderer() { return *renderer_; }
  // Also true when a window was asked for but no display could be opened.
  bool headless() const { return headless_; }
  bool audioAvailable() const;

 private:
  friend class Scene;
  struct RawEvent {
    enum class Kind { Key, Text, Button, Move, Scroll, Pause } kind;
    KeyCode key = KeyCode::None;
    bool down = false;
    int button = 0;
    Vec2 position;  // y from the top
    Vec2 delta;
    std::string text;  // Text; for a Key press, what the key typed
  };

  // Starts SDL's video for a window, or headless. A window system that
  // cannot be reached (SDL would fall back to a driver without a display)
  // is said in one line, and the engine runs headless.
  void startVideo();
  void adopt(Scene& scene, std::unique_ptr<Behaviour> object);
  void pollWindowEvents();
  void applyEvents(std::vector<GuiEvent>& gui, std::vector<bool>& pauses);
  // Calls fn on the object under its world lock and log tag, its start
  // first when it has not started; a GameError escaping either is logged
  // with the call's name and goes no further.
  template <class Fn>
  void invoke(Behaviour& object, const char* call, Fn&& fn, bool startFirst = true);
  template <class Fn>
  void forEachObject(const char* call, Fn&& fn);
  // Fills the scenes loaded during the object call that just ended.
  void populateLoaded();
  // Unloads the scenes left without live objects (none still to be filled).
  void unloadEmptied();
  void sweep();

  bool headless_ = false;
  uint64_t framesShown_ = 0;
  std::optional<std::chrono::steady_clock::time_point> firstFrameShown_;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  int appliedVSync_ = -1;
  Vec2 mouseFromTop_;
  std::unique_ptr<Renderer> renderer_;
  std::map<std::string, Populate> registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Behaviour>> objects_;
  std::vector<RawEvent> pending_;
  // Object calls under way (main thread), and the scenes loaded inside one,
  // waiting for the outermost to return.
  int callDepth_ = 0;
  struct Unpopulated {
    Scene* scene;
    Populate populate;
    bool replaced = false;  // a replacing load followed it
  };
  std::vector<Unpopulated> unpopulated_;
  bool populating_ = false;  // populateLoaded is filling them
  // The last event queued is a key's press, which a text may still join.
  bool textMayJoinKey_ = false;
};

}  // namespace platform
