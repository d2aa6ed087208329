// The payload readers: myReader, a received Message and DataInputStream over
// the same bytes, driven by a script of reads. The input is a count byte n,
// n script bytes, then the payload. Every read either takes bytes inside the
// payload or refuses with GameError, and the cursor stays inside it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/net/DataInputStream.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/net/myWriter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

constexpr size_t kMaxTextBytes = 32767;  // longest text a 2-byte signed length can name

// The reads a script byte names (its low 5 bits); the next script byte is
// the size where a read takes one.
enum class Op : uint8_t {
  SByte, UnsignedByte, Short, UnsignedShort, Int, Long, Bool, Utf, ReadOne, ReadAll, ReadRange, ReadFully,
  CheckCount, ByteArray, Mark, Reset, Int3Byte, StreamRead, StreamUnsignedShort, StreamUtf, Count
};

class Script {
 public:
  explicit Script(std::span<const uint8_t> ops) : ops_(ops) {}
  bool done() const { return at_ >= ops_.size(); }
  Op op() { return static_cast<Op>(next() % static_cast<uint8_t>(Op::Count)); }
  int size() { return next(); }
  int signedSize() { return static_cast<int8_t>(next()); }

 private:
  uint8_t next() { return at_ < ops_.size() ? ops_[at_++] : 0; }
  std::span<const uint8_t> ops_;
  size_t at_ = 0;
};

// A text read back after writing it comes back the same.
void checkTextRoundTrip(const std::string& text) {
  if (text.size() > kMaxTextBytes) return;
  myWriter w;
  w.writeUTF(text);
  myReader again(w.getData());
  require(again.readUTF() == text, "a text read, written and read again is unchanged");
}

void step(Op op, Script& s, myReader& r, Message& m, DataInputStream& in) {
  switch (op) {
    case Op::SByte: r.readSByte(); break;
    case Op::UnsignedByte: require(r.readUnsignedByte() >= 0, "an unsigned byte is not negative"); break;
    case Op::Short: r.readShort(); break;
    case Op::UnsignedShort: require(r.readUnsignedShort() >= 0, "an unsigned short is not negative"); break;
    case Op::Int: r.readInt(); break;
    case Op::Long: r.readLong(); break;
    case Op::Bool: r.readBool(); break;
    case Op::Utf: checkTextRoundTrip(r.readUTF()); break;
    case Op::ReadOne: r.read(); break;
    case Op::ReadAll: {
      std::vector<int8_t> buf(static_cast<size_t>(s.size()));
      r.read(buf);
      break;
    }
    case Op::ReadRange: {
      std::vector<int8_t> buf(static_cast<size_t>(s.size()));
      const int off = s.signedSize();
      r.read(buf, off, s.signedSize());
      break;
    }
    case Op::ReadFully: {
      std::vector<int8_t> buf(static_cast<size_t>(s.size()));
      r.readFully(buf);
      break;
    }
    case Op::CheckCount: {
      const int n = s.signedSize();
      r.checkCount(n, s.size(), "entries");
      break;
    }
    case Op::ByteArray: r.readByteArray("bytes"); break;
    case Op::Mark: r.mark(s.size()); break;
    case Op::Reset: r.reset(); break;
    case Op::Int3Byte: m.readInt3Byte(); break;
    case Op::StreamRead: in.read(); break;
    case Op::StreamUnsignedShort: in.readUnsignedShort(); break;
    case Op::StreamUtf: in.readUTF(); break;
    case Op::Count: break;
  }
}

void checkCursor(const myReader& r, size_t size, const char* what) {
  require(r.position() >= 0 && r.available() >= 0, what);
  require(static_cast<size_t>(r.position() + r.available()) == size, what);
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> input(data, size);
  const size_t nOps = std::min<size_t>(input[0], size - 1);
  Script script(input.subspan(1, nOps));
  const auto payload = fuzzsupport::signedBytes(input.subspan(1 + nOps));

  myReader reader(payload);
  Message message(int8_t{0}, payload);
  DataInputStream stream(payload);
  while (!script.done()) {
    const Op op = script.op();
    fuzzsupport::refusing([&] { step(op, script, reader, message, stream); });
    checkCursor(reader, payload.size(), "the reader's cursor stays inside the payload");
    checkCursor(message.reader(), payload.size(), "the message's cursor stays inside the payload");
    checkCursor(stream.r, payload.size(), "the stream's cursor stays inside the payload");
  }
  return 0;
}
