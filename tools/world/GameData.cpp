/*
 * Serialises the world's data sets into the payloads a client downloads, and answers its requests
 * for them. Each set or table writes a count before its variable-length lists and its fields in a
 * fixed order without tags, so a change of order or width here breaks whatever reads it. The table
 * functions build the byte arrays that DataPackage then wraps with lengths, while the map, skill
 * and item sets write themselves directly. GameDataServer picks the set by command or sub-command,
 * builds the reply at that moment and passes it to its FrameSink.
 */
#include "tools/world/GameData.h"

#include <stdexcept>

namespace scripted {

namespace {

void shorts(PayloadWriter& w, const std::vector<int16_t>& values) {
  w.i8(static_cast<int>(values.size()));
  for (int16_t v : values) w.i16(v);
}

// An outer count, then each list with its own: {{1, 2}, {3}} is written as 2, 2, 1, 2, 1, 3, with
// the counts as single bytes and the values as 16-bit numbers.
void shortLists(PayloadWriter& w, const std::vector<std::vector<int16_t>>& lists) {
  w.i8(static_cast<int>(lists.size()));
  for (const auto& list : lists) shorts(w, list);
}

// No id is written: a template's id is its index in ItemSet::templates, so inserting one in the
// middle renumbers those after it.
void itemTemplate(PayloadWriter& w, const ItemTemplateSpec& t) {
  w.i8(t.type).i8(t.gender).utf(t.name).utf(t.description).i8(t.level).i32(t.strRequire).i16(t.iconID).i16(t.part);
  w.boolean(t.isUpToUp);
}

void skillFrames(PayloadWriter& w, const std::vector<SkillFrameSpec>& frames) {
  w.i8(static_cast<int>(frames.size()));
  for (const auto& f : frames) {
    w.i8(f.status);
    // The twelve values have no count of their own, so each frame takes a fixed 25 bytes: one for
    // the status and 24 for the values.
    for (int16_t v : f.values) w.i16(v);
  }
}

}  // namespace

Bytes MapSet::bytes() const {
  PayloadWriter w;
  // The count is one unsigned byte: a longer table cannot be sent.
  if (mapNames.size() > 255) throw std::length_error("a map-name table holds at most 255 names");
  w.i8(version).i8(static_cast<int>(mapNames.size()));
  for (const auto& name : mapNames) w.utf(name);
  w.i8(static_cast<int>(npcs.size()));
  for (const auto& n : npcs) {
    // The last byte here is the number of menu rows, and each row then opens with its own caption
    // count. An NPC without a menu ends at that zero byte.
    w.utf(n.name).i16(n.headId).i16(n.bodyId).i16(n.legId).i8(static_cast<int>(n.menu.size()));
    for (const auto& menu : n.menu) {
      w.i8(static_cast<int>(menu.size()));
      for (const auto& caption : menu) w.utf(caption);
    }
  }
  w.i8(static_cast<int>(mobs.size()));
  for (const auto& m : mobs) w.i8(m.type).utf(m.name).i32(m.hp).i8(m.rangeMove).i8(m.speed).i8(m.dartType);
  return w.bytes();
}

Bytes SkillSet::bytes() const {
  PayloadWriter w;
  w.i8(version).i8(static_cast<int>(options.size()));
  for (const auto& o : options) w.utf(o);
  w.i8(static_cast<int>(classes.size()));
  for (const auto& c : classes) {
    w.utf(c.name).i8(static_cast<int>(c.templates.size()));
    for (const auto& t : c.templates) {
      w.i8(t.id).utf(t.name).i8(t.maxPoint).i8(t.manaUseType).i8(t.type).i16(t.iconId).utf(t.damInfo).utf(t.description);
      w.i8(static_cast<int>(t.skills.size()));
      for (const auto& s : t.skills) {
        // Widths differ by field: powRequire takes 64 bits and coolDown 32, while the other
        // numbers take 16 or 8.
        w.i16(s.skillId).i8(s.point).i64(s.powRequire).i16(s.manaUse).i32(s.coolDown).i16(s.dx).i16(s.dy);
        w.i8(s.maxFight).i16(s.damage).i16(s.price).utf(s.moreInfo);
      }
    }
  }
  return w.bytes();
}

Bytes ItemSet::part(int type) const {
  PayloadWriter w;
  // Every part repeats the set's version and names its type, so each can be told apart on its own.
  // An unknown type yields just these two bytes.
  w.i8(version).i8(type);
  switch (type) {
    case 0:
      w.i8(static_cast<int>(options.size()));
      for (const auto& [name, optionType] : options) w.utf(name).i8(optionType);
      break;
    case 1:
      w.i16(static_cast<int>(firstPart));
      // Needs firstPart to be no larger than templates.size(), since the index is not checked
      // here.
      for (size_t i = 0; i < firstPart; ++i) itemTemplate(w, templates[i]);
      break;
    case 2:
      // Sends the bounds of the id range, start and end-exclusive, before the templates. With four
      // templates and firstPart 2 it writes 2 and 4, then templates 2 and 3.
      w.i16(static_cast<int>(firstPart)).i16(static_cast<int>(templates.size()));
      for (size_t i = firstPart; i < templates.size(); ++i) itemTemplate(w, templates[i]);
      break;
    case 100:
      w.i16(static_cast<int>(heads.size()));
      for (const auto& frames : heads) shorts(w, frames);
      break;
    default:
      break;
  }
  return w.bytes();
}

std::vector<Bytes> ItemSet::parts() const { return {part(0), part(1), part(100), part(2)}; }

Bytes dartTable(const std::vector<DartSpec>& darts) {
  PayloadWriter w;
  w.i16(static_cast<int>(darts.size()));
  for (const auto& d : darts) {
    w.i16(d.id).i16(d.nUpdate).i16(d.va).i16(d.xdPercent);
    shortLists(w, d.head);
    shortLists(w, d.headBorder);
    shorts(w, d.tail);
    shorts(w, d.tailBorder);
    shorts(w, d.xd1);
    shorts(w, d.xd2);
  }
  return w.bytes();
}

Bytes arrowTable(const std::vector<ArrowSpec>& arrows) {
  PayloadWriter w;
  w.i16(static_cast<int>(arrows.size()));
  for (const auto& a : arrows) {
    w.i16(a.id);
    shorts(w, a.imgId);
  }
  return w.bytes();
}

Bytes effectTable(const std::vector<EffectSpec>& effects) {
  PayloadWriter w;
  w.i16(static_cast<int>(effects.size()));
  for (const auto& e : effects) {
    w.i16(e.idEf).i8(static_cast<int>(e.parts.size()));
    for (const auto& p : e.parts) w.i16(p.dx).i16(p.dy).i16(p.idImg);
  }
  return w.bytes();
}

Bytes skillPaintTable(const std::vector<SkillPaintSpec>& paints) {
  PayloadWriter w;
  w.i16(static_cast<int>(paints.size()));
  for (const auto& p : paints) {
    w.i16(p.id).i16(p.effectHappenOnMob).i8(p.numEff);
    // Both frame lists are always present; an empty one is a single zero count byte.
    skillFrames(w, p.stand);
    skillFrames(w, p.fly);
  }
  return w.bytes();
}

Bytes imageTable(const std::vector<IconSpec>& icons) {
  PayloadWriter w;
  w.i16(static_cast<int>(icons.size()));
  for (const auto& i : icons) w.i8(i.atlas).i16(i.x).i16(i.y).i16(i.w).i16(i.h);
  return w.bytes();
}

Bytes DataPackage::bytes() const {
  PayloadWriter w;
  w.i8(version);
  // The arrays are opaque here, so each gets a 32-bit byte length that marks where the next
  // begins. Their order is fixed by index and none may be left out; an empty one still writes its
  // zero length.
  for (const auto& a : arrays) w.i32(static_cast<int32_t>(a.size())).raw(a);
  return w.bytes();
}

Bytes notMap(int8_t sub, const Bytes& rest) {
  PayloadWriter w;
  w.i8(sub).raw(rest);
  return w.bytes();
}

Bytes GameData::versionCheck() const {
  PayloadWriter w;
  // The sub-command is already the first byte here, so this payload is sent as it is and not
  // passed through notMap, which would add another.
  w.i8(datacmd::UPDATE_VERSION).i8(data.version).i8(map.version).i8(skill.version).i8(item.version).i8(0);
  w.i8(static_cast<int>(exps.size()));
  for (int64_t e : exps) w.i64(e);
  return w.bytes();
}

GameData GameData::sample() {
  GameData g;
  // The last value does not fit in 32 bits, so it needs the 64-bit form versionCheck writes.
  g.exps = {0, 1000, 3000, 15'000'000'000LL};

  g.map.version = 3;
  g.map.mapNames = {"Làng Aru", "Đồi hoa cúc", "Thung lũng tre"};
  // These entries are filled by position, so reordering the fields of a spec struct silently
  // changes what they mean wherever the types still match.
  g.map.npcs = {
      {"Ông Gohan", 1, 2, 3, {{"Nói chuyện", "Nhiệm vụ"}, {"Cửa hàng"}}},
      {"Bulma", 4, 5, 6, {}},
  };
  g.map.mobs = {
      {1, "Khủng long", 200, 2, 1, 0},
      {4, "Thằn lằn bay", 550, 3, 2, 1},
  };

  g.skill.version = 5;
  g.skill.options = {"Tăng # sức đánh", "Giảm # hồi chiêu"};
  g.skill.classes = {
      {"Trái Đất",
       {{0, "Chưởng", 7, 0, 1, 720, "Sát thương #%", "Đòn đánh cơ bản", {
             {0, 1, 0, 1, 500, 40, 40, 1, 100, 0, ""},
             {1, 2, 5000, 2, 480, 45, 40, 1, 110, 10, "cấp 2"},
         }},
        {1, "Hồi sinh", 1, 1, 4, 721, "", "Cứu một đồng đội", {{2, 1, 100'000, 50, 60'000, 60, 60, 1, 0, 0, ""}}}}},
      {"Namếc", {{2, "Đấm", 7, 0, 1, 722, "#%", "Đòn của Namếc", {{3, 1, 0, 1, 500, 40, 40, 1, 100, 0, ""}}}}},
  };

  g.item.version = 7;
  g.item.options = {{"Tấn công +#", 0}, {"HP +#%", 1}, {"$Sao pha lê$", 2}};
  g.item.templates = {
      {0, 0, "Áo vải", "Áo thường", 1, 0, 500, 10, false},
      {1, 1, "Quần vải", "Quần thường", 1, 0, 501, 11, false},
      {6, 3, "Đậu thần", "Hồi HP và KI", 0, 0, 595, -1, true},
      {11, 3, "Ba lô", "", 2, 10, 2000, 5, false},
  };
  // Templates 0 and 1 go in part 1, templates 2 and 3 in part 2.
  g.item.firstPart = 2;
  g.item.heads = {{30, 31}, {64, 65}};

  g.data.version = 9;
  // The index must follow the order documented at DataPackage::arrays: the image table is 3 and
  // the skill paints are 5, although skillPaintTable is defined before imageTable.
  g.data.arrays[0] = dartTable({{0, 1, 3, 50, {{1, 2}, {3}}, {{4}}, {5, 6}, {7}, {1, 2}, {3, 4}}});
  g.data.arrays[1] = arrowTable({{0, {200, 201, 202}}, {1, {210, 211, 212}}});
  g.data.arrays[2] = effectTable({{1, {{0, -10, 300}, {2, -12, 301}}}, {2, {{0, 0, 302}}}});
  g.data.arrays[3] = imageTable({{0, 0, 0, 16, 16}, {1, 16, 0, 16, 16}});
  g.data.arrays[4] = {0, 0};  // the part table: an empty one
  // One standing frame with status 1 and its twelve values, and no flying frames.
  SkillPaintSpec paint{0, 80, 1, {{1, {100, 0, 0, -1, 0, 0, -1, 0, 0, 0, 10, -5}}}, {}};
  g.data.arrays[5] = skillPaintTable({paint});
  return g;
}

bool GameDataServer::onFrame(const WireFrame& f) {
  // The data package has a command of its own and no sub-command, so the request's payload is not
  // looked at. The reply's command is one of those isLongLength lists, so it may exceed 65535
  // bytes; NOT_MAP replies are not in that list.
  if (f.command == datacmd::UPDATE_DATA) {
    requests_.push_back("data");
    out_.send(datacmd::UPDATE_DATA, data_.data.bytes());
    return true;
  }
  // The empty check must come before payload[0] is read below.
  if (f.command != datacmd::NOT_MAP || f.payload.empty()) return false;
  // Payload bytes are unsigned while the sub-command constants are int8_t, hence the cast.
  switch (static_cast<int8_t>(f.payload[0])) {
    case datacmd::UPDATE_MAP:
      requests_.push_back("map");
      out_.send(datacmd::NOT_MAP, notMap(datacmd::UPDATE_MAP, data_.map.bytes()));
      return true;
    case datacmd::UPDATE_SKILL:
      requests_.push_back("skill");
      out_.send(datacmd::NOT_MAP, notMap(datacmd::UPDATE_SKILL, data_.skill.bytes()));
      return true;
    case datacmd::UPDATE_ITEM:
      requests_.push_back("item");
      // One request is recorded once but answered with four frames, each in its own envelope.
      for (const auto& part : data_.item.parts()) out_.send(datacmd::NOT_MAP, notMap(datacmd::UPDATE_ITEM, part));
      return true;
    case datacmd::CLIENT_OK:
      requests_.push_back("clientOk");
      // Nothing resets this flag, so ready() stays true for the life of the object.
      ready_ = true;
      return true;
    default:
      // An unknown sub-command is neither recorded nor answered, and false tells the caller that
      // the frame was not handled.
      return false;
  }
}

}  // namespace scripted
