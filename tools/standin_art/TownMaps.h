#pragma once
#include <filesystem>

// Writes the town maps' grids under res (the generated assets root): the
// three races' homes (21 to 23) and spaceship stations (24 to 26), where a
// character is revived and where the chest and the shop stand.
void makeTownMaps(const std::filesystem::path& res);
