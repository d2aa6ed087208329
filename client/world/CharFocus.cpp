// The own character's targets: the focus search by reach, the manual focus and
// the focus cycle by key.
#include "client/world/Char.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/Npc.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {
namespace {

// The camera rectangle with a margin, for visibility tests.
bool onScreen(int x, int y) {
  // The bottom edge alone is widened, by 30 px; the other three edges are the exact camera edges,
  // and points lying on an edge count as inside.
  return x >= GameScr::cmx && x <= GameScr::cmx + GameCanvas::w && y >= GameScr::cmy &&
         y <= GameScr::cmy + GameCanvas::h + 30;
}

// The larger of the two axis differences, not the straight line: from (0,0) to (30,40) it gives 40
// rather than 50. The searches below compare candidates by this value.
int distance(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }

}  // namespace

// ------------------------------------------------------------------- focus

void Char::clearFocus(int index) {
  // The index names the kind that stays: 0 mob, 1 NPC, 2 character, 3 item. Another value, such as
  // the -1 that searchFocus() passes when it found nothing, changes nothing.
  switch (index) {
    case 0:
      deFocusNPC();
      charFocus.reset();
      itemFocus.reset();
      break;
    case 1:
      mobFocus.reset();
      charFocus.reset();
      itemFocus.reset();
      break;
    case 2:
      mobFocus.reset();
      deFocusNPC();
      itemFocus.reset();
      break;
    case 3:
      mobFocus.reset();
      deFocusNPC();
      charFocus.reset();
      break;
    default:
      break;
  }
}

void Char::deFocusNPC() {
  // For a character other than the own one this returns early and leaves npcFocus as it is, so
  // clearFocus() does not drop the NPC there either.
  if (!me) return;
  npcFocus.reset();
  // An open menu keeps its chat popup; otherwise the popup goes together with the NPC focus.
  if (!GameCanvas::menu.showMenu) chatPopup.reset();
}

void Char::focusManualTo(const std::shared_ptr<IMapObject>& o) {
  // The new target is stored first and clearFocus() then drops the other three kinds, so a single
  // focus remains. A null object matches no cast and leaves the targets alone.
  if (auto m = std::dynamic_pointer_cast<Mob>(o)) {
    mobFocus = m;
    clearFocus(0);
  } else if (auto n = std::dynamic_pointer_cast<Npc>(o)) {
    npcFocus = n;
    clearFocus(1);
  } else if (auto c = std::dynamic_pointer_cast<Char>(o)) {
    charFocus = c;
    clearFocus(2);
  } else if (auto i = std::dynamic_pointer_cast<ItemMap>(o)) {
    itemFocus = i;
    clearFocus(3);
  }
  // This flag lets searchFocus() keep the target while it is in the camera view, even outside the
  // reach used by the automatic search.
  isManualFocus = true;
}

bool Char::isMeCanAttackOtherPlayer(const std::shared_ptr<Char>& cAtt) {
  if (!cAtt || !myskill || !myskill->tmpl()) return false;
  const int type = myskill->tmpl()->type;
  // The skill in hand can rule out the attack before PK modes, marks and flags are looked at.
  if (type == 2 || type == 4) return false;
  if (cAtt->isDeadOrDying()) return false;
  const int a = cTypePk, b = cAtt->cTypePk;
  // One matching clause is enough. For the flags, 3 against 5 may fight, 3 against 3 may not, 8
  // may fight every nonzero flag including another 8, and 0 fights nobody by flag. A kill mark
  // counts from either side, except on maps where isLang() holds.
  return (a == PK_DOSAT && b == PK_DOSAT) || a == PK_TUDO || b == PK_TUDO || (a == PK_PHE && b == PK_PHE) ||
         (a == PK_TUYETSAT && b == PK_TUYETSAT) || testCharId == cAtt->charID ||
         ((killCharId == cAtt->charID || cAtt->killCharId == charID) && !isLang(TileMap::mapID)) ||
         (cFlag == 8 && cAtt->cFlag != 0) || (cFlag != 0 && cAtt->cFlag == 8) ||
         (cFlag != 0 && cAtt->cFlag != 0 && cFlag != cAtt->cFlag);
}

// charFocus is a weak reference, so a character that is gone locks to null and the answer is
// false.
bool Char::canAttackFocusedPlayer() { return isMeCanAttackOtherPlayer(charFocus.lock()); }

void Char::dropDuelFocus() {
  // In these two PK modes the character focus survives while the other kinds are dropped, except a
  // mob focus on mobMe. In other modes nothing happens.
  if (cTypePk != PK_DOSAT && cTypePk != PK_TUYETSAT) return;
  if (mobFocus && mobFocus != mobMe) mobFocus.reset();
  deFocusNPC();
  itemFocus.reset();
}

namespace {

bool inNpcBox(const Char& me, const Npc& n) {
  const int dx = std::abs(n.cx - me.cx), dy = std::abs(n.cy - me.cy);
  // Template 6 has to be approached much closer, 20 by 10 px instead of 80 by 30.
  if (n.templateId() == 6) return dx <= 20 && dy <= 10;
  return dx <= 80 && dy <= 30;
}

bool inWideBox(const Char& me, int x, int y) { return std::abs(x - me.cx) <= 80 && std::abs(y - me.cy) <= 30; }

}  // namespace

// True means the present NPC is still in reach and nothing was searched. False means the old focus
// is dropped, and found holds the nearest candidate or stays null. The other searches answer in
// the same way.
bool Char::searchNpc(int& best, std::shared_ptr<Npc>& found) {
  if (npcFocus) {
    if (inNpcBox(*this, *npcFocus)) return true;
    deFocusNPC();
    npcFocus.reset();
  }
  for (const auto& n : GameScr::vNpc) {
    if (!n || n->isHide || !n->isFocus || !inNpcBox(*this, *n)) continue;
    const int d = distance(cx, cy, n->cx, n->cy);
    // The strict comparison lets the earlier entry in the list win when two are equally near.
    if (d < best) {
      best = d;
      found = n;
    }
  }
  return false;
}

bool Char::searchItem(bool hadItemFocus, int& best, std::shared_ptr<ItemMap>& found) {
  if (itemFocus) {
    if (inWideBox(*this, itemFocus->x, itemFocus->y)) return true;
    itemFocus.reset();
  }
  // With auto on and a full bag, new candidates are limited to gold. An item already in focus is
  // tested before this and is kept whatever its type.
  const bool onlyGold = GameScr::gI().auto_ > 0 && GameScr::gI().isBagFull();
  for (const auto& i : GameScr::vItemMap) {
    if (!i) continue;
    if (onlyGold && !(i->template_ && i->template_->type == Item::TYPE_GOLD)) continue;
    // Replacing a focus that was just lost uses the wide 80 by 30 box; a fresh pick uses a 48 px
    // square. The caller passes the flag because itemFocus is already empty by now.
    const bool in = hadItemFocus ? inWideBox(*this, i->x, i->y)
                                 : std::abs(i->x - cx) <= 48 && std::abs(i->y - cy) <= 48;
    if (!in) continue;
    const int d = distance(cx, cy, i->x, i->y);
    if (d < best) {
      best = d;
      found = i;
    }
  }
  return false;
}

void Char::mobBox(int& x0, int& x1, int& y0, int& y1) const {
  const int sdx = myskill ? myskill->dx : 0;
  const int sdy = myskill ? myskill->dy : 0;
  const int cls = nClass ? nClass->classId : -1;
  // These classes reach 60 px upwards before the skill's own dy is added, the others 20.
  const int reach = cls == 0 || cls == 1 || cls == 3 || cls == 5 ? -60 : -20;
  x0 = cx - (sdx + 10);
  x1 = cx + (sdx + 10);
  y0 = cy + reach - sdy;
  // The lower side is capped at 30 px below cy. Class 0 at (100,200) with dx 40 and dy 20 gets x
  // 50 to 150 and y 120 to 230, since 240 is cut to 230.
  y1 = std::min(cy + sdy + 20, cy + 30);
}

bool Char::searchMob(int& best, std::shared_ptr<Mob>& found) {
  int x0, x1, y0, y1;
  mobBox(x0, x1, y0, y1);
  const auto in = [&](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
  if (mobFocus) {
    if (mobFocus->isAlive() && in(mobFocus->x, mobFocus->y)) return true;
    mobFocus.reset();
  }
  for (const auto& m : GameScr::vMob) {
    if (!m || !m->isAlive() || !in(m->x, m->y)) continue;
    const int d = distance(cx, cy, m->x, m->y);
    if (d < best) {
      best = d;
      found = m;
    }
  }
  return false;
}

bool Char::searchChar(int& best, std::shared_ptr<Char>& found) {
  int x0, x1, y0, y1;
  mobBox(x0, x1, y0, y1);
  const auto in = [&](const Char& c) {
    return c.cx >= x0 && c.cx <= x1 && c.cy >= y0 && c.cy <= y1 && !c.isHide && c.statusMe != A_HIDE &&
           !c.isInvisiblez;
  };
  if (const auto c = charFocus.lock()) {
    if (in(*c)) return true;
    charFocus.reset();
  }
  // A nonzero wdx or wdy stops the pick of a new character, but the check above has already kept
  // one in reach.
  if (wdx != 0 || wdy != 0) return false;
  for (const auto& c : GameScr::vCharInMap) {
    if (!c || !in(*c)) continue;
    const int d = distance(cx, cy, c->cx, c->cy);
    if (d < best) {
      best = d;
      found = c;
    }
  }
  return false;
}

void Char::searchFocus() {
  if (!me) return;
  if (skillPaint || arr || dart) {
    // The wait is rearmed as long as an animation, arrow or dart exists, so the automatic search
    // rests for 200 further calls after the last one ends.
    timeFocusToMob = 200;
    return;
  }
  if (timeFocusToMob >= 1) {
    --timeFocusToMob;
    return;
  }
  // The view test below looks at position alone, so a manually chosen character that has hidden
  // must be dropped here.
  if (const auto c = charFocus.lock(); isManualFocus && c && (c->statusMe == A_HIDE || c->isInvisiblez)) {
    charFocus.reset();
  }
  if (GameCanvas::gameTick % 2 != 0) return;
  // A player who may be attacked stays in focus without a reach test.
  if (canAttackFocusedPlayer()) return;

  if (isManualFocus) {
    const auto focused = charFocus.lock();
    const auto inView = [](int x, int y) {
      return x >= GameScr::cmx - 10 && x <= GameScr::cmx + GameCanvas::w + 10 && y >= GameScr::cmy &&
             y <= GameScr::cmy + GameCanvas::h - GameScr::cmdBarH + 10;
    };
    const bool keep = (mobFocus && mobFocus->isAlive() && inView(mobFocus->x, mobFocus->y)) ||
                      (npcFocus && inView(npcFocus->cx, npcFocus->cy)) ||
                      (focused && inView(focused->cx, focused->cy)) ||
                      (itemFocus && inView(itemFocus->x, itemFocus->y));
    if (keep) {
      dropDuelFocus();
      return;
    }
    // The manual target has died or left the view, so the search by reach takes over from here.
    isManualFocus = false;
  }

  // Each kind keeps its current focus when it is still in reach; otherwise
  // the nearest candidate of each kind is found.
  int bestMob = INT_MAX, bestNpc = INT_MAX, bestChar = INT_MAX, bestItem = INT_MAX;
  std::shared_ptr<Mob> mob;
  std::shared_ptr<Npc> npc;
  std::shared_ptr<Char> chr;
  std::shared_ptr<ItemMap> item;
  // Read before searchItem() runs, because that call may empty itemFocus.
  const bool hadItemFocus = itemFocus != nullptr;
  // The first kind whose focus is still in reach ends the chain, and candidates found before it
  // are discarded. When the last branch is reached, all four old focuses have been dropped.
  if (searchNpc(bestNpc, npc)) {
    clearFocus(1);
  } else if (searchItem(hadItemFocus, bestItem, item)) {
    clearFocus(3);
  } else if (searchMob(bestMob, mob)) {
    clearFocus(0);
  } else if (searchChar(bestChar, chr)) {
    clearFocus(2);
  } else {
    // Ties: mob before NPC before character before item.
    int best = INT_MAX, kind = -1;
    if (mob && bestMob < best) best = bestMob, kind = 0;
    if (npc && bestNpc < best) best = bestNpc, kind = 1;
    if (chr && bestChar < best) best = bestChar, kind = 2;
    if (item && bestItem < best) best = bestItem, kind = 3;
    switch (kind) {
      case 0:
        mobFocus = mob;
        break;
      case 1:
        npcFocus = npc;
        break;
      case 2:
        charFocus = chr;
        break;
      case 3:
        itemFocus = item;
        break;
      default:
        break;
    }
    clearFocus(kind);
  }
  dropDuelFocus();
}

void Char::searchItem() {
  int best = INT_MAX;
  std::shared_ptr<ItemMap> found;
  // Keeps an item still in reach; otherwise the nearest one replaces the focus of whatever kind
  // was held.
  if (searchItem(itemFocus != nullptr, best, found)) return;
  if (!found) return;
  itemFocus = found;
  clearFocus(3);
}

void Char::findNextFocusByKey() {
  if (skillPaint || arr || dart) return;
  // The list is rebuilt on each key press as characters, mobs, items, then NPCs, and that is the
  // order in which the key steps through them.
  focus.removeAllElements();
  for (const auto& c : GameScr::vCharInMap) {
    if (c && !c->isHide && !c->isInvisiblez && c->statusMe != A_HIDE && c->isPaint()) focus.addElement(c);
  }
  for (const auto& m : GameScr::vMob) {
    if (m && m->isAlive() && m != mobMe && onScreen(m->x, m->y)) focus.addElement(m);
  }
  for (const auto& i : GameScr::vItemMap) {
    if (i && onScreen(i->x, i->y)) focus.addElement(i);
  }
  for (const auto& n : GameScr::vNpc) {
    if (n && !n->isHide && n->isPaint()) focus.addElement(n);
  }
  if (focus.size() == 0) return;
  std::shared_ptr<IMapObject> current;
  if (mobFocus) {
    current = mobFocus;
  } else if (npcFocus) {
    current = npcFocus;
  } else if (auto c = charFocus.lock()) {
    current = std::move(c);
  } else if (itemFocus) {
    current = itemFocus;
  }
  int next = 0;
  for (int i = 0; i < focus.size(); ++i) {
    if (current && focus.elementAt(i) == current) {
      // Wraps at the end: with 4 entries and the current one at index 3, (3 + 1) % 4 gives 0.
      // Without a current target, or when it is not in the list, next stays 0.
      next = (i + 1) % focus.size();
      break;
    }
  }
  focusManualTo(focus.elementAt(next));
}

}  // namespace CLIENT_NS
