// The own disciple: whether there is one, and its details.
#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/myReader.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Skill.h"
#include "client/world/Skills.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

constexpr int kItemBytes = 2;   // an empty slot: short -1
constexpr int kSkillBytes = 2;  // short id

// The disciple page on the main panel; on a screen wide enough for two
// panels the own body and bag open beside it.
void showDisciplePage() {
  // The shared pointer is copied, so the panel stays alive through the calls below even if
  // GameCanvas::panel is replaced meanwhile.
  const auto panel = GameCanvas::panel;
  if (!panel) return;
  // The test is strict: a screen exactly two panels wide still gets the disciple page alone. A
  // second panel left from before is reused and switched to the body page.
  if (GameCanvas::w > 2 * Panel::WIDTH_PANEL) {
    if (!GameCanvas::panel2) GameCanvas::panel2 = std::make_shared<Panel>();
    const auto second = GameCanvas::panel2;
    second->setTypeBodyOnly();
    if (!second->isShow) second->show();
  }
  panel->setTypePetMain();
  if (!panel->isShow) panel->show();
}

// The first byte picks the form: 0 and 1 carry just the flag for having a disciple, 2 carries the
// full details and leaves havePet as it is. Other values are ignored.
void onPetInfo(Message& msg) {
  myReader& r = msg.reader();
  const int8_t type = r.readSByte();
  const auto& me = Char::myCharz();
  if (type == 0) {
    me->havePet = false;
    return;
  }
  if (type == 1) {
    me->havePet = true;
    return;
  }
  if (type != 2) return;
  const auto& pet = Char::myPetz();
  pet->head = r.readShort();
  // Comes before the worn items are read, so that a part taken from an item in the loop replaces
  // the default and is not overwritten by it.
  pet->setDefaultPart();
  const int n = r.readUnsignedByte();
  r.checkCount(n, kItemBytes, "disciple's worn items");
  // Clears every slot and resizes the list to the count sent, so nothing worn earlier remains.
  pet->arrItemBody.assign(static_cast<size_t>(n), nullptr);
  for (auto& slot : pet->arrItemBody) {
    slot = Controller::readItem(r, false);
    // An empty slot has no template to look at, so it stays null and keeps its place in the list.
    if (!slot) continue;
    const int part = slot->template_->part;
    if (slot->template_->type == Item::TYPE_AO) pet->body = part;
    if (slot->template_->type == Item::TYPE_QUAN) pet->leg = part;
  }
  // From here the order of the lines is the wire format. Reads through msg and through r take
  // turns on one message, so moving a line would shift every value after it.
  pet->cHP = msg.readInt3Byte();
  pet->cHPFull = msg.readInt3Byte();
  pet->cMP = msg.readInt3Byte();
  pet->cMPFull = msg.readInt3Byte();
  pet->cDamFull = msg.readInt3Byte();
  pet->cName = r.readUTF();
  pet->currStrLevel = r.readUTF();
  pet->cPower = r.readLong();
  pet->cTiemNang = r.readLong();
  pet->petStatus = r.readSByte();
  pet->cStamina = r.readShort();
  pet->cMaxStamina = r.readShort();
  pet->cCriticalFull = r.readUnsignedByte();
  pet->cDefull = r.readShort();
  const int nSkills = r.readSByte();
  r.checkCount(nSkills, kSkillBytes, "disciple's skills");
  std::vector<std::shared_ptr<Skill>> skills;
  for (int i = 0; i < nSkills; ++i) {
    const int16_t id = r.readShort();
    // Id -1 is followed by a text, which other ids do not have. The text must be read here or the
    // next id would start inside it.
    if (id == -1) {
      auto placeholder = std::make_shared<Skill>();
      placeholder->skillId = -1;
      placeholder->moreInfo = r.readUTF();
      skills.push_back(std::move(placeholder));
    } else if (auto s = Skills::get(id)) {
      // An id that Skills::get does not know is dropped, so the list can be shorter than nSkills:
      // 4 sent with 1 unknown gives 3.
      skills.push_back(std::move(s));
    }
  }
  pet->arrPetSkill = std::move(skills);
  showDisciplePage();
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::PET_INFO, &onPetInfo, nullptr},
};

}  // namespace

std::span<const MessageRoute> petRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
