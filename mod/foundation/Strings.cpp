#include "mod/foundation/Strings.h"

#include <arpa/inet.h>

#include <cstdlib>

#include "client/core/RovinUtil.h"
#include "client/text/mResources.h"
#include "client/ui/TextCase.h"
#include "mod/foundation/StringsEN.h"
#include "mod/foundation/StringsVI.h"

namespace CLIENT_NS {
namespace {
std::string builtInList() {
  const std::string host = Strings::gameHost();
  return "Vũ Trụ 1:" + host + ":14445:0,Vũ Trụ 2:" + host + ":14446:0,0,0";
}

constexpr std::string_view kLevel = "{level}";
}  // namespace

std::string Strings::gameHost() {
  if (const char* h = std::getenv("TWINTAB_GAME_HOST"); h && *h) {
    in_addr addr{};
    if (inet_pton(AF_INET, h, &addr) == 1) return h;
  }
  return "127.0.0.1";
}

std::string Strings::DEFAULT_IP_SERVERS = builtInList();

// After DEFAULT_IP_SERVERS (same source file: initialised in order).
const bool Strings::initialised_ = Strings::initialise();

bool Strings::initialise() {
  LoadLanguage(0);
  return true;
}

void Strings::LoadLanguage(int8_t newLanguage) {
  if (newLanguage == 0) {
    LoadLanguageVI();
  } else {
    LoadLanguageEN();
  }
}

void Strings::LoadLanguageVI() {
  StringsVI::load();
  buildReduceGraphicsChoices();
}

void Strings::LoadLanguageEN() {
  StringsEN::load();
  buildReduceGraphicsChoices();
}

void Strings::buildReduceGraphicsChoices() {
  const std::string level = TextCase::toLower(Strings::level);
  std::vector<std::string> choices = *setReduceGraphicsChoices.get();
  for (std::string& c : choices) c = RovinUtil::replace(c, kLevel, level);
  setReduceGraphicsChoices = std::move(choices);
}

std::string Strings::OnOffStatus(bool value) {
  // The Indonesian client pack has one word ("Pilih") for both; there the
  // mod's own words, of the set it shows (English), tell the two apart.
  if (mResources::language == mResources::INDONESIA) return value ? switchedOn : switchedOff;
  return value ? mResources::ON : mResources::OFF;
}

}  // namespace CLIENT_NS
