#pragma once
// The client's text table: every word the client shows, one named slot per
// use, filled by a language pack (T1 Vietnamese, T2 English, T3 Indonesian).
// All state is static and so exists once per client instance; it is written
// and read on the instance's main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mResources {
 public:
  static constexpr int8_t VIETNAM = 0;
  static constexpr int8_t ENGLISH = 1;
  static constexpr int8_t INDONESIA = 2;

  // Code of the pack loaded last (any value a caller passed); 0 at start.
  static int8_t language;

  // Resource path of the login title image chosen by the last switch
  // (LoginScr::imgTitle).
  static std::string titleImagePath;

  // The slots (mResourcesSlots.def): texts are std::string; the texts that
  // start unset are std::optional<std::string> (empty until the first pack);
  // lists and lists of lists are vectors, replaced whole by every pack.
#define MRES_TEXT(name) static std::string name;
#define MRES_NULL(name) static std::optional<std::string> name;
#define MRES_LIST(name, ...) static std::vector<std::string> name;
#define MRES_LISTS(name, ...) static std::vector<std::vector<std::string>> name;
#include "client/text/mResourcesSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS

  // Stores newLanguage in `language`; for VIETNAM, ENGLISH and INDONESIA also
  // picks the title image, runs that pack and sets the server list's web
  // link. Any other code changes nothing else.
  static void loadLanguague(int8_t newLanguage);
  static void loadLanguague();  // ENGLISH

  // str with every "#" replaced by replacement.
  static std::string replace(const std::string& str, const std::string& replacement);
};

}  // namespace CLIENT_NS
