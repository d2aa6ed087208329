/*
 * Checks the binary readers and writers of the client byte by byte: primitives and texts written
 * through a myWriter are read back through a myReader or compared with literal bytes. Reads beyond
 * the data, bad lengths and broken UTF-8 must end in a GameError, a -1, an untouched target or
 * replacement characters, depending on the call. Message and the Data streams are then tested as
 * wrappers over the same encodings. The last tests need a resource folder on disk, which a fixture
 * creates and removes around them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/GameError.h"
#include "client/net/DataInputStream.h"
#include "client/net/DataOutputStream.h"
#include "client/net/Message.h"
#include "client/net/MyStream.h"
#include "client/net/myReader.h"
#include "client/net/myWriter.h"
#include "platform/Resources.h"

namespace {

using namespace CLIENT_NS;

// Builds signed bytes from ints, so expected data can be written as 0..255, as negative numbers or
// as characters. The cast keeps the low eight bits: 0xFF and -1 both become the element -1.
std::vector<int8_t> sb(std::initializer_list<int> bytes) {
  std::vector<int8_t> out;
  for (int b : bytes) out.push_back(static_cast<int8_t>(b));
  return out;
}

std::vector<int8_t> written(const myWriter& w) { return w.getData(); }

// The stream carries no type tags, so the reads must follow the writes in exactly the same order
// and width. One read too wide or too narrow would shift every value after it, and the closing
// available() check would no longer find 0. Paired names such as readByte and readSByte are mixed
// on purpose to hold them to one encoding.
TEST(Streams, EveryPrimitiveRoundTripsAtItsLimits) {
  myWriter w;
  w.writeByte(-128);
  w.writeByte(127);
  w.writeUnsignedByte(uint8_t{255});
  w.writeShort(std::numeric_limits<int16_t>::min());
  w.writeShort(int16_t{32767});
  w.writeUnsignedShort(uint16_t{65535});
  w.writeInt(std::numeric_limits<int32_t>::min());
  w.writeInt(std::numeric_limits<int32_t>::max());
  w.writeLong(std::numeric_limits<int64_t>::min());
  w.writeLong(std::numeric_limits<int64_t>::max());
  w.writeBoolean(true);
  w.writeBool(false);
  w.writeUTF("");
  w.writeUTF("Tiếng Việt ✓");
  w.writeChar(u'A');

  myReader r(w.getData());
  EXPECT_EQ(r.readByte(), -128);
  EXPECT_EQ(r.readSByte(), 127);
  EXPECT_EQ(r.readUnsignedByte(), 255);
  EXPECT_EQ(r.readShort(), std::numeric_limits<int16_t>::min());
  EXPECT_EQ(r.readShort(), 32767);
  EXPECT_EQ(r.readUnsignedShort(), 65535);
  EXPECT_EQ(r.readInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.readInt(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(r.readLong(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(r.readLong(), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(r.readBool());
  EXPECT_FALSE(r.readBoolean());
  EXPECT_EQ(r.readUTF(), "");
  EXPECT_EQ(r.readStringUTF(), "Tiếng Việt ✓");
  EXPECT_EQ(r.readShort(), 0x41);  // the char: a zero byte, then its low byte
  EXPECT_EQ(r.available(), 0);
}

TEST(Streams, WriterEncodingsAreBigEndianAndUtf8Counted) {
  struct Case {
    const char* name;
    // A lambda without captures converts to this plain function pointer, so each row can hold its
    // own write call.
    void (*write)(myWriter&);
    std::vector<int8_t> bytes;
  };
  // Ints passed to the narrower writes lose their high bits: 0x1FF leaves 0xFF and 0x12345 leaves
  // 0x2345. writeUTF prefixes the count of bytes, not characters, so the four letters of "Việt"
  // give 6, as ệ takes three bytes. writeString instead stores one byte per character: é is two
  // bytes in UTF-8 but goes out as 0xE9, with a length of 2. The slice arguments are offset, then
  // count.
  const Case cases[] = {
      {"short -2", [](myWriter& w) { w.writeShort(-2); }, sb({0xFF, 0xFE})},
      {"int cut", [](myWriter& w) { w.writeInt(0x01020304); }, sb({1, 2, 3, 4})},
      {"long", [](myWriter& w) { w.writeLong(0x0102030405060708LL); }, sb({1, 2, 3, 4, 5, 6, 7, 8})},
      {"byte from int", [](myWriter& w) { w.writeByte(0x1FF); }, sb({0xFF})},
      {"short from int", [](myWriter& w) { w.writeShort(0x12345); }, sb({0x23, 0x45})},
      {"bool", [](myWriter& w) { w.writeBoolean(true); }, sb({1})},
      {"empty text", [](myWriter& w) { w.writeUTF(""); }, sb({0, 0})},
      {"text counts bytes", [](myWriter& w) { w.writeUTF("Việt"); }, sb({0, 6, 'V', 'i', 0xE1, 0xBB, 0x87, 't'})},
      {"char", [](myWriter& w) { w.writeChar(u'A'); }, sb({0x00, 0x41})},
      {"byte text", [](myWriter& w) { w.writeString("Aé"); }, sb({0, 2, 'A', 0xE9})},
      {"bytes without length", [](myWriter& w) { w.write(sb({7, 8})); }, sb({7, 8})},
      {"slice", [](myWriter& w) { w.write(sb({1, 2, 3, 4}), 1, 2); }, sb({2, 3})},
  };
  for (const auto& c : cases) {
    // A fresh writer per case keeps the bytes of earlier rows out of the comparison.
    myWriter w;
    c.write(w);
    EXPECT_EQ(written(w), c.bytes) << c.name;
  }
}

TEST(Streams, ReaderEdgeCases) {
  struct BoolCase {
    int byte;
    bool value;
  };
  // A bool is true only when its byte is positive as a signed value. 0x7F is 127 and gives true,
  // while 0x80 is -128 and 0xFF is -1, so both give false.
  for (const auto& c : {BoolCase{0x00, false}, BoolCase{0x01, true}, BoolCase{0x7F, true}, BoolCase{0x80, false},
                        BoolCase{0xFF, false}}) {
    myReader r(sb({c.byte}));
    EXPECT_EQ(r.readBool(), c.value) << c.byte;
  }

  // The same two bytes are read twice, once per signedness: 0xFFFE is -2 as a signed short and
  // 65534 as an unsigned one.
  myReader shorts(sb({0xFF, 0xFE, 0xFF, 0xFE}));
  EXPECT_EQ(shorts.readShort(), -2);
  EXPECT_EQ(shorts.readUnsignedShort(), 65534);

  myReader empty(sb({0x00, 0x00}));
  EXPECT_EQ(empty.readUTF(), "");

  // A byte read at the end fails and leaves the position at the end; read()
  // gives -1 without error.
  myReader end(sb({5}));
  EXPECT_EQ(end.read(), 5);
  EXPECT_EQ(end.read(), -1);
  // EXPECT_THROW would check only the type; the catch is needed to compare the message, whose
  // leading and trailing blanks count too.
  try {
    end.readByte();
    ADD_FAILURE() << "no error at the end";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), " loi doc sbyte eof ");
  }
  EXPECT_EQ(end.available(), 0);
}

TEST(Streams, ReadsPastTheEndFailWithoutMoving) {
  myReader r(sb({1, 2, 3}));
  // Three bytes are fewer than the four or eight asked for. A failed read must not use up the
  // bytes that are there, hence the position check after both.
  EXPECT_THROW(r.readInt(), GameError);
  EXPECT_THROW(r.readLong(), GameError);
  EXPECT_EQ(r.position(), 0);
  std::vector<int8_t> four(4);
  r.readFully(four);  // fewer bytes left than asked: reads nothing
  EXPECT_EQ(r.position(), 0);
  EXPECT_EQ(four, sb({0, 0, 0, 0}));
  // read() throws for the same shortage that readFully() passes over in silence.
  EXPECT_THROW(r.read(four), GameError);
  std::vector<int8_t> two(2);
  // Offset 1 plus count 2 ends at 3, past the two elements of the target. The next call still gets
  // 1 and 2, so this failure consumed nothing either.
  EXPECT_THROW(r.read(two, 1, 2), GameError);  // outside the target array
  r.readFully(two);
  EXPECT_EQ(two, sb({1, 2}));
  // The mark is taken at position 2, so reset() goes back there and the byte 3 can be read a
  // second time.
  r.mark(0);
  EXPECT_EQ(r.readByte(), 3);
  r.reset();
  EXPECT_EQ(r.readByte(), 3);
  // A closed reader behaves like one at its end: readByte() throws and read() gives -1.
  r.close();
  EXPECT_THROW(r.readByte(), GameError);
  EXPECT_EQ(r.read(), -1);
}

TEST(Streams, CountsAndByteArraysAreCheckedAgainstWhatIsLeft) {
  // The first four bytes are the big-endian length 2, 7 and 8 are the array, and the two nines
  // must stay unread. The checkCount calls come first and leave the position alone, or
  // readByteArray would not find its length.
  myReader r(sb({0, 0, 0, 2, 7, 8, 9, 9}));
  EXPECT_NO_THROW(r.checkCount(8, 1, "x"));
  EXPECT_NO_THROW(r.checkCount(0, 1000, "x"));
  EXPECT_THROW(r.checkCount(-1, 1, "x"), GameError);
  // Five entries of at least two bytes need 10 bytes, but only 8 are left. A count of 0 passes
  // above whatever the entry size is.
  EXPECT_THROW(r.checkCount(5, 2, "x"), GameError);
  EXPECT_THROW(r.checkCount(0x7fffffff, 0x7fffffff, "x"), GameError);  // no overflow
  EXPECT_EQ(r.readByteArray("x"), sb({7, 8}));
  EXPECT_EQ(r.available(), 2);

  // In turn: a length of 3 with two bytes behind it, a length of -1, and too few bytes to hold the
  // four-byte length itself.
  for (const auto& bad : {sb({0, 0, 0, 3, 1, 2}), sb({-1, -1, -1, -1}), sb({0, 0})}) {
    myReader b(bad);
    EXPECT_THROW(b.readByteArray("x"), GameError);
  }
}

TEST(Streams, BadTextLengthsAndInvalidUtf8) {
  // Length above 32767 is negative as a signed short.
  myReader huge(sb({0x80, 0x00, 'a'}));
  EXPECT_THROW(huge.readUTF(), GameError);
  // Length beyond the buffer.
  myReader shortText(sb({0x00, 0x05, 'a', 'b'}));
  EXPECT_THROW(shortText.readUTF(), GameError);

  struct Case {
    std::vector<int8_t> bytes;
    std::string text;
  };
  // UTF-8 form of U+FFFD, the replacement character. Invalid input does not throw; the bad bytes
  // are swapped for this and decoding goes on, so in the first case the "(" after the broken lead
  // byte survives. The number of replacements matters: the surrogate's three bytes give three,
  // while the cut-off pair 0xE1 0xBB gives one.
  const std::string rep = "\xEF\xBF\xBD";
  const Case cases[] = {
      {sb({0, 2, 0xC3, 0x28}), rep + "("},                  // broken two-byte form
      {sb({0, 1, 0xFF}), rep},                              // never valid
      {sb({0, 2, 0xC0, 0xAF}), rep + rep},                  // overlong
      {sb({0, 3, 0xED, 0xA0, 0x80}), rep + rep + rep},      // surrogate
      {sb({0, 3, 'a', 0xE1, 0xBB}), "a" + rep},             // cut short
      {sb({0, 4, 0xF0, 0x9F, 0x98, 0x80}), "\xF0\x9F\x98\x80"},  // valid four-byte form
  };
  for (const auto& c : cases) {
    myReader r(c.bytes);
    EXPECT_EQ(r.readUTF(), c.text);
  }
}

TEST(Streams, WriterGrowsPastItsFirstCapacity) {
  myWriter w;
  EXPECT_TRUE(w.getData().empty());
  for (int i = 0; i < 2048; ++i) w.writeByte(i);
  // Exactly 2048 bytes fit without growth. The next byte raises the capacity to 2048 + 1024 + 1 =
  // 3073, while getData() still returns just the 2049 bytes written.
  EXPECT_EQ(w.capacity(), 2048);
  w.writeByte(1);
  EXPECT_EQ(w.capacity(), 2048 + 1024 + 1);
  const auto data = w.getData();
  ASSERT_EQ(data.size(), 2049u);
  EXPECT_EQ(data[2047], static_cast<int8_t>(2047 & 0xFF));
  EXPECT_EQ(data[2048], 1);

  // One write larger than the first capacity plus a single growth step must arrive whole as well.
  myWriter big;
  const std::string text(5000, 'x');
  big.writeUTF(text);
  myReader r(big.getData());
  EXPECT_EQ(r.readUTF(), text);
}

TEST(Streams, TextsTooLongForTheirLengthFieldAreRefused) {
  myWriter w;
  // The length field has 16 bits, so 65535 is the largest count it can hold. A refused text must
  // leave nothing behind, not even its length; the longest accepted one takes 2 + 65535 = 65537
  // bytes.
  EXPECT_THROW(w.writeUTF(std::string(65536, 'a')), GameError);
  EXPECT_THROW(w.writeString(std::string(65536, 'a')), GameError);
  EXPECT_TRUE(w.getData().empty());
  w.writeUTF(std::string(65535, 'a'));
  EXPECT_EQ(w.getData().size(), 65537u);
}

TEST(Streams, MessagesCarryAReaderOrAWriter) {
  // A message built from a command alone can only be written, and one built with data can only be
  // read. Asking for the other side throws.
  Message out(-27);
  EXPECT_EQ(out.command, -27);
  EXPECT_TRUE(out.getData().empty());
  EXPECT_THROW(out.reader(), GameError);
  out.writer().writeInt(7);
  EXPECT_EQ(out.getData(), sb({0, 0, 0, 7}));

  Message in(int8_t{12}, sb({0, 0, 1, 2, 9}));
  EXPECT_THROW(in.writer(), GameError);
  EXPECT_EQ(in.readInt3Byte(), 0x0102);  // four bytes consumed
  EXPECT_EQ(in.reader().readByte(), 9);
  EXPECT_EQ(Message().command, 0);
}

TEST(Streams, DataStreamsWrapReaderAndWriter) {
  DataOutputStream out;
  out.writeByte(-1);
  out.writeShort(-2);
  out.writeInt(3);
  out.writeBoolean(true);
  out.writeUTF("ok");
  out.write(sb({0x80}));
  DataInputStream in(out.toByteArray());
  EXPECT_EQ(in.read(), 255);  // 0..255, not signed
  EXPECT_EQ(in.readShort(), -2);
  EXPECT_EQ(in.readInt(), 3);
  EXPECT_TRUE(in.readBoolean());
  EXPECT_EQ(in.readUTF(), "ok");
  EXPECT_EQ(in.available(), 1);
  std::vector<int8_t> two(2);
  // Unlike myReader::readFully, this one throws when too few bytes are left. The remaining byte is
  // still there for the next read.
  EXPECT_THROW(in.readFully(two), GameError);
  EXPECT_EQ(in.readUnsignedByte(), 0x80);
  EXPECT_EQ(in.read(), -1);
  EXPECT_TRUE(DataOutputStream().toByteArray().empty());
}

class ResourceStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("twintab-streams-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "res" / "map");
    // The content is a two-byte length of 3 followed by the text. The size 5 has to be given
    // because the first byte is zero and would end a plain C string. The literal is split because
    // the hex escape would otherwise swallow "abc" as further hex digits.
    std::ofstream(root_ / "res" / "map" / "7", std::ios::binary) << std::string("\x00\x03" "abc", 5);
    platform::Resources::setRoots({root_});
  }
  void TearDown() override {
    // The roots are static state, so they are reset here to keep later tests from searching the
    // deleted folder.
    platform::Resources::resetRoots();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(ResourceStreams, ReadFileLooksUnderTheResourceFolder) {
  auto dis = MyStream::readFile("/map/7");
  ASSERT_TRUE(dis.has_value());
  EXPECT_EQ(dis->readUTF(), "abc");
  EXPECT_FALSE(MyStream::readFile("/map/8").has_value());
  // This path would lead back to the existing file, so an empty result shows that ".." is refused
  // rather than resolved.
  EXPECT_FALSE(MyStream::readFile("/../res/map/7").has_value());
  EXPECT_FALSE(DataInputStream::getResourceAsStream("res/none").has_value());
  // The constructors throw for a missing resource, where the static lookups return an empty
  // optional.
  EXPECT_THROW(DataInputStream("res/none"), GameError);
  EXPECT_THROW(myReader(std::string("res/none")), GameError);
  EXPECT_EQ(myReader(std::string("res/map/7")).available(), 5);

  DataInputStream::filenametemp = "res/map/7";
  // update() is run by hand on a pending request: it opens the file named in filenametemp, leaves
  // the stream in istemp and sets status back to 0.
  DataInputStream::status = 2;
  DataInputStream::update();
  EXPECT_EQ(DataInputStream::status, 0);
  ASSERT_NE(DataInputStream::istemp, nullptr);
  EXPECT_EQ(DataInputStream::istemp->available(), 5);
}

}  // namespace
