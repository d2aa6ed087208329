/*
 * Shows a field with a hint and a drop-down list under it, and turns taps into focus, opening and
 * choosing. UpdateKey works in stages: a tap focuses the field, the expand command then flips
 * isShowingListItems through its listener, and while the list is open it gets the input. A chosen
 * row comes back through the ItemSelected callback, which copies the index and closes the list.
 * Paint builds the graphics on first use and also places the expand button, so the button has no
 * position before the first Paint.
 */
#include "mod/look/ComboBox.h"

#include <algorithm>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/look/CustomGraphics.h"
#include "platform/Font.h"
#include "platform/GameError.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

constexpr EngineColor kHintColour{0.33f, 0.16f, 0.02f, 1.0f};
constexpr int kHintPointsPerZoom = 6;
// The button pictures hold four pixels per pixel shown.
constexpr int kButtonShrink = 4;

// A zoom level below 1 counts as 1, so the sizes multiplied by it do not fall to zero.
int zoom() { return std::max(mGraphics::zoomLevel, 1); }

// Tries the bare name, then ".ttf". Bytes that do not make a font also lead on to the next name,
// and null is returned when both fail.
std::shared_ptr<platform::Font> hintFont() {
  const std::string path = "FontSys/x" + std::to_string(zoom()) + "/barmeneb";
  for (const char* suffix : {"", ".ttf"}) {
    if (auto bytes = platform::Resources::readBytes(path + suffix)) {
      if (auto font = platform::Font::fromBytes(std::move(*bytes), kHintPointsPerZoom * zoom())) return font;
    }
  }
  return nullptr;
}

std::shared_ptr<Image> buttonImage(const std::string& path) {
  auto image = Image::createImage(path);
  if (!image || !image->texture) return image;
  // At zoom 2 a picture 96 pixels wide becomes 96 * 2 / 4 = 48. If resizing gives nothing, the
  // picture keeps its own size.
  if (auto resized = CustomGraphics::Resize(image->texture, image->texture->width() * zoom() / kButtonShrink,
                                            image->texture->height() * zoom() / kButtonShrink)) {
    image->texture = std::move(resized);
    image->w = image->texture->width();
    image->h = image->texture->height();
  }
  Image::setTextureQuality(image.get());
  return image;
}

}  // namespace

void ComboBox::ActionListener::perform(int idAction, const std::any& p) {
  if (idAction != ShowListItems) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
  // argument is ignored.
  if (const auto* box = std::any_cast<ComboBox*>(&p); box && *box) {
    (*box)->isShowingListItems = !(*box)->isShowingListItems;
  }
}

// A null entries pointer becomes an empty list, so the other methods use items without a null
// check. The callbacks and the command set up here hold this, so the box must stay at one address
// for as long as they are in use.
ComboBox::ComboBox(std::string hint, std::shared_ptr<std::vector<std::string>> entries)
    : Hint(std::move(hint)),
      items(entries ? std::move(entries) : std::make_shared<std::vector<std::string>>()),
      h(mScreen::ITEM_HEIGHT + 2),
      scrollableMenuItems(items) {
  scrollableMenuItems.ItemHeight(h);
  scrollableMenuItems.Height(kVisibleRows * h);
  scrollableMenuItems.StepScroll(2 * h);
  scrollableMenuItems.AllowSelectNone = false;
  scrollableMenuItems.PaintItemAction = [this](mGraphics& g, int i, int ix, int iy, int iw, int ih) {
    PaintItem(g, i, ix, iy, iw, ih);
  };
  scrollableMenuItems.ItemSelected = [this] {
    isShowingListItems = false;
    SelectedIndex = scrollableMenuItems.CurrentItemIndex();
  };
  // The any holds exactly a ComboBox*, the type that perform casts to; another pointer type would
  // make the tap do nothing.
  expandListItems = std::make_shared<Command>("", &actionListener, ShowListItems, std::any(this));
  expandListItems->imgFocus = Image::createEmptyImage();
}

void ComboBox::X(int v) {
  x = v;
  UpdateScrollableMenuItemsPos();
}

void ComboBox::Y(int v) {
  y = v;
  UpdateScrollableMenuItemsPos();
}

void ComboBox::Width(int v) {
  w = v;
  UpdateScrollableMenuItemsPos();
}

// Each position or width setter ends here so that the list follows the field. With x 20 and w 100
// the list starts at 25 and is 90 wide, five pixels in on both sides.
void ComboBox::UpdateScrollableMenuItemsPos() {
  scrollableMenuItems.X(x + 5);
  scrollableMenuItems.Y(y + h + 5);
  scrollableMenuItems.Width(w - 10);
}

// Throws when nothing is chosen, whereas Paint shows an index out of range as an empty field.
const std::string& ComboBox::GetSelectedValue() const {
  if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(items->size())) {
    throw GameError("drop-down list: no entry " + std::to_string(SelectedIndex) + " of " +
                    std::to_string(items->size()));
  }
  return (*items)[static_cast<size_t>(SelectedIndex)];
}

void ComboBox::Update() { scrollableMenuItems.Update(); }

// Tests pxMouse and pyMouse, while IsPointerInList tests px and py. Both borders count as inside.
bool ComboBox::IsPointerIn(int px, int py, int pw, int ph) {
  return GameCanvas::pxMouse >= px && GameCanvas::pxMouse <= px + pw && GameCanvas::pyMouse >= py &&
         GameCanvas::pyMouse <= py + ph;
}

// A lastMouseY of -1 means that no press in the list is on record. Otherwise the release must be
// at the same height as the press, so a vertical drag of the list is not taken for a tap.
bool ComboBox::IsTapIn(int ax, int ay, int aw, int ah) const {
  return GameCanvas::isPointerHoldIn(ax, ay, aw, ah) && GameCanvas::isPointerJustRelease &&
         GameCanvas::isPointerClick && (lastMouseY == -1 || GameCanvas::py == lastMouseY);
}

bool ComboBox::IsPointerInList() const {
  const auto& list = scrollableMenuItems;
  return GameCanvas::px >= list.X() && GameCanvas::px <= list.X() + list.Width() && GameCanvas::py >= list.Y() &&
         GameCanvas::py <= list.Y() + list.Height();
}

void ComboBox::UpdateKey() {
  const auto clearPress = [] {
    GameCanvas::isPointerJustDown = false;
    if (GameScr::instance) GameScr::instance->isPointerDowning = false;
  };
  if (!IsFocus) {
    // The tap that gives focus is used up here, so it does not open the list as well.
    if (IsTapIn(x, y, w, h)) {
      clearPress();
      IsFocus = true;
      GameCanvas::clearAllPointerEvent();
    }
    return;
  }
  // Only the first height of a press is kept; the test for -1 stops later calls from moving it
  // along with the pointer.
  if (GameCanvas::isPointerJustDown && lastMouseY == -1 && IsPointerInList()) lastMouseY = GameCanvas::py;
  // This has to run before lastMouseY is reset below. A press in the list at 120 that is released
  // outside it at 180 fails IsTapIn, so the list stays open after such a drag.
  if (isShowingListItems && IsTapIn(0, 0, GameCanvas::w, GameCanvas::h) && !IsPointerInList()) {
    clearPress();
    isShowingListItems = false;
    GameCanvas::clearAllPointerEvent();
    return;
  }
  if (GameCanvas::isPointerJustRelease || !isShowingListItems) lastMouseY = -1;
  // While the list is open, neither the loss of focus nor the expand button below is looked at.
  if (isShowingListItems) {
    scrollableMenuItems.UpdateKey();
    return;
  }
  // With the list closed, a release anywhere off the field takes the focus away.
  if (GameCanvas::isPointerJustRelease && GameCanvas::isPointerHoldIn(0, 0, GameCanvas::w, GameCanvas::h) &&
      !GameCanvas::isPointerHoldIn(x, y, w, h)) {
    IsFocus = false;
    return;
  }
  // The owning screen clears the key flags after its own key handling.
  if (expandListItems->isPointerPressInside() || GameCanvas::keyPressed[CanvasKey::fire()]) {
    expandListItems->performAction();
  }
}

void ComboBox::InitGraphics() {
  if (!styleMade) {
    // The flag is set before the font is loaded, so a missing font is not looked up again on each
    // Paint; imagesMade does the same for the pictures.
    styleMade = true;
    style = mFont::gUIStyle;
    style.alignment = TextStyle::Alignment::UpperLeft;
    style.font = hintFont();
    style.textColor = kHintColour;
  }
  if (!imagesMade) {
    imagesMade = true;
    imgTf = GameCanvas::loadImage("/mainImage/myTexture2dtf.png");
    imgExpand = buttonImage("ComboBox/imgExpand");
    imgCollapse = buttonImage("ComboBox/imgCollapse");
  }
}

void ComboBox::ResetGraphics() {
  // The flags must fall together with the graphics, or InitGraphics would not build them again.
  styleMade = imagesMade = false;
  style = {};
  imgTf = imgExpand = imgCollapse = nullptr;
}

void ComboBox::Paint(mGraphics& g) {
  InitGraphics();
  auto& button = *expandListItems;
  // The size is taken from the picture the button already has. The choice between expand and
  // collapse is made at the end of Paint, so it shows from the next one.
  if (!button.img) button.img = imgExpand;
  const int imageW = mGraphics::getImageWidth(button.img.get());
  const int imageH = mGraphics::getImageHeight(button.img.get());
  button.w = imageW;
  button.h = imageH;
  button.x = x + w - imageW - 6;
  button.y = y + h - imageH;

  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  g.setColor(0x000000);
  const int tileRow = IsFocus ? kFocusedTileRow : 0;
  const auto tile = [&](int column, int tx) {
    // The tiles lie one below another in the picture, so the column number moves the source down,
    // not across.
    g.drawRegion(imgTf, 0, tileRow + column * kTileHeight, kTileWidth, kTileHeight, mGraphics::TRANS_NONE, tx,
                 y - 1, mGraphics::TOP | mGraphics::LEFT);
  };
  tile(0, x);
  tile(2, x + w - kTileWidth);
  // This middle tile covers what whole tiles from the left leave open. In a field 3.5 tiles wide
  // the loop fills from 1 to 2, and this one covers 1.5 to 2.5, where the right end begins.
  tile(1, x + w - 2 * kTileWidth);
  if (w - 2 * kTileWidth > kTileWidth - 1) {
    for (int i = 0; i < (w - 2 * kTileWidth) / kTileWidth; ++i) tile(1, x + kTileWidth + kTileWidth * i);
  }
  if (IsFocus) button.paint(g);

  // A focused field shows its button, so the text is cut off before it.
  const int clipW = IsFocus ? button.x - x - 7 : w - 7;
  g.setClip(x + TEXT_GAP_X, y, clipW, h + 5);
  const bool hasEntry = SelectedIndex >= 0 && SelectedIndex < static_cast<int>(items->size());
  const std::string text = hasEntry ? (*items)[static_cast<size_t>(SelectedIndex)] : std::string();
  const int lineH = mFont::tahoma_8b ? mFont::tahoma_8b->getHeight() : 0;
  const int ty = y + (h - lineH) / 2;
  if (!text.empty()) mFont::drawIfAny(g, mFont::tahoma_8b, text, x + 7, ty + 5, mFont::LEFT);
  if (!Hint.empty()) {
    // Without an entry the hint stands in the entry's place; with one it is drawn in the small
    // style, seven pixels above the entry's text position.
    if (text.empty()) {
      mFont::drawIfAny(g, IsFocus ? mFont::tahoma_7b_focus : mFont::tahoma_7b_unfocus, Hint, x + 7, ty + 2,
                       mFont::LEFT);
    } else {
      g.drawString(Hint, x + 6, ty - 2, style);
    }
  }

  const auto& list = scrollableMenuItems;
  // The clip stays on the list's area when Paint returns, even with the list closed, so whatever
  // is drawn next must set its own.
  g.setClip(list.X() - 1, list.Y() - 1, list.Width() + 2, list.Height() + 2);
  if (isShowingListItems) {
    button.img = imgCollapse;
    list.Paint(g);
  } else {
    button.img = imgExpand;
  }
}

void ComboBox::PaintItem(mGraphics& g, int i, int ix, int iy, int /*iw*/, int /*ih*/) const {
  // The entries are shared with whoever passed them in and may have become fewer, so an index past
  // the end draws nothing.
  if (i < 0 || i >= static_cast<int>(items->size())) return;
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, (*items)[static_cast<size_t>(i)], ix + 3, iy + 3, mFont::LEFT);
}

}  // namespace CLIENT_NS
