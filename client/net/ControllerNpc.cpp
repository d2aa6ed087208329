// NPC dialogues: an NPC's menu with its speech, what an NPC says, and the
// large server message with its button.
#include <any>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/ui/Menu.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

namespace {

constexpr int kCaptionBytes = 2;  // an empty UTF
// Actions of the big message's button (ChatPopup): open the link, close.
constexpr int kOpenLink = 1000;
constexpr int kCloseBigMessage = 1001;
// The action of an NPC menu entry (commands without one do nothing).
constexpr int kChoose = 1;

// The NPC menu's choice goes to the server with the NPC's template id.
class ConfirmMenu : public IActionListener {
 public:
  void perform(int, const std::any& p) override {
    const auto* npcId = std::any_cast<int>(&p);
    if (!npcId) return;
    ChatPopup::addChatPopup("", 1, Char::myCharz()->npcFocus);
    Service::gI().confirmMenu(*npcId, GameCanvas::menu.menuSelectedItem);
  }
};
ConfirmMenu confirmMenu;

// An NPC's menu of captions, under its speech.
void createMenu(const std::vector<std::string>& captions, const std::shared_ptr<Npc>& npc, int npcId,
                const std::string& speech) {
  MyVector<std::shared_ptr<Command>> items;
  for (const auto& caption : captions) items.addElement(std::make_shared<Command>(caption, &confirmMenu, kChoose, npcId));
  ChatPopup::addChatPopup(speech, 100000, npc);
  GameCanvas::menu.startAt(items, 0);
}

}  // namespace

void Controller::onOpenUiConfirm(Message& msg) {
  myReader& r = msg.reader();
  const int16_t npcId = r.readShort();
  const std::string speech = r.readUTF();
  const int n = r.readSByte();
  r.checkCount(n, kCaptionBytes, "menu captions");
  std::vector<std::string> captions;
  for (int i = 0; i < n; ++i) captions.push_back(r.readUTF());
  auto npc = GameScr::findNPCInMap(npcId);
  // An NPC that is not on the map speaks through its avatar.
  if (!npc) {
    const int16_t avatar = r.readShort();
    npc = std::make_shared<Npc>(npcId, 0, -100, 100, npcId, avatar);
  }
  createMenu(captions, npc, npcId, speech);
}

void Controller::onOpenUiSay(Message& msg) {
  myReader& r = msg.reader();
  const int16_t npcId = r.readShort();
  const std::string text = r.readUTF();
  const auto npc = GameScr::findNPCInMap(npcId);
  if (!npc) return;
  ChatPopup::addChatPopupMultiLine(text, 100000, npc);
}

void Controller::onBigMessage(Message& msg) {
  myReader& r = msg.reader();
  const int16_t avatar = r.readShort();
  const std::string text = r.readUTF();
  const int type = r.readSByte();
  std::string caption, link;
  if (type == 1) {
    caption = r.readUTF();
    link = r.readUTF();
  }
  ChatPopup::addBigMessage(text, 100000, std::make_shared<Npc>(-1, 0, 0, 0, 0, avatar));
  const auto cp = ChatPopup::serverChatPopUp;
  if (!cp) return;
  const int x = GameCanvas::w / 2 - 35, y = GameCanvas::h - 35;
  cp->cmdMsg1 = type == 1 ? std::make_shared<Command>(caption, cp.get(), kOpenLink, link, x, y)
                          : std::make_shared<Command>(mResources::CLOSE, cp.get(), kCloseBigMessage, std::any{}, x, y);
}

}  // namespace CLIENT_NS
