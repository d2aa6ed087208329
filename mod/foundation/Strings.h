#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/PetLabel.h"
#include "mod/foundation/SharedTexts.h"

namespace CLIENT_NS {

// The mod's own texts, Vietnamese or English, one table per client instance.
// The slots are listed in StringsSlots.def and filled by the packs
// mod/foundation/packs/StringsVI.tsv and StringsEN.tsv, which the build turns
// into StringsVI::load and StringsEN::load. Texts carry composite-format
// placeholders ("{0}") that the feature showing them fills, and colour tags.
//
// Written on the main thread (the game-start hook, the chat line's full-name
// form); a worker reads the table only while it holds the world lock. Lists
// are SharedTexts: one a feature took keeps its entries after a reload.
class Strings {
 public:
  // The game host of the built-in server list: the setting TWINTAB_GAME_HOST
  // (a dotted IPv4 address), else the loopback address.
  static std::string gameHost();
  // "name:address:port:language" entries, then the interface language and the
  // preferred server index. Loading a language leaves it.
  static std::string DEFAULT_IP_SERVERS;

#define MRES_TEXT(name) static inline std::string name;
#define MRES_NULL(name) static inline PetLabel name;
#define MRES_LIST(name, ...) static inline SharedTexts<std::vector<std::string>> name;
#define MRES_LISTS(name, ...) static inline SharedTexts<std::vector<std::vector<std::string>>> name;
#include "mod/foundation/StringsSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS

  // Vietnamese for 0, English for any other code.
  static void LoadLanguage(int8_t newLanguage);
  // The two sets LoadLanguage picks from; each assigns every slot.
  static void LoadLanguageVI();
  static void LoadLanguageEN();

  // The client's own on/off word (mResources ON / OFF) as it is now; with
  // the Indonesian client texts, whose two words are the same, the mod's.
  static std::string OnOffStatus(bool value);

 private:
  // The level word, lower-cased, into the entries of setReduceGraphicsChoices.
  static void buildReduceGraphicsChoices();
  static bool initialise();
  static const bool initialised_;
};

}  // namespace CLIENT_NS
