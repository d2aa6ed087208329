#include "platform/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/Audio.h"
#include "platform/FilePicker.h"
#include "platform/Font.h"
#include "platform/FontLibrary.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/PictureLibrary.h"
#include "platform/Renderer.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Time.h"
#include "platform/Utf8.h"

namespace platform {
namespace {
Engine* currentEngine = nullptr;

KeyCode fromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  }
  switch (k) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_AT: return KeyCode::At;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    default: return KeyCode::None;
  }
}

GuiEvent typedCharacter(char32_t c, Vec2 mouseFromTop) {
  GuiEvent g;
  g.type = GuiEvent::Type::KeyDown;
  g.character = c;
  g.mousePosition = mouseFromTop;
  return g;
}

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// SDL forgets its hints when it quits: they are given before each start.
void setHints(bool headless) {
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // The software renderer presents through the window's own pixels, never
  // through an OpenGL texture (on a machine without a GPU that loads a
  // software OpenGL driver and its threads for every window).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

// The drivers SDL falls back to when no window system answers.
bool withoutDisplay(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

std::string displayName() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "(none named)";
}

}  // namespace

void Engine::startVideo() {
  if (!headless_) {
    setHints(false);
    // A video driver the user named is the user's choice: it stands or fails.
    const bool named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    std::string why;
    if (SDL_Init(kSubsystems) == 0) {
      if (named || !withoutDisplay(SDL_GetCurrentVideoDriver())) return;
      why = "no window system answers there";
    } else {
      if (named) throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
      why = SDL_GetError();
    }
    SDL_Quit();
    Log::warning("cannot open the display " + displayName() + " (" + why + "): running headless");
    headless_ = true;
  }
  setHints(true);
  if (SDL_Init(kSubsystems) != 0) {
    throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
  }
}

Engine::Engine(const EngineOptions& options) : headless_(options.headless) {
  if (currentEngine) throw std::logic_error("only one engine may exist");
  startVideo();
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height,
                                        (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | SDL_WINDOW_RESIZABLE);
  if (!window) {
    SDL_Quit();
    throw std::runtime_error(std::string("cannot open window: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<Renderer>(window, headless_ ? RendererChoice::Software : options.renderer);
  if (!headless_) Log::info("renderer: " + renderer_->description());
  // Audio opens on first use, the mixer loading after the first frame (its
  // loading holds the dynamic linker's lock), like the picture and font
  // libraries: the first frame waits for none of them.
  if (options.audio) Audio::openSoon();
  Time::reset();
  Input::reset();
  currentEngine = this;
  FilePicker::instance().setHosted(true);
}

Engine::~Engine() {
  quit();
  objects_.clear();
  scenes_.clear();
  SDL_Window* window = SDL_RenderGetWindow(renderer_->sdl());
  renderer_.reset();
  if (window) SDL_DestroyWindow(window);
  Audio::close();
  Font::endSession();
  if (const FontLibrary* ttf = FontLibrary::ifLoaded()) ttf->Quit();
  SDL_Quit();
  currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

void Engine::registerScene(const std::string& name, Populate populate) { registry_[name] = std::move(populate); }

bool Engine::audioAvailable() const { return Audio::isOpen(); }

bool Engine::loadSceneAdditive(const std::string& name) {
  const auto it = registry_.find(name);
  if (it == registry_.end()) {
    Log::error("unknown scene: " + name);
    return false;
  }
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, name)));
  // Copy: populating may register or load scenes.
  Populate populate = it->second;
  Scene& scene = *scenes_.back();
  if (callDepth_ > 0) {
    // Inside an object's call, which holds that object's world lock: the
    // new objects' awake would take their own lock inside it. The scene
    // counts as loaded now and is filled once the call has returned.
    unpopulated_.push_back({&scene, std::move(populate)});
    return true;
  }
  populate(scene);
  return true;
}

void Engine::populateLoaded() {
  // The objects made here have their awake called, which ends a call: the
  // outermost pass alone fills, so the scenes are filled whole and in order.
  if (populating_) return;
  populating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{populating_};
  // Populating may load further scenes; they are filled here too, in order.
  while (!unpopulated_.empty()) {
    Unpopulated next = std::move(unpopulated_.front());
    unpopulated_.erase(unpopulated_.begin());
    next.populate(*next.scene);
    if (!next.replaced) continue;
    // A replacing load came after this one in the same call: what it would
    // have destroyed, had the objects been made at once, goes now.
    for (const auto& object : objects_) {
      if (object->sceneName() == next.scene->name() && !object->isPersistent()) object->destroy();
    }
    unloadEmptied();
  }
}

bool Engine::loadScene(const std::string& name) {
  if (!registry_.contains(name)) {
    Log::error("unknown scene: " + name);
    return false;
  }
  for (const auto& object : objects_) {
    if (!object->isPersistent()) object->destroy();
  }
  for (Unpopulated& u : unpopulated_) u.replaced = true;
  unloadEmptied();
  return loadSceneAdditive(name);
}

void Engine::unloadEmptied() {
  std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& scene) {
    const bool filling = std::any_of(unpopulated_.begin(), unpopulated_.end(),
                                     [&scene](const Unpopulated& u) { return u.scene == scene.get(); });
    return !filling && std::none_of(objects_.begin(), objects_.end(), [&scene](const std::unique_ptr<Behaviour>& b) {
      return !b->isDestroyed() && b->sceneName() == scene->name();
    });
  });
}

bool Engine::isSceneLoaded(const std::string& name) const {
  for (const auto& s : scenes_) {
    if (s->name() == name) return true;
  }
  return false;
}

std::string Engine::sceneNameAt(int index) const {
  if (index < 0 || index >= sceneCount()) return {};
  return scenes_[static_cast<size_t>(index)]->name();
}

void Engine::adopt(Scene& scene, std::unique_ptr<Behaviour> object) {
  Behaviour& ref = *object;
  ref.sceneName_ = scene.name();
  objects_.push_back(std::move(object));
  invoke(ref, "awake", [](Behaviour& b) { b.awake(); }, false);
}

namespace {

// One object's failing call must end neither the other objects' calls nor
// the frame: the project's error escaping it is logged, naming the call, and
// the loop goes on.
template <class Fn>
void guarded(const char* call, Fn&& fn) {
  try {
    fn();
  } catch (const GameError& e) {
    Log::error(std::string(call) + " failed: " + e.what());
  }
}

}  // namespace

template <class Fn>
void Engine::invoke(Behaviour& object, const char* call, Fn&& fn, bool startFirst) {
  if (object.isDestroyed()) return;
  {
    std::unique_lock<std::recursive_mutex> lock;
    if (object.worldLock()) lock = std::unique_lock(*object.worldLock());
    const Log::TagScope tag(object.logTag());
    ++callDepth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{callDepth_};
    if (startFirst && !object.started_) {
      object.started_ = true;
      guarded("start", [&object] { object.start(); });
    }
    if (!object.isDestroyed()) guarded(call, [&] { fn(object); });
  }
  // The lock is released: the scenes the call loaded get their objects.
  if (callDepth_ == 0) populateLoaded();
}

template <class Fn>
void Engine::forEachObject(const char* call, Fn&& fn) {
  // Objects created during the pass are called from the next pass on.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n && i < objects_.size(); ++i) invoke(*objects_[i], call, fn);
}

void Engine::sweep() {
  std::erase_if(objects_, [](const std::unique_ptr<Behaviour>& b) { return b->isDestroyed(); });
}

void Engine::injectKey(KeyCode key, bool down) {
  pending_.push_back({RawEvent::Kind::Key, key, down, 0, {}, {}, {}});
  textMayJoinKey_ = down;
}
void Engine::injectText(const std::string& utf8) {
  // The platform reports a key's text right after its press.
  if (textMayJoinKey_ && !pending_.empty() && pending_.back().kind == RawEvent::Kind::Key && pending_.back().down &&
      pending_.back().text.empty()) {
    pending_.back().text = utf8;
  } else {
    pending_.push_back({RawEvent::Kind::Text, KeyCode::None, false, 0, {}, {}, utf8});
  }
  textMayJoinKey_ = false;
}
void Engine::injectMouseButton(int button, bool down, Vec2 position) {
  pending_.push_back({RawEvent::Kind::Button, KeyCode::None, down, button, position, {}, {}});
  textMayJoinKey_ = false;
}
void Engine::injectMouseMove(Vec2 position) {
  pending_.push_back({RawEvent::Kind::Move, KeyCode::None, false, 0, position, {}, {}});
  textMayJoinKey_ = false;
}
void Engine::injectScroll(Vec2 delta) {
  pending_.push_back({RawEvent::Kind::Scroll, KeyCode::None, false, 0, {}, delta, {}});
  textMayJoinKey_ = false;
}
void Engine::injectPause(bool paused) {
  pending_.push_back({RawEvent::Kind::Pause, KeyCode::None, paused, 0, {}, {}, {}});
  textMayJoinKey_ = false;
}

void Engine::pollWindowEvents() {
  SDL_Event e;
  int winW = 0, winH = 0;
  SDL_GetWindowSize(SDL_RenderGetWindow(renderer_->sdl()), &winW, &winH);
  const float sx = winW > 0 ? static_cast<float>(renderer_->outputWidth()) / static_cast<float>(winW) : 1.0f;
  const float sy = winH > 0 ? static_cast<float>(renderer_->outputHeight()) / static_cast<float>(winH) : 1.0f;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quitRequested_ = true; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode k = fromSdl(e.key.keysym.sym);
        if (k == KeyCode::None) {
          // The text of a key we do not know is typed without a key.
          textMayJoinKey_ = false;
          break;
        }
        RawEvent r{RawEvent::Kind::Key, k, e.type == SDL_KEYDOWN, 0, {}, {}, {}};
        r.button = e.key.repeat ? 1 : 0;  // marks a repeat
        pending_.push_back(r);
        textMayJoinKey_ = r.down;
        break;
      }
      case SDL_TEXTINPUT: injectText(e.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        injectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {e.button.x * sx, e.button.y * sy});
        break;
      }
      case SDL_MOUSEMOTION: injectMouseMove({e.motion.x * sx, e.motion.y * sy}); break;
      case SDL_MOUSEWHEEL: injectScroll({e.wheel.preciseX, e.wheel.preciseY}); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) injectPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) injectPause(false);
        break;
      default: break;
    }
  }
}

void Engine::applyEvents(std::vector<GuiEvent>& gui, std::vector<bool>& pauses) {
  const float h = static_cast<float>(renderer_->outputHeight());
  auto fromBottom = [h](Vec2 top) { return Vec2{top.x, h - top.y}; };
  // While the file picker is open it takes every input event; the objects
  // see none, and the input state stays as it was.
  FilePicker& picker = FilePicker::instance();
  const bool modal = picker.isOpening();
  std::vector<GuiEvent> taken;
  std::vector<GuiEvent>& out = modal ? taken : gui;
  for (const RawEvent& r : pending_) {
    if (modal && r.kind == RawEvent::Kind::Text) continue;
    GuiEvent g;
    switch (r.kind) {
      case RawEvent::Kind::Key: {
        if (r.button == 0 && !modal) Input::setKey(r.key, r.down);  // repeats keep the held state
        g.type = r.down ? GuiEvent::Type::KeyDown : GuiEvent::Type::KeyUp;
        g.keyCode = r.key;
        g.mousePosition = mouseFromTop_;
        // The key's press carries the first character it typed; any more
        // follow as characters typed without a key.
        const std::u32string typed = r.text.empty() || modal ? std::u32string{} : utf8::decode(r.text);
        if (!typed.empty()) {
          Input::addText(r.text);
          g.character = typed.front();
        }
        out.push_back(g);
        for (size_t i = 1; i < typed.size(); ++i) out.push_back(typedCharacter(typed[i], mouseFromTop_));
        break;
      }
      case RawEvent::Kind::Text:
        Input::addText(r.text);
        for (char32_t c : utf8::decode(r.text)) out.push_back(typedCharacter(c, mouseFromTop_));
        break;
      case RawEvent::Kind::Button:
        mouseFromTop_ = r.position;
        if (!modal) {
          Input::setMousePosition(fromBottom(r.position));
          Input::setMouseButton(r.button, r.down);
        }
        g.type = r.down ? GuiEvent::Type::MouseDown : GuiEvent::Type::MouseUp;
        g.button = r.button;
        g.mousePosition = r.position;
        out.push_back(g);
        break;
      case RawEvent::Kind::Move:
        mouseFromTop_ = r.position;
        if (!modal) Input::setMousePosition(fromBottom(r.position));
        g.type = Input::getMouseButton(0) ? GuiEvent::Type::MouseDrag : GuiEvent::Type::MouseMove;
        g.mousePosition = r.position;
        out.push_back(g);
        break;
      case RawEvent::Kind::Scroll:
        if (!modal) Input::addScroll(r.delta);
        g.type = GuiEvent::Type::ScrollWheel;
        g.delta = r.delta;
        g.mousePosition = mouseFromTop_;
        out.push_back(g);
        break;
      case RawEvent::Kind::Pause: pauses.push_back(r.down); break;
    }
  }
  pending_.clear();
  for (const GuiEvent& g : taken) picker.handle(g);
}

void Engine::stepFrame(float unscaledSeconds) {
  pollWindowEvents();
  Input::beginFrame();
  std::vector<GuiEvent> gui;
  std::vector<bool> pauses;
  applyEvents(gui, pauses);
  // The first frame is presented as soon as it is drawn: paced presents
  // (simulated by SDL for the software renderer) would hold it until one
  // display refresh after SDL started, with nothing shown yet to keep pace
  // with. The pacing asked for applies from the second frame on.
  if (const int vs = Time::vSyncCount(); framesShown_ > 0 && vs != appliedVSync_) {
    renderer_->setVSync(vs > 0);
    appliedVSync_ = vs;
  }

  for (bool paused : pauses) forEachObject("pause", [paused](Behaviour& b) { b.onApplicationPause(paused); });

  Time::beginFrame(unscaledSeconds);
  constexpr double kEpsilon = 1e-9;
  while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::time() + kEpsilon) {
    Time::advanceFixed();
    forEachObject("fixed step", [](Behaviour& b) { b.fixedUpdate(); });
  }
  forEachObject("frame update", [](Behaviour& b) { b.update(); });

  for (const GuiEvent& g : gui) {
    ScreenKeyboard::feed(g);
    forEachObject("GUI event", [&g](Behaviour& b) { b.onGui(g); });
  }
  renderer_->beginFrame();
  const GuiEvent repaint;
  forEachObject("repaint", [&repaint](Behaviour& b) { b.onGui(repaint); });
  FilePicker::instance().draw(*renderer_);
  renderer_->endFrame();
  if (!framesShown_++) {
    firstFrameShown_ = std::chrono::steady_clock::now();
    // The moment a start-up measurement outside the process waits for.
    Log::info("first frame shown");
    // The pictures and texts of the next frames first, then the sound.
    PictureLibrary::startLoading();
    FontLibrary::startLoading();
    Audio::loadSoon();
  }
  sweep();
}

int Engine::run() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!quitRequested_) {
    const auto now = clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    stepFrame(dt);
    const int fps = Time::targetFrameRate();
    if (Time::vSyncCount() == 0 && fps > 0) {
      const auto next = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    } else if (headless_) {
      // No display to pace us: keep to the display rate.
      std::this_thread::sleep_until(now + std::chrono::milliseconds(16));
    }
  }
  quit();
  return 0;
}

void Engine::quit() {
  if (quitDone_) return;
  quitDone_ = true;
  // No frame follows to show or pump the picker: a thread waiting on it
  // gets its answer now.
  FilePicker::instance().setHosted(false);
  forEachObject("quit", [](Behaviour& b) { b.onApplicationQuit(); });
}

}  // namespace platform
