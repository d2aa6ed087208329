// The account screen's painting: the list and its rows, the card of the
// highlighted login, and the three dialogs.
#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/ComboBox.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

constexpr int kListColour = 0;
constexpr int kListBackground = 0xD3A46F;
constexpr int kScrollBarColour = 0x998978;
constexpr int kCardInner = 0xFFFFFF;
constexpr int kPopUpColour = -1;

int zoom() { return std::max(mGraphics::zoomLevel, 1); }

const std::shared_ptr<mFont>& nameFont(const Account& a) {
  return a.Type() == AccountType::Unregistered ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
}

std::string serverText(const Account& a) {
  std::string name;
  if (a.server) {
    if (a.server->IsCustomIP()) {
      name = a.server->name;
    } else if (a.server->index >= 0 && a.server->index < static_cast<int>(ServerListScreen::nameServer.size())) {
      name = ServerListScreen::nameServer[static_cast<size_t>(a.server->index)];
    }
  }
  return mResources::server + " " + name;
}

// The image drawn h high with its aspect kept, top-left at (x, y).
void drawFitted(mGraphics& g, const std::shared_ptr<Image>& image, int x, int y, int h) {
  const int ih = mGraphics::getImageHeight(image.get());
  if (ih <= 0) return;
  const float scale = static_cast<float>(h) / static_cast<float>(ih);
  const float w = static_cast<float>(mGraphics::getImageWidth(image.get())) * scale;
  g.drawImageScaled(image.get(), static_cast<float>(x) + w / 2, static_cast<float>(y) + static_cast<float>(h) / 2,
                    scale);
}

std::shared_ptr<Image> raceOverlay(int8_t gender) {
  switch (gender) {
    case 0:
      return InGameAccountManager::earthOverlay;
    case 1:
      return InGameAccountManager::sylvaOverlay;
    case 2:
      return InGameAccountManager::korranOverlay;
    default:
      return nullptr;
  }
}

std::shared_ptr<Image> avatar(int32_t id) {
  if (id < 0) return nullptr;
  const auto it = InGameAccountManager::icons.find(id);
  return it == InGameAccountManager::icons.end() ? nullptr : it->second;
}

void paintFields(mGraphics& g, std::initializer_list<TField*> fields) {
  for (TField* f : fields) f->paint(g);
}

}  // namespace

void InGameAccountManager::EnsureSmallImage(int32_t id) {
  if (id < 0) return;
  if (const auto it = icons.find(id); it != icons.end() && it->second) return;
  const std::string z = std::to_string(zoom());
  auto image = Image::createImage(Main::res + "/x" + z + "/SmallImage/Small" + std::to_string(id));
  if (!image) image = Image::fromRecord(z + "Small" + std::to_string(id));
  if (image && image->texture) image->texture->setSmooth(true);
  icons[id] = image;
}

void InGameAccountManager::paint(mGraphics& g) {
  g.setColor(0x000000);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  GameCanvas::paintBGGameScr(g);
  PaintListAccounts(g);
  PaintCurrentAccountInfo(g);
  mScreen::paint(g);
  if (isImportingAccounts) {
    PaintImportAccounts(g);
  } else if (isEditingCustomServer) {
    PaintEditCustomServer(g);
  } else if (isAddingAccount || isEditingAccount) {
    PaintInputAccount(g);
  }
}

void InGameAccountManager::PaintListAccounts(mGraphics& g) {
  const Area a = GetAccountsArea(true);
  const Area rows = GetAccountsArea(false);
  const bool highlighted = scrollableMenuAccounts && scrollableMenuAccounts->CurrentItemIndex() != -1;
  PopUp::paintPopUp(g, a.x - 10, a.y - 10, a.w + 20, 80, kListColour, true);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, Strings::accounts, a.x + 10, a.y, mFont::LEFT);
  if (cmdAdd) cmdAdd->paint(g);
  if (highlighted) {
    if (cmdMoveDown) cmdMoveDown->paint(g);
    if (cmdMoveUp) cmdMoveUp->paint(g);
  }
  PopUp::paintPopUp(g, a.x - 10, a.y + 20, a.w + 20, a.h - 10, kListColour, true);

  const int n = static_cast<int>(accounts->size());
  const int L = rows.h;
  if (scrollableMenuAccounts && n > 0 && L / ACCOUNT_HEIGHT < n) {
    const int length = (L * L / ACCOUNT_HEIGHT) / n;
    const int top = std::clamp((L * scrollableMenuAccounts->CurrentOffset() / ACCOUNT_HEIGHT) / n, 0,
                               std::max(L - length, 0));
    g.setColor(kScrollBarColour);
    g.fillRect(a.x + a.w + 3, rows.y + top, 4, length);
  }
  g.setColor(kListBackground);
  g.fillRect(rows.x, rows.y, rows.w, rows.h);
  g.setColor(0x000000);
  g.drawRect(rows.x - 1, rows.y - 1, rows.w + 1, rows.h + 1);
  g.setClip(rows.x, rows.y, rows.w, rows.h);
  if (scrollableMenuAccounts) scrollableMenuAccounts->Paint(g);
  g.resetClip();
  if (cmdCloseTop) cmdCloseTop->paint(g);
}

void InGameAccountManager::PaintAccount(mGraphics& g, int i, int x, int y, int width, int height) {
  if (i < 0 || i >= static_cast<int>(accounts->size())) return;
  const Account& a = (*accounts)[static_cast<size_t>(i)];
  EnsureSmallImage(a.Info.Icon);
  if (a.PetInfo) EnsureSmallImage(a.PetInfo->Icon);
  if (const auto image = avatar(a.Info.Icon)) drawFitted(g, image, x + 10, y + 2, ACCOUNT_HEIGHT - 2);
  if (a.PetInfo) {
    if (const auto image = avatar(a.PetInfo->Icon)) drawFitted(g, image, x + 45, y + 17, 17);
  }
  if (const auto overlay = raceOverlay(a.Info.Gender)) {
    const int oh = mGraphics::getImageHeight(overlay.get());
    const int ow = oh > 0 ? mGraphics::getImageWidth(overlay.get()) * (height - 1) / oh : 0;
    drawFitted(g, overlay, x + width - ow, y + 1, height - 1);
  }
  mFont::drawIfAny(g, nameFont(a), a.DisplayName(), x + 80, y + 2, mFont::LEFT);
  mFont::drawIfAny(g, mFont::tahoma_7_grey, serverText(a), x + 80, y + 12, mFont::LEFT);
  mFont::drawIfAny(g, mFont::tahoma_7_grey, a.GetLastTimeLogin(), x + 80, y + 22, mFont::LEFT);
}

void InGameAccountManager::PaintCurrentAccountInfo(mGraphics& g) {
  const int C = currentAccountInfoX, H = GameCanvas::h;
  if (C == GameCanvas::w) return;
  const int h = scrollableMenuAccounts ? scrollableMenuAccounts->CurrentItemIndex() : -1;
  const Account* a = h >= 0 && h < static_cast<int>(accounts->size()) ? &(*accounts)[static_cast<size_t>(h)] : nullptr;
  PopUp::paintPopUp(g, C - 10, 20, 180, H - 40, a ? static_cast<int>(a->Type()) : 0, true);
  const int innerH = H - 60 - (editAccount ? editAccount->h : 0);
  PopUp::paintPopUp(g, C, 30, WIDTH_ACCOUNT_INFO, innerH, kCardInner, false);
  for (const auto& c : {editAccount, deleteAccount, selectAccountToLogin}) {
    if (c) c->paint(g);
  }
  if (!a) return;
  g.setClip(C, 30, WIDTH_ACCOUNT_INFO, innerH);
  int column = C + 20;
  if (const auto image = avatar(a->Info.Icon)) {
    drawFitted(g, image, C + 10, 40, 34);
    column = C + 65;
    if (a->PetInfo) {
      if (const auto pet = avatar(a->PetInfo->Icon)) {
        drawFitted(g, pet, C + 47, 57, 17);
        column = C + 78;
      }
    }
  }
  const auto& grey = mFont::tahoma_7_grey;
  mFont::drawIfAny(g, nameFont(*a), a->DisplayName(), column, 35, mFont::LEFT);
  mFont::drawIfAny(g, grey, serverText(*a), column, 45, mFont::LEFT);
  const bool never = a->LastTimeLogin == Account::kNever;
  const std::string last = a->GetLastTimeLogin();
  const std::string line = Strings::lastLogin + (never ? "" : ": ") + last;
  if (grey && column + grey->getWidth(line) > C + WIDTH_ACCOUNT_INFO) {
    mFont::drawIfAny(g, grey, Strings::lastLogin + ":", column, 55, mFont::LEFT);
    mFont::drawIfAny(g, grey, last, column, 65, mFont::LEFT);
  } else {
    mFont::drawIfAny(g, grey, line, column, 55, mFont::LEFT);
  }
  g.setColor(0x000000, 0.3f);
  g.fillRect(C + 20, 80, 120, 1);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, Strings::info, C + 80, 85, mFont::CENTER);

  const auto rowsOf = [](const CharacterInfo& info, bool withName) {
    std::vector<std::string> rows;
    rows.push_back(withName ? Strings::name + ": " + info.Name : "CharID: " + std::to_string(info.CharID));
    rows.push_back(mResources::HP + ": " + Utils::FormatWithSIPrefix(static_cast<double>(info.MaxHP)));
    rows.push_back(mResources::KI + ": " + Utils::FormatWithSIPrefix(static_cast<double>(info.MaxMP)));
    rows.push_back(mResources::power + ": " + Utils::FormatWithSIPrefix(static_cast<double>(info.EXP)));
    rows.push_back(Strings::gender + ": " + info.GetGender());
    return rows;
  };
  int moneyY = 152;
  if (a->PetInfo) {
    mFont::drawIfAny(g, mFont::tahoma_7b_focus, Strings::master, C + 40, 95, mFont::CENTER);
    mFont::drawIfAny(g, mFont::tahoma_7b_focus, mResources::pet.value_or(""), C + 120, 95, mFont::CENTER);
    g.setColor(0x000000, 0.3f);
    g.fillRect(C + 80, 100, 1, 58);
    const auto left = rowsOf(a->Info, false), right = rowsOf(*a->PetInfo, true);
    for (size_t r = 0; r < left.size(); ++r) {
      mFont::drawIfAny(g, grey, left[r], C + 10, 107 + 10 * static_cast<int>(r), mFont::LEFT);
      mFont::drawIfAny(g, grey, right[r], C + 90, 107 + 10 * static_cast<int>(r), mFont::LEFT);
    }
    moneyY = 162;
  } else {
    const auto rows = rowsOf(a->Info, false);
    for (size_t r = 0; r < rows.size(); ++r) {
      mFont::drawIfAny(g, grey, rows[r], C + 20, 97 + 10 * static_cast<int>(r), mFont::LEFT);
    }
  }
  int mx = a->PetInfo ? C + 10 : C + 20;
  const auto money = [&](const std::shared_ptr<Image>& image, int64_t amount) {
    if (image) {
      g.drawImage(image, mx, moneyY, mGraphics::TOP | mGraphics::LEFT);
      mx += mGraphics::getImageWidth(image.get()) + 5;
    }
    const std::string text = Utils::FormatWithSIPrefix(static_cast<double>(amount));
    mFont::drawIfAny(g, grey, text, mx, moneyY, mFont::LEFT);
    mx += (grey ? grey->getWidth(text) : 0) + 10;
  };
  money(Panel::imgXu, a->Gold);
  money(Panel::imgLuong, a->Gem);
  money(Panel::imgLuongKhoa, a->Ruby);
  g.setColor(0x000000, 0.3f);
  g.fillRect(C + 20, a->PetInfo ? 177 : 167, 120, 1);
  g.resetClip();
}

void InGameAccountManager::PaintInputAccount(mGraphics& g) {
  const Area box = GetInputAccountArea(true), content = GetInputAccountArea(false);
  g.setColor(0x000000, 0.5f);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  PopUp::paintPopUp(g, box.x, box.y, box.w, 40, kPopUpColour, true);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark,
                   isEditingAccount ? Strings::inGameAccountManagerEditAccount
                                    : Strings::inGameAccountManagerAddAccount,
                   box.x + box.w / 2, box.y + 10, mFont::CENTER);
  for (const auto& c : {cmdCloseEdit, cmdPasswordEye, cmdImport}) {
    if (c) c->paint(g);
  }
  PopUp::paintPopUp(g, content.x, content.y, content.w, content.h, kPopUpColour, true);
  paintFields(g, {tfUser.get(), tfPass.get()});
  g.resetClip();
  (IsCustomEntryChosen() ? editCustomServer : finishInputAccount)->paint(g);
  cancelInputAccount->paint(g);
  selectServer->Paint(g);
  g.resetClip();
}

void InGameAccountManager::PaintEditCustomServer(mGraphics& g) {
  const Area box = GetInputAccountArea(true), content = GetInputAccountArea(false);
  g.setColor(0x000000, 0.75f);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, kPopUpColour, true);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, Strings::inGameAccountManagerEditServer, box.x + box.w / 2, box.y + 10,
                   mFont::CENTER);
  PopUp::paintPopUp(g, content.x, content.y, content.w, content.h, kPopUpColour, true);
  paintFields(g, {tfCustomServerName.get(), tfCustomServerAddress.get(), tfCustomServerPort.get()});
  g.resetClip();
  finishEditCustomServer->paint(g);
  cancelEditCustomServer->paint(g);
}

void InGameAccountManager::PaintImportAccounts(mGraphics& g) {
  const Area box = GetImportAccountsArea(true), content = GetImportAccountsArea(false);
  g.setColor(0x000000, 0.75f);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, kPopUpColour, true);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, Strings::inGameAccountManagerImportAccounts, box.x + box.w / 2,
                   box.y + 10, mFont::CENTER);
  for (const auto& c : {cmdImportHelp, cmdCloseImport}) {
    if (c) c->paint(g);
  }
  PopUp::paintPopUp(g, content.x, content.y, content.w, content.h, kPopUpColour, true);
  paintFields(g, {tfInputDataImportAccounts.get(), tfInputRegexMatchLinesImportAccounts.get(),
                  tfInputRegexMatchAccountInfoImportAccounts.get()});
  g.resetClip();
  finishImportAccounts->paint(g);
  cancelImportAccounts->paint(g);
  g.resetClip();
  selectServer->Paint(g);
  g.resetClip();
}

}  // namespace CLIENT_NS
