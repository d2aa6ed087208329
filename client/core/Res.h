#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/MyRandom.h"
#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// Whole-degree trigonometry scaled by 1024, integer roots and distances,
// random numbers, short number texts, text splitting and the test log.
class Res {
 public:
  // sinz[i] = round(1024 * sin(i degrees)), i = 0..90.
  static constexpr std::array<int16_t, 91> sinz = {
      0,   18,  36,  54,  71,  89,  107, 125, 143, 160, 178, 195, 213, 230, 248, 265,  282,  299,  316,  333,  350,  367,  384,
      400, 416, 433, 449, 465, 481, 496, 512, 527, 543, 558, 573, 587, 602, 616, 630,  644,  658,  672,  685,  698,  711,  724,
      737, 749, 761, 773, 784, 796, 807, 818, 828, 839, 849, 859, 868, 878, 887, 896,  904,  912,  920,  928,  935,  943,  949,
      956, 962, 968, 974, 979, 984, 989, 994, 998, 1002, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024};
  static std::array<int16_t, 91> cosz;  // cosz[i] = sinz[90 - i]
  static std::array<int32_t, 91> tanz;  // sinz * 1024 / cosz; 2147483647 at 90
  static const std::array<std::string, 5> LOG_CAT;
  static MyRandom r;
  static MyVector<std::string> debug;
  static int count;
  static bool isIcon;
  static bool isBig;

  static void init();

  static int fixangle(int a);
  static int sin(int a);
  static int cos(int a);
  static int atan(int v);
  static int angle(int dx, int dy);
  static int64_t sqrt(int64_t n);
  static int distance(int x1, int y1, int x2, int y2);
  static int abs(int i);
  static bool inRect(int x1, int y1, int width, int height, int x2, int y2);

  static int random(int a, int b);  // [a, b); a when b <= a
  static int random(int a);         // [0, a); 0 when a <= 0
  static int random_Am_0(int a);    // [1, |a| - 1]; 1 when |a| < 2

  // Every piece between occurrences of separator, empty pieces kept. count
  // is not used (callers pass 0).
  static std::vector<std::string> split(std::string_view original, std::string_view separator, int count = 0);
  static std::string formatNumber(int64_t n);
  static std::string formatNumber2(int64_t n);

  static void outz(std::string_view s);
  static void outz(std::string_view s, int logIndex);
  static void err(std::string_view s);
  static std::string changeString(std::string s) { return s; }

  static void outz2(std::string_view) {}
  static void paintOnScreenDebug(mGraphics&) {}
  static void updateOnScreenDebug() {}
};

}  // namespace CLIENT_NS
