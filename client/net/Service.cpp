#include "client/net/Service.h"

namespace CLIENT_NS {

Service& Service::gI() {
  static Service instance;
  return instance;
}

void Service::requestIcon(int) {}

void Service::getEffData(int) {}

}  // namespace CLIENT_NS
