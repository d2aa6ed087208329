#pragma once
// Map-graph tests: the world state the graph reads (map names, the own
// character's race, quest and bag, the destination groups, the map a capsule
// was last used from) cleared before each test and after it, a resource root
// of the test's own for the built-in texts, and the override files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/world/Char.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviAlgorithm.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/Resources.h"
#include "tools/world/World.h"

namespace traveltest {

using namespace CLIENT_NS;
using scripted::World;

inline MapNext link(int from, int to, TypeMapNext type = TypeMapNext::AutoWaypoint, std::vector<int32_t> info = {}) {
  return {from, to, type, std::move(info)};
}

// Every link of the graph, list by list from map 0 up.
inline std::vector<MapNext> allLinks(const ZiviData& g) {
  std::vector<MapNext> out;
  for (const auto& list : g.links) out.insert(out.end(), list.begin(), list.end());
  return out;
}

inline void PrintTo(const MapNext& l, std::ostream* os) {
  *os << l.mapStart << "->" << l.to << " type " << static_cast<int>(l.type) << " {";
  for (size_t i = 0; i < l.info.size(); ++i) *os << (i ? " " : "") << l.info[i];
  *os << "}";
}

// A resource root of the running test's own (tag tells apart roots of one
// test) holding TextData files; a text given as nullptr is left out. The
// root is set as the only one; the caller removes it.
inline std::filesystem::path textDataRoot(uintptr_t tag,
                                          std::initializer_list<std::pair<std::string_view, const char*>> texts) {
  const auto root = std::filesystem::temp_directory_path() /
                    ("travel-res-" + std::to_string(tag) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(root / "TextData");
  for (const auto& [name, text] : texts) {
    if (!text) continue;
    std::ofstream out(root / "TextData" / std::string(name), std::ios::binary);
    out << text;
  }
  platform::Resources::setRoots({root});
  return root;
}

class TravelFixture : public testing::Test {
 public:
  // The state the graph reads, as at start.
  static void reset();
  // Travel's own part of it: the capsule switches, the map a capsule was
  // last used from, the search's graph.
  static void resetTravel();

 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    reset();
    platform::Resources::resetRoots();
    std::error_code ec;
    std::filesystem::remove_all(ZiviData::overridePath("x").parent_path(), ec);
    std::filesystem::remove_all(root_, ec);
  }
  static void setTask(int taskId) {
    auto task = std::make_shared<Task>();
    task->taskId = taskId;
    Char::myCharz()->taskMaint = task;
  }

  // The built-in texts come from a root of this test's own; a text given
  // as nullptr is missing.
  void resources(const char* links, const char* chain, const char* groups = nullptr) {
    root_ = textDataRoot(reinterpret_cast<uintptr_t>(this),
                         {{ZiviData::kLinksText, links}, {ZiviData::kChainText, chain}, {ZiviData::kGroupsText, groups}});
  }
  static void overrideFile(std::string_view text, std::string_view content) {
    const auto path = ZiviData::overridePath(text);
    std::filesystem::create_directories(path.parent_path());
    write(path, content);
  }
  static void write(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }

  std::filesystem::path root_;
};

inline void TravelFixture::reset() {
  TileMap::mapNames.clear();
  TileMap::mapID = 0;
  auto& me = *Char::myCharz();
  me.cgender = 0;
  me.taskMaint.reset();
  me.arrItemBag.clear();
  resetTravel();
}

inline void TravelFixture::resetTravel() {
  ZiviData::groups.clear();
  ZiviUtils::mapCapsuleReturn = -1;
  ZiviAlgorithm::ziviData.reset();
  VexaZivi::isUseCapsuleNormal = false;
  VexaZivi::isUseCapsuleVip = true;
}

}  // namespace traveltest
