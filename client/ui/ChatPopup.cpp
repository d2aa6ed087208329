/*
 * Creates the speech bubbles, counts them down, draws them and answers their buttons. addChatPopup
 * wraps the text, makes the bubble Char::chatPopup and puts it in Effect2::vEffect2; the dialogue
 * and big-message openers build on it, add a button or a scroller and lock the keys through
 * Char::isLockKey. From then on update places and times the bubble, paint draws it, and updateKey
 * turns keys and taps into commands that come back through perform. The open dialogue, the big
 * message, its scroller and one queued dialogue are static, so closing has to reset them as well
 * as take the bubble off the effect lists.
 */
#include "client/ui/ChatPopup.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/core/mScreen.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/Scroll.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "client/world/SoundMn.h"
#include "client/world/StaticObj.h"
#include "mod/hooks/GameEvents.h"
#include "mod/overlays/Boss.h"

namespace CLIENT_NS {
namespace {

// The NPC whose bubbles stand in for the ticker's own lines.
constexpr int kPetNpc = 5;

bool isPetNpc(const std::shared_ptr<Npc>& c) { return c && c->templateId() == kPetNpc; }

void resumeTicker() {
  if (GameScr::info1) GameScr::info1->isUpdate = true;
}

// The pet NPC's bubble holds the ticker's lines back behind an empty line
// that never times out; once the bubble has gone the held lines follow.
void releasePetLine() {
  if (!GameScr::info1) return;
  const auto& info = GameScr::info1->info;
  info->time = 0;
  // Touches only waiting lines marked FOREVER; a line queued with a speed of its own keeps it.
  for (const auto& item : info->infoWaitToShow) {
    if (item && item->speed == Info::FOREVER) item->speed = 10;
  }
}

}  // namespace

std::shared_ptr<ChatPopup> ChatPopup::addChatPopup(const std::string& chat, int howLong, std::shared_ptr<Npc> npc) {
  // Action 8000 is ignored until update has counted this down, so a press still pending from the
  // previous line does not skip the new one.
  performDelay = 10;
  auto cp = std::make_shared<ChatPopup>();
  const Menu& menu = GameCanvas::menu;
  // The screen less 30, less the menu's left edge when a menu is open, and at most 320. Without a
  // menu, a 480 wide screen gives min(450, 320) = 320 and a 240 wide one gives 210.
  cp->sayWidth = std::min(GameCanvas::w - 30 - (menu.showMenu ? menu.menuX : 0), 320);
  if (TextParse::length(chat) <= 9) cp->sayWidth = 64;
  // Comes last so that it overrides both the general width and the 64 for short texts.
  if (GameCanvas::w == 128) cp->sayWidth = 128;
  // Wraps 10 narrower than the bubble to leave a margin. Without the font the whole text becomes a
  // single row.
  cp->says = mFont::tahoma_7_red ? mFont::tahoma_7_red->splitFontArray(chat, cp->sayWidth - 10)
                                 : std::vector<std::string>{chat};
  cp->c = npc;
  cp->delay = howLong;
  // Taking this place also retires an older NPC bubble: its next update finds another bubble here
  // and removes itself.
  Char::chatPopup = cp;
  // Twelve per row plus 25, limited to the screen height less 80. Three rows give 36 + 25 = 61, as
  // sayRun is 0 in a new bubble.
  cp->ch = std::min(static_cast<int>(cp->says.size()) * 12 - cp->sayRun + 25, GameCanvas::h - 80);
  cp->mH = menu.showMenu ? 0 : 10;
  Effect2::vEffect2.addElement(cp);
  // The flag speaks for the newest bubble only, so it is cleared before the NPC is tested.
  isHavePetNpc = false;
  if (isPetNpc(npc)) {
    isHavePetNpc = true;
    if (GameScr::info1) GameScr::info1->addInfo("", 1);
  }
  // Restarts the clock, so that a timer row's first second is a whole one.
  curr = last = mSystem::currentTimeMillis();
  return cp;
}

std::shared_ptr<ChatPopup> ChatPopup::addChatPopupWithIcon(const std::string& chat, int howLong,
                                                           std::shared_ptr<Npc> npc, int idIcon) {
  auto cp = addChatPopup(chat, howLong, std::move(npc));
  cp->iconID = idIcon;
  // Room for the icon comes on top of a height that was already limited, so the result can exceed
  // that limit by 15.
  cp->ch += 15;
  return cp;
}

void ChatPopup::addChatPopupMultiLine(const std::string& chat, int howLong, std::shared_ptr<Npc> npc) {
  // Either hook can claim the text; then no bubble opens and the key lock is left as it was.
  if (Boss::HandleZonePopupMessage(chat) || GameEvents::OnChatPopupMultiLine(chat)) return;
  std::vector<std::string> all = Res::split(chat, "\n");
  // Guarantees that all[0] exists below, with an empty text as an empty row.
  if (all.empty()) all.emplace_back();
  Char::isLockKey = true;
  auto cp = addChatPopup(all[0], howLong, std::move(npc));
  currChatPopup = cp;
  // Moved only after addChatPopup has read all[0] by reference.
  cp->lines = std::move(all);
  cp->currentLine = 0;
  // The command holds a plain pointer to this bubble as its listener, so perform has to redirect
  // it when a later line takes over.
  cp->cmdNextLine = std::make_shared<Command>(cp->lines.size() == 1 ? mResources::CLOSE : mResources::CONTINUE,
                                              cp.get(), 8000, std::any{}, GameCanvas::w / 2 - 35,
                                              GameCanvas::h - 35);
  SoundMn::gI().openDialog();
}

// Queues a dialogue to follow the open one; perform starts it when the last line is closed. There
// is room for one, so a second call replaces the first. With no dialogue open it starts at once.
void ChatPopup::addNextPopUpMultiLine(const std::string& strNext, std::shared_ptr<Npc> next) {
  nextMultiChatPopUp = strNext;
  nextChar = std::move(next);
  if (!currChatPopup) {
    const auto npc = nextChar;
    // Emptied before opening, or closing this dialogue would start it a second time.
    nextMultiChatPopUp.reset();
    nextChar.reset();
    addChatPopupMultiLine(strNext, 100000, npc);
  }
}

void ChatPopup::addBigMessage(const std::string& chat, int howLong, std::shared_ptr<Npc> npc) {
  if (GameEvents::OnAddBigMessage(chat, npc)) return;
  // Has to test npc here, before the call below moves it away.
  if (!isPetNpc(npc) && GameScr::info1 && GameScr::info1->isDone) GameScr::info1->isUpdate = false;
  Char::isLockKey = true;
  auto cp = addChatPopup(chat, howLong, std::move(npc));
  serverChatPopUp = cp;
  cp->strY = 5;
  // Placed here without waiting for update, because the scroller below is laid out from cx and cy.
  cp->cx = GameCanvas::w / 2 - cp->sayWidth / 2 - 1;
  cp->cy = GameCanvas::h - cp->ch - 20;
  scr = std::make_shared<Scroll>();
  // The row height of 12 must match the step in paintRows, or the scroll range would not fit the
  // text.
  scr->setStyle(static_cast<int>(cp->says.size()), 12, cp->cx, cp->cy - cp->strY + 12, cp->sayWidth + 2, cp->ch - 25,
                true, 1);
  SoundMn::gI().openDialog();
}

void ChatPopup::removeFromEffects() {
  // The local reference keeps the bubble alive until both lists have let go of it.
  const std::shared_ptr<Effect2> effect = weak_from_this().lock();
  if (!effect) return;
  Effect2::vEffect2.removeElement(effect);
  Effect2::vEffect2Outside.removeElement(effect);
}

void ChatPopup::update() {
  // While a scroller exists, the update of any bubble keeps the ticker paused. Only the big
  // message moves the scroller, so other bubbles in the list do not advance it a second time.
  if (scr) {
    if (GameScr::info1) GameScr::info1->isUpdate = false;
    if (this == serverChatPopUp.get()) scr->updatecm();
  } else {
    resumeTicker();
  }
  cx = GameCanvas::w / 2 - sayWidth / 2 - 1;
  const auto& screen = GameScr::instance;
  // An open menu carries the bubble on its upper edge. Otherwise buttons need 20 below it and a
  // plain bubble 5: with a screen height of 240 and ch of 61, cy is 159 or 174.
  if (GameCanvas::menu.showMenu) {
    cy = GameCanvas::menu.menuY - ch;
  } else if ((screen && (screen->left || screen->center || screen->right)) || cmdNextLine || cmdMsg1) {
    strY = 5;
    cy = GameCanvas::h - ch - 20;
  } else {
    strY = 0;
    cy = GameCanvas::h - ch - 5;
  }
  // Stops at 0, which removes the bubble below. A negative delay is never changed, so such a
  // bubble has no time limit.
  if (delay > 0) --delay;
  if (performDelay > 0) --performDelay;
  if (sayRun > 1) --sayRun;
  if ((c && Char::chatPopup.get() != this) || delay == 0) {
    removeFromEffects();
    // A pet NPC's bubble that goes without its dialogue closing (its time is
    // out, or another bubble took its place) lets the ticker's lines go too,
    // unless another one of its bubbles holds them now.
    const auto& current = Char::chatPopup;
    if (isPetNpc(c) && !(current && current.get() != this && isPetNpc(current->c))) releasePetLine();
  }
}

// A row without a closing ">" comes back unchanged. A second of 0 means not started, which is what
// makes the count repeat: "<3>left" gives "3 left", "2 left", "1 left", "0 left" for one call,
// then "3 left" again.
std::string ChatPopup::timerText(std::string_view row) {
  const size_t close = row.find('>');
  if (row.empty() || row[0] != '<' || close == std::string_view::npos) return std::string(row);
  const int from = TextParse::toInt(row.substr(1, close - 1)).value_or(0);
  curr = mSystem::currentTimeMillis();
  if (second == 0) {
    second = from;
  } else if (curr - last >= 1000) {
    // Set to the present, so one call takes off at most one second even after a long pause.
    last = curr;
    --second;
  }
  return std::to_string(second) + " " + std::string(row.substr(close + 1));
}

void ChatPopup::paintRows(mGraphics& g) {
  int color = -1;
  for (size_t i = 0; i < says.size(); ++i) {
    const std::string& line = says[i];
    const int row = 12 * (static_cast<int>(i) + 1);
    if (line.rfind("--", 0) == 0) {
      g.setColor(0);
      g.fillRect(cx + 10, cy + sayRun + row - 6, sayWidth - 18, 1);
      continue;
    }
    int align = 2;
    std::string text = line;
    if (!line.empty() && line[0] == '|') {
      // "|2|1|Hi" splits into an empty part, 2, 1 and Hi: four parts, so colour 2 and align 1, the
      // right edge. Three parts leave the row centred. With any other number the raw line is
      // drawn, markup included.
      const auto parts = Res::split(line, "|");
      color = parts.size() > 1 ? TextParse::toInt(parts[1]).value_or(0) : 0;
      if (parts.size() == 3) {
        text = parts[2];
      } else if (parts.size() == 4) {
        align = TextParse::toInt(parts[2]).value_or(0);
        text = parts[3];
      }
    } else if (!line.empty() && line[0] == '<') {
      text = timerText(line);
    }
    const auto font = mFont::markupFont(color, true);
    if (!font) continue;
    const int y = cy + sayRun - strY + row;
    if (align == 1) {
      font->drawString(g, text, cx + sayWidth - 5, y, mFont::RIGHT);
    } else if (align == 2) {
      font->drawString(g, text, cx + sayWidth / 2, y, mFont::CENTER);
    } else {
      font->drawString(g, text, cx + 5, y, mFont::LEFT);
    }
  }
}

// Up to four slots share one row. Beyond that the upper row takes the odd slot: 7 slots make 4 and
// 3, and 5 stars fill the upper row and one place below.
void ChatPopup::paintStars(mGraphics& g) {
  const int m = maxStarSlot;
  if (m < 1) return;
  const int s = starSlot;
  const int xc = cx + (sayWidth + 2) / 2;
  const int anchor = StaticObj::VCENTER_HCENTER;
  // Draws all empty slots 20 apart, then the filled stars over the first of them. firstStar is the
  // number of stars in the row above, so that numbering goes on across rows.
  const auto rowOf = [&](const std::shared_ptr<Image>& img, int count, int y, int firstStar, int filled) {
    const int w = mGraphics::getImageWidth(Panel::imgMaxStar.get());
    const int x0 = xc + w - 10 * count;
    for (int i = 0; i < count; ++i) g.drawImage(Panel::imgMaxStar, x0 + 20 * i, y, anchor);
    for (int i = 0; i < filled && i < count; ++i) {
      // Stars numbered above numSlot get their own picture. With numSlot 7, the fourth star of a
      // lower row after four upper ones is 4 + 3 + 1 = 8 and qualifies.
      const auto& star = (firstStar + i + 1 > numSlot && Panel::imgStar8) ? Panel::imgStar8 : img;
      const int ws = mGraphics::getImageWidth(star.get());
      g.drawImage(star, xc + ws - 10 * count + 20 * i, y, anchor);
    }
  };
  if (m <= 4) {
    rowOf(Panel::imgStar, m, cy + ch - 13, 0, s);
    return;
  }
  imgStar = Panel::imgStar;
  nMaxslot_tren = (m + 1) / 2;
  nMaxslot_duoi = m - nMaxslot_tren;
  if (s < nMaxslot_tren) {
    rowOf(imgStar, nMaxslot_tren, cy + ch - 17, 0, s);
    rowOf(imgStar, nMaxslot_duoi, cy + ch - 8, 0, 0);
  } else {
    nslot_duoi = s - nMaxslot_tren;
    rowOf(imgStar, nMaxslot_tren, cy + ch - 17, 0, nMaxslot_tren);
    rowOf(imgStar, nMaxslot_duoi, cy + ch - 8, nMaxslot_tren, nslot_duoi);
  }
}

void ChatPopup::paint(mGraphics& g) {
  if (GameScr::activeRongThan && GameScr::isUseFreez) return;
  const bool panelOpen = GameCanvas::panel && GameCanvas::panel->isShow;
  // A new bubble stands at 0, 0 until its first update; this keeps it from flashing in the corner.
  // An open panel lifts the test.
  if ((cx < 1 || cy <= 0) && !panelOpen) return;
  PopUp::paintPopUp(g, cx, cy, sayWidth + 2, ch, 16777215, false);
  if (c) SmallImage::drawSmallImage(g, c->avatar, cx + 14, cy, mGraphics::TRANS_NONE, StaticObj::BOTTOM_LEFT);
  if (iconID != 0) {
    SmallImage::drawSmallImage(g, iconID, cx + (sayWidth + 2) / 2, cy + ch - 15, mGraphics::TRANS_NONE,
                               StaticObj::VCENTER_HCENTER);
  }
  if (scr && this == serverChatPopUp.get()) {
    const int offset = scr->cmy;
    // The clip is set before the translation, so the window stays put while the rows move behind
    // it.
    g.setClip(cx, cy, sayWidth + 2, ch - 16);
    g.translate(0, -offset);
    paintRows(g);
    g.translate(0, offset);
    GameCanvas::resetTrans(g);
  } else if (isClip) {
    g.setClip(cx, cy + 1, sayWidth + 2, ch - 17);
    g.translate(0, -cmyText);
    paintRows(g);
    g.translate(0, cmyText);
  } else if (ch >= 1) {
    g.setClip(cx + 2, cy + 2, sayWidth - 2, ch - 8);
    paintRows(g);
    GameCanvas::resetTrans(g);
  } else {
    paintRows(g);
  }
  paintStars(g);
  paintCmd(g);
}

// Draws frame and rows only, without avatar, icon, stars or buttons, and leaves the clip at the
// full screen for its caller.
void ChatPopup::paintRada(mGraphics& g, int offset) {
  PopUp::paintPopUp(g, cx, cy, sayWidth + 2, ch, 16777215, false);
  g.setClip(cx, cy + 1, sayWidth + 2, ch - 17);
  g.translate(0, -offset);
  paintRows(g);
  g.translate(0, offset);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
}

void ChatPopup::paintCmd(mGraphics& g) {
  for (const auto& cmd : {cmdNextLine, cmdMsg1, cmdMsg2}) {
    if (cmd) cmd->paint(g);
  }
}

// One step is one row of 12. std::clamp needs its upper bound not below the lower, so a negative
// lim counts as 0.
void ChatPopup::doKeyText(int d) { cmyText = std::clamp(cmyText + 12 * d, 0, std::max(lim, 0)); }

void ChatPopup::updateKey() {
  // Holds the bubble through the commands below, which can drop its other references.
  const auto self = weak_from_this().lock();
  auto& pressed = GameCanvas::keyPressed;
  auto& hold = GameCanvas::keyHold;
  const auto up = CanvasKey::up();
  const auto down = CanvasKey::down();
  if (isClip) {
    if (pressed[down]) {
      pressed[down] = false;
      doKeyText(1);
    } else if (pressed[up]) {
      pressed[up] = false;
      doKeyText(-1);
    }
    if (GameCanvas::isPointerHoldIn(cx, 0, sayWidth + 2, ch) && GameCanvas::isPointerMove) {
      // pyy is the pointer's last height, with 0 for no drag, so the first move shifts nothing.
      // Dragging from 100 up to 90 then adds 10 to cmyText.
      if (pyy == 0) pyy = GameCanvas::py;
      cmyText = std::clamp(cmyText + pyy - GameCanvas::py, 0, std::max(lim, 0));
      pyy = GameCanvas::py;
    }
    if (!GameCanvas::isPointerMove) pyy = 0;
  }
  if (scr && this == serverChatPopUp.get()) {
    const auto scroller = scr;
    if (GameCanvas::isTouch) scroller->updateKey();
    if (hold[up]) scroller->cmtoY = std::max(scroller->cmtoY - 12, 0);
    if (hold[down]) {
      pressed[down] = false;
      scroller->cmtoY = std::min(scroller->cmtoY + 12, scroller->cmyLim);
    }
  }
  // Takes the command by value, so it outlives an action that resets the member. The key is
  // cleared first, so a bubble opened by the action does not see the same press.
  const auto run = [&](std::shared_ptr<Command> cmd, CanvasKey::Index key) {
    if (!cmd) return;
    pressed[key] = false;
    mScreen::keyTouch = -1;
    cmd->performAction();
  };
  if (pressed[CanvasKey::fire()] || mScreen::getCmdPointerLast(cmdNextLine)) {
    // Fire falls back to cmdMsg1 in bubbles that have no next-line button.
    run(cmdNextLine ? cmdNextLine : cmdMsg1, CanvasKey::fire());
  }
  if (pressed[CanvasKey::LEFT_SOFT] || mScreen::getCmdPointerLast(cmdMsg1)) run(cmdMsg1, CanvasKey::LEFT_SOFT);
  if (pressed[CanvasKey::RIGHT_SOFT] || mScreen::getCmdPointerLast(cmdMsg2)) run(cmdMsg2, CanvasKey::RIGHT_SOFT);
}

void ChatPopup::closeBigMessage() {
  if (serverChatPopUp) serverChatPopUp->removeFromEffects();
  // Must go before the ticker resumes, because update pauses the ticker again for as long as a
  // scroller exists.
  scr.reset();
  Char::chatPopup.reset();
  serverChatPopUp.reset();
  resumeTicker();
  Char::isLockKey = false;
  if (isHavePetNpc && GameScr::info1) {
    const auto& info = GameScr::info1->info;
    info->time = 0;
    if (info->info) info->info->speed = 10;
  }
}

void ChatPopup::perform(int idAction, const std::any& p) {
  // Both the effect list and currChatPopup may let go of this bubble below, while its members are
  // still being read.
  const auto self = weak_from_this().lock();
  switch (idAction) {
    case 8000: {
      if (performDelay > 0) return;
      const size_t nextLine = static_cast<size_t>(currentLine) + 1;
      if (nextLine < lines.size()) {
        // Passes on the time that is left, so the lines share one limit: after 300 ticks of 100000
        // the next line starts with 99700.
        auto next = addChatPopup(lines[nextLine], delay, c);
        next->lines = lines;
        next->currentLine = currentLine + 1;
        next->cmdNextLine = cmdNextLine;
        // The button is handed on, not rebuilt; without this it would still call the bubble that
        // is being removed.
        if (cmdNextLine) cmdNextLine->actionListener = next.get();
        currChatPopup = next;
        // A line without an NPC would otherwise stay until its time is out.
        removeFromEffects();
        return;
      }
      // The old dialogue is cleared completely before a queued one opens, since opening sets the
      // same statics and locks the keys again.
      removeFromEffects();
      Char::chatPopup.reset();
      currChatPopup.reset();
      resumeTicker();
      Char::isLockKey = false;
      if (nextMultiChatPopUp) {
        const std::string text = *nextMultiChatPopUp;
        const auto npc = nextChar;
        nextMultiChatPopUp.reset();
        nextChar.reset();
        addChatPopupMultiLine(text, 100000, npc);
      } else if (isHavePetNpc) {
        releasePetLine();
      }
      return;
    }
    case 1001: closeBigMessage(); return;
    case 1000: {
      // The pointer form of any_cast gives null for an argument that is not a string; the message
      // then just closes.
      if (const auto* link = std::any_cast<std::string>(&p)) GameMidlet::platformRequest(*link);
      // Never ends the application: the big message closes as on a desktop.
      closeBigMessage();
      GameCanvas::endDlg();
      return;
    }
    default: return;
  }
}

}  // namespace CLIENT_NS
