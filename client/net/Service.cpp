#include "client/net/Service.h"

namespace CLIENT_NS {

Service& Service::gI() {
  static Service instance;
  return instance;
}

void Service::requestIcon(int) {}

}  // namespace CLIENT_NS
