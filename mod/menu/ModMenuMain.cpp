/*
 * Draws the button that opens the mod menu, handles its touches and runs the menu's page. The
 * button is built late, on the first call that finds the game's menu icon loaded, so painting and
 * touch handling both try Initialize until it exists. ShowPanel puts the page on
 * GameCanvas::panel2 with three callbacks, which fill the tabs, fire the selected row and paint.
 * The item lists are shared by these callbacks and may be rebuilt on a language change, so rows
 * are looked up by index each time.
 */
#include "mod/menu/ModMenuMain.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Panel.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace CLIENT_NS {
namespace {

// The hit zone reaches one and a half button widths left of the button.
constexpr double kZoneLeftOfButton = 1.5, kZoneWidth = 2.5;
// The button sits at least this many chat-icon heights from the top.
constexpr double kChatIconHeights = 1.5;
// The flare over a focused button, centred on this point of the button.
constexpr int kFlareX = 4, kFlareY = 15;
// The page's close button stands this far from the right edge, at the top.
constexpr int kCloseFromRight = 1, kCloseY = 1;
// The measuring font: the engine font "chelthm", 10 points per zoom level.
constexpr int kStylePointsPerZoom = 10;

// A map loads, or another layer is over the game screen.
bool isCovered() {
  // The second panel may not exist yet; it covers the screen only while it is shown.
  const auto& second = GameCanvas::panel2;
  return Char::isLoadingMap || ChatTextField::gI().isShow || GameCanvas::menu.showMenu || (second && second->isShow);
}

template <class Item>
const std::vector<std::shared_ptr<Item>>* listOf(const std::optional<std::vector<std::shared_ptr<Item>>>& list) {
  // The pointer leads into the optional itself, so it must not be kept past a rebuild of the list.
  return list ? &*list : nullptr;
}

// The item at row i of list, or null (no list, or a row past a list that
// shrank since the selection was made).
template <class Item>
std::shared_ptr<Item> itemAt(const std::optional<std::vector<std::shared_ptr<Item>>>& list, int i) {
  // A selection of -1 gives null here. A hit returns a shared pointer, so the item outlives a list
  // replaced while it runs.
  if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(i)];
}

void placeCloseButton() {
  const auto& second = GameCanvas::panel2;
  // The panel is shared, so its close button is moved only while it has the custom menu type.
  if (!second || second->type != CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU || !second->cmdClose) return;
  auto& close = *second->cmdClose;
  // On a screen 320 wide, an image 20 wide is placed at x = 299.
  close.x = GameCanvas::w - mGraphics::getImageWidth(close.img.get()) - kCloseFromRight;
  close.y = kCloseY;
}

// The texture is tested as well because Initialize reads its size.
bool hasMenuIcon() { return GameScr::imgMenu && GameScr::imgMenu->texture; }

// The action row: the page closes, then the item runs.
void fireAction(Panel& panel, const std::shared_ptr<ModMenuItemFunction>& item) {
  // A disabled row does nothing here; DoFireModMenu shows the reason afterwards.
  if (!item || item->IsDisabled()) return;
  // The function is copied before the panel closes, so it stays callable if closing drops the
  // item. Hiding first also means a panel opened by the action is not hidden by this call.
  const auto action = item->Action();
  panel.hide();
  if (action) action();
}

}  // namespace

const TextStyle& ModMenuMain::style() {
  // Built once, at the first call, with the zoom level of that moment. Zoom 2 reads
  // "FontSys/x2/chelthm" at 20 points. If neither name yields a font, the style is returned with
  // none set by this code.
  static const TextStyle s = [] {
    TextStyle out;
    const int zoom = std::max(mGraphics::zoomLevel, 1);
    const std::string path = "FontSys/x" + std::to_string(zoom) + "/chelthm";
    for (const char* suffix : {"", ".ttf"}) {
      if (auto bytes = platform::Resources::readBytes(path + suffix)) {
        out.font = platform::Font::fromBytes(std::move(*bytes), kStylePointsPerZoom * zoom);
        // Bytes that do not make a font let the loop go on to the next suffix.
        if (out.font) break;
      }
    }
    return out;
  }();
  return s;
}

std::shared_ptr<Panel>& ModMenuMain::currentPanel() { return GameCanvas::panel2; }

void ModMenuMain::Initialize() {
  // Does nothing once the button exists or while the icon is not loaded, so it can be called on
  // every frame.
  if (cmdOpenModMenu || !hasMenuIcon()) return;
  auto button = std::make_shared<Command>("", &actionListener, ModMenuMainActionListener::ACTION_SHOW_PANEL, std::any{});
  auto image = std::make_shared<Image>();
  // The icon is drawn mirrored (Paint), so its texture serves as it is.
  imgMenu = GameScr::imgMenu->texture;
  image->texture = imgMenu;
  image->w = imgMenu->width();
  image->h = imgMenu->height();
  button->img = image;
  button->isPlaySoundButton = false;
  const int zoom = std::max(mGraphics::zoomLevel, 1);
  // The texture is measured in pixels and the button in zoomed units: 48 pixels at zoom 2 give 24.
  button->w = image->w / zoom;
  button->h = image->h / zoom;
  // The member is set before UpdatePosition, which returns at once without a button.
  cmdOpenModMenu = std::move(button);
  UpdatePosition();
  LoadModMenuItems();
  LoadData();
}

void ModMenuMain::UpdateLanguage(int8_t) {
  // With no items loaded there is nothing to translate; the first load will read the current
  // texts.
  if (!modMenuItemBools) return;
  LoadModMenuItems();
  const auto& page = currentPanel();
  if (!page || !page->isShow || page->type != CustomPanelMenu::TYPE) return;
  const auto shown = CustomPanelMenu::GetCustomPanel(page).Config();
  // Other custom pages use the same panel type, so the tab names are replaced only if the open
  // page fills its tabs with SetTabModMenu.
  if (shown && shown->setsTabsWith(&SetTabModMenu)) {
    page->tabName[CustomPanelMenu::TYPE] = page->mainTabName = page->currentTabName = GetModMenuTabs();
  }
}

void ModMenuMain::EnsureInitialized() {
  // Items and button are checked apart because a chat command can open the page before the icon
  // has loaded.
  if (!modMenuItemBools) {
    LoadModMenuItems();
    LoadData();
  }
  if (!cmdOpenModMenu && hasMenuIcon()) Initialize();
}

void ModMenuMain::UpdatePosition() {
  if (!cmdOpenModMenu) return;
  auto& button = *cmdOpenModMenu;
  button.x = GameCanvas::w - button.w;
  const double belowChatIcon = mGraphics::getImageHeight(GameScr::imgChat.get()) * kChatIconHeights;
  // The lower of two positions wins: a chat icon 25 high gives 37, but if the reporters reach down
  // to 50 the button goes to 50.
  button.y = std::max(UIReportersManager::lastYOccupied, static_cast<int>(belowChatIcon));
  placeCloseButton();
}

ModMenuMain::Zone ModMenuMain::hitZone() {
  if (!cmdOpenModMenu) return {};
  const auto& b = *cmdOpenModMenu;
  // For a button at x = 300 and 20 wide, the zone starts at 270 and is 50 wide, so it ends at the
  // button's right edge.
  return {b.x - static_cast<int>(kZoneLeftOfButton * b.w), b.y, static_cast<int>(kZoneWidth * b.w), b.h};
}

void ModMenuMain::Paint(mGraphics& g) {
  if (isCovered()) return;
  if (!cmdOpenModMenu) Initialize();
  if (!cmdOpenModMenu) return;
  // Repeated for each paint, since the screen width and the space taken by the reporters can
  // change.
  UpdatePosition();
  const auto& button = *cmdOpenModMenu;
  const int y = button.y + mGraphics::addYWhenOpenKeyBoard;
  if (const auto& image = button.img) {
    g.drawRegion(image.get(), 0, 0, image->getWidth(), image->getHeight(), mGraphics::TRANS_MIRROR, button.x, y,
                 mGraphics::TOP | mGraphics::LEFT);
  }
  const auto zone = hitZone();
  // A hovering mouse must be over the button itself, while a held pointer counts in the whole
  // wider zone.
  if (GameCanvas::isMouseFocus(button.x, button.y, button.w, button.h) ||
      (GameCanvas::isPointerDown && GameCanvas::isPointerHoldIn(zone.x, zone.y, zone.w, zone.h))) {
    g.drawImage(ItemMap::imageFlare, button.x + kFlareX, button.y + kFlareY, mGraphics::HCENTER | mGraphics::VCENTER);
  }
}

// Returns true only when the click was used for the button, after clearing the pointer events so
// nothing else acts on it.
bool ModMenuMain::UpdateTouch() {
  if (!cmdOpenModMenu) Initialize();
  if (!cmdOpenModMenu || isCovered()) return false;
  UpdatePosition();
  const auto zone = hitZone();
  if (!GameCanvas::isPointerHoldIn(zone.x, zone.y, zone.w, zone.h) || !GameCanvas::isPointerClick) return false;
  GameCanvas::isPointerJustDown = false;
  GameScr::gI().isPointerDowning = false;
  // This copy keeps the command alive while its action runs.
  const auto button = cmdOpenModMenu;
  button->performAction();
  // Drops the character's movement target so that the tap does not also make it walk.
  if (const auto& me = Char::myCharz()) me->currentMovePoint.reset();
  GameCanvas::clearAllPointerEvent();
  return true;
}

void ModMenuMain::ShowPanel() {
  EnsureInitialized();
  // currentPanel returns a reference to GameCanvas::panel2, so this assignment creates the game's
  // shared second panel.
  if (!currentPanel()) currentPanel() = std::make_shared<Panel>();
  const auto panel = currentPanel();
  CustomPanelMenuConfig config;
  config.SetTabAction = &SetTabModMenu;
  config.DoFireItemAction = &DoFireModMenu;
  config.PaintAction = &PaintModMenu;
  CustomPanelMenu::Show(config, panel);
  // Painting and touch handling skip UpdatePosition while the page is shown, so the close button
  // is placed here.
  placeCloseButton();
}

std::vector<std::vector<std::string>> ModMenuMain::GetModMenuTabs() {
  // The names must match the lists SetTabModMenu passes, in number and order; both depend on
  // IsAdmin.
  return IsAdmin() ? *Strings::modMenuPanelTabNameAdmin.get() : *Strings::modMenuPanelTabName.get();
}

void ModMenuMain::SetTabModMenu(Panel& panel) {
  if (IsAdmin()) {
    SetTabPanelTemplates::setTabListTemplate(panel, listOf(modMenuItemBools), listOf(modMenuItemValues),
                                             listOf(modMenuItemFunctions), listOf(modMenuItemDeveloperFunctions));
  } else {
    SetTabPanelTemplates::setTabListTemplate(panel, listOf(modMenuItemBools), listOf(modMenuItemValues),
                                             listOf(modMenuItemFunctions));
  }
}

void ModMenuMain::DoFireModMenu(Panel& panel) {
  // Read before anything fires: an action row closes the panel, which may
  // drop it.
  const int tab = panel.currentTabIndex, selected = panel.selected;
  const bool admin = IsAdmin();
  std::shared_ptr<ModMenuItem> chosen;
  switch (tab) {
    case TAB_BOOLS:
      if (const auto item = itemAt(modMenuItemBools, selected); item && !item->IsDisabled()) {
        item->SwitchSelection();
        Utils::ShowInfo(item->Title() + ": " + Strings::OnOffStatus(item->Value()));
      }
      // Looked up again after the switch, so the check at the end sees the row as it is now.
      chosen = itemAt(modMenuItemBools, selected);
      break;
    case TAB_VALUES:
      if (const auto item = itemAt(modMenuItemValues, selected); item && !item->IsDisabled()) {
        if (item->IsChoice()) {
          item->SwitchSelection();
        } else {
          // Each prompt gets a new field, held by the panel and by the item.
          auto field = std::make_shared<ChatTextField>();
          panel.chatTField = field;
          item->StartChat(field);
        }
      }
      chosen = itemAt(modMenuItemValues, selected);
      break;
    case TAB_FUNCTIONS:
      // Taken before firing, because the action may replace the lists.
      chosen = itemAt(modMenuItemFunctions, selected);
      fireAction(panel, itemAt(modMenuItemFunctions, selected));
      break;
    case TAB_DEVELOPER:
      // The developer tab is checked here too, so a tab index left from an admin page fires
      // nothing.
      if (!admin) break;
      chosen = itemAt(modMenuItemDeveloperFunctions, selected);
      fireAction(panel, itemAt(modMenuItemDeveloperFunctions, selected));
      break;
    default: break;
  }
  // Reached for all tabs: a disabled row was skipped above, and its reason is shown instead.
  if (chosen && chosen->IsDisabled()) Utils::ShowInfo(chosen->DisabledReason());
}

void ModMenuMainActionListener::perform(int idAction, const std::any&) {
  // Other action ids are ignored.
  if (idAction == ACTION_SHOW_PANEL) ModMenuMain::ShowPanel();
}

}  // namespace CLIENT_NS
