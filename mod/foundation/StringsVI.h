#pragma once
// The Vietnamese texts of the mod. load() is generated at build time from
// mod/foundation/packs/StringsVI.tsv; it assigns every slot of Strings.
#include "mod/foundation/Strings.h"

namespace CLIENT_NS {

class StringsVI : public Strings {
 public:
  static void load();
};

}  // namespace CLIENT_NS
