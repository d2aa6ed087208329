#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;

// The detail bubble a custom list page shows beside a row's popup menu, in
// the panel's pop-up slot: the text (in the panel's coloured-row markup)
// wrapped to the bubble's width; a text too tall for the screen scrolls
// inside it. Placed above the menu, never above y 10 (the menu moves down
// with it).
class PanelDetailBubble {
 public:
  static constexpr int kWidth = 180, kTextWidth = 170, kLineHeight = 12, kPadding = 18, kScrollPadding = 17,
                       kScreenMargin = 80, kTopMin = 10, kDelay = 10000000, kSayRun = 7, kStrY = 10, kSideGap = 8,
                       kInset = 3;

  static void Show(Panel& panel, const std::string& text);
};

}  // namespace CLIENT_NS
