/*
 * Forwards to the instance's own settings store and mod texts, so a test can write through one
 * instance and read through the other.
 */
#include "tests/app/probes/ModProbe.h"

#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS::modprobe {

// Numbers go in as 64-bit values and come back through LoadDataLong, the matching reader.
void saveNumber(const std::string& key, int64_t value) { Utils::SaveData(key, value); }
int64_t loadNumber(const std::string& key) { return Utils::LoadDataLong(key); }
void saveText(const std::string& key, const std::string& text) { Utils::SaveData(key, text); }
std::string loadText(const std::string& key) { return Utils::LoadDataString(key); }
std::string settingsFolder() { return Utils::dataPath().string(); }

void loadModLanguage(int8_t language) { Strings::LoadLanguage(language); }
std::string modZoneWord() { return Strings::zone; }

}  // namespace CLIENT_NS::modprobe
