/*
 * Turns numbers into short display texts: money with dotted thousands, durations, dates and clock
 * times. These functions keep no state between calls, and getTimeAgo hands longer spans on to
 * getTime. Two helpers stand apart: one draws a random number, the other closes the open dialog.
 */
#include "client/core/RovinUtil.h"

#include <chrono>

#include "client/core/GameCanvas.h"
#include "client/core/MyRandom.h"
#include "platform/Time.h"

namespace CLIENT_NS {

namespace {
std::string twoDigits(int64_t v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// Takes three digits off per pass and pads each group with zeros: 1005007 gives ".007", then
// ".005", then the leading "1", so "1.005.007". Values from -999 to -1 skip the loop and print
// plainly; lower ones give an empty text.
std::string RovinUtil::getMoneys(int64_t m) {
  if (m < -999) return "";
  std::string out;
  while (m >= 1000) {
    const int64_t r = m % 1000;
    std::string group = std::to_string(r);
    if (r < 10) {
      group = ".00" + group;
    } else if (r < 100) {
      group = ".0" + group;
    } else {
      group = "." + group;
    }
    out = group + out;
    m /= 1000;
  }
  return std::to_string(m) + out;
}

// Each form runs on a little past its round limit: 60 gives "00:60", 3600 gives "60:00", 86400
// gives "24h0'" and 90000 gives "1d1h".
std::string RovinUtil::getTime(int64_t s) {
  if (s <= 60) return "00:" + twoDigits(s);
  if (s < 3660) return twoDigits(s / 60) + ":" + twoDigits(s % 60);
  if (s < 90'000) return std::to_string(s / 3600) + "h" + std::to_string(s / 60 % 60) + "'";
  return std::to_string(s / 86'400) + "d" + std::to_string(s / 3600 % 24) + "h";
}

std::string RovinUtil::getTimeAgo(int64_t s) {
  if (s <= 60) return "1ph";
  if (s < 3660) return std::to_string(s / 60) + "ph";
  return getTime(s);
}

std::string RovinUtil::getDate(int64_t second) {
  using namespace std::chrono;
  const sys_seconds t{seconds(second)};
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const auto hour = duration_cast<hours>(t - day).count();
  return std::to_string(static_cast<unsigned>(ymd.day())) + "/" + std::to_string(static_cast<unsigned>(ymd.month())) +
         "/" + std::to_string(static_cast<int>(ymd.year())) + " " + std::to_string(hour) + "h";
}

std::string RovinUtil::getDate2(int64_t millis) {
  using namespace std::chrono;
  // Shifted before the day is floored, so midnight falls at UTC+7: 0 gives "7h0m".
  const sys_time<milliseconds> t{milliseconds(millis) + hours(7)};
  const auto sinceMidnight = t - floor<days>(t);
  const auto h = duration_cast<hours>(sinceMidnight).count();
  const auto m = duration_cast<minutes>(sinceMidnight).count() % 60;
  return std::to_string(h) + "h" + std::to_string(m) + "m";
}

std::string RovinUtil::replace(std::string_view text, std::string_view regex, std::string_view replacement) {
  // An empty pattern would match without moving start on, and the loop would never end.
  if (regex.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (size_t at; (at = text.find(regex, start)) != std::string_view::npos; start = at + regex.size()) {
    // The search resumes behind the match, so inserted replacement text is not searched again.
    out.append(text.substr(start, at - start)).append(replacement);
  }
  out.append(text.substr(start));
  return out;
}

int RovinUtil::randomNumber(int max) {
  MyRandom fresh(static_cast<uint64_t>(platform::Time::steadyMillis()));
  return fresh.next(max);
}

void RovinUtil::onLoadMapComplete() { GameCanvas::endDlg(); }

}  // namespace CLIENT_NS
