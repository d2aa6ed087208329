#pragma once
#include <array>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "platform/Behaviour.h"
#include "platform/Input.h"

namespace CLIENT_NS {

class GameMidlet;
class mGraphics;

// The instance's main object: turns the engine's calls into the client's
// start-up, its one-time set-up on the tenth logic tick, the logic tick, the
// GUI pass and the mod hooks.
class Main : public platform::Behaviour {
 public:
  static inline Main* main = nullptr;
  static std::unique_ptr<mGraphics> g;
  static std::unique_ptr<GameMidlet> midlet;
  static inline std::string res = "res";
  static inline std::string mainThreadName;
  static inline bool started = false;
  static inline bool isPC = true;
  static inline bool isIPhone = false;
  static inline int typeClient = 4;
  static inline bool isWindowsPhone = false;
  static inline bool isResume = false;
  static inline int f = 0;
  // Quit presses counted by the back key; the canvas's action 101023 resets it.
  static inline int numberQuit = 0;

  int level = 0;
  int count = 0;
  bool isRun = false;
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;
  int lastZoomLevel = 0;

  ~Main() override;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onGui(const platform::GuiEvent& event) override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  static void ApplyPlatformMode(bool pcMode, bool showNotify);
  static bool DetermineIsPC();
  static void doClearRMS();
  static void closeKeyBoard();
  static void exit();

  void setsizeChange();
  void checkScreenChange();

 private:
  void checkInput(const platform::GuiEvent& event);
  void checkKeys(const platform::GuiEvent& event);
  void pollKeys();
  bool toggleKeyConsumed(const platform::GuiEvent& event);
  // F1 / Tab whose press switched the tab: this instance never saw it go down.
  bool f1Delivered_ = false;
  bool tabDelivered_ = false;
  // The code each key's press gave the canvas (0: none), so that its release
  // lets go of the same canvas key after Shift changed or the character
  // came from the keyboard's layout.
  std::array<int, static_cast<size_t>(platform::KeyCode::Count)> pressedCodes_{};
};

}  // namespace CLIENT_NS
