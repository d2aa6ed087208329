#pragma once
// A small world for the mod's game helpers without a server: the own
// character, a tile grid drawn as ASCII rows, the zone's lists and an info
// line, with Service::gI() pointed at a session that records every request.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ISession.h"
#include "client/net/Service.h"
#include "client/ui/ClanImage.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "tests/client/support/RecordingSession.h"
#include "tests/support/TestServer.h"

namespace modtest {

using namespace CLIENT_NS;

// A move request's place as the server reads it: x, and y when it changed
// since the last report.
struct Move {
  int x = 0;
  std::optional<int> y;
  bool operator==(const Move&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Move& m) {
  os << "(" << m.x << ", ";
  return m.y ? os << *m.y << ")" : os << "same y)";
}

class OwnCharFixture : public testing::Test {
 protected:
  void SetUp() override {
    savedSession_ = Service::gI().session;
    savedNames_ = TileMap::mapNames;
    Service::gI().session = &session;
    reset();
  }
  void TearDown() override {
    reset();
    Service::gI().session = savedSession_;
    TileMap::mapNames = savedNames_;
  }

  void reset() {
    *Char::myCharz() = Char();
    me().me = true;
    *Char::myPetz() = Char();
    Char::vItemTime.removeAllElements();
    Char::isLoadingMap = false;
    Char::ischangingMap = false;
    Controller::isStopReadMessage = false;
    TileMap::mapID = 0;
    TileMap::pxw = TileMap::pxh = 0;
    TileMap::tmw = TileMap::tmh = 0;
    TileMap::maps.clear();
    TileMap::types.clear();
    TileMap::vGo.removeAllElements();
    GameScr::vCharInMap.removeAllElements();
    GameScr::vNpc.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    GameScr::nClasss.clear();
    GameScr::info1 = std::make_shared<InfoMe>();
    ClanImage::idImages.clear();
    Utils::waypointLeft.reset();
    Utils::waypointMiddle.reset();
    Utils::waypointRight.reset();
    session.sent.clear();
  }

  static Char& me() { return *Char::myCharz(); }

  // The map from rows of cells, top row first: '=' is a surface a character
  // stands on (T_TOP), anything else empty. Sets the map's pixel size.
  static void grid(const std::vector<std::string>& rows) {
    TileMap::tmh = static_cast<int>(rows.size());
    TileMap::tmw = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    TileMap::maps.assign(static_cast<size_t>(TileMap::tmw * TileMap::tmh), 1);
    TileMap::types.assign(TileMap::maps.size(), TileMap::T_EMPTY);
    for (int y = 0; y < TileMap::tmh; ++y) {
      for (int x = 0; x < TileMap::tmw; ++x) {
        if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '=') {
          TileMap::types[static_cast<size_t>(y * TileMap::tmw + x)] = TileMap::T_TOP;
        }
      }
    }
    TileMap::pxw = TileMap::tmw * TileMap::size;
    TileMap::pxh = TileMap::tmh * TileMap::size;
  }
  // An empty map of this pixel size (no grid).
  static void mapSize(int w, int h) {
    TileMap::pxw = w;
    TileMap::pxh = h;
  }
  // Map names "map 0" to "map <n - 1>".
  static void mapNames(int n) {
    TileMap::mapNames.clear();
    for (int i = 0; i < n; ++i) TileMap::mapNames.push_back("map " + std::to_string(i));
  }

  // The commands sent so far, in order.
  std::vector<int> commands() const {
    std::vector<int> out;
    for (const auto& m : session.sent) out.push_back(m.command);
    return out;
  }
  testsupport::Bytes payload(size_t i) const {
    const auto data = session.sent.at(i).getData();
    return testsupport::Bytes(data.begin(), data.end());
  }
  // The move requests sent so far.
  std::vector<Move> moves() const {
    std::vector<Move> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      if (session.sent[i].command != Cmd::PLAYER_MOVE) continue;
      const auto p = payload(i);
      const auto i16 = [&](size_t at) { return static_cast<int16_t>(p.at(at) << 8 | p.at(at + 1)); };
      Move m{i16(1), std::nullopt};
      if (p.size() >= 5) m.y = i16(3);
      out.push_back(m);
    }
    return out;
  }
  // The info line's texts, oldest first.
  static std::vector<std::string> infoLines() {
    std::vector<std::string> out;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i ? i->s : "");
    return out;
  }

  testsupport::RecordingSession session;

 private:
  ISession* savedSession_ = nullptr;
  std::vector<std::string> savedNames_;
};

}  // namespace modtest
