/*
 * Turns marked-up text into display rows and paints them in a pop-up box, with a scroller when
 * they do not fit. Both setInfo forms and pleasewait go through setupInfo, which cleans, parses
 * and wraps the text, then derives the box height, button places and scroller. Its results are
 * parallel vectors with one entry per display row, and paint and paintRow index them together, so
 * a row has to be added to all of them. update moves the reward effect, the scroller and the
 * closing timer, and paint reads that state.
 */
#include "client/ui/MsgDlg.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/Scroll.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TextCase.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/LoginScr.h"
#include "client/world/SoundMn.h"
#include "client/world/StaticObj.h"
#include "platform/Contrast.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at every position and the loop
// would not end.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

// substr clamps the count, so a text shorter than p compares unequal.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Rows that the default alignment and the row indent treat as list items.
bool startsAsItem(std::string_view s, bool withStar) {
  // parseRow passes withStar as true and paintRow as false: a "*" row is left-aligned by default
  // but does not get the deeper indent of the other marks.
  return startsWith(s, "-") || startsWith(s, "+") || startsWith(s, ">") || startsWith(s, "[*]") ||
         (withStar && startsWith(s, "*"));
}

// The outline that sets a row's text off: of the dark and the white font,
// the one further from the text's colour (dark text gets a white ring,
// yellow or white text a dark one).
std::shared_ptr<mFont> outlineFor(const mFont& font) {
  const auto& dark = mFont::tahoma_7b_dark;
  const auto& light = mFont::tahoma_7b_white;
  if (!dark || !light) return dark;
  const auto colourOf = [](const mFont& f) {
    // A negative id becomes a huge index here, fails the range test and counts as black, like an
    // id past the end of the table.
    const auto i = static_cast<size_t>(f.id);
    return i < mFont::colorJava.size() ? static_cast<uint32_t>(mFont::colorJava[i]) : 0u;
  };
  const uint32_t text = colourOf(font);
  const double fromDark = platform::contrastRatio(text, colourOf(*dark));
  // On equal contrast the dark outline wins.
  return fromDark >= platform::contrastRatio(text, colourOf(*light)) ? dark : light;
}

}  // namespace

MsgDlg::MsgDlg() {
  time = -1;
  padLeft = 35;
  if (GameCanvas::w <= 176) padLeft = 10;
  if (GameCanvas::w > 320) padLeft = 80;
}

void MsgDlg::setInfo(const std::string& text, std::shared_ptr<Command> left, std::shared_ptr<Command> center,
                     std::shared_ptr<Command> right) {
  setupInfo(text, std::move(left), std::move(center), std::move(right));
  isWait = false;
  // Cancels a deadline left by pleasewait, which would otherwise close the new message too.
  time = -1;
}

// The members are copied into by-value parameters before setupInfo overwrites them, so the buttons
// survive the call.
void MsgDlg::setInfo(const std::string& text) { setupInfo(text, left, center, right); }

void MsgDlg::show() {
  // lock gives nothing when no shared_ptr owns this object; the current dialog then stays as it
  // was.
  if (auto self = weak_from_this().lock()) GameCanvas::currentDialog = self;
  time = -1;
}

void MsgDlg::pleasewait() {
  setupInfo(mResources::PLEASEWAIT, nullptr, nullptr, nullptr);
  isWait = false;
  if (auto self = weak_from_this().lock()) GameCanvas::currentDialog = self;
  // Set after the dialog is in place; a later call to show resets time to -1 and so cancels the
  // self-closing.
  time = mSystem::currentTimeMillis() + 5000;
}

std::shared_ptr<mFont> MsgDlg::getFont(int color) {
  std::shared_ptr<mFont> f;
  switch (color) {
    case -1: f = mFont::tahoma_7; break;
    case 1:
    case 4: f = mFont::tahoma_7b_green2 ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_green; break;
    case 2: f = mFont::tahoma_7b_blue; break;
    case 3:
    case 7: f = mFont::tahoma_7b_red; break;
    case 5: f = mFont::tahoma_7_blue ? mFont::tahoma_7_blue : mFont::tahoma_7b_blue; break;
    case 6: f = mFont::tahoma_7_white; break;
    case 8: f = mFont::tahoma_7b_yellow; break;
    default: f = mFont::tahoma_7b_dark; break;
  }
  // A colour whose font is not loaded falls back to the dark bold font. That one can be null as
  // well, so callers test the result.
  return f ? f : mFont::tahoma_7b_dark;
}

std::string MsgDlg::sanitizeString(std::string_view s) {
  if (s.empty()) return "";
  std::string t(s);
  // The form with a blank goes first: a bullet plus blank becomes "- ", where the bare form alone
  // would leave two blanks.
  replaceAll(t, "\u2022 ", "- ");
  replaceAll(t, "\u2022", "- ");
  for (std::string_view star : {"\U0001F31F ", " \U0001F31F", "\U0001F31F", "\u26A1 ", " \u26A1", "\u26A1"}) {
    replaceAll(t, star, "");
  }
  replaceAll(t, "\U0001F680 ", "> ");
  replaceAll(t, "\U0001F680", "> ");
  replaceAll(t, "\U0001F451 ", "[*] ");
  replaceAll(t, "\U0001F451", "[*] ");
  std::u32string out;
  // This filter has to follow the replacements: the star, rocket and crown lie above 0xFFFF and
  // would be dropped before they could be turned into marks. Tabs fall under the control
  // characters and go too.
  for (char32_t c : platform::utf8::decode(t)) {
    if (c == platform::utf8::kReplacement || c > 0xFFFF) continue;
    if (c < 32 && c != U'\r' && c != U'\n') continue;
    out.push_back(c);
  }
  return platform::utf8::encode(out);
}

MsgDlg::MarkupRow MsgDlg::parseRow(std::string_view source) {
  MarkupRow out;
  std::string row(source);
  // "|2|1|Hello" gives colour 2, then alignment 1 and the text "Hello". In "|2|5|Hello" the 5 is
  // no alignment, so it stays and the text is "5|Hello".
  if (!row.empty() && row[0] == '|') {
    const size_t bar = row.find('|', 1);
    if (bar != std::string::npos) {
      if (const auto code = TextParse::toInt(std::string_view(row).substr(1, bar - 1))) {
        out.colour = *code;
        std::string rest = row.substr(bar + 1);
        if (const size_t bar2 = rest.find('|'); bar2 != std::string::npos) {
          const auto a = TextParse::toInt(std::string_view(rest).substr(0, bar2));
          if (a && *a >= 0 && *a <= 2) {
            out.align = *a;
            rest.erase(0, bar2 + 1);
          }
        }
        row = std::move(rest);
      }
    }
  }
  // The first tag is cut out wherever it stands and the parts around it are joined. "[icon:12] x5
  // Gem" gives icon 12 and "x5 Gem"; trimming the blank lets parseQuantity find the "x" in front.
  if (const size_t tag = row.find("[icon:"); tag != std::string::npos) {
    const size_t close = row.find(']', tag + 6);
    if (close != std::string::npos) {
      if (const auto id = TextParse::toInt(std::string_view(row).substr(tag + 6, close - tag - 6))) {
        out.icon = *id;
        row = TextParse::trimStart(row.substr(0, tag) + row.substr(close + 1));
      }
    }
  }
  out.listItem = startsAsItem(TextParse::trimStart(row), true);
  out.text = std::move(row);
  return out;
}

std::optional<MsgDlg::Quantity> MsgDlg::parseQuantity(std::string_view line) {
  if (line.size() <= 2 || (line[0] != 'x' && line[0] != 'X')) return std::nullopt;
  const size_t blank = line.find(' ');
  // For "x5 Gem" the blank is at 2 and the digits are "5", giving "x5" and "Gem". A blank at 1, as
  // in "x Gem", means there is no number.
  if (blank == std::string_view::npos || blank < 2 || !TextParse::isDigits(line.substr(1, blank - 1))) {
    return std::nullopt;
  }
  return Quantity{std::string(line.substr(0, blank)), TextParse::trim(line.substr(blank + 1))};
}

void MsgDlg::setupInfo(const std::string& text, std::shared_ptr<Command> l, std::shared_ptr<Command> c,
                       std::shared_ptr<Command> r) {
  left = std::move(l);
  center = std::move(c);
  right = std::move(r);
  // The shared dialog shows the reward effect only for the text that
  // announces it.
  isOpenReward = false;
  if (TextCase::containsIgnoreCase(text, "m\u1EDF th\u00E0nh c\u00F4ng")) {
    isOpenReward = true;
    // Restarts the effect; paint holds the box back until effTick reaches EFF_MAX_TICK.
    effTick = 0;
    if (const auto& panel = GameCanvas::panel) {
      panel->combineSuccess = -1;
      panel->isDoneCombine = true;
      panel->isCompleteEffCombine = true;
    }
    SoundMn::gI().gong();
  }

  // Worked out anew for each text because a reward uses a wider box. In a window 400 wide the
  // padding is 80 and clipW 400 - 160 - 30 = 210; for a reward it is 45 and clipW 280.
  padLeft = 35;
  if (GameCanvas::w <= 176) {
    padLeft = 10;
  } else if (GameCanvas::w > 320) {
    padLeft = isOpenReward ? 45 : 80;
  }
  clipX = padLeft + 15;
  clipW = GameCanvas::w - 2 * padLeft - 30;
  // Reset here because an earlier text with icons may have raised it to 26.
  itemH = std::max(mFont::tahoma_8b ? mFont::tahoma_8b->getHeight() : 0, 13);

  info.clear();
  fonts.clear();
  aligns.clear();
  iconIDs.clear();
  qtyStrs.clear();
  nameStrs.clear();
  isGoldList.clear();
  // Without text the vectors stay empty and paint draws an 80-high box with no rows.
  if (text.empty()) {
    scr.reset();
    h = 80;
    return;
  }

  std::string clean = sanitizeString(text);
  replaceAll(clean, "\r", "");
  int color = 0;
  bool iconBefore = false;
  bool anyIcon = false;
  size_t start = 0;
  // The test includes the end position, so "a\n" yields "a" and an empty last row, and a text that
  // cleaning emptied still yields one row.
  while (start <= clean.size()) {
    const size_t end = std::min(clean.find('\n', start), clean.size());
    std::string row = clean.substr(start, end - start);
    start = end + 1;
    // An empty source row keeps its place as a blank line and leaves the carried colour alone.
    if (row.empty()) {
      info.emplace_back();
      fonts.push_back(getFont(color));
      aligns.push_back(0);
      iconIDs.push_back(-1);
      continue;
    }
    MarkupRow parsed = parseRow(row);
    if (parsed.colour) color = *parsed.colour;
    const int icon = parsed.icon;
    // Rows are centred unless the prefix says otherwise. Icon rows, list items and all rows after
    // the first icon row default to left, which keeps a list's trailing lines flush with it.
    int rowAlign = 2;
    if (parsed.align) {
      rowAlign = *parsed.align;
    } else if (icon >= 0 || parsed.listItem || iconBefore) {
      rowAlign = 0;
    }
    row = std::move(parsed.text);
    const auto font = getFont(color);
    // With clipW 210 a plain row wraps at 200 and an icon row at 175, since the icon frame takes
    // up the left side.
    const int width = std::max(clipW - 10, 50) - (icon >= 0 ? 25 : 0);
    std::vector<std::string> lines;
    if (font) lines = font->splitFontArray(row, width);
    // Without a font or a split result the row is kept whole, so it still gets its entry.
    if (lines.empty()) lines.push_back(row);
    for (size_t i = 0; i < lines.size(); ++i) {
      info.push_back(std::move(lines[i]));
      fonts.push_back(font);
      aligns.push_back(rowAlign);
      // The icon belongs to the first wrapped line; the lines after it get -1 and are painted as
      // plain text.
      iconIDs.push_back(i == 0 ? icon : -1);
    }
    if (icon >= 0) iconBefore = anyIcon = true;
  }

  for (const std::string& row : info) {
    // Quantities are read from the wrapped lines of every row, but paintRow uses them for icon
    // rows only. Without a quantity the name is the whole row.
    auto quantity = parseQuantity(row);
    qtyStrs.push_back(quantity ? std::move(quantity->qty) : std::string());
    nameStrs.push_back(quantity ? std::move(quantity->name) : row);
    isGoldList.push_back(TextCase::containsIgnoreCase(row, "v\u00E0ng"));
  }

  const int rows = static_cast<int>(info.size());
  // Makes room for the 22-pixel icon frame, with 2 pixels above it.
  if ((anyIcon || isOpenReward) && itemH <= 25) itemH = 26;
  // Five rows of 13 give 65 + 34 = 99. The cap is applied last, so it wins over the minimum of 80
  // in a very low window. boxTop reads h, so h must be set first.
  h = std::min(std::max(rows * itemH + 34, 80), GameCanvas::h - 55);
  const int top = boxTop();
  if (GameCanvas::isTouch) placeButtons(top);
  clipY = top + 14;
  // Takes off 14 above and below, and 15 more for buttons. At h 99 this leaves 71, enough for 65
  // of rows; with buttons it leaves 56, so a scroller is made.
  clipH = std::max(h - 28 - ((left || center || right) ? 15 : 0), 30);
  if (clipH < itemH * rows) {
    scr = std::make_shared<Scroll>();
    scr->setStyle(rows, itemH, clipX, clipY, clipW, clipH, true, 1);
  } else {
    scr.reset();
  }
}

int MsgDlg::boxTop() const { return std::max(GameCanvas::h - h - 38, 10); }

// Writes the places into the commands themselves, 26 above the box's lower edge. setupInfo and
// paint both call it with the same boxTop.
void MsgDlg::placeButtons(int top) {
  const int y = top + h - 26;
  const int mid = GameCanvas::w / 2;
  if (left) {
    left->x = mid - 73;
    left->y = y;
  }
  if (right) {
    right->x = mid + 5;
    right->y = y;
  }
  if (center) {
    center->x = mid - 35;
    center->y = y;
  }
}

void MsgDlg::update() {
  // Holds the dialog alive until return: time is still read after Dialog::update, during which the
  // canvas may let go of it.
  const auto self = weak_from_this().lock();
  auto& pressed = GameCanvas::keyPressed;
  const auto fire = CanvasKey::fire();
  if (isOpenReward && effTick < EFF_MAX_TICK) {
    // A click or the fire key skips the effect. The input is used up here, before Dialog::update,
    // so that it does not also trigger a button. The sound plays once on either path, as the outer
    // test fails from then on.
    if ((GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease) || pressed[fire]) {
      GameCanvas::isPointerClick = false;
      GameCanvas::isPointerJustRelease = false;
      pressed[fire] = false;
      effTick = EFF_MAX_TICK;
      SoundMn::gI().getItem();
    } else if (++effTick == EFF_MAX_TICK) {
      SoundMn::gI().getItem();
    }
  }
  if (scr) {
    if (GameCanvas::pXYScrollMouse != 0) {
      scr->cmtoY -= GameCanvas::pXYScrollMouse * 25;
      GameCanvas::pXYScrollMouse = 0;
    }
    if (GameCanvas::keyHold[CanvasKey::up()]) {
      scr->cmtoY -= 8;
    } else if (GameCanvas::keyHold[CanvasKey::down()]) {
      scr->cmtoY += 8;
    }
    // Applied after the wheel and key steps so that they cannot push the target past either end.
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires.
    scr->cmtoY = std::clamp(scr->cmtoY, 0, std::max(scr->cmyLim, 0));
    scr->updateKey();
    scr->updatecm();
  }
  Dialog::update();
  if (time != -1 && mSystem::currentTimeMillis() > time) GameCanvas::endDlg();
}

void MsgDlg::paintRewardEffect(mGraphics& g) {
  const Image* flare = ItemMap::imageFlare.get();
  const int cx = GameCanvas::hw, cy = GameCanvas::hh;
  const int anchor = StaticObj::VCENTER_HCENTER;
  if (effTick % 3 == 0) g.drawImage(flare, cx, cy, anchor);
  // The remainders make the flares jump about. At tick 12 this one is at +14, -10, the centre one
  // shows as well, and the third is absent.
  if (effTick % 2 == 0) g.drawImage(flare, cx + (effTick % 4 != 0 ? -14 : 14), cy + (effTick % 6 != 0 ? 10 : -10), anchor);
  if (effTick % 5 == 0) g.drawImage(flare, cx + (effTick % 2 == 0 ? -20 : 20), cy + (effTick % 3 != 0 ? -14 : 14), anchor);
  // Blinks the caption: shown for four ticks out of six.
  if (effTick % 6 <= 3 && mFont::tahoma_7b_yellow) {
    mFont::tahoma_7b_yellow->drawStringBorder(g, "\u0110ANG M\u1EDE...", cx, cy + 32, mFont::CENTER, mFont::tahoma_7b_dark);
  }
}

void MsgDlg::paint(mGraphics& g) {
  // Undoes any translation left by earlier painting, so the coordinates below count from the
  // window's corner.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  if (LoginScr::isContinueToLogin) return;
  if (isOpenReward) {
    GameScr::paintBlackSky(g);
    // While the effect runs, neither the box nor Dialog::paint is reached.
    if (effTick < EFF_MAX_TICK) {
      paintRewardEffect(g);
      return;
    }
  }
  const int top = boxTop();
  const int boxW = GameCanvas::w - 2 * padLeft;
  GameCanvas::paintz.paintPopUp(padLeft, top, boxW, h, g);
  if (isOpenReward && GameCanvas::gameTick % 6 == 0) {
    g.drawImage(ItemMap::imageFlare, GameCanvas::hw, top + 15, StaticObj::VCENTER_HCENTER);
  }
  const int rows = static_cast<int>(info.size());
  if (rows > 0) {
    // Places and clip area follow the current window size on every frame, while h and padLeft stay
    // as setupInfo left them.
    if (GameCanvas::isTouch) placeButtons(top);
    clipY = top + 14;
    clipW = boxW - 30;
    clipX = padLeft + 15;
    clipH = std::max(h - ((left || center || right) ? 43 : 28), 30);
    if (scr) {
      scr->xPos = clipX;
      scr->yPos = clipY;
      scr->width = clipW;
      scr->height = clipH;
      scr->cmyLim = std::max(itemH * rows - clipH, 0);
      const int offset = scr->cmy;
      // The clip is set before the shift, so it stays on the box while the rows move beneath it.
      g.setClip(clipX, clipY, clipW, clipH);
      g.translate(0, -offset);
      for (int i = 0; i < rows; ++i) {
        const int rowY = clipY + i * itemH;
        // Skips rows wholly outside the view. At offset 30 with 13-pixel rows, rows 0 and 1 end by
        // 26 and are skipped; row 2 is drawn in part.
        if (rowY + itemH <= clipY + offset || rowY >= clipY + offset + clipH) continue;
        paintRow(g, static_cast<size_t>(i), clipX, rowY, clipW, itemH);
      }
      g.translate(0, offset);
      g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
      if (scr->cmyLim > 0) {
        const int trackX = clipX + clipW - 3;
        g.setColor(13614234);
        g.fillRect(trackX, clipY, 3, clipH);
        // The thumb's share of the track is the visible share of the rows: 56 visible of 65 gives
        // 56 * 56 / 65 = 48. At the largest offset, 9, it starts at 9 * 8 / 9 = 8 and so ends at
        // the track's end. clipH is at least 30, so the bounds stay in order.
        const int thumb = std::clamp(clipH * clipH / (itemH * rows), 14, clipH);
        g.setColor(7362882);
        g.fillRect(trackX, clipY + offset * (clipH - thumb) / scr->cmyLim, 3, thumb);
      }
    } else {
      int y = clipY + (clipH - itemH * rows) / 2;
      if (isWait) {
        GameCanvas::paintShukiren(GameCanvas::hw, y - 4, g);
        y += 8;
      }
      for (int i = 0; i < rows; ++i) paintRow(g, static_cast<size_t>(i), clipX, y + i * itemH, clipW, itemH);
    }
  }
  Dialog::paint(g);
}

void MsgDlg::paintRow(mGraphics& g, size_t idx, int rowX, int rowY, int rowW, int rowH) {
  const std::string& text = info[idx];
  // Tested before font and icon, so a row starting with "--" becomes a line whatever else it
  // holds.
  if (startsWith(text, "--")) {
    g.setColor(12097652);
    g.fillRect(rowX + 10, rowY + rowH / 2, rowW - 20, 1);
    return;
  }
  const auto font = fonts[idx] ? fonts[idx] : mFont::tahoma_7b_dark;
  if (!font) return;
  const int textY = std::max(rowY, rowY + (rowH - font->getHeight()) / 2);
  const int icon = iconIDs[idx];
  if (icon < 0) {
    const int align = aligns[idx];
    int x = rowX + (startsAsItem(TextParse::trimStart(text), false) ? 22 : 10);
    int fontAlign = mFont::LEFT;
    if (align == 1) {
      x = rowX + rowW - 10;
      fontAlign = mFont::RIGHT;
    } else if (align == 2) {
      // The box has equal padding on both sides, so the window's middle is also the row's.
      x = GameCanvas::hw;
      fontAlign = mFont::CENTER;
    }
    font->drawStringBorder(g, text, x, textY, fontAlign, outlineFor(*font));
    return;
  }
  const int boxY = rowY + (rowH - 22) / 2;
  g.setColor(2562315);
  g.drawRect(rowX + 6, boxY, 22, 22);
  g.setColor(4074522);
  g.fillRect(rowX + 7, boxY + 1, 21, 21);
  SmallImage::drawSmallImage(g, icon, rowX + 17, boxY + 11, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
  // Gold rows get a yellow name, but a quantity overrides that with white.
  std::shared_ptr<mFont> nameFont = isGoldList[idx] ? mFont::tahoma_7b_yellow : font;
  if (!qtyStrs[idx].empty()) {
    if (const auto& yellow = mFont::tahoma_7_yellow) {
      // Right-aligned into the lower right corner of the icon frame, over the picture.
      yellow->drawString(g, qtyStrs[idx], rowX + 27, boxY + 22 - yellow->getHeight(), mFont::RIGHT);
    }
    nameFont = mFont::tahoma_7b_white;
  }
  if (nameFont) nameFont->drawString(g, nameStrs[idx], rowX + 34, textY, mFont::LEFT);
}

}  // namespace CLIENT_NS
