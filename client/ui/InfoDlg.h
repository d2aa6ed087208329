#pragma once
#include <optional>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// The small wait / information box near the top of the screen, independent
// of the current dialog. The canvas ticks and paints it every tick and frame.
class InfoDlg {
 public:
  static inline bool isShow = false;
  static inline std::string title;
  static inline std::optional<std::string> subtitke;
  // Ticks left; 0 means no time-out.
  static inline int delay = 0;
  // Wait style with the spinner.
  static inline bool isLock = false;

  // Ignored without a title.
  static void show(const std::optional<std::string>& title, const std::optional<std::string>& subtitle, int delay);
  static void showWait();
  static void showWait(const std::string& str);
  static void hide();
  static void update();
  static void paint(mGraphics& g);
};

}  // namespace CLIENT_NS
