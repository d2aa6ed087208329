#pragma once
#include <filesystem>

// Writes the world's stand-in pictures and tables under res (the generated
// assets root).
void makeWorldArt(const std::filesystem::path& res);
