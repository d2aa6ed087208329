#pragma once
// Not yet built: the login screen. Only its title image, what a restart
// clears, what the game-data check reads and sets, and what the canvas sets
// and calls.
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Image.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

class LoginScr : public mScreen {
 public:
  static inline std::shared_ptr<Image> imgTitle;
  static inline bool isContinueToLogin = false;
  // A data set still to come from the server in this login.
  static inline bool isUpdateAll = false;
  static inline bool isUpdateData = false;
  static inline bool isUpdateMap = false;
  static inline bool isUpdateSkill = false;
  static inline bool isUpdateItem = false;

  // Filled in with the login screen.
  void savePass() {}
  static inline bool isLoggingIn = false;
  // Name of the chosen server.
  static inline std::string serverName;
  // Seconds left of a login wait the server imposed, and when it began (ms).
  static inline int16_t timeLogin = 0;
  static inline int64_t lastTimeLogin = 0;
  static inline int64_t currTimeLogin = 0;

  std::shared_ptr<TField> tfUser = std::make_shared<TField>();
  std::shared_ptr<TField> tfPass = std::make_shared<TField>();
  // The login in progress uses the guest account.
  bool isLogin2 = false;

  void doLogin() {}
};

}  // namespace CLIENT_NS
