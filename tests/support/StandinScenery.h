#pragma once
#include <filesystem>

namespace testsupport {

// Writes stand-in pictures of the first map's scenery (background type 0)
// under root and makes root the first resource root: four layers of 192
// logical pixels, repeated across the view, each an opaque band under a
// wavy, transparent top, at zoom 1 and 2. A map entered afterwards paints
// them in front of its sky.
void addStandinScenery(const std::filesystem::path& root);

}  // namespace testsupport
