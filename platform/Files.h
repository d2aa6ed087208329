#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

// Whole-file reads and writes that never leave a half-written file behind.
namespace platform::files {

// The file's bytes; nothing when it cannot be opened or read, with the reason
// in error (std::errc::no_such_file_or_directory when there is no file).
// Others may read and write the file meanwhile.
std::optional<std::vector<uint8_t>> readAll(const std::filesystem::path& path, std::error_code& error);

// Writes the bytes to temp, then renames temp over target, so a reader sees
// the old content or the new one, never a part. temp must lie in target's
// folder. On failure the temporary is removed, target keeps what it held, the
// reason is in error and the result is false. The file is left readable and
// writable by its owner only.
bool replace(const std::filesystem::path& target, const std::filesystem::path& temp, std::span<const uint8_t> bytes,
             std::error_code& error);

}  // namespace platform::files
