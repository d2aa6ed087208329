#pragma once
#include <array>
#include <ranges>
#include <span>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;

// The list set-up that the custom pages share: row height, the current
// tab's row count, the first selection and the restored scroll offset.
class SetTabPanelTemplates {
 public:
  static constexpr int kRowHeight = 24;

  // One length per tab; a single length serves every tab. No lengths: an
  // empty list.
  static void setTabListTemplate(Panel& panel, std::span<const int> lengths);
  // One collection per tab, their element counts taken as the lengths; a
  // null collection counts as empty.
  template <std::ranges::sized_range... Collections>
    requires(sizeof...(Collections) > 0)
  static void setTabListTemplate(Panel& panel, const Collections*... collections) {
    const std::array<int, sizeof...(Collections)> lengths{
        (collections ? static_cast<int>(std::ranges::size(*collections)) : 0)...};
    setTabListTemplate(panel, std::span<const int>(lengths));
  }
};

}  // namespace CLIENT_NS
