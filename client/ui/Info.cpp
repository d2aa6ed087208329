/*
 * Queues text entries and draws the front one as a bubble. Both addInfo forms append; when the
 * queue was empty, showFirst points info at the entry and getInfo computes says and the box X, Y,
 * W, H that paint uses later. Whoever changes the front entry has to repeat that layout, or paint
 * shows the old rows. Plain entries are timed here in ticks, while entries with a timeCount are
 * left to InfoMe::update. Spoken entries have their own layout and painting.
 */
#include "client/ui/Info.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/TextInfo.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {

Info::Info() = default;

void Info::showFirst() {
  info = infoWaitToShow.firstElement();
  getInfo();
}

void Info::dropOldest(int n) {
  // Compared before the removal, since afterwards the front is another entry. Without this test,
  // time would restart even when the entry shown is not the one removed.
  const bool shownGoes = infoWaitToShow.size() > 0 && n > 0 && info == infoWaitToShow.firstElement();
  for (int i = 0; i < n && infoWaitToShow.size() > 0; ++i) infoWaitToShow.removeElementAt(0);
  if (!shownGoes) return;
  time = 0;
  if (infoWaitToShow.size() > 0) {
    showFirst();
  } else {
    info.reset();
    says.clear();
  }
}

void Info::addInfo(const std::string& s, int Type, std::shared_ptr<Char> cInfo, bool isChatServer) {
  // Belongs to the whole bubble, not to the entry: paint draws no box or text while the last value
  // given here is 1.
  type = Type;
  if (GameCanvas::w == 128) limLeft = 1;
  if (infoWaitToShow.size() >= 11) dropOldest(1);
  auto item = std::make_shared<InfoItem>(s);
  const int length = TextParse::length(s);
  // A plain text of length 120 stays 120 ticks, one of length 40 stays 70.
  item->speed = std::max(Type == 0 ? length : 70, 70);
  if (Type == 3) {
    item->speed = 300;
    // Counted in tenths of a second: length 40 gives 4 seconds, and the clamp keeps the time
    // between 1.5 and 10 seconds.
    item->timeCount = item->maxTime = std::clamp(length, 15, 100);
    item->last = mSystem::currentTimeMillis();
  }
  if (Type == 1) item->speed = FOREVER;
  if (cInfo) {
    item->charInfo = cInfo;
    item->spoken = true;
    item->isChatServer = isChatServer;
    if (const auto& panel = GameCanvas::panel) panel->addChatMessage(item);
    // With the chat view off, the line has reached the panel's messages but is not queued for the
    // bubble.
    if (!Panel::isViewChatServer) return;
    if (GameCanvas::isTouch && GameScr::info2) {
      GameScr::info2->cmdChat = std::make_shared<Command>(mResources::CHAT, this, 1000, item);
    }
  }
  infoWaitToShow.addElement(item);
  if (infoWaitToShow.size() == 1) showFirst();
}

void Info::addInfo(const std::string& s, int speed, std::shared_ptr<mFont> font) {
  if (GameCanvas::w == 128) limLeft = 1;
  if (infoWaitToShow.size() >= 11) dropOldest(1);
  infoWaitToShow.addElement(std::make_shared<InfoItem>(s, std::move(font), speed));
  if (infoWaitToShow.size() == 1) showFirst();
}

void Info::getInfo() {
  sayWidth = GameCanvas::w == 128 ? 128 : 100;
  if (!info) return;
  const bool spoken = info->spoken;
  int lines = 1;
  if (!spoken) {
    says = mFont::tahoma_7 ? mFont::tahoma_7->splitFontArray(info->s, sayWidth - 10) : std::vector<std::string>{info->s};
    lines = static_cast<int>(says.size());
  } else {
    says = {info->s};
    // The wrap width of 120 must match the one in paintSpoken, or the box height no longer fits
    // the rows drawn. At zoom 1 the text counts as one row.
    if (mGraphics::zoomLevel != 1 && mFont::tahoma_7_whiteSmall) {
      lines = static_cast<int>(mFont::tahoma_7_whiteSmall->splitFontArray(info->s, 120).size());
    }
  }
  sayRun = 7;
  X = cx - sayWidth / 2 - 1;
  // Y and H grow together, so an unspoken box keeps its bottom at cy - ch - 10 and grows upwards.
  // Three rows give H = 49 and Y = cy - ch - 59.
  Y = cy - lines * 12 - ch - 23;
  W = sayWidth + 2 + (spoken ? 30 : 0);
  H = lines * 12 + 13 + (spoken ? 5 : 0);
}

void Info::update() {
  // A timed entry is skipped here, because InfoMe::update counts it down by the clock.
  if (infoWaitToShow.size() == 0 || !info || info->timeCount > 0) return;
  if (++time < info->speed) return;
  time = 0;
  infoWaitToShow.removeElementAt(0);
  if (infoWaitToShow.size() > 0) {
    showFirst();
  } else {
    info.reset();
    says.clear();
  }
}

void Info::hide() {
  // The info pointer stays set, so update and paint test the queue before they use it.
  says.clear();
  infoWaitToShow.removeAllElements();
}

// 5 is the value p1 starts with.
bool Info::isEmpty() const { return p1 == 5 && infoWaitToShow.size() == 0; }

void Info::perform(int idAction, const std::any&) {
  if (idAction == 1000) ChatTextField::gI().startChat(&GameScr::gI(), mResources::chat_player);
}

void Info::paint(mGraphics& g, int px, int py, int dir) {
  if (infoWaitToShow.size() == 0) return;
  if (!gocnhon) gocnhon = GameCanvas::loadImage("/mainImage/myTexture2dgocnhon.png");
  // Saved because painting moves the origin, and paintSpoken also resets it on one of its ways
  // out; the caller gets its own translation back.
  const int savedX = g.translateX, savedY = g.translateY;
  const bool savedTranslate = g.isTranslate;
  g.translate(px, py);
  if (!says.empty() && type != 1 && info) {
    int ax = cx, ay = cy;
    if (outSide) {
      ax -= GameScr::cmx;
      ay = ay - GameScr::cmy + 35;
    }
    const int k = mGraphics::zoomLevel == 1 ? 0 : 10;
    if (info->spoken) {
      mSystem::paintPopUp2(g, X - 23, Y - k / 2, W + 15, H + k + (GameCanvas::isTouch ? 0 : 14));
      paintSpoken(g, k);
    } else {
      PopUp::paintPopUp(g, X, Y, W, H, 16777215, false);
      const int py0 = ay - ch + sayRun - 18;
      if (dir == 1) {
        g.drawRegion(gocnhon, 0, 0, 9, 8, mGraphics::TRANS_NONE, ax - 18, py0, StaticObj::TOP_LEFT);
      } else {
        g.drawRegion(gocnhon, 0, 0, 9, 8, mGraphics::TRANS_MIRROR, ax + 17, py0, StaticObj::TOP_LEFT);
      }
      paintRows(g, ax, ay);
    }
  }
  g.translateX = savedX;
  g.translateY = savedY;
  g.isTranslate = savedTranslate;
}

void Info::paintRows(mGraphics& g, int ax, int ay) {
  const int rows = static_cast<int>(says.size());
  // Kept across rows, so a colour set by markup on one row also holds for the wrapped rows after
  // it. In "|2|text" the second part is the colour and the third the text; an unreadable number
  // counts as 0.
  int color = -1;
  for (int i = 0; i < rows; ++i) {
    std::string text = says[static_cast<size_t>(i)];
    if (!text.empty() && text[0] == '|') {
      const auto parts = Res::split(text, "|");
      if (parts.size() > 1) color = TextParse::toInt(parts[1]).value_or(0);
      if (parts.size() == 3) {
        text = parts[2];
      } else if (parts.size() == 4) {
        text = parts[3];
      }
    }
    const auto font = mFont::markupFont(color, false);
    if (!font) continue;
    // Rows are placed upwards from the bottom. With sayRun 7, three rows lie 53, 41 and 29 above
    // ay - ch.
    font->drawString(g, text, ax, ay - ch + sayRun + 12 * (i - rows) - 24, mFont::CENTER);
  }
}

void Info::paintSpoken(mGraphics& g, int k) {
  const int barY = Y - k / 2 + k + H + (GameCanvas::isTouch ? 0 : 14);
  const int barW = W + (mSystem::clientType == 1 ? 28 : 25);
  g.setColor(4465169);
  g.fillRect(X - 23, barY, barW, 2);
  if (info->maxTime > 0) {
    g.setColor(43758);
    // The bar shrinks with the time left: 20 of 40 tenths on a width of 157 gives 78. Multiplying
    // first keeps the integer division from yielding 0.
    g.fillRect(X - 23, barY, barW * info->timeCount / info->maxTime, 2);
  }
  if (info->timeCount <= 0) return;
  // The speaker may be gone by now; then the head and name are left out and the text is still
  // drawn.
  if (const auto speaker = info->charInfo.lock()) {
    speaker->paintHead(g, X + 5, Y + H / 2, 0);
    if (const auto& nameFont = info->isChatServer ? mFont::tahoma_7b_yellowSmall2 : mFont::tahoma_7b_greenSmall) {
      nameFont->drawString(g, speaker->cName, X + 12, mGraphics::zoomLevel == 1 ? Y + 3 : Y - 3, mFont::LEFT);
    }
  }
  if (!GameCanvas::isTouch && mFont::tahoma_7b_green2Small) {
    mFont::tahoma_7b_green2Small->drawString(
        g, TField::isQwerty ? "Nh\u1EA5n Y \u0111\u1EC3 chat" : "Nh\u1EA5n # \u0111\u1EC3 chat", X + W / 2 + 10, Y + H,
        mFont::CENTER);
  }
  if (const auto& font = mFont::tahoma_7_whiteSmall) {
    if (mGraphics::zoomLevel == 1) {
      TextInfo::paint(g, info->s, X + 14, Y + H / 2 + 2, W - 16, H, font);
    } else {
      const auto lines = font->splitFontArray(info->s, 120);
      for (size_t j = 0; j < lines.size(); ++j) {
        font->drawString(g, lines[j], X + 12, Y + 9 + 12 * static_cast<int>(j), mFont::LEFT);
      }
    }
  }
  GameCanvas::resetTrans(g);
}

}  // namespace CLIENT_NS
