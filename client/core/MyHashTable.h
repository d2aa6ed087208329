#pragma once
#include <unordered_map>
#include <utility>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The client's key-value table; keys compare by value (texts by content).
// get gives a null (default) value for a missing key. No lock. Iteration
// order is unspecified.
template <class K, class V>
class MyHashTable {
 public:
  V get(const K& k) const {
    auto it = h_.find(k);
    return it == h_.end() ? V{} : it->second;
  }
  // The value of k where it is kept, or null: no copy.
  const V* find(const K& k) const {
    auto it = h_.find(k);
    return it == h_.end() ? nullptr : &it->second;
  }
  void put(const K& k, V v) { h_.insert_or_assign(k, std::move(v)); }
  bool containsKey(const K& k) const { return h_.contains(k); }
  void remove(const K& k) { h_.erase(k); }
  void clear() { h_.clear(); }
  int size() const { return static_cast<int>(h_.size()); }

  auto begin() { return h_.begin(); }
  auto end() { return h_.end(); }
  auto begin() const { return h_.cbegin(); }
  auto end() const { return h_.cend(); }

 private:
  std::unordered_map<K, V> h_;
};

}  // namespace CLIENT_NS
