// The readers of the game's data sets, as the server sends them and as the
// records and the resource files keep them. The input is a selector byte
// (fuzzinputs::DataSet) and the bytes of that set.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/core/Rms.h"
#include "client/net/Controller.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/SmallImage.h"
#include "client/world/CreateCharScr.h"
#include "client/world/EffectData.h"
#include "client/world/GameScr.h"
#include "client/world/Part.h"
#include "client/world/Skills.h"
#include "client/world/TileMap.h"
#include "platform/Resources.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::DataSet;

constexpr int kFuzzMap = 250;       // a map id no resource folder holds
constexpr int kBossTemplate = 7;    // the monster template the boss frames are for
constexpr int kBossKind = 1;        // any kind but 0 reads the wide form
// Index 0 goes with indexGender = 0 in the CreationMap case; change the two together.
constexpr int kCreationMap = CreateCharScr::mapID[0];

// Empty until setUpTarget assigns it; before that, writeResource would write relative to the
// working directory.
std::filesystem::path& resourceRoot() {
  static std::filesystem::path root;
  return root;
}

void writeResource(const std::string& path, std::span<const int8_t> bytes) {
  // An ofstream makes no folders, so the path's folder must exist already. Truncating keeps the
  // tail of a longer earlier input out of this one, and the file is closed on return, before a
  // reader opens it.
  std::ofstream f(resourceRoot() / path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A record of the game-data package, then its reader.
template <class Read>
void fromRecord(const char* key, std::span<const int8_t> bytes, Read&& read) {
  // The reader takes no argument and finds its bytes in the record, so the save comes first and
  // key must be the one that reader loads.
  Rms::saveRMS(key, bytes);
  read();
}

void readSet(DataSet kind, std::vector<int8_t> bytes) {
  switch (kind) {
    case DataSet::Map: {
      myReader r(std::move(bytes));
      Controller::createMap(r);
      break;
    }
    case DataSet::Skill: {
      // The table is static, so skills from the previous input are dropped before this one is
      // read.
      Skills::skills.clear();
      myReader r(std::move(bytes));
      Controller::createSkill(r);
      break;
    }
    case DataSet::Data: {
      myReader r(std::move(bytes));
      Controller::createData(r, true);
      break;
    }
    case DataSet::ItemPart: {
      myReader r(std::move(bytes));
      Controller::createItemNew(r);
      break;
    }
    case DataSet::BossFrames: {
      Controller::frameHT_NEWBOSS.clear();
      // The command byte is only a filler here, as readFrameBoss is called directly and not
      // through the dispatcher.
      Message m(int8_t{0}, std::move(bytes));
      Controller::readFrameBoss(m, kBossTemplate);
      break;
    }
    case DataSet::TileSets: {
      myReader r(std::move(bytes));
      TileMap::readTileSet(r);
      // Puts the tables just read to use for tile set 1, so that odd values are tried beyond the
      // parsing.
      TileMap::loadMap(1);
      break;
    }
    case DataSet::MapFile:
      writeResource("res/mymap/" + std::to_string(kFuzzMap), bytes);
      TileMap::loadMapFromResource(kFuzzMap);
      TileMap::loadMap(1);
      break;
    case DataSet::CreationMap: {
      // The first two bytes give the map file's length, high byte first, capped at what follows
      // them. With 01 02 and 300 more bytes, the map takes 258 and the table the other 42; with
      // only 100 more, the map takes them all and the table is empty. The uint8_t casts keep a
      // byte such as FF from turning into -1.
      const size_t mapBytes = bytes.size() < 2 ? 0 : std::min<size_t>(
          static_cast<size_t>(static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1])), bytes.size() - 2);
      const std::span<const int8_t> all(bytes);
      // The offset is capped as well, because subspan must not start past the end: a one-byte
      // input gives offset 1 and two empty files.
      writeResource("res/mymap/" + std::to_string(kCreationMap), all.subspan(std::min<size_t>(2, all.size()), mapBytes));
      writeResource("res/mymap/mapTable" + std::to_string(kCreationMap),
                    all.subspan(std::min<size_t>(2, all.size()) + mapBytes));
      // Static, so it is set for every input, and before doChangeMap runs.
      CreateCharScr::indexGender = 0;
      CreateCharScr screen;
      screen.doChangeMap();
      break;
    }
    case DataSet::Effect: {
      // A new object for each input, so no frames or images carry over from the last one.
      EffectData d;
      d.readData(bytes);
      break;
    }
    case DataSet::BossEffect: {
      EffectData d;
      myReader r(std::move(bytes));
      d.readDataNewBoss(r, kBossKind);
      break;
    }
    case DataSet::Darts: fromRecord("ZQ_dart", bytes, GameScr::readDart); break;
    case DataSet::Arrows: fromRecord("ZQ_arrow", bytes, GameScr::readArrow); break;
    case DataSet::Effects: fromRecord("ZQ_effect", bytes, GameScr::readEfect); break;
    case DataSet::SkillPaints: fromRecord("ZQ_skill", bytes, GameScr::readSkill); break;
    // Parts come straight from the bytes, with no record between, and the result replaces the
    // previous list.
    case DataSet::Parts: GameScr::parts = Part::readParts(bytes); break;
    case DataSet::Icons: fromRecord("ZQ_image", bytes, SmallImage::init); break;
    // Not reached from the fuzzer's entry, whose remainder stays below Count.
    case DataSet::Count: break;
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {
  fuzzsupport::engine();
  mResources::loadLanguague(mResources::ENGLISH);
  // The target's own resource folder comes first, before the generated world.
  resourceRoot() = std::filesystem::path(std::getenv("TWINTAB_HOME")) / "fuzz-res";
  std::filesystem::create_directories(resourceRoot() / "res" / "mymap");
  // This is a copy, so the changed list has to be handed back with setRoots. Being first, the
  // target's folder wins over a later root that holds a file of the same name, as may happen for
  // the creation map.
  auto roots = platform::Resources::roots();
  roots.insert(roots.begin(), resourceRoot());
  platform::Resources::setRoots(roots);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The remainder lets any selector byte name a set, so no input is wasted on an unknown kind.
  const auto kind = static_cast<DataSet>(data[0] % static_cast<uint8_t>(DataSet::Count));
  // An input of the selector alone leaves an empty set, which the readers must cope with too.
  auto bytes = fuzzsupport::signedBytes({data + 1, size - 1});
  fuzzsupport::refusing([&] { readSet(kind, std::move(bytes)); });
  return 0;
}
