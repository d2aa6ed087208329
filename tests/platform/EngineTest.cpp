/*
 * Steps a headless engine frame by frame and checks what its scene objects experience: call order,
 * errors, fixed steps, the world lock, input, painting and pacing. A typical test registers a
 * scene whose builder adds a probe object, loads it, injects input and calls stepFrame with a
 * chosen frame length, then reads what the probe recorded. The engine owns the objects, so tests
 * keep plain pointers to them, which stay usable after quit while the engine lives. The fixed step
 * length and the time scale are set through static functions of Time, not on an engine, so tests
 * that count fixed steps set the length themselves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameError.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::Behaviour;
using platform::GuiEvent;

// Writes each call under the object's name into a log the test owns, so several recorders sharing
// one log show their relative order. Pause is not overridden and therefore leaves no entry.
struct Recorder final : Behaviour {
  std::string name;
  std::vector<std::string>* log;
  Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void awake() override { log->push_back(name + ".awake"); }
  void start() override { log->push_back(name + ".start"); }
  void fixedUpdate() override { log->push_back(name + ".fixed"); }
  void update() override { log->push_back(name + ".update"); }
  void onGui(const GuiEvent& e) override {
    log->push_back(name + (e.isRepaint() ? ".repaint" : ".event"));
  }
  void onApplicationQuit() override { log->push_back(name + ".quit"); }
};

struct Counter final : Behaviour {
  int fixed = 0;
  void fixedUpdate() override { ++fixed; }
};

TEST(Engine, CallsObjectsOfTwoScenesInTurnPerPhase) {
  std::vector<std::string> log;  // outlives the engine, which calls quit on destruction
  auto engine = testsupport::makeHeadlessEngine();
  engine->registerScene("A", [&](platform::Scene& s) { s.add(std::make_unique<Recorder>("a", &log)); });
  engine->registerScene("B", [&](platform::Scene& s) { s.add(std::make_unique<Recorder>("b", &log)); });
  platform::Time::setFixedDeltaTime(0.02f);
  ASSERT_TRUE(engine->loadSceneAdditive("A"));
  ASSERT_TRUE(engine->loadSceneAdditive("B"));
  // awake runs inside the load itself, before any frame is stepped.
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "b.awake"}));
  log.clear();

  engine->injectKey(platform::KeyCode::A, true);
  engine->stepFrame(0.02f);
  // start comes right before an object's own first fixed step, so a has started and stepped before
  // b starts. From update on, each phase visits both objects before the next phase begins. The
  // injected key gives the event calls, which precede the repaint.
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.fixed", "b.start", "b.fixed", "a.update", "b.update",
                                           "a.event", "b.event", "a.repaint", "b.repaint"}));
  log.clear();
  engine->quit();
  // A second quit must reach no object again: the log below holds one quit for each.
  engine->quit();
  EXPECT_EQ(log, (std::vector<std::string>{"a.quit", "b.quit"}));
}

TEST(Engine, ScenesAreKnownByNameAndLoadAdditively) {
  std::vector<std::string> log;  // outlives the engine, which calls quit on destruction
  auto engine = testsupport::makeHeadlessEngine();
  engine->registerScene("ZAZU", [&](platform::Scene& s) { s.add(std::make_unique<Recorder>("z", &log)); });
  EXPECT_FALSE(engine->isSceneLoaded("ZAZU"));
  // An unregistered name is reported by the return value and adds nothing to the scene count
  // checked below.
  EXPECT_FALSE(engine->loadSceneAdditive("nope"));
  ASSERT_TRUE(engine->loadSceneAdditive("ZAZU"));
  EXPECT_TRUE(engine->isSceneLoaded("ZAZU"));
  EXPECT_FALSE(engine->isSceneLoaded("zazu"));
  EXPECT_EQ(engine->sceneCount(), 1);
  EXPECT_EQ(engine->sceneNameAt(0), "ZAZU");
  // An index past the last scene gives an empty name, not an error.
  EXPECT_EQ(engine->sceneNameAt(5), "");
}

TEST(Engine, DestroyedObjectGetsNoFurtherCalls) {
  // Kept outside the object, which is deleted.
  int updates = 0, deleted = 0;
  struct SelfDestroying final : Behaviour {
    int& updates;
    int& deleted;
    SelfDestroying(int& u, int& d) : updates(u), deleted(d) {}
    ~SelfDestroying() override { ++deleted; }
    void update() override {
      ++updates;
      destroy();
    }
  };
  auto engine = testsupport::makeHeadlessEngine();
  engine->registerScene("S", [&](platform::Scene& s) { s.add(std::make_unique<SelfDestroying>(updates, deleted)); });
  engine->loadSceneAdditive("S");
  engine->stepFrame(0.016f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(deleted, 1) << "deleted at the end of the frame that destroyed it";
  // Both counts stay at 1: the object is neither updated nor deleted a second time.
  engine->stepFrame(0.016f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(deleted, 1);
}

// An object whose every call raises the project's error: the engine logs
// each with the call it escaped, and the other objects' calls and the next
// frames go on.
TEST(Engine, AnObjectsErrorIsLoggedPerCallAndEndsNothingElse) {
  // Counts a call before throwing, so the total can be matched against the number of logged errors
  // at the end.
  struct Failing final : Behaviour {
    int calls = 0;
    void fail(const char* what) {
      ++calls;
      throw GameError(std::string("broken ") + what);
    }
    void start() override { fail("start"); }
    void fixedUpdate() override { fail("step"); }
    void update() override { fail("update"); }
    void onGui(const GuiEvent& e) override { fail(e.isRepaint() ? "paint" : "event"); }
    void onApplicationPause(bool) override { fail("pause"); }
    void onApplicationQuit() override { fail("quit"); }
  };
  std::vector<std::string> calls;
  testsupport::LogCapture log;
  auto engine = testsupport::makeHeadlessEngine();
  Failing* failing = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) {
    // Added ahead of the recorder, so in each phase the error is thrown before the recorder's turn
    // comes; a phase cut short by it would leave a gap in the recorder's log.
    failing = &s.add(std::make_unique<Failing>());
    s.add(std::make_unique<Recorder>("r", &calls));
  });
  ASSERT_TRUE(engine->loadSceneAdditive("S"));
  platform::Time::setFixedDeltaTime(0.02f);
  // Injected before the first frame, yet delivered after start: the expected errors list start,
  // then pause, then the fixed step.
  engine->injectPause(true);
  engine->injectKey(platform::KeyCode::A, true);
  engine->stepFrame(0.02f);
  engine->stepFrame(0.02f);
  engine->quit();

  EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.start", "r.fixed", "r.update", "r.event", "r.repaint",
                                             "r.fixed", "r.update", "r.repaint", "r.quit"}))
      << "the other object missed a call";
  // Six errors come from the first frame, three from the second and one from quit, ten in all. The
  // second frame has no start, since a start that threw is not tried again, and no GUI event,
  // since no new input was injected.
  const std::vector<std::string> expected = {
      "start failed: broken start",         "pause failed: broken pause",   "fixed step failed: broken step",
      "frame update failed: broken update", "GUI event failed: broken event", "repaint failed: broken paint",
      "fixed step failed: broken step",     "frame update failed: broken update", "repaint failed: broken paint",
      "quit failed: broken quit"};
  std::vector<std::string> lines;
  // Only error lines are compared, so messages of other levels do not disturb the count; the
  // substring search below allows for further text around each message.
  for (const auto& line : log.lines()) {
    if (line.level == platform::Log::Level::Error) lines.push_back(line.text);
  }
  ASSERT_EQ(lines.size(), expected.size()) << log.all();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
  }
  EXPECT_EQ(failing->calls, static_cast<int>(expected.size()));
}

// One run of frames: the step length, the time scale, the real length of each frame in seconds and
// the number of fixed steps expected from all of them together.
struct FixedCase {
  float step;
  float scale;
  std::vector<float> frames;
  int expected;
  // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case in
  // readable form.
  friend void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << "step " << c.step << " scale " << c.scale << " frames " << c.frames.size();
  }
};

class FixedStep : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedStep, AccumulatesScaledTimeIntoWholeSteps) {
  const FixedCase& c = GetParam();
  auto engine = testsupport::makeHeadlessEngine();
  Counter* counter = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) { counter = &s.add(std::make_unique<Counter>()); });
  engine->loadSceneAdditive("S");
  platform::Time::setFixedDeltaTime(c.step);
  platform::Time::setTimeScale(c.scale);
  for (float dt : c.frames) engine->stepFrame(dt);
  EXPECT_EQ(counter->fixed, c.expected);
}

// Steps are whole, and what is left waits for the next frame: 0.05 s holds two steps of 0.02 and
// leaves 0.01, which a further frame of 0.01 completes to a third. Scaling comes first: three
// frames of 0.1 s at scale 0.5 give 0.05 each, one step apiece. The 2 s frame counts as 0.333 s,
// which holds 16 steps.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStep,
                         testing::Values(FixedCase{0.02f, 1.0f, {0.01f, 0.01f, 0.01f, 0.01f}, 2},
                                         FixedCase{0.02f, 1.0f, {0.05f}, 2},             // remainder carried
                                         FixedCase{0.02f, 1.0f, {0.05f, 0.01f}, 3},
                                         FixedCase{0.02f, 2.0f, {0.05f}, 5},             // time scale 2
                                         FixedCase{0.02f, 0.0f, {0.5f, 0.5f}, 0},         // paused time
                                         FixedCase{0.05f, 0.5f, {0.1f, 0.1f, 0.1f}, 3},
                                         FixedCase{0.02f, 1.0f, {2.0f}, 16}));            // long frame cut to 1/3 s

TEST(Engine, ChangedStepLengthAppliesFromTheNextStep) {
  auto engine = testsupport::makeHeadlessEngine();
  Counter* counter = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) { counter = &s.add(std::make_unique<Counter>()); });
  engine->loadSceneAdditive("S");
  platform::Time::setFixedDeltaTime(0.02f);
  engine->stepFrame(0.1f);
  EXPECT_EQ(counter->fixed, 5);
  platform::Time::setFixedDeltaTime(0.05f);
  engine->stepFrame(0.1f);
  // The first frame ran 0.1 / 0.02 = 5 steps; the second adds 0.1 / 0.05 = 2.
  EXPECT_EQ(counter->fixed, 7);
}

TEST(Engine, HoldsTheObjectsWorldLockAroundEveryCall) {
  struct LockProbe final : Behaviour {
    std::vector<bool> heldElsewhere;
    void probe() {
      // Another thread must not be able to take the lock during the call.
      auto other = std::async(std::launch::async, [this] {
        // The attempt has to come from another thread, because a recursive mutex lets its owner
        // lock it again. It must not block either: the probed call waits for this result while the
        // lock is held, so a plain lock would never return.
        if (worldLock()->try_lock()) {
          worldLock()->unlock();
          return false;
        }
        return true;
      });
      heldElsewhere.push_back(other.get());
    }
    void awake() override { probe(); }
    void start() override { probe(); }
    void fixedUpdate() override { probe(); }
    void update() override { probe(); }
    void onGui(const GuiEvent&) override { probe(); }
    void onApplicationQuit() override { probe(); }
  };
  // Declared before the engine so that it outlives the objects that hold a pointer to it.
  std::recursive_mutex lock;
  auto engine = testsupport::makeHeadlessEngine();
  LockProbe* probe = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) {
    auto p = std::make_unique<LockProbe>();
    // Set before the object is added, since awake is already probed during the load.
    p->setWorldLock(&lock);
    probe = &s.add(std::move(p));
  });
  engine->loadSceneAdditive("S");
  platform::Time::setFixedDeltaTime(0.02f);
  engine->stepFrame(0.02f);
  engine->quit();
  // awake, start, fixed, update, repaint, quit
  ASSERT_EQ(probe->heldElsewhere.size(), 6u);
  for (bool held : probe->heldElsewhere) EXPECT_TRUE(held);
  // Between calls the lock is free.
  EXPECT_TRUE(lock.try_lock());
  // Balances the try_lock above; destroying a mutex that is still owned is undefined behaviour.
  lock.unlock();
}

TEST(Engine, InjectedInputReachesInputStateAndGuiEvents) {
  struct Watcher final : Behaviour {
    std::vector<GuiEvent> events;
    bool downSeen = false;
    platform::Vec2 mouse;
    void update() override {
      // Read during update because the down state lasts for one frame only.
      downSeen = platform::Input::getMouseButtonDown(0);
      mouse = platform::Input::mousePosition();
    }
    void onGui(const GuiEvent& e) override {
      if (!e.isRepaint()) events.push_back(e);
    }
  };
  auto engine = testsupport::makeHeadlessEngine(320, 240);
  Watcher* w = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) { w = &s.add(std::make_unique<Watcher>()); });
  engine->loadSceneAdditive("S");
  engine->injectMouseButton(0, true, {10, 40});
  engine->injectText("ă");
  engine->stepFrame(0.016f);
  EXPECT_TRUE(w->downSeen);
  EXPECT_FLOAT_EQ(w->mouse.x, 10);
  // The click was injected 40 below the top of a 240 high window, so the input state reports 240 -
  // 40 = 200, while the GUI event keeps 40.
  EXPECT_FLOAT_EQ(w->mouse.y, 200);  // measured from the bottom
  ASSERT_EQ(w->events.size(), 2u);
  EXPECT_EQ(w->events[0].type, GuiEvent::Type::MouseDown);
  EXPECT_FLOAT_EQ(w->events[0].mousePosition.y, 40);  // from the top
  EXPECT_EQ(w->events[1].character, U'ă');

  // Nothing is injected for this frame: the press is no longer new, but without a release the
  // button still counts as held.
  engine->stepFrame(0.016f);
  EXPECT_FALSE(w->downSeen);
  EXPECT_TRUE(platform::Input::getMouseButton(0));
}

TEST(Engine, KeyStateDownHeldUp) {
  auto engine = testsupport::makeHeadlessEngine();
  using platform::Input::getKey;
  using platform::Input::getKeyDown;
  using platform::Input::getKeyUp;
  using K = platform::KeyCode;
  engine->injectKey(K::F1, true);
  engine->stepFrame(0.016f);
  EXPECT_TRUE(getKeyDown(K::F1));
  EXPECT_TRUE(getKey(K::F1));
  // The down state has passed, while the key stays held until its release is injected; the release
  // frame then reports up and no longer held.
  engine->stepFrame(0.016f);
  EXPECT_FALSE(getKeyDown(K::F1));
  EXPECT_TRUE(getKey(K::F1));
  engine->injectKey(K::F1, false);
  engine->stepFrame(0.016f);
  EXPECT_TRUE(getKeyUp(K::F1));
  EXPECT_FALSE(getKey(K::F1));
}

TEST(Engine, WindowKeyEventsBecomeKeyCodes) {
  auto engine = testsupport::makeHeadlessEngine();
  using K = platform::KeyCode;
  // Goes through SDL's own queue instead of injectKey, so the translation from SDL key codes is
  // tested too. SDL copies the event, so the local one may go out of scope.
  const auto push = [](SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  };
  push(SDLK_AT);
  push(SDLK_KP_ENTER);
  engine->stepFrame(0.016f);
  EXPECT_TRUE(platform::Input::getKeyDown(K::At));
  EXPECT_TRUE(platform::Input::getKeyDown(K::KeypadEnter));
}

// A keyboard reports a key's text right after its press: the press carries
// the character (Shift+3 typing '#'); a text after anything else, or after
// a key the engine does not know, is a character typed without a key.
TEST(Engine, AKeysTextJoinsItsPressAndOtherTextStandsAlone) {
  // Keeps key events only, so the mouse press injected later separates two texts without showing
  // up in the list itself.
  struct Watcher final : Behaviour {
    std::vector<GuiEvent> events;
    void onGui(const GuiEvent& e) override {
      if (e.isKey()) events.push_back(e);
    }
  };
  auto engine = testsupport::makeHeadlessEngine();
  Watcher* w = nullptr;
  engine->registerScene("S", [&](platform::Scene& s) { w = &s.add(std::make_unique<Watcher>()); });
  engine->loadSceneAdditive("S");
  using K = platform::KeyCode;
  using T = GuiEvent::Type;
  struct Seen {
    T type;
    K key;
    char32_t character;
    bool operator==(const Seen&) const = default;
  };
  // Reduces the events to the compared fields and empties the list, so the next check sees only
  // what came after this one.
  const auto seen = [&] {
    std::vector<Seen> out;
    for (const auto& e : w->events) out.push_back({e.type, e.keyCode, e.character});
    w->events.clear();
    return out;
  };
  const auto sdlKey = [](Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  };
  const auto sdlText = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
  };

  sdlKey(SDL_KEYDOWN, SDLK_LSHIFT);
  sdlKey(SDL_KEYDOWN, SDLK_3);
  sdlText("#");
  sdlKey(SDL_KEYUP, SDLK_3);
  sdlText("!");  // after a release
  // Gives no event of its own. Of the seven events pushed here five arrive: this press is dropped
  // and the '#' is merged into the press of 3.
  sdlKey(SDL_KEYDOWN, SDLK_AMPERSAND);  // no key of ours
  sdlText("&");
  engine->stepFrame(0.016f);
  EXPECT_EQ(seen(), (std::vector<Seen>{{T::KeyDown, K::LeftShift, 0},
                                       {T::KeyDown, K::Alpha3, U'#'},
                                       {T::KeyUp, K::Alpha3, 0},
                                       {T::KeyDown, K::None, U'!'},
                                       {T::KeyDown, K::None, U'&'}}));
  // Holds all text of the frame in order, whether or not it was joined to a key.
  EXPECT_EQ(platform::Input::inputString(), "#!&");

  // Injected the same way; a text of two characters gives the key the first.
  engine->injectKey(K::A, true);
  engine->injectText("ăb");
  engine->injectMouseButton(0, true, {1, 1});
  engine->injectText("c");
  engine->stepFrame(0.016f);
  EXPECT_EQ(seen(), (std::vector<Seen>{{T::KeyDown, K::A, U'ă'}, {T::KeyDown, K::None, U'b'}, {T::KeyDown, K::None, U'c'}}));
  EXPECT_EQ(platform::Input::inputString(), "ăbc");

  // A key pressed in one frame is not joined by the next frame's text.
  engine->injectKey(K::B, true);
  // This frame delivers the press with character 0, so the text of the next frame has no press
  // left to join.
  engine->stepFrame(0.016f);
  engine->injectText("b");
  engine->stepFrame(0.016f);
  EXPECT_EQ(seen(), (std::vector<Seen>{{T::KeyDown, K::B, 0}, {T::KeyDown, K::None, U'b'}}));
}

TEST(Engine, PaintedPixelsReadBackHeadless) {
  struct Painter final : Behaviour {
    void onGui(const GuiEvent& e) override {
      // GUI calls also come for input events; drawing belongs to the repaint call.
      if (!e.isRepaint()) return;
      auto& r = *platform::Renderer::current();
      r.fillRect({10, 20, 30, 40}, platform::Color::fromRgb(0xff8000));
      r.setClip(platform::Rect{0, 0, 50, 50});
      // Unclipped, this square would reach pixel 64 both ways; the clip ends at 49, leaving a 5 x
      // 5 corner.
      r.fillRect({45, 45, 20, 20}, platform::Color::fromRgb(0x00ff00));
      // Lifts the clip so that it does not cut whatever is drawn next.
      r.setClip(std::nullopt);
    }
  };
  auto engine = testsupport::makeHeadlessEngine(200, 100);
  engine->registerScene("S", [](platform::Scene& s) { s.add(std::make_unique<Painter>()); });
  engine->loadSceneAdditive("S");
  engine->stepFrame(0.016f);
  auto& r = engine->renderer();
  EXPECT_EQ(r.outputWidth(), 200);
  EXPECT_EQ(r.readPixel(10, 20), 0xffff8000u);
  // The last pixel inside: 10 + 30 - 1 = 39 across and 20 + 40 - 1 = 59 down. Column 40 is already
  // black background.
  EXPECT_EQ(r.readPixel(39, 59), 0xffff8000u);
  EXPECT_EQ(r.readPixel(40, 20), 0xff000000u);
  EXPECT_EQ(r.readPixel(49, 49), 0xff00ff00u);
  EXPECT_EQ(r.readPixel(50, 50), 0xff000000u);  // clipped away
}

// SDL paces a software renderer's presents itself, from the time SDL
// started: a paced first present would wait out the rest of a refresh.
TEST(Engine, TheFirstFrameIsShownAtOnceAndPacedFramesFollow) {
  using clock = std::chrono::steady_clock;
  auto engine = testsupport::makeHeadlessEngine();
  // Asks for pacing before the first frame, which must be shown at once all the same.
  platform::Time::setVSyncCount(1);
  EXPECT_FALSE(engine->firstFrameShown());
  const auto before = clock::now();
  engine->stepFrame(0.016f);
  const auto after = clock::now();
  ASSERT_TRUE(engine->firstFrameShown());
  EXPECT_GE(*engine->firstFrameShown(), before);
  EXPECT_LE(*engine->firstFrameShown(), after);
  EXPECT_LT(after - before, std::chrono::milliseconds(8)) << "a refresh is 16.7 ms";

  // Stepped outside the measurement, so the timing below covers only frames that follow an already
  // paced one.
  engine->stepFrame(0.016f);
  const auto shown = *engine->firstFrameShown();
  const auto pacedStart = clock::now();
  for (int i = 0; i < 3; ++i) engine->stepFrame(0.016f);
  // Two refreshes take about 33.3 ms; the limit of 30 leaves some room for timer error.
  EXPECT_GE(clock::now() - pacedStart, std::chrono::milliseconds(30)) << "three paced frames span two refreshes";
  // The time belongs to the first frame alone; later frames do not move it.
  EXPECT_EQ(*engine->firstFrameShown(), shown);
}

}  // namespace

namespace {
TEST(Engine, ScreenSizeFollowsEveryResize) {
  auto engine = testsupport::makeHeadlessEngine(640, 360);
  // Grows the window from 640 x 360 and then shrinks it, so a size kept from an earlier resize
  // would be noticed in either direction.
  for (auto [w, h] : {std::pair{1024, 600}, std::pair{800, 480}}) {
    platform::Screen::setResolution(w, h, false);
    engine->stepFrame(0.016f);
    EXPECT_EQ(platform::Screen::width(), w);
    EXPECT_EQ(platform::Screen::height(), h);
  }
}
}  // namespace
