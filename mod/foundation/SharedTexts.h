#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A list of the mod's texts that is never changed once made: assigning a new
// list makes a new object, so a reader that took the old one with get()
// keeps its entries after a language is loaded again.
template <class List>
class SharedTexts {
 public:
  SharedTexts() : list_(std::make_shared<const List>()) {}
  SharedTexts& operator=(List list) {
    list_ = std::make_shared<const List>(std::move(list));
    return *this;
  }

  std::shared_ptr<const List> get() const { return list_; }
  size_t size() const { return list_->size(); }
  const typename List::value_type& operator[](size_t i) const { return list_->at(i); }

 private:
  std::shared_ptr<const List> list_;
};
}  // namespace CLIENT_NS
