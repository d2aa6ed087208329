// The game screen's short displays fed by server messages: the number draw,
// the dungeon display, the timed texts and the PK flags' pictures.
#include <algorithm>
#include <string>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/PKFlag.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {
namespace {

constexpr int kBoxColour = 0x000000, kPointBack = 0x302820, kTeam1 = 0x2060E0, kTeam2 = 0xE02020;

// Characters (code points) of a UTF-8 text.
int characters(std::string_view s) {
  // Counts the bytes that start a character; UTF-8 continuation bytes have the top bits 10. "số"
  // is 4 bytes, of which 2 are starts, so the result is 2.
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first n characters of a UTF-8 text.
std::string_view prefix(std::string_view s, int n) {
  size_t i = 0;
  for (int seen = 0; i < s.size(); ++i) {
    // Stops at the start byte of character n, counted from 0, so a character is never cut in half.
    // seen grows only on start bytes: "số" with n = 1 stops at byte 1 and gives "s". A text
    // shorter than n comes back whole, as a view into s.
    if ((s[i] & 0xC0) != 0x80 && seen++ == n) break;
  }
  return s.substr(0, i);
}

}  // namespace

// ---- the number draw --------------------------------------------------------

void GameScr::showWinNumber(const std::string& num, const std::string& info) {
  winNumber = num;
  strWinNumber = info;
  // A new draw drops the player's numbers, so showYourNumber has to come after this call for them
  // to appear with the draw.
  yourNumber.clear();
  lotteryShown = 0;
  tLottery = 0;
  isPaintLottery = true;
}

void GameScr::showYourNumber(const std::string& num) {
  yourNumber = num;
  // While a draw is running only the bottom line changes; the reveal and the hold go on from where
  // they are.
  if (!isPaintLottery) {
    // Without a draw the own numbers are shown for the hold alone.
    winNumber.clear();
    strWinNumber.clear();
    lotteryShown = 0;
    tLottery = 0;
    isPaintLottery = true;
  }
}

// One counter serves two phases: each kLotteryStep ticks reveal one character, then the full
// number stays for kLotteryHold ticks. Five characters take 5 * kLotteryStep + kLotteryHold ticks.
// An empty winNumber goes straight to the hold.
void GameScr::updateLottery() {
  if (!isPaintLottery) return;
  ++tLottery;
  if (lotteryShown < characters(winNumber)) {
    if (tLottery >= kLotteryStep) {
      tLottery = 0;
      ++lotteryShown;
    }
    return;
  }
  if (tLottery >= kLotteryHold) {
    isPaintLottery = false;
    tLottery = 0;
  }
}

void GameScr::paintLottery(mGraphics& g) {
  if (!isPaintLottery) return;
  const int w = std::min(GameCanvas::w - 10, 180), h = 46, x = (GameCanvas::w - w) / 2, y = GameCanvas::h / 4;
  g.fillRect(x, y, w, h, kBoxColour, 60);
  mFont::drawIfAny(g, mFont::tahoma_7b_white, strWinNumber, GameCanvas::hw, y + 3, mFont::CENTER);
  std::string shown(prefix(winNumber, lotteryShown));
  // The character being drawn turns over until it is revealed.
  if (lotteryShown < characters(winNumber)) shown += static_cast<char>('0' + GameCanvas::gameTick / 2 % 10);
  mFont::drawIfAny(g, mFont::tahoma_7b_yellow, shown, GameCanvas::hw, y + 17, mFont::CENTER);
  mFont::drawIfAny(g, mFont::tahoma_7_green, yourNumber, GameCanvas::hw, y + 31, mFont::CENTER);
}

// ---- the dungeon display ----------------------------------------------------

void GameScr::startPhuBan(const std::string& name1, const std::string& name2, int point1, int point2, int maxPoint,
                          int seconds) {
  phuBanName1 = name1;
  phuBanName2 = name2;
  phuBanPoint1 = point1;
  phuBanPoint2 = point2;
  phuBanMaxPoint = maxPoint;
  // Kept as an absolute end time, so nothing has to count it down. Negative seconds count as 0,
  // and the widening before the multiplication keeps long times from overflowing an int.
  phuBanTimeEnd = mSystem::currentTimeMillis() + static_cast<int64_t>(std::max(0, seconds)) * 1000;
  // -1 keeps the life count off the display until setPhuBanLife gives a value of 0 or more.
  phuBanLife = -1;
  phuBanInfo.clear();
  phuBanResult.clear();
  tPhuBanResult = 0;
  // The display belongs to the map it was started on; updatePhuBan closes it once the map id
  // differs.
  phuBanMapID = TileMap::mapID;
  isPaintPhuBan = true;
}

void GameScr::updatePhuBanPoint(int point1, int point2) {
  phuBanPoint1 = point1;
  phuBanPoint2 = point2;
}

void GameScr::setPhuBanLife(int life) { phuBanLife = life; }

void GameScr::setPhuBanInfo(const std::string& text) { phuBanInfo = text; }

// Does not close the display: it puts the result in place of the clock and starts the countdown
// that updatePhuBan finishes. Without an open display the result is dropped.
void GameScr::endPhuBan(const std::string& result) {
  if (!isPaintPhuBan) return;
  phuBanResult = result;
  tPhuBanResult = kPhuBanResultTicks;
}

void GameScr::updatePhuBan() {
  if (!isPaintPhuBan) return;
  // With tPhuBanResult at 0 no countdown runs, so the clock reaching 0:00 does not close the
  // display by itself. A countdown of 3 closes it on the third call.
  if (TileMap::mapID != phuBanMapID || (tPhuBanResult > 0 && --tPhuBanResult == 0)) isPaintPhuBan = false;
}

void GameScr::paintPhuBan(mGraphics& g) {
  if (!isPaintPhuBan) return;
  const int w = std::min(GameCanvas::w - 10, 200), x = (GameCanvas::w - w) / 2, y = 24;
  // At the full width of 200 each bar is 76 wide, which leaves 40 pixels between them for the
  // clock and the life count.
  const int barW = w / 2 - 24, barY = y + 13;
  g.fillRect(x, y, w, 32, kBoxColour, 60);
  mFont::drawIfAny(g, mFont::tahoma_7b_blue, phuBanName1, x + 4, y + 2, mFont::LEFT);
  mFont::drawIfAny(g, mFont::tahoma_7b_red, phuBanName2, x + w - 4, y + 2, mFont::RIGHT);
  const auto bar = [&](int points, int bx, int colour, bool fromRight) {
    g.setColor(kPointBack);
    g.fillRect(bx, barY, barW, 5);
    // The test for a positive maximum guards both the division and the clamp, whose upper bound
    // must not be below 0. 30 of 120 points on a bar of 76 give 19 pixels; points above the
    // maximum fill the bar.
    const int len = phuBanMaxPoint > 0
                        ? static_cast<int>(int64_t{std::clamp(points, 0, phuBanMaxPoint)} * barW / phuBanMaxPoint)
                        : 0;
    g.setColor(colour);
    // The second team's bar is filled from its outer end, so both grow towards the middle.
    g.fillRect(fromRight ? bx + barW - len : bx, barY, len, 5);
  };
  bar(phuBanPoint1, x + 4, kTeam1, false);
  bar(phuBanPoint2, x + w - 4 - barW, kTeam2, true);
  mFont::drawIfAny(g, mFont::tahoma_7_white, std::to_string(phuBanPoint1), x + 4, barY + 6, mFont::LEFT);
  mFont::drawIfAny(g, mFont::tahoma_7_white, std::to_string(phuBanPoint2), x + w - 4, barY + 6, mFont::RIGHT);
  if (!phuBanResult.empty()) {
    mFont::drawIfAny(g, mFont::tahoma_7b_yellow, phuBanResult, GameCanvas::hw, barY + 4, mFont::CENTER);
  } else {
    // Whole seconds, rounded down and held at 0 after the end: 125900 ms left give 125, painted as
    // "2:05".
    const int64_t left = std::max<int64_t>(0, phuBanTimeEnd - mSystem::currentTimeMillis()) / 1000;
    const std::string sec = std::to_string(left % 60);
    mFont::drawIfAny(g, mFont::tahoma_7b_white, std::to_string(left / 60) + ":" + (sec.size() < 2 ? "0" : "") + sec,
                     GameCanvas::hw, barY - 2, mFont::CENTER);
    if (phuBanLife >= 0) {
      mFont::drawIfAny(g, mFont::tahoma_7_yellow, "x" + std::to_string(phuBanLife), GameCanvas::hw, barY + 9,
                       mFont::CENTER);
    }
  }
  mFont::drawIfAny(g, mFont::tahoma_7_white, phuBanInfo, GameCanvas::hw, y + 34, mFont::CENTER);
}

// ---- the timed texts --------------------------------------------------------

void GameScr::updateTextTime() {
  if (textTime.size() == 0) return;  // copying a list allocates
  // Walks a copy, because removeElement changes textTime during the loop.
  for (const auto& t : MyVector(textTime)) {
    if (!t) continue;
    t->update();
    if (t->isExpired()) textTime.removeElement(t);
  }
}

// ---- PK flags ---------------------------------------------------------------

int GameScr::getFlagImage(int cFlag) {
  // 0 and -1 are never looked up. The result -1 also stands for a flag whose picture has not been
  // set yet.
  if (cFlag == 0 || cFlag == -1) return -1;
  for (const auto& f : vFlag) {
    if (f && f->cflag == cFlag) return f->IDimage;
  }
  return -1;
}

void GameScr::setFlagImage(int8_t cFlag, int image) {
  bool known = false;
  for (const auto& f : vFlag) {
    if (f && f->cflag == cFlag) {
      f->IDimage = image;
      known = true;
    }
  }
  if (!known) vFlag.addElement(std::make_shared<PKFlag>(cFlag, image));
  // Characters hold their own copy of the picture, so a change has to be handed to those already
  // wearing the flag, the player's own character included.
  if (const auto& me = Char::myChar; me && me->cFlag == cFlag) me->flagImage = image;
  for (const auto& c : vCharInMap) {
    if (c && c->cFlag == cFlag) c->flagImage = image;
  }
}

}  // namespace CLIENT_NS
