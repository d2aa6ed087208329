/*
 * Pins down the edge cases of the client's list and hash table: indexes out of range, nulls,
 * duplicates, absent keys, and when two lists share storage. Each test carries one container
 * through a chain of changes, so a later check depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/MyHashTable.h"
#include "client/core/MyVector.h"

namespace {

using CLIENT_NS::MyHashTable;
using CLIENT_NS::MyVector;
using Obj = std::shared_ptr<int>;

TEST(MyVector, IndexesOutOfRangeAreIgnoredOrGiveNull) {
  const Obj a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  MyVector<Obj> v("name");
  v.addElement(a);
  v.addElement(b);
  v.addElement(a);   // duplicates allowed
  v.addElement({});  // and nulls
  EXPECT_EQ(v.size(), 4);
  EXPECT_EQ(v.elementAt(v.size()), nullptr);
  EXPECT_EQ(v.elementAt(-1), nullptr);
  v.removeElementAt(-1);
  // With four elements, index 4 is the first one past the end: removing or setting there does
  // nothing and does not grow the list.
  v.removeElementAt(4);
  v.setElementAt(c, 4);
  EXPECT_EQ(v.size(), 4);
  EXPECT_EQ(v.elementAt(3), nullptr);

  // From a, b, a, null this leaves b, a, null.
  v.removeElement(a);  // the first equal element only
  EXPECT_EQ(v.elementAt(0), b);
  EXPECT_EQ(v.elementAt(1), a);
  v.insertElementAt(c, 0);
  // Inserting at the size appends, giving c, b, a, null, c; one further throws instead of being
  // ignored as in setElementAt.
  v.insertElementAt(c, v.size());
  EXPECT_EQ(v.firstElement(), c);
  EXPECT_EQ(v.lastElement(), c);
  EXPECT_THROW(v.insertElementAt(c, v.size() + 1), std::out_of_range);
  EXPECT_TRUE(v.contains(b));
  v.removeElement(b);
  EXPECT_FALSE(v.contains(b));
  v.removeElement(b);  // absent: nothing
  // The list is now c, a, null, c, so this replaces a.
  v.setElementAt(b, 1);
  EXPECT_EQ(v.elementAt(1), b);

  v.removeAllElements();
  EXPECT_EQ(v.size(), 0);
  EXPECT_THROW(v.firstElement(), std::out_of_range);
  EXPECT_THROW(v.lastElement(), std::out_of_range);
}

TEST(MyVector, AListMadeAroundAnotherSharesItACopyDoesNot) {
  auto shared = std::make_shared<std::vector<std::string>>();
  MyVector<std::string> one(shared);
  // Built on the same vector as one, so an element added through either shows in both.
  MyVector<std::string> two(one.list());
  one.addElement("x");
  EXPECT_EQ(two.size(), 1);
  EXPECT_EQ(shared->size(), 1u);

  MyVector<std::string> copy = one;
  copy.addElement("y");
  EXPECT_EQ(one.size(), 1);
  MyVector<std::string> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 2);
  EXPECT_EQ(copy.size(), 0);  // NOLINT: a moved-from list is empty and usable
  copy.addElement("z");
  std::string all;
  for (const auto& s : moved) all += s;
  EXPECT_EQ(all, "xy");
}

TEST(MyHashTable, KeysCompareByValue) {
  MyHashTable<std::string, Obj> t;
  const Obj a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  std::string key = "ab";
  t.put(key, a);
  // The table holds its own copy of the key, so changing the caller's string leaves the entry
  // under "ab".
  key += "c";
  EXPECT_EQ(t.get("ab"), a);
  EXPECT_EQ(t.get("abc"), nullptr);
  t.put(std::string("a") + "b", b);  // replaces
  EXPECT_EQ(t.size(), 1);
  EXPECT_EQ(t.get("ab"), b);
  EXPECT_TRUE(t.containsKey("ab"));
  t.put("x", a);
  int seen = 0;
  for (const auto& [k, v] : t) seen += *v;
  // The entries are ab with 2 and x with 1; the replaced value adds nothing.
  EXPECT_EQ(seen, 3);
  t.remove("ab");
  EXPECT_FALSE(t.containsKey("ab"));
  t.remove("ab");
  t.clear();
  EXPECT_EQ(t.size(), 0);

  MyHashTable<int, int> numbers;
  numbers.put(7, 70);
  EXPECT_EQ(numbers.get(7), 70);
  // An absent key gives the value type's default, here 0, which a stored 0 would look the same as;
  // containsKey tells them apart.
  EXPECT_EQ(numbers.get(8), 0);
}

}  // namespace
