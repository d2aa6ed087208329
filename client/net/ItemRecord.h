#pragma once
// Parts of item records that several message families read alike.
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Item;
class ItemTemplate;
class myReader;

// byte n, then n options of ubyte id and ushort param; GameError for a count
// beyond the bytes left.
void readItemOptions(myReader& r, Item& item);
// The item template of id; GameError for one the game data does not hold.
std::shared_ptr<ItemTemplate> knownItemTemplate(int16_t id);
// The terms of a consigned item: short item id, int coin price, int gem
// price, byte consignment state, int quantity, byte own (1).
void readConsignmentTerms(myReader& r, Item& item);
// byte has-part; when 1, four shorts (head, body, leg, bag): the look the
// character tries on with the item.
void readPreviewParts(myReader& r, Item& item);

}  // namespace CLIENT_NS
