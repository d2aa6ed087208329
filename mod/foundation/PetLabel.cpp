/*
 * Fills the pet word into a label at each reading.
 */
#include "mod/foundation/PetLabel.h"

#include "client/core/RovinUtil.h"
#include "client/text/mResources.h"

namespace CLIENT_NS {

// An unset word leaves the placeholder's place empty.
std::string PetLabel::str() const { return RovinUtil::replace(text_, PET, mResources::pet.value_or("")); }

}  // namespace CLIENT_NS
