#include "tools/standin_art/TownMaps.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tile set 1: grass, stone ledge and brick (standing ground), and earth.
constexpr uint8_t kSky = 0, kGrass = 1, kEarth = 2, kStone = 3, kBrick = 4;
// 32 x 17 tiles of 24 pixels, grass in row 14: the ground's top is at y 336,
// the height the chest and the shop counter stand at.
constexpr int kWidth = 32, kHeight = 17, kGroundRow = 14;
constexpr int kFirstTown = 21, kLastTown = 26;

// A grid of sky over a ground row of `top` tiles with earth below.
std::vector<uint8_t> grid(int width, int height, int groundRow, uint8_t top) {
  std::vector<uint8_t> file = {static_cast<uint8_t>(width), static_cast<uint8_t>(height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) file.push_back(y < groundRow ? kSky : y == groundRow ? top : kEarth);
  }
  return file;
}

void write(const std::filesystem::path& res, int id, const std::vector<uint8_t>& file) {
  const auto dir = res / "res" / "mymap";
  std::filesystem::create_directories(dir);
  const auto path = dir / std::to_string(id);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void makeTownMaps(const std::filesystem::path& res) {
  const auto file = grid(kWidth, kHeight, kGroundRow, kGrass);
  for (int id = kFirstTown; id <= kLastTown; ++id) write(res, id, file);
}

void makeFieldMaps(const std::filesystem::path& res) {
  constexpr int kFieldWidth = 30, kFieldHeight = 12, kFieldGround = 9;
  struct Field {
    int id;
    uint8_t top;
  };
  for (const Field f : {Field{5, kGrass}, Field{7, kGrass}, Field{14, kStone}, Field{19, kBrick}, Field{84, kStone},
                        Field{109, kStone}}) {
    write(res, f.id, grid(kFieldWidth, kFieldHeight, kFieldGround, f.top));
  }
}
