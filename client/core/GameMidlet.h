#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class GameCanvas;

// Builds the client's long-lived objects; restart and exit.
class GameMidlet {
 public:
  GameMidlet();

  static std::string IP;
  static inline int PORT = 14445;
  static inline std::string IP2;
  static inline int PORT2 = 0;
  static inline int8_t PROVIDER = 0;
  static inline std::string VERSION = "2.3.0";
  static inline std::string DISPLAY_VERSION = "1";
  static std::unique_ptr<GameCanvas> gameCanvas;
  static inline GameMidlet* instance = nullptr;
  static inline bool isConnect2 = false;

  void initGame();
  // Back to the splash screen without recreating the canvas.
  static void restartGame();
  // Ends the application (both clients).
  static void exit();
  static void notifyDestroyed();
  static bool platformRequest(const std::string& url);
  static bool flatForm(const std::string& url);
  static void sendSMS(const std::string&, const std::string&) {}
};

}  // namespace CLIENT_NS
