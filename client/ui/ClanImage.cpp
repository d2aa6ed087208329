/*
 * Keeps the list of clan emblems, requesting the frames of each one added; lookup walks the list
 * and gives null for an unknown id.
 */
#include "client/ui/ClanImage.h"

#include "client/net/Service.h"

namespace CLIENT_NS {

void ClanImage::addClanImage(const std::shared_ptr<ClanImage>& cm) {
  if (!cm) return;
  Service::gI().clanImage(cm->ID);
  vClanImage.addElement(cm);
}

std::shared_ptr<ClanImage> ClanImage::getClanImage(int ID) {
  for (const auto& c : vClanImage) {
    if (c && c->ID == ID) return c;
  }
  return nullptr;
}

bool ClanImage::isExistClanImage(int ID) { return getClanImage(ID) != nullptr; }

}  // namespace CLIENT_NS
