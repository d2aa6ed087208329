/*
 * Runs the ticker around an Info bubble: lines are queued, timed, moved on and drawn beside the
 * own character. The add methods fill the queue and clear isDone; update then picks a target
 * cmtoX, cmtoY, moveCamera eases cmx, cmy towards it, and paint draws the bubble there with the
 * mascot. Setting isDone freezes the target, which lets the last line glide off the screen. The
 * timing works directly on the Info's queue, time and info pointer.
 */
#include "client/ui/InfoMe.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/GameScr.h"
#include "client/world/StaticObj.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

int screenX(const Char& c) { return c.cx - GameScr::cmx; }
int screenY(const Char& c) { return c.cy - GameScr::cmy; }

}  // namespace

InfoMe& InfoMe::gI() {
  static InfoMe instance;
  return instance;
}

InfoMe::InfoMe() : info(std::make_shared<Info>()) {}

void InfoMe::loadCharId() { charId = {}; }

void InfoMe::addInfo(const std::string& text, int Type) {
  const std::string s = Res::changeString(text);
  // Every line the game gives, a repeat of the last one too, reaches the mod.
  GameEvents::OnAddInfoMe(s);
  auto& queue = info->infoWaitToShow;
  if (queue.size() > 0 && queue.lastElement() && queue.lastElement()->s == s) return;
  // Eleven waiting become six before the new one is added, so the limit inside Info::addInfo is
  // not met on this path.
  if (queue.size() >= 11) info->dropOldest(5);
  info->addInfo(s, Type, nullptr, false);
  if (queue.size() == 1) {
    const Char& me = *Char::myCharz();
    // The first line of an empty ticker starts at the top of the screen beside the character and
    // eases down from there.
    cmy = 0;
    cmx = screenX(me) + (me.cdir == 1 ? -20 : 20);
  }
  isDone = false;
}

void InfoMe::addInfoWithChar(const std::string& s, const std::shared_ptr<Char>& c, bool isChatServer) {
  // Without a speaker the previous playerID stays.
  if (c) playerID = c->charID;
  info->addInfo(s, 3, c, isChatServer);
  isDone = false;
}

void InfoMe::hide() { info->hide(); }

void InfoMe::moveCamera() {
  if (cmy != cmtoY) {
    // Covers a quarter of the distance per tick, counted in sixteenths of a pixel. For a distance
    // of 10, cmdy becomes 40: cmy moves 2 and 8 sixteenths are carried over. Without the carry,
    // the last pixels would never be covered.
    cmvy = (cmtoY - cmy) * 4;
    cmdy += cmvy;
    cmy += cmdy >> 4;
    cmdy &= 15;
  }
  if (cmx != cmtoX) {
    cmvx = (cmtoX - cmx) * 4;
    cmdx += cmvx;
    cmx += cmdx >> 4;
    cmdx &= 15;
  }
  if (++tF == 5) {
    f = f == 0 ? 1 : 0;
    tF = 0;
  }
}

void InfoMe::glideAway() {
  const Char& me = *Char::myCharz();
  cmtoY = -40;
  cmtoX = screenX(me) + (me.cdir == 1 ? -20 : 20);
}

void InfoMe::dropAll() {
  info->time = 0;
  info->infoWaitToShow.removeAllElements();
  info->says.clear();
}

void InfoMe::update() {
  auto& queue = info->infoWaitToShow;
  // Once the queue is empty, the ticker is parked above the screen after timeW ticks. This stands
  // before the early returns, so it also happens while isUpdate is off.
  if (queue.size() == 0 && cmy != -40 && --info->timeW <= 0) {
    cmy = -40;
    dropAll();
    info->timeW = 200;
  }
  if (this == GameScr::info2.get() && GameScr::gI().popUpYesNo) return;
  if (!isUpdate) return;
  moveCamera();
  if (queue.size() == 0 || !info->info) return;
  const auto item = info->info;
  const Char& me = *Char::myCharz();
  if (!isDone) {
    // Started by doClick; it runs down while a line is shown and not yet done.
    if (timeDelay > 0 && --timeDelay == 0) {
      if (const auto panel = GameCanvas::panel) {
        panel->setTypeMessage();
        panel->show();
      }
    }
    if (GameCanvas::gameTick % 3 == 0) {
      if (me.cdir == 1) {
        cmtoX = screenX(me) - 20;
      } else if (me.cdir == -1) {
        cmtoX = screenX(me) + 20;
      }
      // Near a screen edge the target moves inwards by half the text width: 10 becomes 60 with a
      // sayWidth of 100.
      if (cmtoX < 25) {
        cmtoX += info->sayWidth / 2;
      } else if (cmtoX >= GameCanvas::w - 24) {
        cmtoX -= info->sayWidth / 2;
      }
      // The lower bound keeps tall bubbles on the screen: three rows need at least 58, which puts
      // the first row at 5 for an Info whose cy and ch are 0.
      cmtoY = std::max(screenY(me) - 40, static_cast<int>(info->says.size()) * 12 + 22);
      if (item->spoken) {
        if (info->W + 155 < GameCanvas::w - 50) {
          cmtoX = GameCanvas::w - info->W / 2 - 60;
          cmtoY = info->H + 10;
        } else {
          cmtoX = GameCanvas::w - info->W / 2 - 20;
          const bool portrait = GameCanvas::w <= GameCanvas::h && GameCanvas::w >= 220;
          cmtoY = info->H + (portrait ? 45 : 10);
        }
      }
    }
    dir = cmx <= screenX(me) ? 1 : -1;
  }

  const auto countDown = [&] {
    item->curr = mSystem::currentTimeMillis();
    // One call takes off at most one tenth, and last restarts from now, so a long stall does not
    // use up the line's time.
    if (item->curr - item->last >= 100) {
      item->last = mSystem::currentTimeMillis();
      --item->timeCount;
    }
    return item->timeCount <= 0;
  };
  if (queue.size() == 1) {
    if (item->timeCount == 0) {
      ++info->time;
      if (info->time >= item->speed) isDone = true;
      // The last line leaves in two steps. With a speed of 70 it starts to glide at tick 70 and is
      // dropped at tick 90, so it is still drawn on the way out. A line added meanwhile makes the
      // queue longer and takes the path below.
      if (info->time == item->speed) glideAway();
      if (info->time == item->speed + 20) {
        dropAll();
        info->timeW = 200;
      }
    } else if (countDown()) {
      isDone = true;
      glideAway();
      dropAll();
      // The reply button goes with the chat line it answers.
      cmdChat.reset();
    }
    return;
  }
  bool next = false;
  if (item->timeCount > 0) {
    next = countDown();
  } else if (++info->time >= item->speed) {
    info->time = 0;
    next = true;
  }
  if (next) {
    // With more lines waiting, the next one takes over in place, without a glide.
    queue.removeElementAt(0);
    info->time = 0;
    if (queue.size() > 0) {
      info->info = queue.firstElement();
      info->getInfo();
    }
  }
}

void InfoMe::paint(mGraphics& g) {
  // Reduced graphics draw a notice with an outline for the mascot.
  if (GameEvents::OnInfoMePaint(*this, g)) return;
  const bool second = this == GameScr::info2.get();
  if (second && (GameScr::isVS() || GameScr::gI().popUpYesNo)) return;
  if (!GameScr::isPaint || !isUpdate || Char::ischangingMap || ChatPopup::serverChatPopUp) return;
  mScreen* screen = GameCanvas::currentScreen.get();
  if (!dynamic_cast<GameScr*>(screen) && !dynamic_cast<CrackBallScr*>(screen)) return;
  if (second && ((GameCanvas::panel && GameCanvas::panel->isShow) || (GameCanvas::panel2 && GameCanvas::panel2->isShow))) {
    return;
  }
  // Undoes the current translation, because cmx and cmy are screen coordinates.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  info->paint(g, cmx, cmy, dir);
  if (info->info && !info->info->spoken && info->infoWaitToShow.size() > 0) {
    // The clamp keeps the gender a valid index into charId.
    const int gender = std::clamp(Char::myCharz()->cgender, 0, 2);
    const int id = charId[static_cast<size_t>(gender)][static_cast<size_t>(f)];
    SmallImage::drawSmallImage(g, id, cmx, cmy + 3 + (GameCanvas::gameTick % 10 > 5 ? 1 : 0),
                               dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, StaticObj::VCENTER_HCENTER);
  }
  g.translate(-g.getTranslateX(), -g.getTranslateY());
}

}  // namespace CLIENT_NS
