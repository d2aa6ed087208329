#pragma once
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

// A MyVector of shared_ptr<T> that also finds its elements by key in
// constant time. KeyOf()(const T&) gives an element's int key, read when the
// element enters the list. The list's order, duplicates and nulls are those
// of MyVector; every change goes through this class, so the index always
// matches the list (it is read-only to everything else, and converts to a
// const MyVector). A key should change only while its element is off the
// list: one changed in place is noticed when a look-up meets the element
// under its old key, which then indexes the whole list again.
template <class T, class KeyOf>
class IndexedVector {
 public:
  using E = std::shared_ptr<T>;

  IndexedVector() = default;
  IndexedVector(const IndexedVector&) = default;
  IndexedVector& operator=(const IndexedVector&) = default;
  // A moved-from list is empty and usable.
  IndexedVector(IndexedVector&& o) noexcept : items_(std::move(o.items_)), index_(std::exchange(o.index_, {})) {}
  IndexedVector& operator=(IndexedVector&& o) noexcept {
    if (this != &o) {
      items_ = std::move(o.items_);
      index_ = std::exchange(o.index_, {});
    }
    return *this;
  }

  void addElement(E o) {
    if (o) index_[KeyOf()(*o)].push_back(o);
    items_.addElement(std::move(o));
  }
  void insertElementAt(E o, int i) {
    const E kept = o;
    items_.insertElementAt(std::move(o), i);
    reindex(kept);
  }
  void removeElement(const E& o) {
    if (!o || !items_.contains(o)) {
      items_.removeElement(o);  // a null, which the index does not hold
      return;
    }
    items_.removeElement(o);
    // The first o of the list is the first o of its key's elements.
    const auto it = index_.find(KeyOf()(*o));
    if (it == index_.end() || !it->second.holds(o)) {
      reindexAll();  // o's key changed while it was listed
      return;
    }
    it->second.removeFirst(o);
    if (it->second.empty()) index_.erase(it);
  }
  void removeElementAt(int i) {
    const E gone = items_.elementAt(i);
    items_.removeElementAt(i);
    reindex(gone);
  }
  void removeAllElements() {
    items_.removeAllElements();
    index_.clear();
  }
  void setElementAt(E o, int i) {
    if (i < 0 || i >= size()) return;
    const E gone = items_.elementAt(i);
    const E kept = o;
    items_.setElementAt(std::move(o), i);
    reindex(gone);
    reindex(kept);
  }

  // The first element of the list with that key; null when there is none.
  E find(int key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    if (KeyOf()(*it->second.first()) == key) return it->second.first();
    reindexAll();  // its key changed while it was listed
    const auto again = index_.find(key);
    return again == index_.end() ? nullptr : again->second.first();
  }
  E elementAt(int i) const { return items_.elementAt(i); }
  const E& firstElement() const { return items_.firstElement(); }
  const E& lastElement() const { return items_.lastElement(); }
  bool contains(const E& o) const { return items_.contains(o); }
  int size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  operator const MyVector<E>&() const { return items_; }

 private:
  // The elements of one key in list order; the first one held in place.
  class Bucket {
   public:
    void push_back(const E& e) {
      if (!first_) {
        first_ = e;
      } else {
        more_.push_back(e);
      }
    }
    void removeFirst(const E& e) {
      if (first_ == e) {
        if (more_.empty()) {
          first_.reset();
        } else {
          first_ = std::move(more_.front());
          more_.erase(more_.begin());
        }
        return;
      }
      const auto it = std::find(more_.begin(), more_.end(), e);
      if (it != more_.end()) more_.erase(it);
    }
    bool empty() const { return !first_; }
    const E& first() const { return first_; }
    bool holds(const E& e) const { return first_ == e || std::find(more_.begin(), more_.end(), e) != more_.end(); }

   private:
    E first_;
    std::vector<E> more_;
  };

  // Builds the entry of o's key again from the list (after a change in the
  // middle of the list, which costs a pass over it anyway).
  void reindex(const E& o) {
    if (!o) return;
    const int key = KeyOf()(*o);
    Bucket b;
    for (const E& e : items_) {
      if (e && KeyOf()(*e) == key) b.push_back(e);
    }
    if (b.empty()) {
      index_.erase(key);
    } else {
      index_[key] = std::move(b);
    }
  }

  void reindexAll() {
    index_.clear();
    for (const E& e : items_) {
      if (e) index_[KeyOf()(*e)].push_back(e);
    }
  }

  MyVector<E> items_;
  std::unordered_map<int, Bucket> index_;
};

// A copy of the list, as MyVector(list) makes of a MyVector.
template <class T, class KeyOf>
MyVector(const IndexedVector<T, KeyOf>&) -> MyVector<std::shared_ptr<T>>;

}  // namespace CLIENT_NS
