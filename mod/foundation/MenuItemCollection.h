#pragma once
#include <functional>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/MenuItem.h"

namespace CLIENT_NS {

// A list of menu entries that a callback fills once, when it is made.
class MenuItemCollection {
 public:
  explicit MenuItemCollection(const std::function<void(std::vector<MenuItem>&)>& fill) { fill(items_); }

  int Count() const { return static_cast<int>(items_.size()); }
  // The entry at index; std::out_of_range outside 0..Count()-1.
  const MenuItem& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }

 private:
  std::vector<MenuItem> items_;
};

}  // namespace CLIENT_NS
