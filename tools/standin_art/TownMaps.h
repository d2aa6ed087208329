#pragma once
#include <filesystem>

// Writes the town maps' grids under res (the generated assets root): the
// three races' homes (21 to 23) and spaceship stations (24 to 26), where a
// character is revived and where the chest and the shop stand.
void makeTownMaps(const std::filesystem::path& res);
// Writes the other maps of the stand-in map graph (assets/TextData): the
// villages 7 and 14, the island 5, the city 19, the market 84 and the cold
// plain 109, 30 x 12 tiles with the ground's top at y 216 (row 9).
void makeFieldMaps(const std::filesystem::path& res);
