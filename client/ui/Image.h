#pragma once
// Filled in with the drawing layer.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image {};

}  // namespace CLIENT_NS
