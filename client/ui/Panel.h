#pragma once
// Not yet built: the in-game panel. Only what start-up, the back key and the
// sound manager's lists, the menu, the dialogs and the bubbles use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"

namespace CLIENT_NS {

class Image;
class InfoItem;

class Panel {
 public:
  static void loadBg() {}
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  void hide() { isShow = false; }
  bool isShow = false;
  // Star pictures of the item detail.
  static inline std::shared_ptr<Image> imgStar, imgMaxStar, imgStar8;
  // Spoken lines also show in the chat bubbles.
  static inline bool isViewChatServer = true;
  int8_t combineSuccess = -1;
  bool isDoneCombine = true;
  bool isCompleteEffCombine = false;
  void addChatMessage(const std::shared_ptr<InfoItem>&) {}
  void setTypeMessage() {}
  void show() {}
  // The panel's speech bubble (item details and the like).
  std::shared_ptr<ChatPopup> cp;
};

}  // namespace CLIENT_NS
