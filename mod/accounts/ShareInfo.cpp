/*
 * Gathers the state of character, pet and map into one flat JSON message and passes it to
 * SocketClient. snapshot reads everything under WorldLock and returns null when there is nothing
 * to report, which update takes as the sign to send nothing.
 */
#include "mod/accounts/ShareInfo.h"

#include "client/core/WorldLock.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/accounts/SocketClient.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {

nlohmann::ordered_json ShareInfo::snapshot() {
  // Held until return, so all values below are read under one lock.
  WorldLock lock;
  const Char& me = *Char::myCharz();
  if (me.cName.empty()) return nullptr;
  const Char& pet = *Char::myPetz();
  nlohmann::ordered_json m;
  m["action"] = "updateInfo";
  m["status"] = Utils::status;
  m["cName"] = me.cName;
  m["cgender"] = me.cgender;
  m["mapName"] = TileMap::mapName;
  m["mapID"] = TileMap::mapID;
  m["zoneID"] = TileMap::zoneID;
  m["cx"] = me.cx;
  m["cy"] = me.cy;
  m["cHP"] = me.cHP;
  m["cHPFull"] = me.cHPFull;
  m["cMP"] = me.cMP;
  m["cMPFull"] = me.cMPFull;
  m["cStamina"] = me.cStamina;
  m["cPower"] = me.cPower;
  m["cTiemNang"] = me.cTiemNang;
  m["cHPGoc"] = me.cHPGoc;
  m["cMPGoc"] = me.cMPGoc;
  m["cDefGoc"] = me.cDefGoc;
  m["cDamGoc"] = me.cDamGoc;
  m["cCriticalGoc"] = me.cCriticalGoc;
  m["cDamFull"] = me.cDamFull;
  m["cDefull"] = me.cDefull;
  m["cCriticalFull"] = me.cCriticalFull;
  // Pet values get cPet keys because they share one flat object with the character's, where equal
  // keys would overwrite each other.
  m["cPetHP"] = pet.cHP;
  m["cPetHPFull"] = pet.cHPFull;
  m["cPetMP"] = pet.cMP;
  m["cPetMPFull"] = pet.cMPFull;
  m["cPetStamina"] = pet.cStamina;
  m["cPetPower"] = pet.cPower;
  m["cPetTiemNang"] = pet.cTiemNang;
  m["cPetDamFull"] = pet.cDamFull;
  m["cPetDefull"] = pet.cDefull;
  m["cPetCriticalFull"] = pet.cCriticalFull;
  m["xu"] = me.xu;
  m["luong"] = me.luong;
  m["luongKhoa"] = me.luongKhoa;
  return m;
}

void ShareInfo::update(int) {
  // The lock is let go before the send.
  const auto message = snapshot();
  // sendMessage needs a link; without one it throws GameError, which leaves update.
  if (!message.is_null()) SocketClient::gI().sendMessage(message);
}

}  // namespace CLIENT_NS
