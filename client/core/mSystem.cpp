/*
 * Gathers the client's system helpers: main-thread identity, clock, images, floating texts, number
 * formatting and byte conversion. The thread mark decides how the record store works, since Rms
 * acts directly on the main thread and queues calls from others. Connection events go to one
 * optional sink and are dropped while none is set. Drawing reads the fly-text arrays of GameScr,
 * which share one index per text.
 */
#include "client/core/mSystem.h"

#include <malloc.h>

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/ui/FrameImage.h"
#include "client/ui/Image.h"
#include "client/ui/ImgByName.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

void mSystem::markMainThread() { mainThread = std::this_thread::get_id(); }

bool mSystem::isMainThread() {
  // Read once, so both tests below see the same value. Until markMainThread has run the id is
  // empty and every thread counts as the main one.
  const std::thread::id main = mainThread;
  return main == std::thread::id{} || main == std::this_thread::get_id();
}

int64_t mSystem::currentTimeMillis() { return platform::Time::utcMillis(); }

std::shared_ptr<Image> mSystem::loadImage(const std::string& path) { return GameCanvas::loadImage(path); }

// Cuts a named image into equal frames stacked from top to bottom and keeps the result on its
// entry. Gives null while the entry or its image is missing.
std::shared_ptr<FrameImage> mSystem::getFraImage(const std::string& nameImg) {
  const auto entry = ImgByName::getImagePath(nameImg);
  if (!entry || !entry->img) return nullptr;
  if (nameImg.starts_with("aura_") && entry->img->texture) entry->img->texture->setSmooth(false);
  // The kept frames serve only while they were cut from the entry's present image; a replaced
  // image is cut again.
  if (entry->fraImg && entry->fraImg->imgFrame == entry->img) return entry->fraImg;
  // At least one frame, so the division below never meets zero. An image 120 high with nFrame 4
  // gives frames 30 high.
  int count = std::max(1, entry->nFrame);
  if (nameImg == "aura_28_0" || nameImg == "aura_63_0") count = 1;
  const int frameHeight = std::max(1, entry->img->getHeight() / count);
  entry->fraImg = std::make_shared<FrameImage>(entry->img, entry->img->getWidth(), frameHeight);
  return entry->fraImg;
}

void mSystem::callHotlinePC() { GameMidlet::platformRequest(ServerListScreen::linkweb + "/"); }

void mSystem::paintFlyText(mGraphics& g) {
  for (size_t i = 0; i < static_cast<size_t>(GameScr::kFlyTexts); ++i) {
    // A state of -1 marks a slot with nothing to draw.
    if (GameScr::flyTextState[i] == -1) continue;
    const int x = GameScr::flyTextX[i], y = GameScr::flyTextY[i];
    if (!GameCanvas::isPaint(x, y)) continue;
    std::shared_ptr<mFont> font, border;
    switch (GameScr::flyTextColor[i]) {
      case mFont::RED:
      case mFont::HP:
        font = mFont::bigNumber_red;
        break;
      case mFont::YELLOW:
      case mFont::FATAL:
      case mFont::ADDMONEY:
        font = mFont::bigNumber_yellow;
        break;
      case mFont::GREEN:
        font = mFont::bigNumber_green;
        break;
      case mFont::FATAL_ME:
        font = mFont::bigNumber_green;
        border = mFont::bigNumber_black;
        break;
      case mFont::MISS:
      case mFont::MISS_ME:
        font = mFont::bigNumber_While;
        break;
      case mFont::ORANGE:
        font = mFont::bigNumber_orange;
        break;
      case mFont::MP:
        font = mFont::bigNumber_blue;
        break;
      default:
        // Leaves the switch and moves on to the next text: a colour not listed here is not drawn.
        continue;
    }
    if (!font) continue;
    if (border) {
      font->drawStringBorder(g, GameScr::flyTextString[i], x, y, mFont::CENTER, border);
    } else {
      font->drawStringBorder(g, GameScr::flyTextString[i], x, y, mFont::CENTER);
    }
  }
}

// Works out the milliseconds left and shows at most the two largest units, cut down and not
// rounded. With less than a full second left the text is empty.
std::string mSystem::getTimeCountDown(int64_t timeStart, int secondCount, bool isOnlySecond, bool isShortText) {
  // Widened before multiplying, so a large secondCount cannot overflow an int.
  const int64_t left = timeStart + 1000 * static_cast<int64_t>(secondCount) - currentTimeMillis();
  if (left <= 999) return "";
  if (isOnlySecond) return std::to_string(left / 1000);
  const auto str = [](int64_t v) { return std::to_string(v); };
  if (left >= 86'400'000) {
    // 93784000 ms is 1 day and 7384 s, so h is 2 and the text is "1d02h", or "1d" in the short
    // form.
    const int64_t d = left / 86'400'000, h = (left / 1000) % 86'400 / 3600;
    if (isShortText || h == 0) return str(d) + "d";
    return str(d) + (h <= 9 ? "d0" : "d") + str(h) + "h";
  }
  if (left >= 3'600'000) {
    // 7500000 ms gives h = 2 and m = 300 / 60 = 5, so "2h05m"; zero minutes are left out.
    const int64_t h = left / 3'600'000, m = (left / 1000) % 3600 / 60;
    if (isShortText || m == 0) return str(h) + "h";
    return str(h) + (m <= 9 ? "h0" : "h") + str(m) + "m";
  }
  if (left >= 60'000) {
    const int64_t m = left / 60'000, s = (left / 1000) % 60;
    if (isShortText) return str(m) + "m";
    // Unlike the larger units, zero seconds stay: 60000 ms gives "1m00" and 65000 ms gives "1m05".
    return str(m) + (s < 10 ? "m0" : "m") + str(s);
  }
  const int64_t s = left / 1000;
  if (isShortText) return str(s) + "s";
  return (s < 10 ? "0" : "") + str(s);
}

// Shortens to k, m or b with up to two decimals after a comma, cut and not rounded: 1999 gives
// "1,99k".
std::string mSystem::numberTostring(int64_t number) {
  const bool negative = number < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t n = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string out;
  if (n < 1000) {
    out = std::to_string(n);
  } else {
    const char* unit = "k";
    uint64_t q = n / 1000;
    if (n >= 1'000'000'000) {
      unit = "b", q = n / 1'000'000'000;
    } else if (n >= 1'000'000) {
      unit = "m", q = n / 1'000'000;
    }
    const std::string digits = std::to_string(n);
    const size_t l = std::to_string(q).size();
    // The two digits behind the whole part: 1234567 has q = 1 and l = 1, so f is "23" and the text
    // "1,23m". From 1000 up at least three digits follow q, so f always has both.
    const std::string f = digits.substr(l, 2);
    if (f == "00") {
      out = std::to_string(q) + unit;
    } else if (f[1] == '0') {
      // Drops a trailing zero: 1500 gives "1,5k", while 1050 keeps "1,05k".
      out = std::to_string(q) + "," + f[0] + unit;
    } else {
      out = std::to_string(q) + "," + f + unit;
    }
  }
  return negative ? "-" + out : out;
}

void mSystem::onConnectOK() {
  if (connectionEventSink) connectionEventSink(ConnectionEvent::ConnectOK);
}
void mSystem::onConnectionFail() {
  if (connectionEventSink) connectionEventSink(ConnectionEvent::ConnectionFail);
}
void mSystem::onDisconnected() {
  if (connectionEventSink) connectionEventSink(ConnectionEvent::Disconnected);
}

// The platform keeps no cache of loaded assets, so only the heap is trimmed.
void mSystem::gcc() { malloc_trim(0); }

std::vector<int8_t> mSystem::convertToSbyte(std::span<const uint8_t> bytes) {
  return std::vector<int8_t>(reinterpret_cast<const int8_t*>(bytes.data()),
                             reinterpret_cast<const int8_t*>(bytes.data()) + bytes.size());
}

std::vector<int8_t> mSystem::convertToSbyte(std::string_view text) {
  // ASCII: one byte per character, '?' for each one outside it.
  std::vector<int8_t> out;
  // Enough room, since a decoded character takes at least one byte of the text.
  out.reserve(text.size());
  // Counts characters, not bytes: a two-byte "é" becomes a single '?'.
  for (const char32_t c : platform::utf8::decode(text)) out.push_back(c < 0x80 ? static_cast<int8_t>(c) : '?');
  return out;
}

// The box is drawn ten pixels wider than w, all of it on the right.
void mSystem::paintPopUp2(mGraphics& g, int x, int y, int w, int h) { g.fillRect(x, y, w + 10, h, 0x000000, 90); }

}  // namespace CLIENT_NS
