/*
 * Declares the same set of functions once per instance namespace, so one test can call both side
 * by side.
 */
#pragma once
// Probes of the mod layer compiled into each instance (see InstanceProbe.h).
#include <cstdint>
#include <string>

// The signatures must match the definitions in the source, which is compiled with CLIENT_NS set to
// each name; a mismatch shows up only when linking.
#define TWINTAB_DECLARE_MOD_PROBE(NS)                                    \
  namespace NS::modprobe {                                               \
  void saveNumber(const std::string& key, int64_t value);                \
  int64_t loadNumber(const std::string& key);                            \
  void saveText(const std::string& key, const std::string& text);        \
  std::string loadText(const std::string& key);                          \
  std::string settingsFolder();                                          \
  /* the mod's texts */                                                  \
  void loadModLanguage(int8_t language);                                 \
  std::string modZoneWord();                                             \
  }

// Each namespace named here needs its own compiled copy of the definitions.
TWINTAB_DECLARE_MOD_PROBE(Game1)
TWINTAB_DECLARE_MOD_PROBE(Game2)
