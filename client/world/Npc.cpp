/*
 * Sets up, animates and draws the map's non-player characters. The constructor copies a shared
 * template's parts and name into the inherited character fields, update steps a two-pose idle
 * cycle, and paint draws the pose update chose. A hidden one neither animates nor draws its body
 * or name.
 */
#include "client/world/Npc.h"

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/Info.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

Npc::Npc(int id, int status, int x, int y, int templateId, int avatarId) {
  isFocus = true;
  isShadown = true;
  npcId = id;
  avatar = avatarId;
  cx = x;
  cy = y;
  xSd = x;
  ySd = y;
  statusMe = status;
  // The sign is tested before the cast to size_t, so a negative id never turns into a huge index.
  // When this fails template_ stays null and templateId() gives -1.
  if (id != -1 && templateId >= 0 && static_cast<size_t>(templateId) < arrNpcTemplate.size()) {
    template_ = arrNpcTemplate[static_cast<size_t>(templateId)];
  }
  if (template_) {
    head = template_->headId;
    body = template_->bodyId;
    leg = template_->legId;
    cName = template_->name;
  }
  if (templateId == 23 || templateId == 42) ch = 45;
  if (templateId == 51) {
    isShadown = false;
    duaHauIndex = status;
  }
}

void Npc::clearEffTask() {
  for (const auto& n : GameScr::vNpc) {
    if (n) n->indexEffTask = -1;
  }
}

void Npc::setStatus(int8_t status, int time) {
  duaHauIndex = status;
  seconds = time;
  last = cur = mSystem::currentTimeMillis();
}

void Npc::update() {
  if (isHide) return;
  if (++cp1 >= 30) cp1 = 0;
  // cp1 runs from 0 to 29, so each pose lasts 15 updates.
  cf = cp1 < 15 ? 0 : 1;
  if (chatInfo) chatInfo->update();
}

// The hook stands first in the condition, so it is called for hidden NPCs too, and true from it
// skips the body.
void Npc::paint(mGraphics& g) {
  // Reduced graphics draw most NPCs as plain stand-ins.
  if (GameEvents::OnNpcPaint(*this, g) || isHide || !isPaint()) return;
  paintCharBody(g, cx, cy, cdir, cf, false);
}

void Npc::paintShadow(mGraphics& g) {
  if (!isShadown) return;
  Char::paintShadow(g);
}

void Npc::paintName(mGraphics& g) {
  if (isHide || !isPaint() || !template_ || !mFont::tahoma_7b_yellow) return;
  mFont::tahoma_7b_yellow->drawString(g, template_->name, cx, cy - ch - 12, mFont::CENTER);
}

}  // namespace CLIENT_NS
