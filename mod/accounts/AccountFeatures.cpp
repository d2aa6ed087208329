#include "mod/accounts/AccountFeatures.h"

#include "mod/foundation/FeatureRegistry.h"

namespace CLIENT_NS {

void registerAccounts(FeatureRegistry&) {}

}  // namespace CLIENT_NS
