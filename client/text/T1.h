#pragma once
// The Vietnamese language pack. load() is generated at build time from
// client/text/packs/T1.tsv; it assigns the text table's slots.
#include "client/text/mResources.h"

namespace CLIENT_NS {

class T1 : public mResources {
 public:
  static void load();
};

}  // namespace CLIENT_NS
