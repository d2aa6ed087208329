/*
 * Integer geometry, random draws, number formatting and test logging for the client. Angles are
 * whole degrees: the cosine and tangent tables are derived from the quarter-circle sine table, and
 * angle finds its result by searching the tangents through atan and then placing it in a quadrant.
 * The random functions share the generator r, and the log functions write only while
 * mSystem::isTest is set.
 */
#include "client/core/Res.h"

#include <limits>

#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {
constexpr std::array<int16_t, 91> makeCos() {
  std::array<int16_t, 91> c{};
  for (int i = 0; i <= 90; ++i) c[i] = Res::sinz[90 - i];
  return c;
}
constexpr std::array<int32_t, 91> makeTan() {
  std::array<int32_t, 91> t{};
  for (int i = 0; i <= 90; ++i) {
    const int32_t c = Res::sinz[90 - i];
    // Tangents are scaled by 1024. The largest int stands in where the cosine is 0, which avoids
    // the division and lets the search in atan stop there for whatever value it is given.
    t[i] = c == 0 ? std::numeric_limits<int32_t>::max() : Res::sinz[i] * 1024 / c;
  }
  return t;
}

// Integer root as the client has always computed it: may be one off the
// exact floor (sqrt(1) is 0, sqrt(8) is 3).
uint64_t isqrt(uint64_t n) {
  // Newton's method: x and y close in on the root until they differ by at most 1. For 25 the steps
  // are 13, 6, 5. A y of 0 can only follow x = 1, which returns at once, so x is never a zero
  // divisor.
  if (n < 1) return 0;
  uint64_t x = n / 2 + (n & 1);  // (n + 1) / 2 without overflow
  for (;;) {
    const uint64_t y = n / x / 2 + x / 2;  // n / (2x) without overflow
    if ((x > y ? x - y : y - x) <= 1) return y;
    x = y;
  }
}
}  // namespace

std::array<int16_t, 91> Res::cosz = makeCos();
std::array<int32_t, 91> Res::tanz = makeTan();
const std::array<std::string, 5> Res::LOG_CAT = {
    "<color=#ff0000ff>[  LOG_CAT  ]</color>", "<color=#ff0000ff>[LOG_SESSION]</color>",
    "<color=#ffff00ff>[LOG_SESSION]</color>", "<color=#ff0000ff>[LOG_MOBILE ]</color>", ""};
MyRandom Res::r;
MyVector<std::string> Res::debug;
int Res::count = 0;
bool Res::isIcon = false;
bool Res::isBig = false;

void Res::init() {
  cosz = makeCos();
  tanz = makeTan();
}

// Corrects by one turn at most, so the result lies in 0..359 only for inputs from -360 to 719.
int Res::fixangle(int a) {
  if (a > 359) a -= 360;
  if (a < 0) a += 360;
  return a;
}

// sin and cos accept any angle (the tables are only indexed in 0..90).
int Res::sin(int a) {
  // % keeps the sign of its left operand, so a turn is added before the second %: -90 becomes 270.
  a = ((a % 360) + 360) % 360;
  if (a < 90) return sinz[a];
  if (a < 180) return sinz[180 - a];
  if (a < 270) return -sinz[a - 180];
  return -sinz[360 - a];
}

int Res::cos(int a) {
  a = ((a % 360) + 360) % 360;
  if (a < 90) return cosz[a];
  if (a < 180) return -cosz[180 - a];
  if (a < 270) return -cosz[a - 180];
  return cosz[360 - a];
}

int Res::atan(int v) {
  for (int i = 0; i <= 90; ++i) {
    // Takes the first angle whose tangent reaches v, so values between two entries round up to the
    // next degree.
    if (tanz[i] >= v) return i;
  }
  return 0;
}

int Res::angle(int dx, int dy) {
  if (dx == 0) return dy >= 1 ? 90 : 270;
  // Widened before multiplying so that dy * 1024 cannot overflow. The sign is dropped because the
  // quadrant comes from dx and dy below: (-10, 10) gives 1024, 45 degrees, then 180 - 45 = 135.
  int64_t q = static_cast<int64_t>(dy) * 1024 / dx;
  if (q < 0) q = -q;
  const int t = atan(static_cast<int>(std::min<int64_t>(q, std::numeric_limits<int>::max())));
  if (dx < 0) return dy >= 0 ? 180 - t : 180 + t;
  return dy >= 0 ? t : 360 - t;
}

int64_t Res::sqrt(int64_t n) { return n < 1 ? 0 : static_cast<int64_t>(isqrt(static_cast<uint64_t>(n))); }

int Res::distance(int x1, int y1, int x2, int y2) {
  const int64_t dx = static_cast<int64_t>(x1) - x2;
  const int64_t dy = static_cast<int64_t>(y1) - y2;
  const uint64_t a = static_cast<uint64_t>(dx < 0 ? -dx : dx);
  const uint64_t b = static_cast<uint64_t>(dy < 0 ? -dy : dy);
  uint64_t sum = a * a + b * b;
  // Each square fits in 64 bits but their sum may wrap; a sum smaller than one of its terms shows
  // that, and is replaced by the maximum.
  if (sum < a * a) sum = std::numeric_limits<uint64_t>::max();
  return static_cast<int>(std::min<uint64_t>(isqrt(sum), std::numeric_limits<int>::max()));
}

// Negating as unsigned avoids signed overflow; the smallest int comes back unchanged.
int Res::abs(int i) { return i < 0 ? static_cast<int>(0u - static_cast<unsigned>(i)) : i; }

bool Res::inRect(int x1, int y1, int width, int height, int x2, int y2) {
  // Both edges count as inside: x1 = 10 with width 5 accepts 10 to 15.
  return x1 <= x2 && x2 <= static_cast<int64_t>(x1) + width && y1 <= y2 && y2 <= static_cast<int64_t>(y1) + height;
}

int Res::random(int a, int b) { return r.next(a, b); }
int Res::random(int a) { return r.next(a); }

int Res::random_Am_0(int a) {
  const int64_t m = a < 0 ? -static_cast<int64_t>(a) : a;
  if (m < 2) return 1;
  // Draws from 1 to m - 1, never 0: for 5 or -5 the result is 1 to 4.
  return 1 + r.next(static_cast<int>(m - 1));
}

std::vector<std::string> Res::split(std::string_view original, std::string_view separator, int /*count*/) {
  return platform::text::splitCopy(original, separator);
}

std::string Res::formatNumber(int64_t n) {
  if (n < 1'000'000) return std::to_string(n);
  if (n < 1'000'000'000) {
    const int64_t q = n / 1'000'000, rem = n % 1'000'000;
    // The single decimal is cut off, not rounded, and left out when 0: 1,250,000 shows 1,2 and
    // 1,050,000 shows 1, each with the unit.
    return std::to_string(q) + (rem >= 100'000 ? "," + std::to_string(rem / 100'000) : "") + mResources::million;
  }
  const int64_t q = n / 1'000'000'000, rem = n % 1'000'000'000;
  return std::to_string(q) + (rem >= 100'000'000 ? "," + std::to_string(rem / 100'000'000) : "") + mResources::billion;
}

std::string Res::formatNumber2(int64_t n) {
  if (n < 10'000) return std::to_string(n);
  std::string unit;
  int64_t d = 0, s = 0;
  if (n < 1'000'000) {
    unit = "k", d = 1000, s = 10;
  } else if (n < 1'000'000'000) {
    unit = mResources::million, d = 1'000'000, s = 10'000;
  } else {
    unit = mResources::billion, d = 1'000'000'000, s = 10'000'000;
  }
  // s is a hundredth of the unit, so t holds two decimals, cut off. 12,345 gives 12,34k; 12,050
  // needs the written zero for 12,05k; 12,300 drops its last zero for 12,3k; 12,005 gives 12k.
  const int64_t q = n / d, rem = n % d, t = rem / s;
  if (rem < s) return std::to_string(q) + unit;
  if (rem < 10 * s) return std::to_string(q) + ",0" + std::to_string(t) + unit;
  return std::to_string(q) + "," + std::to_string(t % 10 == 0 ? t / 10 : t) + unit;
}

void Res::outz(std::string_view s) {
  if (mSystem::isTest) platform::Log::info(s);
}

void Res::outz(std::string_view s, int logIndex) {
  // An index outside 0..4 throws std::out_of_range, but only in test mode, since the lookup comes
  // after the check.
  if (mSystem::isTest) platform::Log::info(LOG_CAT.at(static_cast<size_t>(logIndex)) + std::string(s));
}

void Res::err(std::string_view s) {
  if (mSystem::isTest) platform::Log::error(s);
}

}  // namespace CLIENT_NS
