#pragma once
// The Indonesian language pack. load() is generated at build time from
// client/text/packs/T3.tsv; it assigns the text table's slots.
#include "client/text/mResources.h"

namespace CLIENT_NS {

class T3 : public mResources {
 public:
  static void load();
};

}  // namespace CLIENT_NS
