// The item confirmation the server asks for and a player's worn item options.
#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// An item option on the wire: ubyte id, ushort param.
constexpr int kOptionBytes = 3;

// The server asks to confirm an item action: byte action, byte place, byte
// index, then the question.
void onUseItem(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const int where = r.readSByte();
  const int index = r.readSByte();
  const std::string info = r.readUTF();
  if (const auto panel = GameCanvas::panel) panel->itemRequest(action, info, where, index);
}
// The options of a worn item of a character: read whole before anything
// changes.
void onRequestItemPlayer(Message& msg) {
  myReader& r = msg.reader();
  const int index = r.readUnsignedByte();
  const int id = r.readInt();
  const int n = r.readSByte();
  r.checkCount(n, kOptionBytes, "item options");
  std::vector<std::shared_ptr<ItemOption>> options;
  for (int i = 0; i < n; ++i) {
    const int option = r.readUnsignedByte();
    const int param = r.readUnsignedShort();
    options.push_back(std::make_shared<ItemOption>(option, param));
  }
  const auto& me = Char::myCharz();
  const auto c = id == me->charID ? me : GameScr::findCharInMap(id);
  if (!c || static_cast<size_t>(index) >= c->arrItemBody.size()) return;
  if (const auto& item = c->arrItemBody[static_cast<size_t>(index)]) item->itemOption = std::move(options);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::USE_ITEM, &onUseItem, nullptr},
    {Table::First, Cmd::REQUEST_ITEM_PLAYER, &onRequestItemPlayer, nullptr},
};

}  // namespace

std::span<const MessageRoute> worldRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
