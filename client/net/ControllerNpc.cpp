// NPC dialogues: an NPC's menu with its speech, what an NPC says, the
// large server message with its button, and the magic bean tree.
#include <any>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/ui/Menu.h"
#include "client/world/Char.h"
#include "client/core/mSystem.h"
#include "client/world/GameScr.h"
#include "client/world/MagicTree.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

constexpr int kCaptionBytes = 2;  // an empty UTF
// Actions of the big message's button (ChatPopup): open the link, close.
constexpr int kOpenLink = 1000;
constexpr int kCloseBigMessage = 1001;
// The action of an NPC menu entry (commands without one do nothing).
constexpr int kChoose = 1;

// The NPC menu's choice goes to the server with the NPC's template id.
class ConfirmMenu : public IActionListener {
 public:
  // p has to hold an int exactly. createMenu takes the id as int, which widens the int16_t read
  // from the message; storing the short itself would make this cast fail and the choice would be
  // dropped.
  void perform(int, const std::any& p) override {
    const auto* npcId = std::any_cast<int>(&p);
    if (!npcId) return;
    ChatPopup::addChatPopup("", 1, Char::myCharz()->npcFocus);
    // The answer is the position of the chosen caption, not its text, so the menu has to keep the
    // captions in the order the server sent them.
    Service::gI().confirmMenu(*npcId, GameCanvas::menu.menuSelectedItem);
  }
};
// Menu commands hold the plain address of this listener, so it has to outlive every menu.
ConfirmMenu confirmMenu;

// The tree menu's choice goes to the server.
class TreeMenu : public IActionListener {
 public:
  // Only the selected position is sent; the command's argument is ignored, as there is one tree
  // and no id to pass on.
  void perform(int, const std::any&) override { Service::gI().getMagicTree(GameCanvas::menu.menuSelectedItem); }
};
TreeMenu treeMenu;

constexpr int kBeanPlaceBytes = 2;  // byte x, byte y

// The map's tree, made when the map had none.
std::shared_ptr<MagicTree> treeAt(int x, int y) {
  GameScr& scr = GameScr::gI();
  // Null when the map has no tree or the held object is not a MagicTree; both cases lead to a new
  // one.
  auto tree = std::dynamic_pointer_cast<MagicTree>(scr.magicTree);
  if (!tree) {
    // The size is taken before the tree is added, so it equals the index the tree is about to get:
    // with 4 NPCs in the list, it is 4.
    tree = std::make_shared<MagicTree>(GameScr::vNpc.size(), 0, x, y, MagicTree::kTemplateId, 0);
    scr.magicTree = tree;
    // The scene's tree and the entry in the NPC list are the same object, so later updates through
    // either are seen by both.
    GameScr::vNpc.addElement(tree);
  }
  // Also done for a tree that already existed, which moves it to the position just received.
  tree->cx = x;
  tree->cy = y;
  return tree;
}

// An NPC's menu of captions, under its speech.
void createMenu(const std::vector<std::string>& captions, const std::shared_ptr<Npc>& npc, int npcId,
                const std::string& speech) {
  MyVector<std::shared_ptr<Command>> items;
  // Every command carries the same NPC id; which caption was picked is learned from the menu when
  // ConfirmMenu runs.
  for (const auto& caption : captions) items.addElement(std::make_shared<Command>(caption, &confirmMenu, kChoose, npcId));
  ChatPopup::addChatPopup(speech, 100000, npc);
  GameCanvas::menu.startAt(items, 0);
}

void onOpenUiConfirm(Message& msg) {
  myReader& r = msg.reader();
  const int16_t npcId = r.readShort();
  const std::string speech = r.readUTF();
  const int n = r.readSByte();
  // A caption takes at least two bytes, so 4 captions need 8 or more.
  r.checkCount(n, kCaptionBytes, "menu captions");
  std::vector<std::string> captions;
  for (int i = 0; i < n; ++i) captions.push_back(r.readUTF());
  auto npc = GameScr::findNPCInMap(npcId);
  // An NPC that is not on the map speaks through its avatar.
  if (!npc) {
    // The avatar follows the captions and is read only in this case, so the captions have to be
    // consumed first. The Npc made here is not entered in the map's list; it only serves as the
    // speaker.
    const int16_t avatar = r.readShort();
    npc = std::make_shared<Npc>(npcId, 0, -100, 100, npcId, avatar);
  }
  createMenu(captions, npc, npcId, speech);
}

void onOpenUiSay(Message& msg) {
  myReader& r = msg.reader();
  const int16_t npcId = r.readShort();
  const std::string text = r.readUTF();
  const auto npc = GameScr::findNPCInMap(npcId);
  // Unlike onOpenUiConfirm, there is no substitute speaker here: the text of an NPC that is not on
  // the map is dropped.
  if (!npc) return;
  ChatPopup::addChatPopupMultiLine(text, 100000, npc);
}

// Action 0 brings the tree's full state, 1 the captions of its menu, 2 just the bean count and
// time. Other actions change nothing.
void onMagicTree(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  if (action == 0) {
    const int16_t id = r.readShort();
    const std::string name = r.readUTF();
    // Declarators in one declaration are initialised from left to right, so x is certain to be
    // read before y.
    const int16_t x = r.readShort(), y = r.readShort();
    const int level = r.readSByte();
    const int16_t beans = r.readShort(), maxBeans = r.readShort();
    const std::string info = r.readUTF();
    const int seconds = r.readInt();
    const int n = r.readSByte();
    r.checkCount(n, kBeanPlaceBytes, "bean places");
    std::vector<int> px, py;
    for (int i = 0; i < n; ++i) {
      px.push_back(r.readSByte());
      py.push_back(r.readSByte());
    }
    const bool growing = r.readBool();
    // Fetched or created only after the last read, so the tree is not touched while the payload is
    // still being parsed.
    const auto tree = treeAt(x, y);
    tree->id = id;
    tree->name = name;
    tree->level = level;
    tree->currPeas = beans;
    tree->maxPeas = maxBeans;
    tree->strInfo = info;
    tree->seconds = seconds;
    // Records the local time at which seconds arrived. The two belong together, and action 2
    // renews both as well.
    tree->lastSeconds = mSystem::currentTimeMillis();
    // Entry i of both lists describes one bean place, so they are replaced together and keep equal
    // length.
    tree->peaPostionX = std::move(px);
    tree->peaPostionY = std::move(py);
    tree->isUpdate = growing;
  } else if (action == 1) {
    MyVector<std::shared_ptr<Command>> items;
    while (r.available() > 0) items.addElement(std::make_shared<Command>(r.readUTF(), &treeMenu, kChoose, std::any{}));
    GameCanvas::menu.startAt(items, 3);
  } else if (action == 2) {
    const int16_t beans = r.readShort();
    const int seconds = r.readInt();
    const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
    // This short form has no position to create a tree from, so without an existing tree it is
    // ignored.
    if (!tree) return;
    tree->currPeas = beans;
    tree->seconds = seconds;
    tree->lastSeconds = mSystem::currentTimeMillis();
  }
}

void onBigMessage(Message& msg) {
  myReader& r = msg.reader();
  const int16_t avatar = r.readShort();
  const std::string text = r.readUTF();
  const int type = r.readSByte();
  std::string caption, link;
  // Caption and link are in the payload only for type 1; reading them for another type would run
  // past its fields.
  if (type == 1) {
    caption = r.readUTF();
    link = r.readUTF();
  }
  // This Npc exists only to lend the popup its avatar and is not added to the map.
  ChatPopup::addBigMessage(text, 100000, std::make_shared<Npc>(-1, 0, 0, 0, 0, avatar));
  const auto cp = ChatPopup::serverChatPopUp;
  if (!cp) return;
  // Places the button relative to the screen: at 320 by 240 it lands at x 125, y 205.
  const int x = GameCanvas::w / 2 - 35, y = GameCanvas::h - 35;
  // The popup owns this command, and the command points back to it by plain pointer; a shared
  // pointer there would keep the popup alive through itself.
  cp->cmdMsg1 = type == 1 ? std::make_shared<Command>(caption, cp.get(), kOpenLink, link, x, y)
                          : std::make_shared<Command>(mResources::CLOSE, cp.get(), kCloseBigMessage, std::any{}, x, y);
}

// A new NPC message needs a row here as well as its handler, since nothing else refers to these
// functions.
constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::BIG_MESSAGE, &onBigMessage, nullptr},
    {Table::First, Cmd::MAGIC_TREE, &onMagicTree, nullptr},
    {Table::First, Cmd::OPEN_UI_CONFIRM, &onOpenUiConfirm, nullptr},
    {Table::First, Cmd::OPEN_UI_SAY, &onOpenUiSay, nullptr},
};

}  // namespace

std::span<const MessageRoute> npcRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
