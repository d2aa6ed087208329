#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/core/IndexedVector.h"

namespace {

using CLIENT_NS::IndexedVector;
using CLIENT_NS::MyVector;

struct Thing {
  int id = 0;
};
struct IdOf {
  int operator()(const Thing& t) const { return t.id; }
};
using Things = IndexedVector<Thing, IdOf>;
using Obj = std::shared_ptr<Thing>;

Obj thing(int id) { return std::make_shared<Thing>(Thing{id}); }

// What a look-up must give: the first element of the list with that id.
Obj firstWithId(const Things& list, int id) {
  for (const auto& t : list) {
    if (t && t->id == id) return t;
  }
  return nullptr;
}

constexpr int kIds = 6;

void expectSameList(Things& list, const MyVector<Obj>& plain, const std::string& after) {
  ASSERT_EQ(list.size(), plain.size()) << after;
  for (int i = 0; i < plain.size(); ++i) ASSERT_EQ(list.elementAt(i), plain.elementAt(i)) << i << " after " << after;
  for (int id = -1; id <= kIds; ++id) ASSERT_EQ(list.find(id), firstWithId(list, id)) << "id " << id << " after " << after;
}

// Every change a list takes, in random order, with duplicates of one object,
// several objects of one id and nulls: the list stays what a plain MyVector
// given the same changes holds, and every id's look-up is the first element
// with that id in that order.
TEST(IndexedVector, LookUpsFollowEveryChangeOfTheList) {
  std::mt19937 random(23);
  std::vector<Obj> pool;
  for (int i = 0; i < 12; ++i) pool.push_back(thing(i % kIds));
  pool.push_back(nullptr);
  auto any = [&] { return pool[random() % pool.size()]; };
  Things list;
  MyVector<Obj> plain;
  for (int step = 0; step < 4000; ++step) {
    const int size = list.size();
    const int at = size == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(size));
    std::string what;
    // The same change to both lists.
    auto both = [&](const auto& change) {
      change(list);
      change(plain);
    };
    const Obj one = any();
    switch (random() % 8) {
      case 0:
      case 1:
        what = "add";
        both([&](auto& l) { l.addElement(one); });
        break;
      case 2:
        what = "insert at " + std::to_string(at);
        both([&](auto& l) { l.insertElementAt(one, at); });
        break;
      case 3:
        what = "remove an element";
        both([&](auto& l) { l.removeElement(one); });
        break;
      case 4:
        what = "remove at " + std::to_string(at);
        both([&](auto& l) { l.removeElementAt(at); });
        break;
      case 5:
        what = "set at " + std::to_string(at);
        both([&](auto& l) { l.setElementAt(one, at); });
        break;
      case 6:
        what = "out of range";
        both([&](auto& l) {
          l.removeElementAt(size);
          l.setElementAt(one, -1);
        });
        break;
      default:
        what = random() % 20 == 0 ? "clear" : "add";
        both([&](auto& l) {
          if (what == "clear") {
            l.removeAllElements();
          } else {
            l.addElement(one);
          }
        });
        break;
    }
    expectSameList(list, plain, what);
    if (HasFatalFailure()) return;
  }
}

TEST(IndexedVector, KeepsTheListsOrderAndCopiesAsAMyVector) {
  Things list;
  const Obj a = thing(1), b = thing(2), c = thing(1);
  list.addElement(a);
  list.addElement(b);
  list.addElement(c);
  list.insertElementAt(b, 0);
  MyVector<Obj> copy(list);
  list.removeAllElements();
  ASSERT_EQ(copy.size(), 4);
  EXPECT_EQ(copy.elementAt(0), b);
  EXPECT_EQ(copy.elementAt(1), a);
  EXPECT_EQ(copy.elementAt(2), b);
  EXPECT_EQ(copy.elementAt(3), c);
  EXPECT_EQ(list.find(1), nullptr);
  EXPECT_THROW(list.insertElementAt(a, 1), std::out_of_range);
  EXPECT_EQ(list.find(1), nullptr) << "a refused insert leaves the index alone";

  Things moved;
  moved.addElement(a);
  Things to(std::move(moved));
  EXPECT_EQ(to.find(1), a);
  EXPECT_EQ(moved.find(1), nullptr);
  EXPECT_EQ(moved.size(), 0);
}

// An id changed while its object is listed: a look-up under the old id
// never gives it, and indexes the list again, so the new id finds it.
TEST(IndexedVector, AnIdChangedInPlaceIsPickedUpByALookUpUnderTheOldOne) {
  Things list;
  const Obj a = thing(1), b = thing(2);
  list.addElement(a);
  list.addElement(b);
  a->id = 5;
  EXPECT_EQ(list.find(1), nullptr);
  EXPECT_EQ(list.find(5), a);
  b->id = 6;
  list.removeElement(b);
  EXPECT_EQ(list.find(2), nullptr);
  EXPECT_EQ(list.find(6), nullptr);
  EXPECT_EQ(list.size(), 1);
}

}  // namespace
