#pragma once
#include <array>
#include <cstdint>

// The media test files media_fixtures_gen makes, and what they hold.
namespace media_fixtures {

inline constexpr const char* kStillPng = "still.png";    // 2 x 1: red, blue
inline constexpr const char* kStillJpg = "still.jpg";    // 16 x 8 flat colour
inline constexpr const char* kBrokenPng = "broken.png";  // the PNG cut short
inline constexpr const char* kBrokenJpg = "broken.jpg";
inline constexpr int kStillWidth = 2;
inline constexpr int kStillHeight = 1;
inline constexpr uint32_t kStillLeft = 0xFFFF0000u;
inline constexpr uint32_t kStillRight = 0xFF0000FFu;
inline constexpr int kJpegWidth = 16;
inline constexpr int kJpegHeight = 8;
inline constexpr uint32_t kJpegColour = 0xFF20C040u;

// Three frames on a 4 x 4 screen: all red (kept); green 2 x 2 at the top
// left (restored to the background after); blue 2 x 2 at the bottom right
// with its top-right pixel transparent (restored to the previous after).
inline constexpr const char* kGif = "three.gif";
inline constexpr const char* kTruncatedGif = "three_cut.gif";
inline constexpr const char* kEmptyGif = "empty.gif";  // screen only, no frame
inline constexpr const char* kHugeGif = "huge.gif";    // a screen kHugeSide wide
inline constexpr int kGifSide = 4;
inline constexpr int kHugeSide = 9000;
inline constexpr std::array<int, 3> kGifDelaysMs = {100, 200, 300};

// Three 16 x 16 frames at 10 per second, red, green, blue, with a stereo
// sound track as long.
inline constexpr const char* kMp4 = "three.mp4";
inline constexpr const char* kTruncatedMp4 = "three_cut.mp4";
inline constexpr const char* kSoundOnlyMp4 = "sound_only.mp4";
inline constexpr int kVideoSide = 16;
inline constexpr int kVideoFps = 10;
inline constexpr int kVideoFrames = 3;
inline constexpr std::array<uint32_t, 3> kVideoColours = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};

}  // namespace media_fixtures
