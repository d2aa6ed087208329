// The panel's frame: the information strip, the tab bar or header, the money
// strip, the scroll arrows, the detail pop-up and the close button.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/Panel.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "client/world/Part.h"
#include "client/world/PartImage.h"
#include "client/world/StaticObj.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

constexpr int kStripColour = 0x987B55;
constexpr int kLineColour = 0xCE5E0C;
constexpr int kMoneyColour = 0xB49F84;
// Width of the detail pop-up.
constexpr int kDetailWidth = 180;
// Lines of the detail pop-up are this far apart.
constexpr int kDetailLine = 12;

}  // namespace

// A null font draws nothing, so painters hand over the shared fonts without checking them first.
void Panel::drawText(const std::shared_ptr<mFont>& font, mGraphics& g, std::string_view text, int x, int y,
                     int align) {
  if (font) font->drawString(g, text, x, y, align);
}

// Used by paintTab when the panel has at most one tab. The type decides first, and a type with no
// case here falls back to the first line of its first tab's caption. Optional texts become an
// empty string when they are not set, which leaves the header blank.
std::string Panel::headerText() const {
  switch (type) {
    case TYPE_BOX: return mResources::chest;
    case TYPE_ZONE: return mResources::select_zone;
    case TYPE_MAP: return mResources::map;
    case TYPE_BODY: return mResources::trangbi;
    case TYPE_MESS: return mResources::msg;
    case TYPE_ARCHIVEMENT: return mResources::achievement_mission;
    case PLAYER_MENU: return mResources::wat_do_u_want;
    case TYPE_FRIEND: return mResources::friend_;
    case TYPE_COMBINE: return mResources::UPGRADE;
    case TYPE_GIAODICH: return mResources::item_receive2;
    case TYPE_MAPTRANS: return mResources::select_map;
    case TYPE_ENEMY: return mResources::enemy;
    case TYPE_KIGUI: return mResources::kigui.value_or("");
    case TYPE_FLAG: return mResources::change_flag;
    case TYPE_OPTION: return mResources::option;
    case TYPE_ACCOUNT: return mResources::account;
    case TYPE_AUTO: return mResources::autoFunction.value_or("");
    case TYPE_GAMEINFO:
    case TYPE_GAMEINFOSUB: return mResources::gameInfo;
    default: break;
  }
  // Pages that name themselves (the top list, the mod's page) use their tab.
  if (!currentTabName.empty() && !currentTabName[0].empty()) return currentTabName[0][0];
  return "";
}

void Panel::paint(mGraphics& g) {
  // A page's painter may close its page.
  const auto self = weak_from_this().lock();
  // A true answer from the hook replaces the whole paint: nothing below runs, neither frame nor
  // page nor pop-up, and the after-paint hook is called straight away.
  if (GameEvents::OnPaintPanel(*this, g)) {
    GameEvents::OnAfterPaintPanel(*this, g);
    return;
  }
  // Translations add up, so whatever an earlier painter left behind is taken back to zero first.
  // Without this the panel would drift by the leftover amount. The shift by -cmx is the sideways
  // slide: with cmx at 30, everything lands 30 further left than at rest.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.translate(-cmx, 0);
  g.translate(X, Y);
  const auto& main = GameCanvas::panel;
  // The state is read from the main panel even when another panel is being painted. While it
  // differs from -1 every panel skips its normal content, and a second panel therefore draws
  // nothing here.
  if (main && main->combineSuccess != -1) {
    // The upgrade result plays on the main panel alone (the upgrade page).
    GameScr::resetTranslate(g);
    if (this == main.get()) paintCombineEff(g);
    return;
  }
  // Later calls draw over earlier ones: the frame lies at the bottom, then the strips and tabs,
  // then the page.
  GameCanvas::paintz.paintFrameSimple(X, Y, W, H, g);
  paintTopInfo(g);
  paintBottomMoneyInfo(g);
  paintTab(g);
  paintPage(g);
  // The page may leave its own scroll translation and clip behind, so the translation is reset
  // before the pop-up is placed. The pop-up, the close button and the tab icon come last so that
  // they lie on top of the page.
  GameScr::resetTranslate(g);
  paintDetail(g);
  // Equal values mean the slide has reached its target, so the close button stays hidden while the
  // panel is still moving.
  if (cmtoX == cmx) cmdClose->paint(g);
  if (tabIcon && tabIcon->isShow) tabIcon->paint(g);
}

// Picks the page's painter from the type and, for pages with several tabs, from currentTabIndex.
// The choice has to agree with the one in paintTopInfo, or the strip would describe a different
// page from the one below it. A type or tab without a case draws nothing here.
void Panel::paintPage(mGraphics& g) {
  switch (type) {
    case TYPE_MAIN:
      switch (currentTabIndex) {
        case 0: paintTask(g); break;
        case INVENTORY_TAB: paintInventory(g); break;
        case 2: paintSkill(g); break;
        // The fourth tab is either the clan tab or the tool list. When the clan tab is present the
        // tool list moves on to index 4, which is why paintTools appears twice.
        case 3:
          if (isTabClans()) {
            paintClans(g);
          } else {
            paintTools(g);
          }
          break;
        case 4: paintTools(g); break;
        default: break;
      }
      break;
    case TYPE_SPEACIALSKILL: paintSpeacialSkill(g); break;
    case TYPE_ARCHIVEMENT: paintArchivement(g); break;
    case TYPE_FLAG: paintFlagChange(g); break;
    case TYPE_OPTION: paintOption(g); break;
    case TYPE_ACCOUNT: paintAccount(g); break;
    case TYPE_AUTO: paintAuto(g); break;
    case TYPE_GAMEINFO: paintGameInfo(g); break;
    case TYPE_GAMEINFOSUB: paintGameSubInfo(g); break;
    case TYPE_ZONE: paintZone(g); break;
    case TYPE_MAPTRANS: paintMapTrans(g); break;
    case TYPE_MAP: paintMap(g); break;
    case TYPE_MESS: paintLogChat(g); break;
    case TYPE_FRIEND: paintFriend(g, vFriend); break;
    case TYPE_ENEMY: paintFriend(g, vEnemy); break;
    case TYPE_TOP: paintTop(g); break;
    case PLAYER_MENU: paintPlayerMenu(g); break;
    case TYPE_BOX:
      if (isChestSection()) {
        paintBox(g);
      } else {
        paintInventory(g);
      }
      break;
    case TYPE_BODY: paintInventory(g); break;
    case TYPE_SHOP:
    case TYPE_KIGUI: paintShop(g); break;
    case TYPE_COMBINE:
      if (currentTabIndex == 0) {
        paintCombine(g);
      } else {
        paintInventory(g);
      }
      break;
    // The main panel shows the inventory on tab 0. Everything else goes to paintGiaoDich, whose
    // flag is true only for the main panel's tab 1; tab 2 and the second panel both pass false.
    case TYPE_GIAODICH:
      if (this == GameCanvas::panel.get() && currentTabIndex == 0) {
        paintInventory(g);
      } else {
        paintGiaoDich(g, this == GameCanvas::panel.get() && currentTabIndex == 1);
      }
      break;
    case TYPE_PET_MAIN:
      if (currentTabIndex == 0) {
        paintPetInventory(g);
      } else if (currentTabIndex == 1) {
        paintPetStatus(g);
      } else if (currentTabIndex == 2) {
        paintInventory(g);
      }
      break;
    // The other pages paint themselves with their pages.
    default: break;
  }
}

void Panel::paintTopInfo(mGraphics& g) {
  // The clip ends two pixels above yScroll, so tall pictures and long texts of the strip cannot
  // spill into the list below.
  g.setClip(X + 1, Y, W - 2, yScroll - 2);
  g.setColor(kStripColour);
  g.fillRect(X, Y, W - 2, 50);
  const Char& me = *Char::myCharz();
  // The anchor is the picture's bottom centre, so avatars of different heights all stand on y 50
  // and grow upwards.
  const auto avatar = [&](const Char& c) {
    SmallImage::drawSmallImage(g, c.avatarz(), X + 25, 50, mGraphics::TRANS_NONE, StaticObj::BOTTOM_HCENTER);
  };
  // Views that list the player's own bag are caught first, whatever the page type. The order
  // matters: the TYPE_BOX test below then sees only the chest section, and the TYPE_PET_MAIN test
  // only the tabs other than 2.
  if (isTabInven() || (type == TYPE_PET_MAIN && currentTabIndex == 2) || (type == TYPE_BOX && !isChestSection())) {
    avatar(me);
    paintItemBodyBagInfo(g);
  } else if (type == TYPE_BOX) {
    paintItemBoxInfo(g);
  } else if (type == TYPE_PET_MAIN) {
    avatar(*Char::myPetz());
    if (currentTabIndex == 1) {
      paintPetStatusInfo(g);
    } else {
      paintPetInfo(g);
    }
  } else if (type == TYPE_MAIN) {
    avatar(me);
    // isTabClans is asked before the test for index 3, because that index can be the clan tab or
    // the tool list. With the two swapped, a clan tab would get the tool strip.
    if (currentTabIndex == 2) {
      paintSkillInfo(g);
    } else if (isTabClans()) {
      paintClanInfo(g);
    } else if (currentTabIndex == 4 || currentTabIndex == 3) {
      paintToolInfo(g);
    } else if (currentTabIndex == 0) {
      paintMyInfo(g);
    }
  } else if (type == TYPE_SHOP || type == TYPE_KIGUI) {
    paintShopInfo(g);
  } else if (type == TYPE_COMBINE) {
    paintCombineInfo(g);
  } else if (type == TYPE_GIAODICH) {
    paintGiaoDichInfo(g);
  }
  // The other pages' lines come with their pages.
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
}

void Panel::paintTab(mGraphics& g) {
  const int tabs = static_cast<int>(currentTabName.size());
  g.setColor(kLineColour);
  // No tabs or a single one: no boxes are drawn, only the separating line and the page's name
  // centred over the list.
  if (tabs <= 1) {
    g.fillRect(X + 1, 78, W - 2, 1);
    drawText(mFont::tahoma_7b_dark, g, headerText(), xScroll + wScroll / 2, 59, mFont::CENTER);
    return;
  }
  for (int i = 0; i < tabs; ++i) {
    // Tabs stand side by side TAB_W apart, and each box is one pixel narrower than that, which
    // leaves a gap between neighbours.
    const int x = startTabPos + i * TAB_W;
    const bool current = i == currentTabIndex;
    PopUp::paintPopUp(g, x, 52, TAB_W - 1, 25, current ? 1 : 0, true);
    const int centre = x + (TAB_W - 1) / 2;
    if (i == keyTouchTab) g.drawImage(ItemMap::imageFlare, centre, 62, StaticObj::VCENTER_HCENTER);
    const auto& font = current ? mFont::tahoma_7_green2 : mFont::tahoma_7_grey;
    // A caption has up to two lines, and either may be missing. One line sits at y 59; two lines
    // sit at 53 and 64, around that same middle.
    const auto& caption = currentTabName[static_cast<size_t>(i)];
    const std::string first = caption.empty() ? std::string() : caption[0];
    const std::string second = caption.size() > 1 ? caption[1] : std::string();
    if (second.empty()) {
      drawText(font, g, first, centre, 59, mFont::CENTER);
    } else {
      drawText(font, g, first, centre, 53, mFont::CENTER);
      drawText(font, g, second, centre, 64, mFont::CENTER);
    }
  }
  g.setColor(kLineColour);
  g.fillRect(X + 1, 78, W - 2, 1);
  // Only with five tabs is index 3 surely the clan tab, so the flare is tied to that count. It is
  // drawn on one tick out of four, which makes it blink, and 3 * TAB_W + TAB_W / 2 is the middle
  // of the fourth tab.
  if (type == TYPE_MAIN && tabs == 5 && GameScr::isNewClanMessage && GameCanvas::gameTick % 4 == 0) {
    g.drawImage(ItemMap::imageFlare, startTabPos + 3 * TAB_W + TAB_W / 2, 77, StaticObj::BOTTOM_HCENTER);
  }
}

void Panel::paintBottomMoneyInfo(mGraphics& g) {
  if (type == TYPE_GIAODICH && (currentTabIndex == 2 || this == GameCanvas::panel2.get())) return;
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  g.setColor(kMoneyColour);
  // The strip is 14 high and leaves the panel's last pixel row free: with H at 240 it fills rows
  // 225 to 238, and the line drawn next covers row 225.
  g.fillRect(X + 1, H - 15, W - 2, 14);
  g.setColor(kLineColour);
  g.fillRect(X + 1, H - 15, W - 2, 1);
  const int centre = StaticObj::VCENTER_HCENTER;
  g.drawImage(imgXu, X + 11, H - 7, centre);
  g.drawImage(imgLuong, X + 75, H - 8, centre);
  g.drawImage(imgLuongKhoa, X + 130, H - 8, centre);
  const Char& me = *Char::myCharz();
  if (const auto& font = mFont::tahoma_7_yellow) {
    font->drawString(g, me.xuStr, X + 24, H - 13, mFont::LEFT, mFont::tahoma_7_grey);
    font->drawString(g, me.luongStr, X + 85, H - 13, mFont::LEFT, mFont::tahoma_7_grey);
    font->drawString(g, me.luongKhoaStr, X + 140, H - 13, mFont::LEFT, mFont::tahoma_7_grey);
  }
}

void Panel::paintScrollArrow(mGraphics& g) {
  // The arrows stay put while the list scrolls, so the list's translation is removed first. It is
  // not put back: a caller that draws on afterwards starts from zero.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  if (currentListLength <= 0) return;
  const int x = xScroll + wScroll - 12;
  // The upward arrow waits until the list has moved a little: a cmy of 24 shows none, 25 does. The
  // downward one shows as long as anything is left below. Both use the same 9 by 6 picture,
  // flipped for the upward one.
  if (cmy >= 25) {
    g.drawRegion(Mob::imgHP, 0, 0, 9, 6, mGraphics::TRANS_MIRROR_ROT180, x, yScroll + 3, StaticObj::TOP_LEFT);
  }
  if (cmy < cmyLim) {
    g.drawRegion(Mob::imgHP, 0, 0, 9, 6, mGraphics::TRANS_NONE, x, yScroll + hScroll - 8, StaticObj::TOP_LEFT);
  }
}

// Lays out the pop-up once, before it is painted. The menu must already have its position, because
// the pop-up is stood on menuY and may push the menu down.
void Panel::popUpDetailInit(const std::shared_ptr<ChatPopup>& popup, const std::string& text) {
  if (!popup) return;
  cp = popup;
  popup->sayWidth = kDetailWidth;
  // A panel at the left edge gets its pop-up 3 pixels in. Otherwise it moves left by 8 and by the
  // difference of the widths: X 200 and W 176 give 200 + 3 - 8 - 4 = 191.
  popup->cx = X == 0 ? X + 3 : X + 3 - 8 - std::abs(kDetailWidth - W);
  // Text wraps at 170, ten less than the pop-up's width. Without the font the whole text stays one
  // unwrapped line.
  popup->says = mFont::tahoma_7_red ? mFont::tahoma_7_red->splitFontArray(text, popup->sayWidth - 10)
                                    : std::vector<std::string>{text};
  popup->c.reset();
  popup->delay = 10000000;
  popup->sayRun = 7;
  const int lines = static_cast<int>(popup->says.size());
  popup->ch = lines * kDetailLine + 18;
  // Height is capped at the screen height less 80, and the surplus becomes the scroll range. On a
  // screen 320 high, 19 lines need 19 * 12 + 18 = 246, so ch becomes 240 and lim 228 - 240 + 17 =
  // 5.
  if (popup->ch > GameCanvas::h - 80) {
    popup->ch = GameCanvas::h - 80;
    popup->lim = std::max(0, lines * kDetailLine - popup->ch + 17);
    ChatPopup::cmyText = 0;
    popup->isClip = true;
  }
  popup->cy = GameCanvas::menu.menuY - popup->ch;
  // Pop-up and menu move down together, so they keep touching, until the pop-up's top is at 10.
  // With menuY 100 and ch 120, cy starts at -20 and after 30 steps cy is 10 and menuY 130.
  while (popup->cy <= 9) {
    ++popup->cy;
    ++GameCanvas::menu.menuY;
  }
  popup->mH = 0;
  popup->strY = 10;
}

void Panel::paintDetail(mGraphics& g) {
  const auto popup = cp;
  if (!popup || popup->says.empty()) return;
  popup->paint(g);
  if (type == TYPE_MAIN && currentTabIndex == 0) {
    g.drawImage(cmdClose->img, popup->cx + popup->sayWidth - 11, popup->cy + 3, StaticObj::VCENTER_HCENTER);
  }
  // The top list and the clan tab place their pictures with their pages.
  const int px = popup->cx + 13;
  const int py = popup->cy + 11;
  // Only one picture is shown: the part list wins over the character, and the character over the
  // plain icon. An idIcon of -1 means there is none.
  if (partID) {
    // Head, leg and body, placed as frame 0 of a standing character.
    for (size_t k = 0; k < partID->size(); ++k) {
      const int id = (*partID)[k];
      // An id that is negative or past the loaded parts leaves out just that piece; the others are
      // still drawn.
      if (id < 0 || static_cast<size_t>(id) >= GameScr::parts.size()) continue;
      const auto& part = GameScr::parts[static_cast<size_t>(id)];
      // The entry holds the picture's index within the part, then its x and y offsets. The
      // picture's own dx and dy are added to those offsets.
      const auto& at = Char::CharInfo[0][k];
      if (!part || static_cast<size_t>(at[0]) >= part->pi.size()) continue;
      const PartImage& pic = part->pi[static_cast<size_t>(at[0])];
      SmallImage::drawSmallImage(g, pic.id, px + at[1] + pic.dx, py + at[2] + pic.dy, mGraphics::TRANS_NONE,
                                 StaticObj::TOP_LEFT);
    }
  } else if (charInfo) {
    charInfo->paintCharBody(g, px + 5, py + 25, 1, 0, true);
  } else if (idIcon != -1) {
    SmallImage::drawSmallImage(g, idIcon, px, py, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
  }
  const auto item = currItem;
  if (!item || !item->template_ || item->template_->type == Item::TYPE_HAIR) return;
  // A gain shows from 1 upwards, a loss only from -2 downwards; 0 and -1 show no mark. The loss is
  // drawn without its sign, so -5 appears as a red 5 beside the down arrow.
  if (item->compare >= 1) {
    g.drawImage(imgUp, px - 7, py + 13, StaticObj::VCENTER_HCENTER);
    drawText(mFont::tahoma_7b_green, g, std::to_string(item->compare), px + 1, py + 8, mFont::LEFT);
  } else if (item->compare <= -2) {
    g.drawImage(imgDown, px - 7, py + 13, StaticObj::VCENTER_HCENTER);
    drawText(mFont::tahoma_7b_red, g, std::to_string(std::abs(item->compare)), px + 1, py + 8, mFont::LEFT);
  }
}

}  // namespace CLIENT_NS
