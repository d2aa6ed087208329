#pragma once
// Probes of the account manager compiled into each instance (see
// InstanceProbe.h).
#include <string>
#include <vector>

#define TWINTAB_DECLARE_ACCOUNT_PROBE(NS)                                     \
  namespace NS::accountprobe {                                                \
  /* the manager as a fresh client session has it, then its start-up read */ \
  void start();                                                               \
  /* a login appended, selected and saved, as the screen adds one */          \
  void addAndSave(const std::string& user, const std::string& password);      \
  /* the character name put into the login of that user, as a snapshot */     \
  void snapshot(const std::string& user, const std::string& name);            \
  void pause();                                                               \
  void reset();                                                               \
  /* "user/password/character name" per login of the list in memory */       \
  std::vector<std::string> accounts();                                        \
  }

TWINTAB_DECLARE_ACCOUNT_PROBE(Game1)
TWINTAB_DECLARE_ACCOUNT_PROBE(Game2)
