/*
 * Shows the player's cards as a scrolling list with a detail bubble, and asks the server to use or
 * stop one. The lists and counters are static and are replaced together when the server's cards
 * arrive, while the selection, scroll offset and bubble belong to the single screen instance.
 * Every change of selection passes through choose, which clamps and scrolls, and then renew, which
 * rebuilds the command and bubble. Using a card only sends a request; refresh redraws the details
 * once the card data has changed.
 */
#include "client/world/RadarScr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ItemOption.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

using CK = CanvasKey;

// Bubble rows: a blue title, plain text, options in green once the card's
// level reaches theirs (the row markup of ChatPopup).
constexpr const char* kTitleRow = "|2|";
constexpr const char* kTextRow = "|6|0|";
constexpr const char* kActiveRow = "|4|0|";
constexpr int kIconSize = 20;

}  // namespace

RadarScr::RadarScr() {
  cmdUse = std::make_shared<Command>(mResources::USE, this, ACTION_USE, std::any{});
  cmdBack = std::make_shared<Command>(mResources::BACK, this, ACTION_BACK, std::any{});
}

std::shared_ptr<Info_RadaScr> RadarScr::find(int16_t id) {
  for (const auto& c : list) {
    if (c && c->id == id) return c;
  }
  return nullptr;
}

// The derived list and counts are rebuilt before show, which clamps the old selection to the new
// list's size.
void RadarScr::SetRadarScr(MyVector<std::shared_ptr<Info_RadaScr>> cards) {
  list = std::move(cards);
  SetListUse();
  SetNum();
  gI().show();
}

void RadarScr::SetListUse() {
  listUse.removeAllElements();
  for (const auto& c : list) {
    if (c && c->isUse) listUse.addElement(c);
  }
}

void RadarScr::SetNum() {
  num = 0;
  // Null entries count toward the total but not toward the owned cards.
  numMax = list.size();
  for (const auto& c : list) {
    if (c && c->level > 0) ++num;
  }
}

void RadarScr::request() { Service::gI().SendRada(kAskCards, -1); }

void RadarScr::refresh() {
  // Uses instance rather than gI(), so a card change does not create a screen that was never
  // opened.
  if (instance) instance->renew();
}

std::shared_ptr<Info_RadaScr> RadarScr::chosen() const {
  return selected >= 0 && selected < list.size() ? list.elementAt(selected) : nullptr;
}

// Half the screen less a margin on both sides, but at least 60: a width of 320 gives 148, and a
// width of 100 gives 60 instead of 38.
int RadarScr::listWidth() { return std::max(GameCanvas::w / 2 - 2 * kListX, 60); }

int RadarScr::bubbleWidth() { return std::max(GameCanvas::w - listWidth() - 4 * kListX, 60); }

// Rows are 30 pixels apart. Row 3 starts at 24 + 90 = 114 unscrolled, and at 84 with cmy at 30.
int RadarScr::rowY(int i) const { return kListY + i * (kRowH + kRowGap) - cmy; }

int RadarScr::visibleRows() const {
  // At least one row is assumed, so the scrolling in choose still works on a very low screen.
  return std::max(1, (GameCanvas::h - mScreen::cmdH - kListY - 4) / (kRowH + kRowGap));
}

void RadarScr::show() {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order.
  selected = std::clamp(selected, 0, std::max(list.size() - 1, 0));
  choose(selected);
  right = cmdBack;
  center.reset();
  switchToMe();
}

void RadarScr::choose(int row) {
  // An empty list must leave here, because the clamp below would get an upper bound of -1.
  if (list.size() == 0) {
    selected = 0;
    cmy = 0;
    renew();
    return;
  }
  selected = std::clamp(row, 0, list.size() - 1);
  // The chosen row stays in view.
  const int step = kRowH + kRowGap;
  const int first = cmy / step;
  if (selected < first) cmy = selected * step;
  // Scrolls just far enough to make the chosen row the last one in view: with 6 visible rows,
  // choosing row 6 from the top sets cmy to (6 - 6 + 1) * 30 = 30.
  if (selected >= first + visibleRows()) cmy = (selected - visibleRows() + 1) * step;
  renew();
}

void RadarScr::renew() {
  const auto card = chosen();
  left = card && card->level > 0 ? cmdUse : nullptr;
  // One command serves both purposes, so its caption has to follow the card's state each time.
  if (card) cmdUse->caption = card->isUse ? mResources::CANCEL : mResources::USE;
  if (!card) {
    // Without a card the old bubble must go, or paint would keep showing it.
    detail.reset();
    return;
  }
  detail = std::make_shared<ChatPopup>();
  detail->sayWidth = bubbleWidth();
  detail->cx = GameCanvas::w - detail->sayWidth - kListX - 2;
  detail->cy = kListY;
  detail->ch = std::max(GameCanvas::h - mScreen::cmdH - kListY - 6, 40);
  std::vector<std::string> rows{kTitleRow + card->name,
                                kTextRow + mResources::rank + " " + std::to_string(card->rank) + ", " +
                                    mResources::level + " " + std::to_string(card->level),
                                "--"};
  if (const auto& font = mFont::tahoma_7) {
    for (auto& line : font->splitFontArray(card->info, detail->sayWidth - 10)) rows.push_back(kTextRow + line);
  }
  for (const auto& o : card->itemOption) {
    // A card of level 2 shows an option with activeCard 2 in the active style and one with
    // activeCard 3 as plain text.
    if (o) rows.push_back((card->level >= o->activeCard ? kActiveRow : kTextRow) + o->getOptionString());
  }
  detail->says = std::move(rows);
}

void RadarScr::perform(int idAction, const std::any&) {
  // Holding a second reference keeps the screen alive until the call ends, even if the action
  // drops instance.
  const auto self = instance;
  switch (idAction) {
    case ACTION_USE:
      // The level is checked again because the fire key calls this directly, without going through
      // the left command.
      if (const auto card = chosen(); card && card->level > 0) {
        Service::gI().SendRada(card->isUse ? kStopCard : kUseCard, card->id);
      }
      break;
    case ACTION_BACK:
      GameScr::gI().comeBack();
      break;
    default:
      break;
  }
}

void RadarScr::update() {
  // A new screen size lays the bubble out again.
  if (detail && detail->sayWidth != bubbleWidth()) renew();
}

void RadarScr::updateKey() {
  const auto self = instance;
  auto& pressed = GameCanvas::keyPressed;
  // choose clamps, so moving up from the first row or down from the last stays there instead of
  // wrapping.
  if (CK::take(CK::up())) choose(selected - 1);
  if (CK::take(CK::down())) choose(selected + 1);
  if (pressed[CK::fire()]) {
    pressed[CK::fire()] = false;
    perform(ACTION_USE, {});
  }
  if (GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick) {
    for (int i = 0; i < list.size(); ++i) {
      // A row whose top has scrolled above the list is not tappable, even if its lower part still
      // shows.
      if (GameCanvas::isPointerHoldIn(kListX, rowY(i), listWidth(), kRowH) && rowY(i) >= kListY) {
        choose(i);
        break;
      }
    }
  }
  mScreen::updateKey();
  GameCanvas::clearKeyPressed();
}

void RadarScr::paintRow(mGraphics& g, const Info_RadaScr& card, int y, bool isChosen) {
  const int w = listWidth();
  g.setColor(isChosen ? kChosenColour : kRowColour);
  g.fillRect(kListX, y, w, kRowH);
  if (card.isUse) {
    g.setColor(kInUseColour);
    g.fillRect(kListX, y, kMarkW, kRowH);
  }
  SmallImage::drawSmallImage(g, card.idIcon, kListX + kMarkW + 2 + kIconSize / 2, y + kRowH / 2, mGraphics::TRANS_NONE,
                             StaticObj::VCENTER_HCENTER);
  // The name starts at 6 + 4 + 20 + 6 = 36, to the right of the mark and icon.
  const int tx = kListX + kMarkW + kIconSize + 6;
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, card.name, tx, y + 2, mFont::LEFT);
  mFont::drawIfAny(
      g, mFont::tahoma_7,
      mResources::rank + " " + std::to_string(card.rank) + "  " + mResources::level + " " + std::to_string(card.level),
      tx, y + 15, mFont::LEFT);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, std::to_string(card.amount) + "/" + std::to_string(card.max_amount),
                   kListX + w - 4, y + 2, mFont::RIGHT);
  if (card.isUse) mFont::drawIfAny(g, mFont::tahoma_7_green, mResources::used, kListX + w - 4, y + 15, mFont::RIGHT);
}

void RadarScr::paint(mGraphics& g) {
  GameCanvas::resetTrans(g);
  g.setColor(kBackColour);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  mFont::drawIfAny(g, mFont::tahoma_7b_white, std::to_string(num) + "/" + std::to_string(numMax),
                   kListX + listWidth() / 2, 6, mFont::CENTER);
  g.setClip(0, kListY, GameCanvas::w, GameCanvas::h - mScreen::cmdH - kListY);
  for (int i = 0; i < list.size(); ++i) {
    const int y = rowY(i);
    // Rows wholly outside the list are skipped; the clip set above trims those partly inside.
    if (y + kRowH < kListY || y > GameCanvas::h) continue;
    if (const auto& card = list.elementAt(i)) paintRow(g, *card, y, i == selected);
  }
  GameCanvas::resetTrans(g);
  if (detail) detail->paintRada(g, 0);
  mScreen::paint(g);
}

}  // namespace CLIENT_NS
