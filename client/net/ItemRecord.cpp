/*
 * Reads item fields shared by several messages straight from the reader into an Item. The reads
 * must follow the wire order exactly, since one skipped or widened field shifts everything after
 * it.
 */
#include "client/net/ItemRecord.h"

#include <string>

#include "client/net/myReader.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplates.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {
constexpr int kOptionBytes = 3;  // ubyte id, ushort param
}  // namespace

void readItemOptions(myReader& r, Item& item) {
  const int n = r.readSByte();
  // Checked before the loop, so a bad count fails before an option is added: 5 options need 15
  // bytes.
  r.checkCount(n, kOptionBytes, "item options");
  for (int k = 0; k < n; ++k) {
    const int id = r.readUnsignedByte();
    const int param = r.readUnsignedShort();
    // Appends, so options the item already holds stay.
    item.itemOption.push_back(std::make_shared<ItemOption>(id, param));
  }
}

std::shared_ptr<ItemTemplate> knownItemTemplate(int16_t id) {
  auto t = ItemTemplates::get(id);
  if (!t) throw GameError("unknown item template " + std::to_string(id));
  return t;
}

void readConsignmentTerms(myReader& r, Item& item) {
  item.itemId = r.readShort();
  item.buyCoin = r.readInt();
  item.buyGold = r.readInt();
  item.buyType = r.readSByte();
  item.quantity = r.readInt();
  item.isMe = r.readSByte() == 1;
}

void readPreviewParts(myReader& r, Item& item) {
  // For a value other than 1 nothing more is read and the item's parts stay as they were.
  if (r.readSByte() != 1) return;
  const int16_t head = r.readShort();
  const int16_t body = r.readShort();
  const int16_t leg = r.readShort();
  const int16_t bag = r.readShort();
  item.setPartTemp(head, body, leg, bag);
}

}  // namespace CLIENT_NS
