#pragma once
// The English texts of the mod. load() is generated at build time from
// mod/foundation/packs/StringsEN.tsv; it assigns every slot of Strings.
#include "mod/foundation/Strings.h"

namespace CLIENT_NS {

class StringsEN : public Strings {
 public:
  static void load();
};

}  // namespace CLIENT_NS
