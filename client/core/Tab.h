#pragma once
// Identity of the client instance this code is compiled into. The client and
// mod code is compiled twice: CLIENT_NS=Game1 CLIENT_TAB=0 and
// CLIENT_NS=Game2 CLIENT_TAB=1. Everything per instance derives from kTab.
#include <mutex>
#include <string_view>

#include "app/TabType.h"

#if !defined(CLIENT_NS) || !defined(CLIENT_TAB)
#error "client code is compiled once per instance: define CLIENT_NS and CLIENT_TAB"
#endif

namespace CLIENT_NS {

inline constexpr TabType kTab = static_cast<TabType>(CLIENT_TAB);
inline constexpr int kTabIndex = CLIENT_TAB;
inline constexpr int kOtherTabIndex = 1 - CLIENT_TAB;
inline constexpr std::string_view kSceneName = tabSceneName(kTab);
inline constexpr std::string_view kRecordSuffix = tabName(kTab);

// The instance's world lock (see ClientInstance::worldLock).
std::recursive_mutex& worldLock();

}  // namespace CLIENT_NS
