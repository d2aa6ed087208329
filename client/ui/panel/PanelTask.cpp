// The task tab of the main page: the main task's steps and the daily and boss
// orders, their details in the pop-up, and where a step is done when the
// server names no map.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TextCase.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "client/world/SoundMn.h"
#include "client/world/Task.h"
#include "client/world/TaskOrder.h"
#include "client/world/TileMap.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// Lists the steps of the main task followed by the orders, and opens a detail pop-up for a chosen
// row. Rows 0 to stepCount - 1 are steps and the rest are orders; setTabTask, fireTaskRow and
// paintTask depend on that same split. fireTaskRow passes a row on to showTaskDetail or
// showTaskOrder, which build one marked-up string for popUpDetailInit. A step's place comes from
// its map id if that has a name, otherwise from keywords in the step's name.
constexpr int kTaskRow = 24;
// TaskOrder::taskId of a boss order; any other is a daily order.
constexpr int kBossOrder = 1;
// A row's text is cut to this width, ending in "- ...".
constexpr int kTextMargin = 10;

// Keywords of a step's text and the place they point to; the first entry
// with a keyword in the text wins. An entry with `with` set needs one of
// those too.
struct PlaceRule {
  // Unused slots are empty views, and a search for an empty view succeeds in any text, so the
  // matching code has to skip them.
  std::array<std::string_view, 6> words;
  std::array<std::string_view, 2> with;
  std::string_view place;
};
// Keywords are in lower case because they are compared with lower-cased text. Order matters:
// "capsule ki bi" also contains "ki" from the second rule, so the capsule rule has to stand before
// that one.
constexpr PlaceRule kPlaceRules[] = {
    {{"capsule"}, {"kì bí", "ki bi"}, "Dùng Máy Dò đánh quái tại Tương Lai/Frost/Vorax"},
    {{"sức đánh", "tiềm năng", "hp", "ki"}, {}, "Nâng cấp chỉ số tại Nhà hoặc NPC Sư phụ"},
    {{"mộc nhân"}, {}, "Tại Nhà hoặc Đồi hoa cúc"},
    {{"đùi gà"}, {}, "Đánh quái tại Vách núi hoặc Rừng tre"},
    {{"đậu thần", "rương đồ"}, {}, "Về Nhà (Gonan, Morin, Brakk)"},
    {{"phi long", "quái bay", "thằn lằn bay"}, {}, "Núi hoa quả, Rừng Mirin, Thung lũng tre"},
    {{"zên bọ hung", "võ đài"}, {}, "Võ đài Zên Bọ Hung / Thị trấn Ginder"},
    {{"drabura", "pui pui", "yacôn", "gumo", "ôsin", "osin"}, {}, "Đại hội võ thuật (gặp Ô sin lúc 12h)"},
    {{"khủng long", "lợn lòi", "quỷ đất"}, {}, "Đồi hoa cúc, Đồi nấm tím, Đồi hoang"},
    {{"nappo", "tarok", "vadro"}, {}, "Thành phố Valtor hoặc Đông Nam Mirin"},
    {{"bina tương lai", "bina tl"}, {}, "Thành phố Kelo (Map 102)"},
};
constexpr std::string_view kAnywhere = "Tự do / Tất cả các Map";

bool containsAny(std::string_view text, const std::array<std::string_view, 6>& words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return !w.empty() && text.find(w) != std::string_view::npos; });
}

// Gives a pointer into `v`, or null for an index outside it; the sign is tested before the cast.
// The pointer must not be kept across a change of `v`.
template <class T>
const T* at(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// Without a task there is still one row, the hint to the next task, so orders then start at row 1.
int stepCount(const Char& me) { return me.taskMaint ? static_cast<int>(me.taskMaint->subNames.size()) : 1; }

// The map of a step or order, " [Map id]" after its name; empty for none.
std::string mapText(int mapId) {
  // An id out of range, such as the -1 passed for no map, gives an empty text, which the callers
  // replace with their own fallback.
  const auto* name = at(TileMap::mapNames, mapId);
  if (!name) return {};
  return *name + " [Map " + std::to_string(mapId) + "]";
}

std::string npcName(int step) {
  // Two lookups: the step gives a template index, and that gives the template. A miss in either,
  // or a null template, ends in the general name.
  const auto* id = at(GameScr::tasks, step);
  const auto* t = id ? at(Npc::arrNpcTemplate, *id) : nullptr;
  return t && *t ? (*t)->name : std::string("NPC Nhiệm Vụ");
}

std::shared_ptr<ChatPopup> detailPopUp() { return std::make_shared<ChatPopup>(); }

}  // namespace

// "Nhặt đùi gà" is lower-cased, fails the capsule, stats and "mộc nhân" rules and gets "Đánh quái
// tại Vách núi hoặc Rừng tre". A text that meets no rule gets kAnywhere.
std::string Panel::getSmartTaskLocation(std::string_view text) {
  const std::string lower = TextCase::toLower(text);
  for (const PlaceRule& rule : kPlaceRules) {
    if (!containsAny(lower, rule.words)) continue;
    // An empty first slot means no second condition, so `with` has to be filled from the front. A
    // condition that is not met sends the search on to the next rule.
    if (!rule.with[0].empty() &&
        std::none_of(rule.with.begin(), rule.with.end(),
                     [&](std::string_view w) { return !w.empty() && lower.find(w) != std::string::npos; })) {
      continue;
    }
    return std::string(rule.place);
  }
  return std::string(kAnywhere);
}

void Panel::setTabTask() {
  cmyQuest = 0;
  const Char& me = *Char::myCharz();
  if (me.taskMaint) selectedTaskIndex = me.taskMaint->index;
  cp.reset();
  openList(stepCount(me) + static_cast<int>(me.taskOrders.size()), kTaskRow);
}

void Panel::updateKeyQuest() { updateKeyScrollView(); }

void Panel::showTaskDetail(int step) {
  const Char& me = *Char::myCharz();
  std::string text;
  const auto& task = me.taskMaint;
  if (!task) {
    const std::string place = mapText(GameScr::mapTasks.empty() ? -1 : GameScr::mapTasks[0]);
    text = "|0|NHIỆM VỤ TIẾP THEO\n--\n|2|Đến gặp: |7|" + npcName(0) + "\n|4|Vị trí: |1|" +
           (place.empty() ? std::string("Xem bản đồ") : place) + "\n--\n|1|Hãy đến gặp NPC để nhận nhiệm vụ mới!";
  } else {
    selectedTaskIndex = step;
    // Name, count, guide and map of a step sit in separate vectors that may differ in length, so
    // they are looked up one by one with at().
    const std::string* name = at(task->subNames, step);
    const int16_t* target = at(task->counts, step);
    const std::string goal = target ? std::to_string(*target) : std::string("0");
    text = "|0|" + task->name + "\n|7|Bước " + std::to_string(step) + ": " + (name ? *name : std::string());
    // With index 2, count 3 and a target of 10, step 1 is done, step 2 shows 3/10 and step 3 is
    // locked. fireTaskRow stops locked steps before they get here.
    if (step < task->index) {
      text += "\n|2|Trạng thái: Đã hoàn thành";
    } else if (step == task->index) {
      text += "\n|5|Trạng thái: Đang thực hiện\n|5|Tiến độ: " + std::to_string(task->count) + "/" + goal;
    } else {
      text += "\n|6|Trạng thái: Chưa mở khóa";
    }
    const int16_t* map = at(GameScr::mapTasks, step);
    std::string place = mapText(map ? *map : -1);
    if (place.empty()) place = getSmartTaskLocation(name ? *name : std::string());
    text += "\n|4|Vị trí: |1|" + place;
    // "#" in a step's guide stands for the count the step needs.
    if (const std::string* guide = at(task->contentInfo, step); guide && !guide->empty()) {
      text += "\n--\n|4|Chỉ dẫn:\n|1|" + mResources::replace(*guide, goal);
    }
  }
  popUpDetailInit(detailPopUp(), text);
}

void Panel::showTaskOrder(const std::shared_ptr<TaskOrder>& order) {
  if (!order) return;
  const std::string place = mapText(order->mapId);
  // The std::string comes first because two C strings cannot be joined with +.
  const std::string text = std::string("|0|") + (order->taskId == kBossOrder ? "NHIỆM VỤ DIỆT BOSS" : "NHIỆM VỤ HÀNG NGÀY") +
                           "\n|2|Mục tiêu:\n|1|" + order->name + "\n|5|Tiến độ: " + std::to_string(order->count) +
                           "/" + std::to_string(order->maxCount) + "\n|4|Vị trí:\n|1|" +
                           (place.empty() ? std::string("Tùy chọn mọi nơi") : place) + "\n--\n|1|Mô tả: " +
                           order->description;
  popUpDetailInit(detailPopUp(), text);
}

// The task tab's row action: a step up to the current one, or an order.
void Panel::fireTaskRow() {
  const Char& me = *Char::myCharz();
  if (selected < 0 || selected >= currentListLength) return;
  SoundMn::gI().buttonClick();
  const int steps = stepCount(me);
  if (selected >= steps) {
    // With 4 steps, row 5 is order 5 - 4 = 1; showTaskOrder ignores a null one.
    showTaskOrder(me.taskOrders.elementAt(selected - steps));
    return;
  }
  // With index 2, rows 0 to 2 open their details and row 3 gives just this message.
  if (me.taskMaint && selected > me.taskMaint->index) {
    InfoMe::gI().addInfo("Cần hoàn thành nhiệm vụ trước đó!", 0);
    return;
  }
  showTaskDetail(selected);
}

void Panel::paintTask(mGraphics& g) {
  const Char& me = *Char::myCharz();
  const int steps = stepCount(me);
  const auto& font = mFont::tahoma_7_grey;
  paintRows(g, [&](int i, int y) {
    std::string text;
    const auto& task = me.taskMaint;
    if (i >= steps) {
      if (const auto order = me.taskOrders.elementAt(i - steps)) {
        text = order->name + " (" + std::to_string(order->count) + "/" + std::to_string(order->maxCount) + ")";
      }
    } else if (!task) {
      text = "NHIỆM VỤ TIẾP THEO";
    } else {
      // In range without a check: i < steps holds in this branch, and with a task steps is
      // subNames.size().
      text = task->subNames[static_cast<size_t>(i)];
      const int16_t* target = at(task->counts, i);
      if (i == task->index && target) {
        text += " (" + std::to_string(task->count) + "/" + std::to_string(*target) + ")";
      }
    }
    // The tail is removed by whole characters, as cutting inside a Vietnamese letter of two or
    // three bytes would leave broken UTF-8. The loop also ends on an empty text, in case the dots
    // alone are too wide.
    if (font && font->getWidth(text) > wScroll - kTextMargin) {
      while (!text.empty() && font->getWidth(text + "- ...") > wScroll - kTextMargin) platform::utf8::popBack(text);
      text += "- ...";
    }
    // The test against steps keeps order rows from turning green if the index has run past the
    // last step.
    const bool done = task && i < steps && i < task->index;
    drawText(done ? mFont::tahoma_7_green2 : font, g, text, xScroll + 5, y + ITEM_HEIGHT / 2 - 6, mFont::LEFT);
  });
}

}  // namespace CLIENT_NS
