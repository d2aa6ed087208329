// The older chat form (a keyword glued to its number) and single keys of the
// feature. Nothing calls them; they are kept working for a caller that does.
#include <algorithm>
#include <concepts>
#include <optional>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/SkillTemplate.h"
#include "mod/automation/PickMobLists.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using pickmob::itemName;

template <std::integral T>
std::optional<T> glued(std::string_view text, std::string_view keyword) {
  if (!text.starts_with(keyword)) return std::nullopt;
  return platform::text::parseInt<T>(text.substr(keyword.size()));
}

std::string addedOrRemoved(bool added, const std::string& tail) {
  return (added ? "Đã thêm " : "Đã xoá ") + tail;
}

}  // namespace

bool VexaPickMob::Chat(const std::string& text) {
  using platform::text::format;
  if (const auto n = glued<int>(text, "sln")) {
    TimesAutoPickItemMax = *n;
    Utils::ShowInfo("Số lần nhặt giới hạn là: " + std::to_string(*n));
  } else if (const auto id = glued<int16_t>(text, "addi")) {
    const bool added = pickmob::toggleEntry(IdItemPicks, *id);
    Utils::ShowInfo(format(added ? "Đã thêm vào danh sách chỉ tự động nhặt item: {0}[{1}]"
                      : "Đã xoá khỏi danh sách chỉ tự động nhặt item: {0}[{1}]",
                {itemName(*id), std::to_string(*id)}));
  } else if (const auto id = glued<int16_t>(text, "blocki")) {
    const bool added = pickmob::toggleEntry(IdItemBlocks, *id);
    Utils::ShowInfo(added ? format("Đã thêm vào danh sách không tự động nhặt item: {0}[{1}]", {itemName(*id), std::to_string(*id)})
               : format("Đã xoá khỏi danh sách không tự động nhặt item: {0}[{1}]", {itemName(*id), std::to_string(*id)}));
  } else if (const auto t = glued<int8_t>(text, "addti")) {
    const bool added = pickmob::toggleEntry(TypeItemPicks, *t);
    Utils::ShowInfo((added ? "Đã thêm vào" : "Đã xoá khỏi") + std::string(" danh sách chỉ tự động nhặt loại item: ") +
         std::to_string(*t));
  } else if (const auto t = glued<int8_t>(text, "blockti")) {
    const bool added = pickmob::toggleEntry(TypeItemBlocks, *t);
    Utils::ShowInfo((added ? "Đã thêm vào" : "Đã xoá khỏi") + std::string(" danh sách không tự động nhặt loại item: ") +
         std::to_string(*t));
  } else if (const auto m = glued<int>(text, "addm")) {
    Utils::ShowInfo(addedOrRemoved(pickmob::toggleEntry(IdMobsTanSat, *m), "mob: " + std::to_string(*m)));
  } else if (const auto m = glued<int>(text, "addtm")) {
    const bool added = pickmob::toggleEntry(TypeMobsTanSat, *m);
    const auto t = pickmob::mobTemplateAt(*m);
    const std::string name = t ? t->name : std::string();
    Utils::ShowInfo(addedOrRemoved(added, format("loại mob: {0}[{1}]", {name, std::to_string(*m)})));
  } else if (const auto n = glued<int>(text, "skill")) {
    const auto& me = Char::myCharz();
    if (!me->nClass || *n < 1 || *n > static_cast<int>(me->nClass->skillTemplates.size())) return false;
    const auto& t = me->nClass->skillTemplates[static_cast<size_t>(*n - 1)];
    if (!t) return false;
    const bool added = pickmob::toggleEntry(IdSkillsTanSat, t->id);
    Utils::ShowInfo(format(added ? "Đã thêm vào danh sách skill sử dụng tự động đánh quái skill: {0}[{1}]"
                      : "Đã xoá khỏi danh sách skill sử dụng tự động đánh quái skill: {0}[{1}]",
                {t->name, std::to_string(t->id)}));
  } else if (const auto s = glued<int8_t>(text, "skillid")) {
    const bool added = pickmob::toggleEntry(IdSkillsTanSat, *s);
    Utils::ShowInfo((added ? "Đã thêm vào" : "Đã xoá khỏi") +
         std::string(" danh sách skill sử dụng tự động đánh quái skill: ") + std::to_string(*s));
  } else {
    return false;
  }
  return true;
}

bool VexaPickMob::HotKeys() {
  switch (GameCanvas::keyAsciiPress) {
    case 'a': ToggleSelectedMob(); return true;
    case 'n': ToggleAutoPickUpItems(); return true;
    case 't': ToggleSlaughter(); return true;
    case 'b': Chat("abf"); return true;
    default: return false;
  }
}

}  // namespace CLIENT_NS
