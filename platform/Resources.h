#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The resource store: files read by path from a list of root folders, first
// match wins. Paths use "/" and may start with "/"; a path that climbs out of
// its root ("..") is never found. A missing resource is reported, not fatal.
namespace platform::Resources {

// Default roots, in order: $TWINTAB_RES_PATH (":"-separated) when set;
// otherwise the repository's assets/, the generated stand-in tree, and
// assets/ beside the executable (installed layout). Client paths name the
// folders inside a root: "res/x2/mainImage/logo1.png", "TextData/...".
std::vector<std::filesystem::path> roots();
void setRoots(std::vector<std::filesystem::path> roots);
void addRoot(const std::filesystem::path& root);  // searched last
void resetRoots();

// Normalised relative form ("/a//b/./c" -> "a/b/c"); nullopt for ".." or empty.
std::optional<std::string> normalise(std::string_view path);

std::optional<std::filesystem::path> locate(std::string_view path);
bool exists(std::string_view path);
std::optional<std::vector<uint8_t>> readBytes(std::string_view path);
std::optional<std::string> readText(std::string_view path);

// Reads a whole file outside the store; nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& file);

}  // namespace platform::Resources
