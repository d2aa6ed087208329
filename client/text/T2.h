#pragma once
// The English language pack. load() is generated at build time from
// client/text/packs/T2.tsv; it assigns the text table's slots.
#include "client/text/mResources.h"

namespace CLIENT_NS {

class T2 : public mResources {
 public:
  static void load();
};

}  // namespace CLIENT_NS
