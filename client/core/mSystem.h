#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;
class Image;
class FrameImage;

// Clock, countdown and short-number texts, connection-event forwarding,
// platform bridges and the main-thread mark.
class mSystem {
 public:
  static constexpr int JAVA = 1;
  static constexpr int ANDROID = 2;
  static constexpr int IP_JB = 3;
  static constexpr int PC = 4;
  static constexpr int IP_APPSTORE = 5;
  static constexpr int WINDOWS_PHONE = 6;
  static constexpr int GOOGLE_PLAY = 7;

  static inline bool isTest = false;  // switches the test logs of Res on
  static inline int clientType = PC;
  static inline int LANGUAGE = 0;
  static inline int curINAPP = 0;
  static inline int maxINAPP = 5;
  static inline std::string android_pack;
  static inline std::string publicID;
  static inline std::string strAdmob;
  static inline bool loadAdOk = false;
  static inline mSystem* instance = nullptr;

  // The main thread. Main marks it at first activation; until then every
  // thread counts as the main thread.
  static void markMainThread();
  static bool isMainThread();

  static int64_t currentTimeMillis();  // milliseconds since 1970-01-01 UTC
  static std::string getTimeCountDown(int64_t timeStart, int secondCount, bool isOnlySecond, bool isShortText);
  static std::string numberTostring(int64_t number);

  // Connection events of the sessions. The message dispatcher installs the
  // sink that queues them; without one they go nowhere.
  enum class ConnectionEvent { ConnectOK, ConnectionFail, Disconnected };
  static inline std::function<void(ConnectionEvent)> connectionEventSink;
  static void onConnectOK();
  static void onConnectionFail();
  static void onDisconnected();

  // Releases memory no longer in use.
  static void gcc();
  static std::shared_ptr<Image> loadImage(const std::string& path);
  // The named picture cut into its frames (one strip per picture, kept in
  // its entry); null when the name has no picture.
  static std::shared_ptr<FrameImage> getFraImage(const std::string& nameImg);
  // The game screen's floating texts that are on screen (map coordinates).
  static void paintFlyText(mGraphics& g);
  // A see-through black box (x, y, w + 10, h).
  static void paintPopUp2(mGraphics& g, int x, int y, int w, int h);
  // Opens the game's web address in the browser.
  static void callHotlinePC();
  static void resetCurInapp() { curINAPP = 0; }

  static std::vector<int8_t> convertToSbyte(std::span<const uint8_t> bytes);
  // The text is encoded as ASCII first: every other character becomes '?'.
  static std::vector<int8_t> convertToSbyte(std::string_view text);

  static void LogCMD(std::string_view) {}
  static void callHotlineJava() {}
  static void callHotlineIphone() {}
  static void callHotlineWindowsPhone() {}
  static void closeBanner() {}
  static void createAdmob() {}
  static void checkAdComlete() {}
  static void exitWP() {}
  static void endKey() {}

 private:
  static inline std::atomic<std::thread::id> mainThread{};
};

}  // namespace CLIENT_NS
