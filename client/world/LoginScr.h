#pragma once
// Not yet built: the login screen. Only its title image, what a restart
// clears and what the game-data check reads and sets.
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Image.h"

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

  // The login in progress uses the guest account.
  bool isLogin2 = false;
  // Filled in with the login screen.
  void savePass() {}
};

}  // namespace CLIENT_NS
