#include "tools/standin_art/TownMaps.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tile set 1: grass (standing ground) and earth.
constexpr uint8_t kSky = 0, kGrass = 1, kEarth = 2;
// 32 x 17 tiles of 24 pixels, grass in row 14: the ground's top is at y 336,
// the height the chest and the shop counter stand at.
constexpr int kWidth = 32, kHeight = 17, kGroundRow = 14;
constexpr int kFirstTown = 21, kLastTown = 26;

}  // namespace

void makeTownMaps(const std::filesystem::path& res) {
  std::vector<uint8_t> file = {static_cast<uint8_t>(kWidth), static_cast<uint8_t>(kHeight)};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) file.push_back(y < kGroundRow ? kSky : y == kGroundRow ? kGrass : kEarth);
  }
  const auto dir = res / "res" / "mymap";
  std::filesystem::create_directories(dir);
  for (int id = kFirstTown; id <= kLastTown; ++id) {
    const auto path = dir / std::to_string(id);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
  }
}
