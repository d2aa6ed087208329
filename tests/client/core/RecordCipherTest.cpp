// The records' cipher: the key read once and the nonces drawn in blocks for a
// pass over many sealed values.
#include "client/core/RecordCipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using CLIENT_NS::RecordCipher;

// Inside a scope the key is read at its first use only: the key file taken
// away meanwhile stops neither sealing nor opening there. Once the scope is
// over no copy of the key is left to open with.
TEST(RecordCipherTest, AKeyScopeReadsTheKeyOnceAndForgetsItAtItsEnd) {
  std::string error;
  const std::vector<uint8_t> plain = {'p', 'w', '1'};
  const auto before = RecordCipher::seal(plain, "record", error);
  ASSERT_TRUE(before) << error;
  {
    const RecordCipher::KeyScope scope;
    EXPECT_EQ(RecordCipher::open(*before, "record"), plain);
    std::filesystem::remove(RecordCipher::keyFile());
    const RecordCipher::KeyScope inner;
    const auto sealed = RecordCipher::seal(plain, "record", error);
    ASSERT_TRUE(sealed) << error;
    EXPECT_EQ(RecordCipher::open(*sealed, "record"), plain);
  }
  EXPECT_FALSE(RecordCipher::open(*before, "record"));
  EXPECT_FALSE(std::filesystem::exists(RecordCipher::keyFile())) << "opening makes no key";
}

// Seals inside a scope take their nonces from a pool drawn a few dozen at a
// time: across refills no two seals of one text are the same bytes, and
// each opens.
TEST(RecordCipherTest, SealsInAScopeNeverShareANonce) {
  std::string error;
  const std::vector<uint8_t> plain = {'s', 'a', 'm', 'e'};
  const RecordCipher::KeyScope scope;
  std::set<std::vector<uint8_t>> seen;
  for (int i = 0; i < 200; ++i) {
    const auto sealed = RecordCipher::seal(plain, "record", error);
    ASSERT_TRUE(sealed) << error;
    EXPECT_TRUE(seen.insert(*sealed).second) << "seal " << i << " repeats an earlier one";
    EXPECT_EQ(RecordCipher::open(*sealed, "record"), plain);
  }
}

}  // namespace
