#pragma once
// The input forms the fuzz targets and the seed writer share. An input of
// the data-set, record and settings targets starts with a selector byte
// (taken modulo the count) naming what the rest is.
#include <array>
#include <cstdint>
#include <string_view>

namespace fuzzinputs {

// The readers of the data-set target, in selector order.
enum class DataSet : uint8_t {
  Map,           // the map set (NPC and monster templates)
  Skill,         // the skill set
  Data,          // the game-data package: six arrays kept as records
  ItemPart,      // one part of the item set (options, templates, heads)
  BossFrames,    // a large boss's frame table
  TileSets,      // the tile property tables
  MapFile,       // a map file (cells), then the tile properties applied
  CreationMap,   // a creation map: 2-byte length, map file, then its table
  Effect,        // effect frames, small pictures
  BossEffect,    // effect frames of a large boss, wide pictures
  Darts,         // the records the game-data package leaves, read back
  Arrows,
  Effects,
  SkillPaints,
  Parts,
  Icons,
  Count
};

// Records of the record target: plain, text, number and sealed ones.
inline constexpr std::array<std::string_view, 8> kRecordKeys = {
    "ZQmap", "acc", "svselect", "pass", "passAo0", "userAo0", "ZQlink2", "%.odd/key"};

// How the settings target reads a settings file.
enum class Setting : uint8_t { Long, Bool, Double, Text, Count };

// The account-manager link target: a hand-shake reply, or messages.
enum class LinkInput : uint8_t { Handshake, Messages, Count };
// The token the link target's hand-shake expects.
inline constexpr std::string_view kLinkToken = "fuzz-link-token-0123";

// The bulk import target: the server list's length and the dialog's choice
// (selector byte: low half the number of listed servers, high half the
// choice), then a length byte and the line pattern, a length byte and the
// account pattern, then the pasted text.
inline constexpr int kImportMaxCycles = 256;

// The map graph target's texts, in selector order.
enum class MapText : uint8_t { Links, Chain, Count };

// The features whose settings files the mod settings target reads.
enum class ModSettings : uint8_t { MenuValues, Backgrounds, VietnameseInput, Count };

// The mod's data files of the mod data target.
enum class ModData : uint8_t { EquipmentSets, ChatHistory, AutoChat, Count };

}  // namespace fuzzinputs
