#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class Small;
class mGraphics;

// The store of the small pictures the game names by number (item, skill,
// body-part and effect icons): one image per icon id, from the resources, the
// record store or the server, with the five icon atlases as a stand-by while
// an icon is missing.
class SmallImage {
 public:
  // Icon ids index growable tables; ids outside 0..kMaxIconId are ignored.
  static constexpr int kMaxIconId = 65535;

  // Atlas table: per icon id { atlas index, x, y, width, height }.
  static inline std::vector<std::array<int, 5>> smallImg;
  static inline std::unique_ptr<SmallImage> instance;
  // The five icon atlases; empty until loadBigRMS.
  static inline std::optional<std::array<std::shared_ptr<Image>, 5>> imgbig;
  // Loaded icons by id (empty entries: not loaded); no table until first use.
  static inline std::optional<std::vector<std::shared_ptr<Small>>> imgNew;
  // Shown for an icon being fetched: a 1x1 opaque black picture.
  static inline std::shared_ptr<Image> imgEmpty;
  static inline std::vector<int8_t> newSmallVersion;
  static inline int smallCount = 0;
  static inline int16_t maxSmall = 0;

  SmallImage();

  static void init();
  static void readImage();
  static void loadBigRMS();
  static void loadBigImage();
  static void checkAndResize(int id);
  static void createImage(int id);
  // Draws the icon, or its atlas region while it is missing; false when
  // neither is there yet (the icon is being fetched).
  static bool drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor);
  static void drawSmallImage(mGraphics& g, int id, int frame, int x, int y, int w, int h, int transform, int anchor);
  static void update();
  static void clearHastable() {}
  static void readData(const std::vector<int8_t>&) {}

 private:
  // Loads or asks for a missing icon: at once on its first draw, then again on
  // draws at game ticks that are multiples of 120, once per such tick.
  static void retryMissing(int id, bool justCreated);
  // The atlas region of id, when the table and the atlases have a valid one.
  static const Image* atlasRegion(int id, std::array<int, 4>& region);
  static inline std::unordered_map<int, int> lastRetryTick;
};

}  // namespace CLIENT_NS
