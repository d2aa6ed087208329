#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplate.h"

namespace CLIENT_NS {

class Image;

// One item in a bag, box, body slot or shop.
class Item {
 public:
  // Option ids.
  static constexpr int OPT_STAR = 34;
  static constexpr int OPT_MOON = 35;
  static constexpr int OPT_SUN = 36;
  static constexpr int OPT_COLORNAME = 41;
  static constexpr int OPT_LVITEM = 72;
  static constexpr int OPT_STARSLOT = 102;
  static constexpr int OPT_MAXSTARSLOT = 107;
  // Template types.
  static constexpr int TYPE_BODY_MIN = 0;
  static constexpr int TYPE_BODY_MAX = 6;
  static constexpr int TYPE_AO = 0;
  static constexpr int TYPE_QUAN = 1;
  static constexpr int TYPE_GANGTAY = 2;
  static constexpr int TYPE_GIAY = 3;
  static constexpr int TYPE_RADA = 4;
  static constexpr int TYPE_HAIR = 5;
  static constexpr int TYPE_DAUTHAN = 6;  // healing bean
  static constexpr int TYPE_SACH = 7;
  static constexpr int TYPE_NHIEMVU = 8;
  static constexpr int TYPE_GOLD = 9;
  static constexpr int TYPE_DIAMOND = 10;
  static constexpr int TYPE_BALO = 11;
  static constexpr int TYPE_VELKAR = 12;
  static constexpr int TYPE_MOUNT = 23;
  static constexpr int TYPE_MOUNT_VIP = 24;
  static constexpr int TYPE_TRAINSUIT = 32;
  static constexpr int TYPE_DIAMOND_LOCK = 34;
  static constexpr int TYPE_HAT = 35;
  // Places an item is shown in.
  static constexpr int UI_WEAPON = 2;
  static constexpr int UI_BAG = 3;
  static constexpr int UI_BOX = 4;
  static constexpr int UI_BODY = 5;
  static constexpr int UI_STACK = 6;
  static constexpr int UI_STACK_LOCK = 7;
  static constexpr int UI_GROCERY = 8;
  static constexpr int UI_GROCERY_LOCK = 9;
  static constexpr int UI_UPGRADE = 10;
  static constexpr int UI_UPPEARL = 11;
  static constexpr int UI_UPPEARL_LOCK = 12;
  static constexpr int UI_SPLIT = 13;
  static constexpr int UI_STORE = 14;
  static constexpr int UI_BOOK = 15;
  static constexpr int UI_LIEN = 16;
  static constexpr int UI_NHAN = 17;
  static constexpr int UI_NGOCBOI = 18;
  static constexpr int UI_PHU = 19;
  static constexpr int UI_NONNAM = 20;
  static constexpr int UI_NONNU = 21;
  static constexpr int UI_AONAM = 22;
  static constexpr int UI_AONU = 23;
  static constexpr int UI_GANGTAYNAM = 24;
  static constexpr int UI_GANGTAYNU = 25;
  static constexpr int UI_QUANNAM = 26;
  static constexpr int UI_QUANNU = 27;
  static constexpr int UI_GIAYNAM = 28;
  static constexpr int UI_GIAYNU = 29;
  static constexpr int UI_TRADE = 30;
  static constexpr int UI_UPGRADE_GOLD = 31;
  static constexpr int UI_FASHION = 32;
  static constexpr int UI_CONVERT = 33;

  std::shared_ptr<ItemTemplate> template_;  // `template` (a keyword here)
  std::vector<std::shared_ptr<ItemOption>> itemOption;
  MyVector<std::shared_ptr<ItemOption>> options;
  int itemId = 0;
  int playerId = 0;
  int indexUI = 0;  // slot in its list
  int quantity = 0;
  int quantilyToBuy = 0;
  int64_t powerRequire = 0;
  bool isLock = false;
  int sys = 0;
  int upgrade = 0;
  int buyCoin = 0, buyCoinLock = 0, buyGold = 0, buyGoldLock = 0, saleCoinLock = 0, buySpec = 0, buyRuby = 0;
  int16_t iconSpec = 0;
  int8_t buyType = -1;
  int typeUI = 0;
  bool isExpires = false;
  bool isBuySpec = false;
  bool isSelect = false;
  std::string info;
  std::string content;
  std::string reason;
  int compare = 0;
  bool isMe = false;
  bool newItem = false;
  std::string nameNguoiKyGui;  // seller of a consigned item
  int16_t headTemp = -1, bodyTemp = -1, legTemp = -1, bagTemp = -1, wpTemp = -1;
  // The parts a shop shows the own character wearing to preview the item.
  void setPartTemp(int16_t head, int16_t body, int16_t leg, int16_t bag) {
    headTemp = head;
    bodyTemp = body;
    legTemp = leg;
    bagTemp = bag;
  }
  int eff = 0;
  int indexEff = 0;
  std::shared_ptr<Image> img;
  int color = 0;
  int colorBorder = 0;
  int size = 0;

  // A worn kind: template types 0..5, 11, 23, 32 and 35.
  bool isTypeBody() const;
  // An option of that option-template id is in itemOption or options.
  bool isHaveOption(int id) const;
  // The item's expiry for its detail: the records carry no date, so only an
  // item marked expired (isExpires) has one.
  std::string getExpireString() const;
};

}  // namespace CLIENT_NS
