#pragma once
// The game's data records written as JSON objects, members in field order.
#include <memory>
#include <nlohmann/json.hpp>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Arrowpaint;
class DartInfo;
class EffectCharPaint;
class ItemOptionTemplate;
class ItemTemplate;
class MobTemplate;
class NClass;
class NpcTemplate;
class Part;
class SkillOptionTemplate;
class SkillPaint;

namespace gamedata {

using Json = nlohmann::ordered_json;

Json toJson(const NpcTemplate& t);
Json toJson(const MobTemplate& t);
Json toJson(const ItemTemplate& t);
Json toJson(const ItemOptionTemplate& t);
Json toJson(const SkillOptionTemplate& t);
// A skill's template is written as null: the template lists the skill, and
// the export leaves that loop out (the skill keeps its template).
Json toJson(const NClass& c);
Json toJson(const Part& p);
Json toJson(const EffectCharPaint& e);
Json toJson(const DartInfo& d);
Json toJson(const Arrowpaint& a);
Json toJson(const SkillPaint& s);

// A null record is written as null.
template <class T>
Json toJson(const std::shared_ptr<T>& record) {
  return record ? toJson(*record) : Json(nullptr);
}

}  // namespace gamedata
}  // namespace CLIENT_NS
