#pragma once
#include <filesystem>

// Writes the twenty effect icons of the target information bar (20 x 20
// logical pixels, a coloured square with a mark per icon) under res/x1 and
// res/x2.
void makeEffectIcons(const std::filesystem::path& res);
