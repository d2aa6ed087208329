#pragma once
// Not yet built: the server-list screen. Only its connection marker, web
// link, selection and the state of its data-download mode.
#include <string>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class ServerListScreen : public mScreen {
 public:
  // -1 unknown, 0 failed, 2 connected.
  static inline int testConnect = -1;
  // The game's web address, shown on the list and opened by its web button.
  static inline std::string linkweb;
  // Index of the chosen server.
  static inline int ipSelect = 0;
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
};

}  // namespace CLIENT_NS
