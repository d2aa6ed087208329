#pragma once
// The game's data sets as the scripted world sends them, built from plain
// descriptions in the formats of docs/data-formats.md, written from that
// document and independent of the client's readers. GameDataServer answers a
// client's data requests with them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

// Command and sub-command numbers the data exchange uses.
namespace datacmd {
constexpr int8_t NOT_MAP = -28;
constexpr int8_t UPDATE_DATA = -87;
constexpr int8_t UPDATE_VERSION = 4;
constexpr int8_t UPDATE_MAP = 6;
constexpr int8_t UPDATE_SKILL = 7;
constexpr int8_t UPDATE_ITEM = 8;
constexpr int8_t CLIENT_OK = 13;
}  // namespace datacmd

// Map set.
struct NpcTemplateSpec {
  std::string name;
  int headId = 0, bodyId = 0, legId = 0;
  std::vector<std::vector<std::string>> menu;
};
struct MobTemplateSpec {
  int type = 0;
  std::string name;
  int32_t hp = 0;
  int rangeMove = 0, speed = 0, dartType = 0;
};
struct MapSet {
  int8_t version = 1;
  std::vector<std::string> mapNames;
  std::vector<NpcTemplateSpec> npcs;
  std::vector<MobTemplateSpec> mobs;
  Bytes bytes() const;
};

// Skill set.
struct SkillSpec {
  int skillId = 0, point = 0;
  int64_t powRequire = 0;
  int manaUse = 0;
  int32_t coolDown = 0;
  int dx = 0, dy = 0, maxFight = 0, damage = 0, price = 0;
  std::string moreInfo;
};
struct SkillTemplateSpec {
  int id = 0;
  std::string name;
  int maxPoint = 0, manaUseType = 0, type = 0, iconId = 0;
  std::string damInfo, description;
  std::vector<SkillSpec> skills;
};
struct ClassSpec {
  std::string name;
  std::vector<SkillTemplateSpec> templates;
};
struct SkillSet {
  int8_t version = 1;
  std::vector<std::string> options;
  std::vector<ClassSpec> classes;
  Bytes bytes() const;
};

// Item set, sent in four parts.
struct ItemTemplateSpec {
  int type = 0, gender = 0;
  std::string name, description;
  int level = 0;
  int32_t strRequire = 0;
  int iconID = 0, part = 0;
  bool isUpToUp = false;
};
struct ItemSet {
  int8_t version = 1;
  std::vector<std::pair<std::string, int>> options;  // name, type
  std::vector<ItemTemplateSpec> templates;           // ids 0..n-1
  size_t firstPart = 0;  // templates in the part of type 1; the rest go in type 2
  std::vector<std::vector<int16_t>> heads;  // two-frame head table
  Bytes part(int type) const;
  // Parts in the order the server sends them: 0, 1, 100, then 2.
  std::vector<Bytes> parts() const;
};

// Arrays of the game-data package.
struct DartSpec {
  int id = 0, nUpdate = 0, va = 0, xdPercent = 0;
  std::vector<std::vector<int16_t>> head, headBorder;
  std::vector<int16_t> tail, tailBorder, xd1, xd2;
};
struct ArrowSpec {
  int id = 0;
  std::vector<int16_t> imgId;
};
struct EffectPartSpec {
  int dx = 0, dy = 0, idImg = 0;
};
struct EffectSpec {
  int idEf = 0;
  std::vector<EffectPartSpec> parts;
};
struct SkillFrameSpec {
  int status = 0;
  std::array<int16_t, 12> values{};  // effS0Id, e0dx, e0dy, effS1Id, ..., arrowId, adx, ady
};
struct SkillPaintSpec {
  int id = 0, effectHappenOnMob = 0, numEff = 0;
  std::vector<SkillFrameSpec> stand, fly;
};
struct IconSpec {
  int atlas = 0, x = 0, y = 0, w = 0, h = 0;
};
Bytes dartTable(const std::vector<DartSpec>& darts);
Bytes arrowTable(const std::vector<ArrowSpec>& arrows);
Bytes effectTable(const std::vector<EffectSpec>& effects);
Bytes skillPaintTable(const std::vector<SkillPaintSpec>& paints);
Bytes imageTable(const std::vector<IconSpec>& icons);

struct DataPackage {
  int8_t version = 1;
  // ZQ_dart, ZQ_arrow, ZQ_effect, ZQ_image, ZQ_part, ZQ_skill.
  std::array<Bytes, 6> arrays;
  Bytes bytes() const;
};

// A small complete world: every set and table holds a few entries.
struct GameData {
  DataPackage data;
  MapSet map;
  SkillSet skill;
  ItemSet item;
  std::vector<int64_t> exps;

  static GameData sample();
  // The version check's payload (sub-command first) for these versions.
  Bytes versionCheck() const;
};

// The not-in-map envelope's payload: the sub-command, then the rest.
Bytes notMap(int8_t sub, const Bytes& rest);

// Answers the data requests of one client with the data sets: the owner
// hands it every frame the client sends after the version check.
class GameDataServer {
 public:
  GameDataServer(FrameSink& out, GameData data) : out_(out), data_(std::move(data)) {}

  void sendVersionCheck() { out_.send(datacmd::NOT_MAP, data_.versionCheck()); }
  // Answers the frame when it is a data request; true when it was one (the
  // ready message included).
  bool onFrame(const WireFrame& f);
  // True once the client has said it is ready.
  bool ready() const { return ready_; }
  // The requests in arrival order: "data", "map", "skill", "item", "clientOk".
  const std::vector<std::string>& requests() const { return requests_; }
  GameData& data() { return data_; }

 private:
  FrameSink& out_;
  GameData data_;
  std::vector<std::string> requests_;
  bool ready_ = false;
};

}  // namespace scripted
