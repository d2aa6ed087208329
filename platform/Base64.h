#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The standard base64 alphabet with "=" padding.
namespace platform::base64 {

std::string encode(std::span<const uint8_t> bytes);
// nullopt for a text that is not padded base64 of that alphabet.
std::optional<std::vector<uint8_t>> decode(std::string_view text);

}  // namespace platform::base64
