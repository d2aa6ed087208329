/*
 * Defines the storage of the text table and switches it between languages. The slot list is
 * expanded by macros, here into definitions and in the header into declarations, so both follow
 * the same list. loadLanguague then picks the title image, lets the chosen pack fill the slots and
 * sets the web link.
 */
#include "client/text/mResources.h"

#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/RovinUtil.h"
#include "client/text/T1.h"
#include "client/text/T2.h"
#include "client/text/T3.h"
#include "client/text/WebSite.h"
#include "client/ui/Image.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"

namespace CLIENT_NS {

namespace {

// length must be at least 1, since the first element is always assigned; the rest stay empty.
std::vector<std::string> initialList(size_t length, std::string first = {}) {
  std::vector<std::string> list(length);
  list[0] = std::move(first);
  return list;
}

// The title image at path, for the current zoom; none while the file is
// missing.
std::shared_ptr<Image> loadTitleImage(const char* path) {
  // Recorded before loading, so the path is known even when no image comes back.
  mResources::titleImagePath = path;
  return GameCanvas::loadImage(path);
}

}  // namespace

int8_t mResources::language = 0;
std::string mResources::titleImagePath;

#define MRES_TEXT(name) std::string mResources::name;
#define MRES_NULL(name) std::optional<std::string> mResources::name;
// The variable arguments let a slot give just a length, or a length and its first text.
#define MRES_LIST(name, ...) std::vector<std::string> mResources::name = initialList(__VA_ARGS__);
#define MRES_LISTS(name, n, m) \
  std::vector<std::vector<std::string>> mResources::name(n, std::vector<std::string>(m));
#include "client/text/mResourcesSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS

void mResources::loadLanguague(int8_t newLanguage) {
  language = newLanguage;
  switch (newLanguage) {
    case INDONESIA:
      LoginScr::imgTitle = loadTitleImage("/mainImage/logo1E.png");
      T3::load();
      break;
    case ENGLISH:
      LoginScr::imgTitle = loadTitleImage("/mainImage/logo1E.png");
      T2::load();
      break;
    case VIETNAM:
      LoginScr::imgTitle = loadTitleImage("/mainImage/logo1.png");
      T1::load();
      break;
    // An unknown code is still stored in language, but the title image, texts and web link of the
    // previous pack stay in place.
    default:
      return;
  }
  ServerListScreen::linkweb = kWebSite;
}

void mResources::loadLanguague() { loadLanguague(ENGLISH); }

std::string mResources::replace(const std::string& str, const std::string& replacement) {
  return RovinUtil::replace(str, "#", replacement);
}

}  // namespace CLIENT_NS
