// InGameAccountManager: set-up, start-up, the selection, the quick-play
// menu function, the character snapshot and the screen object. The screen itself is in
// InGameAccountManagerScreen.cpp, ...Commands.cpp, ...Import.cpp and ...Paint.cpp.
#include "mod/accounts/InGameAccountManager.h"

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/ServerListScreen.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/CustomGraphics.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

// Icons are drawn a quarter of the zoom's size of their pictures.
constexpr int kIconZoomDivisor = 4;
constexpr std::string_view kImageFolder = "InGameAccountManager/img/";
constexpr const char* kCloseImage = "/mainImage/myTexture2dbtX.png";

bool setUpDone = false;

std::shared_ptr<Image> loadIcon(std::string_view name) {
  auto image = Image::createImage(std::string(kImageFolder) + std::string(name));
  if (!image) platform::Log::warning("account manager: no picture " + std::string(kImageFolder) + std::string(name));
  return image;
}

// The icon at (width × zoom / 4, height × zoom / 4) pixels; the icon itself
// when it cannot be scaled.
std::shared_ptr<Image> scaledToZoom(const std::shared_ptr<Image>& icon) {
  if (!icon || !icon->texture) return icon;
  const int zoom = mGraphics::zoomLevel;
  auto texture = CustomGraphics::Resize(icon->texture, icon->texture->width() * zoom / kIconZoomDivisor,
                                        icon->texture->height() * zoom / kIconZoomDivisor);
  if (!texture) return icon;
  auto scaled = std::make_shared<Image>();
  scaled->texture = std::move(texture);
  scaled->w = scaled->texture->width();
  scaled->h = scaled->texture->height();
  return scaled;
}

std::string userAoKey() { return "userAo" + std::to_string(ServerListScreen::ipSelect); }

std::optional<std::string> userAoOfChosenServer() {
  auto user = Rms::loadRMSString(userAoKey());
  if (!user || user->empty()) return std::nullopt;
  return user;
}

CharacterInfo snapshotOf(const Char& c, int8_t gender) {
  CharacterInfo info;
  info.Name = c.cName;
  info.CharID = c.charID;
  info.Gender = gender;
  info.EXP = c.cPower;
  info.MaxHP = c.cHPFull;
  info.MaxMP = c.cMPFull;
  info.Icon = c.avatarz();
  return info;
}

}  // namespace

// ---- set-up and start-up ----

void InGameAccountManager::SetUp() {
  if (setUpDone) return;
  setUpDone = true;
  earthOverlay = loadIcon("earthOverlay");
  sylvaOverlay = loadIcon("sylvaOverlay");
  korranOverlay = loadIcon("korranOverlay");
  add = loadIcon("add");
  addMultiple = loadIcon("addMultiple");
  hide = loadIcon("hide");
  show = loadIcon("show");
  up = loadIcon("up");
  down = loadIcon("down");
  help = loadIcon("help");
  icons.clear();
  cmdCloseTop = std::make_shared<Command>("", CloseAccountManager);
  cmdCloseEdit = std::make_shared<Command>("", CloseInputAccount);
  cmdCloseImport = std::make_shared<Command>("", CloseImportAccounts);
  if (!accounts) accounts = std::make_shared<std::vector<Account>>();
  selectedAccountIndex = -1;
}

void InGameAccountManager::OnStart() {
  SetUp();
  const auto closeImage = GameCanvas::loadImage(kCloseImage);
  for (const auto& cmd : {cmdCloseTop, cmdCloseEdit, cmdCloseImport}) cmd->img = closeImage;
  // Once: a second start-up must not shrink them again.
  static bool scaled = false;
  if (!scaled) {
    scaled = true;
    for (auto* icon : {&add, &hide, &show, &up, &down, &addMultiple, &help}) *icon = scaledToZoom(*icon);
  }
  try {
    LoadDataAccounts();
  } catch (const GameError& e) {
    platform::Log::error(std::string("account manager: the account list was not read: ") + e.what());
  }
  scrollableMenuAccounts = std::make_unique<ScrollableMenuItems<Account>>(accounts);
  scrollableMenuAccounts->PaintItemAction = &InGameAccountManager::PaintAccount;
  scrollableMenuAccounts->CurrentItemIndex(-1);
  scrollableMenuAccounts->ItemHeight(ACCOUNT_HEIGHT);
  scrollableMenuAccounts->AllowSelectNone = true;
  scrollableMenuAccounts->StepScroll(DEFAULT_STEP_SCROLL);
  MakeCommands();
}

void InGameAccountManager::MakeCommands() {
  const auto listener = gI();
  const int zoom = std::max(mGraphics::zoomLevel, 1);
  const auto make = [&](int action, const std::shared_ptr<Image>& icon) {
    auto cmd = std::make_shared<Command>("", listener.get(), action, std::any{});
    cmd->img = icon;
    cmd->imgFocus = nullptr;
    if (icon) {
      cmd->w = icon->w / zoom;
      cmd->h = icon->h / zoom;
    }
    return cmd;
  };
  cmdAdd = make(AddAccount, add);
  cmdPasswordEye = make(ToggleHidePassword, show);
  cmdImport = make(ImportAccounts, addMultiple);
  cmdImportHelp = make(HelpImportAccounts, help);
  cmdMoveUp = make(MoveAccountUp, up);
  cmdMoveDown = make(MoveAccountDown, down);
}

void InGameAccountManager::OnCloseAndPause() {
  try {
    // What the other client saved since is taken first, this client's
    // snapshots carried into it; edits made on the screen were saved when
    // they were made.
    ReloadIfChanged();
    SaveDataAccounts();
  } catch (const GameError&) {
    // Logged where it failed, in one line; the old files stay.
  }
}

void InGameAccountManager::ResetState() {
  accounts = std::make_shared<std::vector<Account>>();
  selectedAccountIndex = -1;
  SelectedServer.reset();
  defaultServers.clear();
  customServer.reset();
  icons.clear();
  scrollableMenuAccounts.reset();
  ForgetFileState();
}

// ---- the selection ----

Account* InGameAccountManager::SelectedAccount() {
  if (!accounts || selectedAccountIndex < 0 || selectedAccountIndex >= static_cast<int32_t>(accounts->size())) {
    return nullptr;
  }
  return &(*accounts)[static_cast<size_t>(selectedAccountIndex)];
}

void InGameAccountManager::ResetSelectedAccountIndex() {
  selectedAccountIndex = -1;
  SaveAndReport();
}

// ---- the quick-play login ----

void InGameAccountManager::AddUserAoToAccountManager() {
  const auto user = userAoOfChosenServer();
  if (!user) return;
  ReloadIfChanged();
  for (const auto& account : *accounts) {
    if (account.Username == *user) {
      GameCanvas::startOKDlg(Strings::inGameAccountManagerUnregisteredAccountAlreadyAdded + "!");
      return;
    }
  }
  Account account;
  account.Username = *user;
  account.server = Server(ServerListScreen::ipSelect);
  account.LastTimeLogin = Account::Now();
  accounts->push_back(std::move(account));
  selectedAccountIndex = static_cast<int32_t>(accounts->size()) - 1;
  // The quick-play record stays: the Play button logs in with it, and the
  // login hook counts that login as the selected one's.
  try {
    SaveDataAccounts();
    Utils::ShowInfo(Strings::inGameAccountManagerAccountAdded + "!");
  } catch (const GameError& e) {
    GameCanvas::startOKDlg(e.what());  // logged where it failed
  }
}

std::shared_ptr<ModMenuItemFunctionConfig> InGameAccountManager::AddUserAoMenuItem() {
  auto item = std::make_shared<ModMenuItemFunctionConfig>();
  item->ID = std::string(kAddUserAoItemId);
  item->Title = Strings::addUserAoToAccountManagerTitle;
  item->Description = Strings::addUserAoToAccountManagerDescription;
  item->Action = [] { AddUserAoToAccountManager(); };
  item->GetIsDisabled = [] {
    return Utils::IsOpenedByExternalAccountManager() || selectedAccountIndex != -1 || !userAoOfChosenServer();
  };
  item->GetDisabledReason = [] {
    if (Utils::IsOpenedByExternalAccountManager()) return Strings::openedByExternalAccountManager + "!";
    if (selectedAccountIndex != -1) return Strings::inGameAccountManagerUnregisteredAccountAlreadyAdded + "!";
    return Strings::accountAlreadyRegistered + "!";
  };
  return item;
}

// ---- the character snapshot ----

void InGameAccountManager::SnapshotSelectedAccount(const std::string& host, uint16_t port) {
  Account* account = SelectedAccount();
  if (!account || !account->server) return;
  // The connection made is the login's server: a listed one by its entry's
  // address and port.
  const auto endpoint = Endpoint(*account->server);
  if (!endpoint || endpoint->first != host || endpoint->second != port) return;
  if (account->Username != Service::lastLoginUser()) return;
  const auto& me = Char::myCharz();
  if (!me) return;
  account->Gold = me->xu;
  account->Gem = me->luong;
  account->Ruby = me->luongKhoa;
  account->Info = snapshotOf(*me, static_cast<int8_t>(me->cgender));
  const auto& pet = Char::myPetz();
  if (me->havePet && pet) {
    // Until the disciple's skills arrive its class is not known.
    const int8_t gender = pet->arrPetSkill.empty() ? int8_t{-1} : static_cast<int8_t>(Utils::GetPetGender());
    account->PetInfo = snapshotOf(*pet, gender);
  } else {
    account->PetInfo.reset();
  }
  MarkTouched(*account);
}

// ---- the screen ----

std::shared_ptr<InGameAccountManager> InGameAccountManager::gI() {
  static const std::shared_ptr<InGameAccountManager> screen = [] {
    SetUp();
    return std::make_shared<InGameAccountManager>();
  }();
  return screen;
}

}  // namespace CLIENT_NS
