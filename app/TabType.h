#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The two tabs; the value is the client instance's index.
enum class TabType : int32_t { Tab1 = 0, Tab2 = 1 };

inline constexpr int kTabCount = 2;
inline constexpr std::array<std::string_view, kTabCount> kTabSceneNames{"ZAZU", "ZAZU1"};
inline constexpr std::array<std::string_view, kTabCount> kTabNames{"Tab1", "Tab2"};
// The scene before the first tab's game scene: its intro video.
inline constexpr std::string_view kIntroSceneName{"Intro"};

constexpr int tabIndex(TabType t) { return static_cast<int>(t); }
constexpr std::string_view tabName(TabType t) { return kTabNames[static_cast<size_t>(tabIndex(t))]; }
constexpr std::string_view tabSceneName(TabType t) { return kTabSceneNames[static_cast<size_t>(tabIndex(t))]; }
