/*
 * Turns the client's game records into JSON objects, one overload per record type, each calling
 * others for the records nested in it. Members come out in the order of the assignments, so moving
 * a line changes the exported text. An absent nested record is written as null, not left out, so
 * records of one type have the same members. Nothing here takes a lock: the caller holds the world
 * lock while live records are read, as the table getters do.
 */
#include "mod/menu/GameDataRecords.h"

#include "client/ui/Image.h"
#include "client/world/Arrowpaint.h"
#include "client/world/Char.h"
#include "client/world/DartInfo.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/EffectData.h"
#include "client/world/EffectInfoPaint.h"
#include "client/world/Frame.h"
#include "client/world/ImageInfo.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/NpcTemplate.h"
#include "client/world/Part.h"
#include "client/world/PartImage.h"
#include "client/world/Skill.h"
#include "client/world/SkillInfoPaint.h"
#include "client/world/SkillOption.h"
#include "client/world/SkillOptionTemplate.h"
#include "client/world/SkillPaint.h"
#include "client/world/SkillTemplate.h"

namespace CLIENT_NS::gamedata {
namespace {

// Starts from an explicit array, so an empty list is written as []; a default Json would come out
// as null. Callers pass a lambda because the name of an overloaded function cannot be deduced as
// the Write type.
template <class T, class Write>
Json arrayOf(const std::vector<T>& items, Write write) {
  Json out = Json::array();
  for (const auto& item : items) out.push_back(write(item));
  return out;
}

// A picture as its size; the texture itself is not written.
Json toJson(const Image* img) {
  // EffectData passes the bare pointer of its img, which is null when it holds no picture. The
  // pointer is borrowed for the call alone.
  if (!img) return nullptr;
  // A default Json is null and becomes an object at the first assignment through a key; the other
  // writers rely on this too.
  Json out;
  out["w"] = img->w;
  out["h"] = img->h;
  return out;
}

Json toJson(const ImageInfo& i) {
  Json out;
  out["ID"] = i.ID;
  out["x0"] = i.x0;
  out["y0"] = i.y0;
  out["w"] = i.w;
  out["h"] = i.h;
  return out;
}

Json toJson(const Frame& f) {
  Json out;
  out["dx"] = f.dx;
  out["dy"] = f.dy;
  out["idImg"] = f.idImg;
  return out;
}

Json toJson(const EffectData& d) {
  Json out;
  out["img"] = toJson(d.img.get());
  out["imgInfo"] = arrayOf(d.imgInfo, [](const ImageInfo& i) { return toJson(i); });
  out["frame"] = arrayOf(d.frame, [](const Frame& f) { return toJson(f); });
  // Fields assigned whole, here and in the other writers, go through the library's own conversion
  // and need no writer in this file.
  out["arrFrame"] = d.arrFrame;
  out["anim_data"] = d.anim_data;
  out["ID"] = d.ID;
  out["typeData"] = d.typeData;
  out["width"] = d.width;
  out["height"] = d.height;
  return out;
}

Json toJson(const SkillOption& o) {
  Json out;
  out["param"] = o.param;
  // The qualified name is needed: inside the unnamed namespace the local overloads hide the outer
  // ones, and the argument's own namespace is not gamedata. Json(nullptr) gives both arms of the
  // conditional the same type.
  out["optionTemplate"] = o.optionTemplate ? gamedata::toJson(*o.optionTemplate) : Json(nullptr);
  out["optionString"] = o.optionString;
  return out;
}

Json toJson(const Skill& s) {
  Json out;
  // Null for every skill, while the key stays in place. SkillTemplate writes its skills through
  // this function, so following a skill back to its template could recurse without end.
  out["template"] = nullptr;
  out["skillId"] = s.skillId;
  out["point"] = s.point;
  out["powRequire"] = s.powRequire;
  out["coolDown"] = s.coolDown;
  out["lastTimeUseThisSkill"] = s.lastTimeUseThisSkill;
  out["dx"] = s.dx;
  out["dy"] = s.dy;
  out["maxFight"] = s.maxFight;
  out["manaUse"] = s.manaUse;
  out["options"] = arrayOf(s.options, [](const SkillOption& o) { return toJson(o); });
  out["paintCanNotUseSkill"] = s.paintCanNotUseSkill;
  out["damage"] = s.damage;
  out["moreInfo"] = s.moreInfo;
  out["price"] = s.price;
  return out;
}

Json toJson(const SkillTemplate& t) {
  Json out;
  out["id"] = t.id;
  out["classId"] = t.classId;
  out["name"] = t.name;
  out["maxPoint"] = t.maxPoint;
  out["manaUseType"] = t.manaUseType;
  out["type"] = t.type;
  out["iconId"] = t.iconId;
  out["description"] = t.description;
  // An empty slot is written as null instead of being skipped, so a skill's position in the array
  // is its position in the template.
  out["skills"] = arrayOf(t.skills, [](const std::shared_ptr<Skill>& s) { return s ? toJson(*s) : Json(nullptr); });
  out["damInfo"] = t.damInfo;
  return out;
}

Json toJson(const SkillInfoPaint& i) {
  Json out;
  out["status"] = i.status;
  out["effS0Id"] = i.effS0Id;
  out["e0dx"] = i.e0dx;
  out["e0dy"] = i.e0dy;
  out["effS1Id"] = i.effS1Id;
  out["e1dx"] = i.e1dx;
  out["e1dy"] = i.e1dy;
  out["effS2Id"] = i.effS2Id;
  out["e2dx"] = i.e2dx;
  out["e2dy"] = i.e2dy;
  out["arrowId"] = i.arrowId;
  out["adx"] = i.adx;
  out["ady"] = i.ady;
  return out;
}

}  // namespace

Json toJson(const NpcTemplate& t) {
  Json out;
  out["npcTemplateId"] = t.npcTemplateId;
  out["name"] = t.name;
  out["headId"] = t.headId;
  out["bodyId"] = t.bodyId;
  out["legId"] = t.legId;
  out["menu"] = t.menu;
  return out;
}

Json toJson(const MobTemplate& t) {
  Json out;
  out["mobTemplateId"] = t.mobTemplateId;
  out["rangeMove"] = t.rangeMove;
  out["speed"] = t.speed;
  out["type"] = t.type;
  out["hp"] = t.hp;
  out["name"] = t.name;
  // With data present the whole nested record is written, down to the picture's size, the frames
  // and the animation; it is dereferenced only after the test.
  out["data"] = t.data ? toJson(*t.data) : Json(nullptr);
  out["dartType"] = t.dartType;
  return out;
}

Json toJson(const ItemTemplate& t) {
  Json out;
  out["id"] = t.id;
  out["type"] = t.type;
  out["gender"] = t.gender;
  out["name"] = t.name;
  out["subName"] = t.subName;
  out["description"] = t.description;
  out["level"] = t.level;
  out["iconID"] = t.iconID;
  out["part"] = t.part;
  out["isUpToUp"] = t.isUpToUp;
  out["w"] = t.w;
  out["h"] = t.h;
  out["strRequire"] = t.strRequire;
  return out;
}

Json toJson(const ItemOptionTemplate& t) {
  Json out;
  out["id"] = t.id;
  out["name"] = t.name;
  out["type"] = t.type;
  return out;
}

Json toJson(const SkillOptionTemplate& t) {
  Json out;
  out["id"] = t.id;
  out["name"] = t.name;
  return out;
}

Json toJson(const NClass& c) {
  Json out;
  out["classId"] = c.classId;
  out["name"] = c.name;
  // Nests three levels deep: the class, its skill templates, and the skills in each. Here too an
  // empty slot keeps its place as null.
  out["skillTemplates"] = arrayOf(
      c.skillTemplates, [](const std::shared_ptr<SkillTemplate>& t) { return t ? toJson(*t) : Json(nullptr); });
  return out;
}

Json toJson(const Part& p) {
  Json out;
  out["type"] = p.type;
  // The images are written in place, with no overload of their own, and keep their order in the
  // part, so the array index still identifies an image.
  out["pi"] = arrayOf(p.pi, [](const PartImage& i) {
    Json image;
    image["id"] = i.id;
    image["dx"] = i.dx;
    image["dy"] = i.dy;
    return image;
  });
  return out;
}

Json toJson(const EffectCharPaint& e) {
  Json out;
  out["idEf"] = e.idEf;
  // An effect with no steps gives an empty array here, not null, as arrayOf does for every list.
  out["arrEfInfo"] = arrayOf(e.arrEfInfo, [](const EffectInfoPaint& i) {
    Json info;
    info["dx"] = i.dx;
    info["dy"] = i.dy;
    info["idImg"] = i.idImg;
    return info;
  });
  return out;
}

Json toJson(const DartInfo& d) {
  Json out;
  out["id"] = d.id;
  out["head"] = d.head;
  out["headBorder"] = d.headBorder;
  out["tail"] = d.tail;
  out["tailBorder"] = d.tailBorder;
  out["xd1"] = d.xd1;
  out["xd2"] = d.xd2;
  out["xdPercent"] = d.xdPercent;
  out["nUpdate"] = d.nUpdate;
  out["va"] = d.va;
  return out;
}

Json toJson(const Arrowpaint& a) {
  Json out;
  out["id"] = a.id;
  out["life"] = a.life;
  out["ax"] = a.ax;
  out["ay"] = a.ay;
  out["axTo"] = a.axTo;
  out["ayTo"] = a.ayTo;
  out["avx"] = a.avx;
  out["avy"] = a.avy;
  out["adx"] = a.adx;
  out["ady"] = a.ady;
  // The owner as who it is, not the whole character.
  if (const auto owner = a.charBelong.lock()) {
    // The locked pointer keeps the owner alive while its two fields are read. Writing the identity
    // alone also keeps the record small and stops it from leading on into everything a character
    // refers to.
    Json who;
    who["charID"] = owner->charID;
    who["cName"] = owner->cName;
    out["charBelong"] = std::move(who);
  } else {
    // Reached both when no owner was set and when the owner has since been destroyed; the export
    // does not tell the two apart.
    out["charBelong"] = nullptr;
  }
  out["imgId"] = a.imgId;
  return out;
}

Json toJson(const SkillPaint& s) {
  Json out;
  out["id"] = s.id;
  out["effectHappenOnMob"] = s.effectHappenOnMob;
  out["numEff"] = s.numEff;
  // Both lists hold the same record type and are written by the same overload, so a member added
  // to SkillInfoPaint's writer appears in the two of them.
  out["skillStand"] = arrayOf(s.skillStand, [](const SkillInfoPaint& i) { return toJson(i); });
  out["skillfly"] = arrayOf(s.skillfly, [](const SkillInfoPaint& i) { return toJson(i); });
  return out;
}

}  // namespace CLIENT_NS::gamedata
