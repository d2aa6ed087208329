#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The client's growable list. E is the element as held, usually a
// std::shared_ptr (duplicates and nulls allowed). No lock: one thread at a
// time. A list made around an existing vector shares it; copying a MyVector
// copies its elements.
template <class E>
class MyVector {
 public:
  MyVector() : a_(std::make_shared<std::vector<E>>()) {}
  explicit MyVector(std::string_view /*name, not kept*/) : MyVector() {}
  explicit MyVector(std::shared_ptr<std::vector<E>> shared)
      : a_(shared ? std::move(shared) : std::make_shared<std::vector<E>>()) {}
  MyVector(const MyVector& o) : a_(std::make_shared<std::vector<E>>(*o.a_)) {}
  MyVector& operator=(const MyVector& o) {
    if (this != &o) a_ = std::make_shared<std::vector<E>>(*o.a_);
    return *this;
  }
  // A moved-from list is empty and usable.
  MyVector(MyVector&& o) : a_(std::exchange(o.a_, std::make_shared<std::vector<E>>())) {}
  MyVector& operator=(MyVector&& o) {
    if (this != &o) a_ = std::exchange(o.a_, std::make_shared<std::vector<E>>());
    return *this;
  }

  void addElement(E o) { a_->push_back(std::move(o)); }
  // Inserts before index i (0..size).
  void insertElementAt(E o, int i) {
    if (i < 0 || i > size()) throw std::out_of_range("MyVector::insertElementAt");
    a_->insert(a_->begin() + i, std::move(o));
  }
  void removeElement(const E& o) {
    auto it = std::find(a_->begin(), a_->end(), o);
    if (it != a_->end()) a_->erase(it);
  }
  void removeElementAt(int i) {
    if (inRange(i)) a_->erase(a_->begin() + i);
  }
  void removeAllElements() { a_->clear(); }
  // Element i, or a null (default) element for an index out of range.
  E elementAt(int i) const { return inRange(i) ? (*a_)[static_cast<size_t>(i)] : E{}; }
  void setElementAt(E o, int i) {
    if (inRange(i)) (*a_)[static_cast<size_t>(i)] = std::move(o);
  }
  // The list must not be empty.
  const E& firstElement() const {
    if (a_->empty()) throw std::out_of_range("MyVector::firstElement");
    return a_->front();
  }
  const E& lastElement() const {
    if (a_->empty()) throw std::out_of_range("MyVector::lastElement");
    return a_->back();
  }
  bool contains(const E& o) const { return std::find(a_->begin(), a_->end(), o) != a_->end(); }
  int size() const { return static_cast<int>(a_->size()); }

  auto begin() { return a_->begin(); }
  auto end() { return a_->end(); }
  auto begin() const { return a_->cbegin(); }
  auto end() const { return a_->cend(); }
  // The underlying list, for sharing it with another MyVector.
  const std::shared_ptr<std::vector<E>>& list() const { return a_; }

 private:
  bool inRange(int i) const { return i >= 0 && static_cast<size_t>(i) < a_->size(); }
  std::shared_ptr<std::vector<E>> a_;
};

}  // namespace CLIENT_NS
