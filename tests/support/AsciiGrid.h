#pragma once
// Grids for path searches drawn as text: one string per row, '#' a blocked
// cell, any other character a free one.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct AsciiGrid {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> cells;  // row by row, 0 blocked, 1 free
};

inline AsciiGrid asciiGrid(const std::vector<std::string>& rows) {
  AsciiGrid g;
  g.height = static_cast<int>(rows.size());
  g.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  for (const auto& row : rows) {
    for (char c : row) g.cells.push_back(c == '#' ? 0 : 1);
  }
  return g;
}

// A width x height room with three walls across it at a quarter, a half and
// three quarters of its width, each with a gap of two cells: in the middle
// (a path from corner to corner goes through all three), or at alternate
// ends (the path winds from top to bottom and back: a long search).
enum class WallGaps { Middle, AlternateEnds };

inline std::vector<std::string> threeWallRoom(int width, int height, WallGaps gaps = WallGaps::Middle) {
  std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
  const int wallsAt[] = {width / 4, width / 2, width * 3 / 4};
  for (int w = 0; w < 3; ++w) {
    const int gapRow = gaps == WallGaps::Middle ? height / 2 - 1 : (w % 2 == 0 ? height - 2 : 0);
    for (int y = 0; y < height; ++y) {
      if (y != gapRow && y != gapRow + 1) rows[static_cast<size_t>(y)][static_cast<size_t>(wallsAt[w])] = '#';
    }
  }
  return rows;
}

}  // namespace testsupport
