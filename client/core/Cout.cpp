/*
 * Passes LogError on to the platform's error log.
 */
#include "client/core/Cout.h"

#include "platform/Log.h"

namespace CLIENT_NS {

void Cout::LogError(std::string_view str) { platform::Log::error(str); }

}  // namespace CLIENT_NS
