#pragma once
// Not yet built: the server-list screen. Only its connection marker, web
// link, selection, the state of its data-download mode, the list the canvas
// reads and marks, and what the canvas calls.
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class ServerListScreen : public mScreen {
 public:
  // The server list: one entry per server.
  static inline std::vector<std::string> nameServer;
  static inline std::vector<std::string> address;
  static inline std::vector<int16_t> port;
  static inline std::vector<int8_t> language;
  // Per server: tried after a failed first connection.
  static inline std::vector<bool> hasConnected;
  static inline int ipSelect = 0;
  // The default list text.
  static inline std::string linkDefault;
  // -1 unknown, 0 failed, 2 connected.
  static inline int testConnect = -1;
  // The game's web address, shown on the list and opened by its web button.
  static inline std::string linkweb;
  // True: the button list is shown; false: the data-download mode.
  static inline bool loadScreen = true;
  static inline bool bigOk = false;
  static inline int percent = 0;
  static inline int demPercent = 0;
  // Files announced by the resource download.
  static inline int nBig = 0;
  static inline std::string strWait;

  // Filled in with the server list: enters the data-download mode.
  void show2() {}
  // The base command keys are not processed.
  static inline bool isWait = false;
  static inline bool waitToLogin = false;
  // Data-download mode state.
  static inline bool isGetData = false;
  static inline bool stopDownload = false;

  // Not parsed yet: a parse makes the list anew, no server tried.
  static void getServerList(const std::string& /*text*/) { hasConnected.assign(address.size(), false); }
  static void createDeleteRMS() {}
  // Leaves a download under way.
  void cancel() {
    stopDownload = true;
    isGetData = false;
  }
  void switchToMe2() { mScreen::switchToMe(); }
};

}  // namespace CLIENT_NS
