// The account screen's set-up, layout, update and input.
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Strings.h"
#include "mod/look/ComboBox.h"

namespace CLIENT_NS {

namespace {

constexpr int kWideButton = 50;
constexpr int kInputButtonWidth = (InGameAccountManager::INPUT_ACCOUNT_WIDTH - 30) / 2;
constexpr int kImportButtonWidth = (InGameAccountManager::IMPORT_ACCOUNTS_WIDTH - 30) / 2;
constexpr int kFieldWidth = 180;
constexpr int kImportFieldWidth = 230;

std::unique_ptr<TField> makeField(const std::string& label, int inputType) {
  auto field = std::make_unique<TField>();
  field->name = label;
  field->setIputType(inputType);
  field->height = mScreen::ITEM_HEIGHT + 2;
  return field;
}

std::shared_ptr<Command> makeCommand(const std::string& caption, int action, int width = 0) {
  auto command = std::make_shared<Command>(caption, InGameAccountManager::gI().get(), action, std::any{});
  if (width > 0) command->w = width;
  return command;
}

// The area, or without withTitle its part below the title bar.
InGameAccountManager::Area belowTitle(InGameAccountManager::Area a, bool withTitle) {
  if (!withTitle) {
    a.y += InGameAccountManager::TITLE_HEIGHT;
    a.h -= InGameAccountManager::TITLE_HEIGHT;
  }
  return a;
}

int imageWidth(const std::shared_ptr<Command>& c) { return c && c->img ? mGraphics::getImageWidth(c->img.get()) : 0; }

// Whether a tap on the command has just ended; performs it then.
bool pressed(const std::shared_ptr<Command>& c) {
  if (!c || !c->isPointerPressInside()) return false;
  c->performAction();
  return true;
}

// Tab: the next field of the cycle takes the focus, after the last none,
// then the first again.
template <size_t N>
void tabFocus(const std::array<TField*, N>& fields, ComboBox* box) {
  int focused = -1;
  for (size_t i = 0; i < N; ++i) {
    if (fields[i]->isFocused()) focused = static_cast<int>(i);
  }
  const int count = static_cast<int>(N) + (box ? 1 : 0);
  if (box && box->IsFocus) focused = static_cast<int>(N);
  const int next = focused == -1 ? 0 : (focused + 1 == count ? -1 : focused + 1);
  for (size_t i = 0; i < N; ++i) fields[i]->setFocus(static_cast<int>(i) == next);
  if (box) box->IsFocus = next == static_cast<int>(N);
}

}  // namespace

InGameAccountManager::Area InGameAccountManager::GetAccountsArea(bool withTitle) {
  const int W = GameCanvas::w, H = GameCanvas::h;
  Area a = belowTitle({X_LIST_ACCOUNTS, Y_LIST_ACCOUNTS, W - 2 * X_LIST_ACCOUNTS, H - 2 * Y_LIST_ACCOUNTS}, withTitle);
  if (const int d = W - currentAccountInfoX; d > 0) a.w += 20 - d;
  return a;
}

InGameAccountManager::Area InGameAccountManager::GetInputAccountArea(bool withTitle) {
  return belowTitle({GameCanvas::w / 2 - INPUT_ACCOUNT_WIDTH / 2, GameCanvas::h / 2 - INPUT_ACCOUNT_HEIGHT / 2,
                     INPUT_ACCOUNT_WIDTH, INPUT_ACCOUNT_HEIGHT},
                    withTitle);
}

InGameAccountManager::Area InGameAccountManager::GetImportAccountsArea(bool withTitle) {
  return belowTitle({GameCanvas::w / 2 - IMPORT_ACCOUNTS_WIDTH / 2, GameCanvas::h / 2 - IMPORT_ACCOUNTS_HEIGHT / 2,
                     IMPORT_ACCOUNTS_WIDTH, IMPORT_ACCOUNTS_HEIGHT},
                    withTitle);
}

void InGameAccountManager::switchToMe() {
  isSwitchedToMe = true;
  // What the other client saved since, before anything here is edited.
  ReloadIfChanged();
  if (defaultServers.empty()) {
    for (size_t i = 0; i < ServerListScreen::nameServer.size(); ++i) defaultServers.emplace_back(static_cast<int32_t>(i));
  }
  isAddingAccount = isEditingAccount = false;
  // The close images are made before the screen object: they take it as
  // their listener here.
  for (const auto& close : {cmdCloseTop, cmdCloseEdit, cmdCloseImport}) {
    if (!close) continue;
    close->actionListener = this;
    if (close->img) {
      close->w = mGraphics::getImageWidth(close->img.get());
      close->h = mGraphics::getImageHeight(close->img.get());
    }
  }
  if (scrollableMenuAccounts) {
    const Area list = GetAccountsArea(false);
    scrollableMenuAccounts->X(list.x);
    scrollableMenuAccounts->Y(list.y);
    scrollableMenuAccounts->Width(list.w);
    scrollableMenuAccounts->Height(list.h);
    scrollableMenuAccounts->Reset();
    scrollableMenuAccounts->CurrentItemIndex(-1);
  }

  editAccount = makeCommand(Strings::edit, EditAccount, kWideButton);
  deleteAccount = makeCommand(Strings::delete_, ConfirmDeleteAccount, kWideButton);
  selectAccountToLogin = makeCommand(Strings::select, SelectAccountToLogin, kWideButton);
  finishInputAccount = makeCommand(Strings::save, FinishInputAccount, kInputButtonWidth);
  cancelInputAccount = makeCommand(mResources::CANCEL, CloseInputAccount, kInputButtonWidth);
  editCustomServer = makeCommand(Strings::inGameAccountManagerEditServer, EditCustomServer, kInputButtonWidth);
  finishEditCustomServer = makeCommand(Strings::save, FinishEditCustomServer, kInputButtonWidth);
  cancelEditCustomServer = makeCommand(mResources::CANCEL, CancelEditCustomServer, kInputButtonWidth);
  finishImportAccounts = makeCommand(Strings::import, FinishImportAccounts, kImportButtonWidth);
  cancelImportAccounts = makeCommand(mResources::CANCEL, CloseImportAccounts, kImportButtonWidth);

  auto entries = std::make_shared<std::vector<std::string>>(ServerListScreen::nameServer);
  entries->push_back(Strings::custom);
  selectServer = std::make_unique<ComboBox>(mResources::server, std::move(entries));

  const std::string userLabel =
      mResources::language == 2 ? mResources::email : mResources::phone + "/" + mResources::email;
  tfUser = makeField(userLabel, TField::INPUT_TYPE_ANY);
  tfPass = makeField(mResources::password, TField::INPUT_TYPE_PASSWORD);
  tfCustomServerName = makeField(Strings::inGameAccountManagerServerName, TField::INPUT_TYPE_ANY);
  tfCustomServerAddress = makeField(Strings::inGameAccountManagerServerAddress, TField::INPUT_TYPE_ANY);
  tfCustomServerPort = makeField(Strings::inGameAccountManagerServerPort, TField::INPUT_TYPE_NUMERIC);
  tfInputDataImportAccounts = makeField(Strings::inGameAccountManagerImportAccountsInputData, TField::INPUT_TYPE_ANY);
  tfInputDataImportAccounts->setMaxTextLenght(std::numeric_limits<int>::max());
  tfInputRegexMatchLinesImportAccounts = makeField(Strings::inGameAccountManagerRegexMatchLines, TField::INPUT_TYPE_ANY);
  tfInputRegexMatchAccountInfoImportAccounts =
      makeField(Strings::inGameAccountManagerRegexMatchAccountInfo, TField::INPUT_TYPE_ANY);

  UpdateSizeAndPos();
  mScreen::switchToMe();
}

void InGameAccountManager::UpdateSizeAndPos() {
  if (!isSwitchedToMe) return;
  const bool highlighted = scrollableMenuAccounts && scrollableMenuAccounts->CurrentItemIndex() != -1;
  currentAccountInfoX = highlighted ? GameCanvas::w - kCardWidth : GameCanvas::w;
  UpdateButtonsPos();

  const int IH = mScreen::ITEM_HEIGHT;
  const Area input = GetInputAccountArea(true);
  const int cx = input.x + 10, cy = input.y + TITLE_HEIGHT;
  const auto place = [](TField& field, int x, int y, int width) {
    field.x = x;
    field.y = y;
    field.width = width;
  };
  place(*tfUser, cx, cy + 15, kFieldWidth);
  place(*tfCustomServerName, cx, cy + 15, kFieldWidth);
  place(*tfPass, cx, cy + IH + 30, kFieldWidth);
  place(*tfCustomServerAddress, cx, cy + IH + 30, kFieldWidth);
  place(*tfCustomServerPort, cx, cy + 2 * IH + 45, kFieldWidth);
  selectServer->X(cx);
  selectServer->Y(cy + 2 * IH + 45);
  selectServer->Width(kFieldWidth);

  const Area import = GetImportAccountsArea(true);
  const int ix = import.x + 10, iy = import.y + TITLE_HEIGHT;
  place(*tfInputDataImportAccounts, ix, iy + 15, kImportFieldWidth);
  place(*tfInputRegexMatchLinesImportAccounts, ix, iy + IH + 30, kImportFieldWidth);
  place(*tfInputRegexMatchAccountInfoImportAccounts, ix, iy + 2 * IH + 45, kImportFieldWidth);
  if (isImportingAccounts) {
    selectServer->X(ix);
    selectServer->Y(tfInputRegexMatchAccountInfoImportAccounts->y + IH + 15);
    selectServer->Width(kImportFieldWidth);
  }

  if (scrollableMenuAccounts) {
    const Area list = GetAccountsArea(false);
    scrollableMenuAccounts->Width(list.w);
    scrollableMenuAccounts->Height(list.h);
  }
}

void InGameAccountManager::UpdateButtonsPos() {
  const int W = GameCanvas::w, H = GameCanvas::h, C = currentAccountInfoX;
  const int d = W - C;
  const auto at = [](const std::shared_ptr<Command>& c, int x, int y) {
    if (!c) return;
    c->x = x;
    c->y = y;
  };
  if (cmdCloseTop) {
    at(cmdCloseTop, W - 63 - (d > 0 ? d - 20 : 0), 25);
    at(cmdAdd, cmdCloseTop->x - 5 - imageWidth(cmdAdd), 25);
    if (cmdAdd) at(cmdMoveDown, cmdAdd->x - 5 - imageWidth(cmdMoveDown), 25);
    if (cmdMoveDown) at(cmdMoveUp, cmdMoveDown->x - 5 - imageWidth(cmdMoveUp), 25);
  }
  if (!editAccount) return;
  at(editAccount, C, H - 50);
  at(deleteAccount, C + (WIDTH_ACCOUNT_INFO - deleteAccount->w) / 2, H - 50);
  at(selectAccountToLogin, C + WIDTH_ACCOUNT_INFO - selectAccountToLogin->w, H - 50);

  const Area input = GetInputAccountArea(true);
  at(cmdImport, input.x + 5, input.y + 5);
  at(cmdCloseEdit, input.x + INPUT_ACCOUNT_WIDTH - imageWidth(cmdCloseEdit) - 5, input.y + 5);
  if (cmdCloseEdit) at(cmdPasswordEye, cmdCloseEdit->x - 5 - imageWidth(cmdPasswordEye), input.y + 5);
  const int buttonsY = input.y + INPUT_ACCOUNT_HEIGHT - finishInputAccount->h - 10;
  for (const auto& c : {finishInputAccount, editCustomServer, finishEditCustomServer}) at(c, input.x + 10, buttonsY);
  for (const auto& c : {cancelInputAccount, cancelEditCustomServer}) {
    at(c, input.x + INPUT_ACCOUNT_WIDTH - c->w - 10, buttonsY);
  }

  const Area import = GetImportAccountsArea(true);
  at(cmdImportHelp, import.x + 5, import.y + 5);
  at(cmdCloseImport, import.x + IMPORT_ACCOUNTS_WIDTH - imageWidth(cmdCloseImport) - 5, import.y + 5);
  const int importY = import.y + IMPORT_ACCOUNTS_HEIGHT - finishImportAccounts->h - 10;
  at(finishImportAccounts, import.x + 10, importY);
  at(cancelImportAccounts, import.x + IMPORT_ACCOUNTS_WIDTH - cancelImportAccounts->w - 10, importY);
}

void InGameAccountManager::update() {
  GameScr::cmx += 1;
  if (GameScr::cmx > 3 * GameCanvas::w + 100) GameScr::cmx = 100;

  if (isImportingAccounts) {
    if (!selectServer->IsShowingListItems() && !InfoDlg::isLock) {
      tfInputDataImportAccounts->update();
      tfInputRegexMatchLinesImportAccounts->update();
      tfInputRegexMatchAccountInfoImportAccounts->update();
    }
  } else if (isEditingCustomServer) {
    tfCustomServerName->update();
    tfCustomServerAddress->update();
    tfCustomServerPort->update();
  } else if ((isAddingAccount || isEditingAccount) && !selectServer->IsShowingListItems()) {
    tfUser->update();
    tfPass->update();
  }

  if (scrollableMenuAccounts) scrollableMenuAccounts->Update();
  selectServer->Update();
  const int customEntry = static_cast<int>(selectServer->Items()->size()) - 1;
  if (isImportingAccounts && selectServer->SelectedIndex == customEntry) selectServer->SelectedIndex = 0;

  if (scrollableMenuAccounts) {
    const Area list = GetAccountsArea(false);
    scrollableMenuAccounts->Width(list.w);
    scrollableMenuAccounts->Height(list.h);
  }

  const int W = GameCanvas::w;
  const bool highlighted = scrollableMenuAccounts && scrollableMenuAccounts->CurrentItemIndex() != -1;
  if (!highlighted) {
    currentAccountInfoX = std::min(currentAccountInfoX + kCardSlideStep, W);
  } else {
    currentAccountInfoX = std::max(currentAccountInfoX - kCardSlideStep, W - kCardWidth);
  }
  UpdateButtonsPos();
  mScreen::update();
}

void InGameAccountManager::updateKey() {
  if (isImportingAccounts) {
    UpdateKeyImportAccounts();
  } else if (isEditingCustomServer) {
    UpdateKeyEditCustomServer();
  } else if (isAddingAccount || isEditingAccount) {
    UpdateKeyInputAccount();
  } else {
    UpdateKeyMain();
  }
  mScreen::updateKey();
  GameCanvas::clearKeyPressed();
}

void InGameAccountManager::UpdateKeyMain() {
  const bool highlighted = scrollableMenuAccounts && scrollableMenuAccounts->CurrentItemIndex() != -1;
  if (GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] && !highlighted) {
    GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] = false;
    perform(CloseAccountManager, {});
    return;
  }
  if (scrollableMenuAccounts) scrollableMenuAccounts->UpdateKey();
  if (pressed(cmdCloseTop) || pressed(editAccount) || pressed(deleteAccount) || pressed(selectAccountToLogin) ||
      pressed(cmdAdd)) {
    return;
  }
  const bool nowHighlighted = scrollableMenuAccounts && scrollableMenuAccounts->CurrentItemIndex() != -1;
  if (nowHighlighted && (pressed(cmdMoveUp) || pressed(cmdMoveDown))) return;
  if (nowHighlighted && GameCanvas::keyPressed[CanvasKey::fire()]) perform(SelectAccountToLogin, {});
}

void InGameAccountManager::UpdateKeyInputAccount() {
  selectServer->UpdateKey();
  if (selectServer->IsShowingListItems()) return;
  if (pressed(cmdCloseEdit) || pressed(cmdPasswordEye) || pressed(cmdImport)) return;
  if (pressed(IsCustomEntryChosen() ? editCustomServer : finishInputAccount)) return;
  if (pressed(cancelInputAccount)) return;
  if (GameCanvas::keyPressed[CanvasKey::TAB]) {
    tabFocus(std::array<TField*, 2>{tfUser.get(), tfPass.get()}, selectServer.get());
  }
}

void InGameAccountManager::UpdateKeyEditCustomServer() {
  if (pressed(finishEditCustomServer) || pressed(cancelEditCustomServer)) return;
  if (GameCanvas::keyPressed[CanvasKey::TAB]) {
    tabFocus(std::array<TField*, 3>{tfCustomServerName.get(), tfCustomServerAddress.get(), tfCustomServerPort.get()},
             nullptr);
  }
}

void InGameAccountManager::UpdateKeyImportAccounts() {
  if (InfoDlg::isLock) {
    // Waiting for an import: its cancel, its close image or the right soft
    // key stop it; nothing else is taken.
    if (!importStop_) return;
    if (GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT]) {
      GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] = false;
      PerformImport(CloseImportAccounts);
      return;
    }
    if (!pressed(cancelImportAccounts)) pressed(cmdCloseImport);
    return;
  }
  selectServer->UpdateKey();
  if (selectServer->IsShowingListItems()) return;
  if (pressed(finishImportAccounts) || pressed(cancelImportAccounts) || pressed(cmdCloseImport) ||
      pressed(cmdImportHelp)) {
    return;
  }
  if (GameCanvas::keyPressed[CanvasKey::TAB]) {
    tabFocus(std::array<TField*, 3>{tfInputDataImportAccounts.get(), tfInputRegexMatchLinesImportAccounts.get(),
                                    tfInputRegexMatchAccountInfoImportAccounts.get()},
             nullptr);
  }
}

TField* InGameAccountManager::FocusedField() {
  const auto first = [](std::initializer_list<TField*> fields) -> TField* {
    for (TField* f : fields) {
      if (f && f->isFocused()) return f;
    }
    return nullptr;
  };
  if (isImportingAccounts) {
    return first({tfInputDataImportAccounts.get(), tfInputRegexMatchLinesImportAccounts.get(),
                  tfInputRegexMatchAccountInfoImportAccounts.get()});
  }
  if (isEditingCustomServer) {
    return first({tfCustomServerName.get(), tfCustomServerAddress.get(), tfCustomServerPort.get()});
  }
  if (isAddingAccount || isEditingAccount) return first({tfUser.get(), tfPass.get()});
  return nullptr;
}

void InGameAccountManager::keyPress(int keyCode) {
  if (TField* field = FocusedField(); field && !(isImportingAccounts && InfoDlg::isLock)) field->keyPressed(keyCode);
  mScreen::keyPress(keyCode);
}

bool InGameAccountManager::typesIntoField() const { return FocusedField() != nullptr; }

bool InGameAccountManager::IsCustomEntryChosen() {
  return selectServer && !selectServer->IsShowingListItems() &&
         selectServer->SelectedIndex == static_cast<int>(selectServer->Items()->size()) - 1;
}

}  // namespace CLIENT_NS
