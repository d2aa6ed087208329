// SetDo: the set page, a custom page of the main panel. One tab per set, at
// most four at a time (the window starts at SetDo::offset), then a new-set
// tab; the rows are the own worn items, the bag's and the disciple's worn
// items. Choosing a row offers to put the item into the current tab's set or
// to take it out; the mouse wheel over the tab strip moves through the tabs.
#include <algorithm>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "mod/automation/SetDo.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The band of the tab strip that takes the wheel, below the panel's top.
constexpr int kTabBandTop = 50, kTabBandHeight = 28;
// Sets shown before the window can move: the last window shows the new-set tab.
constexpr int kSetsBeforeScroll = SetDo::kMaxTabs - 1;

int setCount() { return static_cast<int>(SetDo::setDos.size()); }

int lastOffset() { return std::max(0, setCount() - kSetsBeforeScroll); }

// The worn-kind items of a list, in order.
void keepWornKinds(const std::vector<std::shared_ptr<Item>>& from, std::vector<std::shared_ptr<Item>>& to) {
  to.clear();
  for (const auto& item : from) {
    if (item && item->isTypeBody()) to.push_back(item);
  }
}

// The position of the current tab: a set, or the new-set tab when it equals
// the number of sets.
int currentPosition(const Panel& panel) { return panel.currentTabIndex + SetDo::offset; }

}  // namespace

int SetDo::TabCount() { return std::min(kMaxTabs, setCount() + 1); }

void SetDo::ShowSetPanel() {
  CustomPanelMenuConfig config;
  config.SetTabAction = &SetDo::SetTabSetPanel;
  config.DoFireItemAction = &SetDo::DoFireSetPanel;
  config.PaintAction = &SetDo::PaintSetPanel;
  CustomPanelMenu::Show(config);
  if (GameCanvas::panel) GameCanvas::panel->currentTabIndex = 0;
  LayOutTabs();
}

void SetDo::RefreshPanelTabName() {
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  offset = std::clamp(offset, 0, lastOffset());
  std::vector<std::vector<std::string>> tabs;
  for (int k = 0; k < TabCount(); ++k) {
    const int p = offset + k;
    if (p == setCount()) {
      tabs.push_back({Strings::setsNewSetTab, Strings::setsNewSetTabLine2});
    } else {
      tabs.push_back({Strings::setsSetTab, GetSetLabel(static_cast<size_t>(p))});
    }
  }
  if (panel->tabName.size() <= static_cast<size_t>(CustomPanelMenu::TYPE)) {
    panel->tabName.resize(static_cast<size_t>(CustomPanelMenu::TYPE) + 1);
  }
  panel->tabName[static_cast<size_t>(CustomPanelMenu::TYPE)] = tabs;
  panel->currentTabName = std::move(tabs);
}

// The tab window rebuilt and the panel laid out for it; the current tab stays
// inside the window.
void SetDo::LayOutTabs() {
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  RefreshPanelTabName();
  panel->currentTabIndex = std::clamp(panel->currentTabIndex, 0, TabCount() - 1);
  ExtensionMethods::EmulateSetTypePanel(*panel, 0);
}

void SetDo::SetTabSetPanel(Panel& panel) {
  const int count = getItemCount();
  SetTabPanelTemplates::setTabListTemplate(panel, std::span<const int>(&count, 1));
}

int SetDo::getItemCount() {
  keepWornKinds(Char::myCharz()->arrItemBody, arrItemBody);
  keepWornKinds(Char::myCharz()->arrItemBag, arrItemBag);
  keepWornKinds(Char::myPetz()->arrItemBody, arrItemBodyPet);
  return static_cast<int>(arrItemBody.size() + arrItemBag.size() + arrItemBodyPet.size());
}

std::shared_ptr<Item> SetDo::RowItem(int row) {
  if (row < 0) return nullptr;
  auto i = static_cast<size_t>(row);
  for (const auto* list : {&arrItemBody, &arrItemBag, &arrItemBodyPet}) {
    if (i < list->size()) return (*list)[i];
    i -= list->size();
  }
  return nullptr;
}

bool SetDo::IsCurrentPanelIsSetDoPanel() {
  const auto& panel = GameCanvas::panel;
  if (!panel || !panel->isShow || panel->type != CustomPanelMenu::TYPE) return false;
  // Told by the page's own tab maker, not by its tab names: those are in
  // the client's language.
  const auto shown = CustomPanelMenu::GetCustomPanel(panel).Config();
  return shown && shown->setsTabsWith(&SetDo::SetTabSetPanel);
}

void SetDo::DoFireSetPanel(Panel& panel) {
  if (!IsCurrentPanelIsSetDoPanel() || panel.selected < 0) return;
  panel.currItem.reset();
  getItemCount();
  const auto item = RowItem(panel.selected);
  if (!item) return;
  const int p = currentPosition(panel);
  if (p > setCount()) return;
  panel.currItem = item;
  std::string caption;
  if (p == setCount()) {
    caption = Strings::setsAddTo + Strings::setsNewSet;
  } else {
    const SetDo& set = *setDos[static_cast<size_t>(p)];
    caption = set.HasItem(item) ? Strings::setsRemoveFrom : Strings::setsAddTo;
    caption += set.Name && !set.Name->empty() ? "\n" + *set.Name : std::to_string(p + 1);
  }
  MenuBuilder::make()
      ->addItem(caption, [item] { ToggleItemInCurrentSet(item); })
      .setPos(panel.X, panel.yScroll + panel.ITEM_HEIGHT * (panel.selected + 1) - panel.cmy)
      .start();
  Char::myCharz()->setPartTemp(item->headTemp, item->bodyTemp, item->legTemp, item->bagTemp);
  panel.addItemDetail(item);
}

void SetDo::ToggleItemInCurrentSet(const std::shared_ptr<Item>& item) {
  const auto panel = GameCanvas::panel;
  if (!panel) return;
  if (currentPosition(*panel) == setCount()) {
    AddSet("", {});
    LayOutTabs();
  }
  const int p = currentPosition(*panel);
  if (p < 0 || p >= setCount()) return;
  const auto set = setDos[static_cast<size_t>(p)];
  if (set->HasItem(item)) {
    set->RemoveItem(item);
    if (!set->HasAnyItem()) {
      const std::string label = set->Name && !set->Name->empty() ? "\"" + *set->Name + "\"" : std::to_string(p + 1);
      setDos.erase(setDos.begin() + p);
      if (offset >= setCount() - kSetsBeforeScroll && offset > 0) --offset;
      if (panel->currentTabIndex >= TabCount() - 1 && panel->currentTabIndex > 0) --panel->currentTabIndex;
      LayOutTabs();
      Utils::ShowInfo(platform::text::format(Strings::setsDroppedEmptySet, {label}));
    }
  } else {
    set->AddOrReplaceItem(item);
  }
  SaveData();
}

void SetDo::Update() {
  if (!IsCurrentPanelIsSetDoPanel()) return;
  Panel& panel = *GameCanvas::panel;
  if (!GameCanvas::isMouseFocus(panel.X, panel.Y + kTabBandTop, panel.W, kTabBandHeight)) return;
  const int wheel = GameCanvas::pXYScrollMouse;
  if (wheel > 0) {
    if (panel.currentTabIndex < TabCount() - 1) {
      ++panel.currentTabIndex;
    } else if (offset < lastOffset()) {
      ++offset;
      LayOutTabs();
    }
  } else if (wheel < 0) {
    if (panel.currentTabIndex > 0) {
      --panel.currentTabIndex;
    } else if (offset > 0) {
      --offset;
      LayOutTabs();
    }
  }
}

}  // namespace CLIENT_NS
