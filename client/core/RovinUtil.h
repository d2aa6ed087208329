#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/core/Cout.h"
#include "platform/GameError.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Money and time texts, length-prefixed byte arrays, a fresh random number.
class RovinUtil {
 public:
  static std::string getMoneys(int64_t m);
  static std::string getTime(int64_t timeRemainS);
  static std::string getTimeAgo(int64_t timeRemainS);
  static std::string getDate(int64_t second);   // d/m/yyyy Hh, UTC
  static std::string getDate2(int64_t millis);  // HhMm at UTC+7
  // Replaces every occurrence of the plain text `regex`.
  static std::string replace(std::string_view text, std::string_view regex, std::string_view replacement);
  // Uniform in [0, max) from a generator seeded by the clock for this call.
  static int randomNumber(int max);
  // Closes the current dialog.
  static void onLoadMapComplete();

  // A 4-byte big-endian count, then that many bytes; null (and a log line)
  // on a short or malformed payload. The message form reads msg.reader().
  template <class Msg>
    requires requires(Msg& m) { m.reader(); }
  static std::optional<std::vector<int8_t>> readByteArray(Msg& msg) {
    try {
      return readCounted(deref(msg.reader()));
    } catch (const GameError&) {
      Cout::LogError("LOI DOC readByteArray ROVINUTIL");
      return std::nullopt;
    }
  }
  template <class Reader>
    requires requires(Reader& r) { r.readInt(); }
  static std::optional<std::vector<int8_t>> readByteArray(Reader& reader) {
    try {
      return readCounted(reader);
    } catch (const GameError&) {
      Cout::LogError("LOI DOC readByteArray dos  ROVINUTIL");
      return std::nullopt;
    }
  }

 private:
  template <class P>
  static auto& deref(P&& p) {
    if constexpr (requires { *p; }) {
      return *p;
    } else {
      return p;
    }
  }
  template <class Reader>
  static std::vector<int8_t> readCounted(Reader& r) {
    const int32_t n = r.readInt();
    if (n < 0 || n > r.available()) throw GameError("byte array longer than its payload");
    std::vector<int8_t> out(static_cast<size_t>(n));
    for (auto& b : out) b = static_cast<int8_t>(r.readSByte());
    return out;
  }
};

}  // namespace CLIENT_NS
