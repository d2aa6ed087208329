#pragma once
// A vertical list of equal rows in a rectangle: scrolled by drag, wheel or
// the up and down keys, a row chosen by a tap or the fire key. The owner
// draws the rows (PaintItemAction), places the control, and calls Update
// every logic tick, UpdateKey every tick the control takes input and Paint.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "platform/Time.h"

namespace CLIENT_NS {

template <class T>
class ScrollableMenuItems {
 public:
  using PaintAction = std::function<void(mGraphics& g, int index, int x, int y, int width, int height)>;
  using Selected = std::function<void()>;

  static constexpr int kDefaultItemHeight = 40;
  static constexpr int kDefaultStepScroll = 70;
  // A tap chooses its row this long after the tap, on the main thread.
  static constexpr int64_t kTapSelectDelayMs = 50;
  static constexpr int kBackgroundRgb = 0xD3A46F;
  static constexpr int kHighlightRgb = 0xFFF9BD;

  explicit ScrollableMenuItems(std::shared_ptr<std::vector<T>> items)
      : items_(items ? std::move(items) : std::make_shared<std::vector<T>>()) {}
  ScrollableMenuItems(const ScrollableMenuItems&) = delete;
  ScrollableMenuItems& operator=(const ScrollableMenuItems&) = delete;

  PaintAction PaintItemAction;
  Selected ItemSelected;
  bool AllowSelectNone = false;

  int X() const { return x_; }
  void X(int v) { x_ = v; }
  int Y() const { return y_; }
  void Y(int v) { y_ = v; }
  int Width() const { return width_; }
  void Width(int v) { width_ = v; }
  int Height() const { return height_; }
  void Height(int v) { height_ = v; }
  int ItemHeight() const { return itemHeight_; }
  void ItemHeight(int v) { itemHeight_ = v; }
  int CurrentItemIndex() const { return currentItemIndex_; }
  void CurrentItemIndex(int v) { currentItemIndex_ = v; }
  int StepScroll() const { return stepScroll_; }
  void StepScroll(int v) { stepScroll_ = v; }
  int CurrentOffset() const { return currentOffset_; }
  int CurrentOffsetTo() const { return currentOffsetTo_; }
  bool IsKeyboardMode() const { return isPressKey_; }
  const std::shared_ptr<std::vector<T>>& Items() const { return items_; }

  void Reset() {
    currentItemIndex_ = AllowSelectNone || count() == 0 ? -1 : 0;
    currentOffset_ = currentOffsetTo_ = 0;
    isPressKey_ = false;
    currentStepScroll_ = stepScroll_;
  }

  // One step of the scroll animation: the shown offset follows the target,
  // the step cut to a third when the target is nearer than two steps.
  void Update() {
    if (currentOffset_ == currentOffsetTo_) return;
    if ((currentOffset_ < currentOffsetTo_ && currentOffsetTo_ < currentOffset_ + 2 * currentStepScroll_) ||
        (currentOffset_ > currentOffsetTo_ && currentOffset_ - 2 * currentStepScroll_ < currentOffsetTo_)) {
      currentStepScroll_ /= 3;
    }
    if (currentStepScroll_ != 0) {
      currentOffset_ += currentOffset_ < currentOffsetTo_ ? currentStepScroll_ : -currentStepScroll_;
    } else {
      currentOffset_ = currentOffsetTo_;
      currentStepScroll_ = stepScroll_;
    }
  }

  void UpdateKey() {
    updateScroll();
    updateTap();
    if (GameCanvas::isPointerJustRelease) lastMouseY_ = -1;
    updateUpDown();
    if (CanvasKey::take(CanvasKey::RIGHT_SOFT)) {
      if (AllowSelectNone || count() == 0) currentItemIndex_ = -1;
      isPressKey_ = false;
    }
    // The owner clears the fire key with the other key flags.
    if (GameCanvas::keyPressed[CanvasKey::fire()] && (AllowSelectNone || currentItemIndex_ != -1)) {
      runSelected(0);
    }
  }

  // Leaves the clip on the control's rectangle; the owner resets it.
  void Paint(mGraphics& g) const {
    constexpr EngineColor black{0, 0, 0, 1};
    constexpr EngineColor white{1, 1, 1, 1};
    g.setColor(kBackgroundRgb);
    g.fillRect(x_, y_, width_, height_);
    g.setColor(black);
    g.drawRect(x_ - 1, y_ - 1, width_ + 1, height_ + 1);
    g.setClip(x_, y_, width_, height_);
    const int n = count();
    if (itemHeight_ > 0) {
      const int first = std::max(currentOffset_ / itemHeight_, 0);
      const int last = std::min((currentOffset_ + height_) / itemHeight_, n - 1);
      for (int i = last; i >= first; --i) {
        const int ry = y_ + i * itemHeight_ - currentOffset_;
        if (i == currentItemIndex_) {
          g.setColor(kHighlightRgb);
        } else {
          g.setColor(white);
        }
        g.fillRect(x_, ry, width_, itemHeight_);
        g.setColor(black);
        g.fillRect(x_, ry + itemHeight_, width_, 1);
        if (PaintItemAction) PaintItemAction(g, i, x_, ry, width_, itemHeight_);
      }
    }
    if (currentOffset_ <= 0) {
      g.setColor(black);
      g.fillRect(x_, y_ - currentOffset_, width_, 1);
    }
  }

  // The hover position inside x..x + w, y..y + h, edges included.
  static bool IsPointerIn(int x, int y, int w, int h) {
    return GameCanvas::pxMouse >= x && GameCanvas::pxMouse <= x + w && GameCanvas::pyMouse >= y &&
           GameCanvas::pyMouse <= y + h;
  }

 private:
  int count() const { return static_cast<int>(items_->size()); }
  // Rows that fit whole.
  int visibleRows() const { return itemHeight_ > 0 ? height_ / itemHeight_ : 0; }
  bool scrollable() const {
    return itemHeight_ > 0 && static_cast<double>(height_) / itemHeight_ < static_cast<double>(count());
  }
  int maxOffset() const { return std::max(0, count() * itemHeight_ - height_); }
  bool pointerInside() const { return GameCanvas::isPointerHoldIn(x_, y_, width_, height_); }
  static bool pointerAt(int x, int y, int w, int h) {
    return GameCanvas::px >= x && GameCanvas::px <= x + w && GameCanvas::py >= y && GameCanvas::py <= y + h;
  }
  void setOffsets(int offset) { currentOffset_ = currentOffsetTo_ = offset; }

  void updateScroll() {
    if (!scrollable()) return;
    if (GameCanvas::pXYScrollMouse == 0) {
      if (GameCanvas::isPointerJustDown && lastMouseY_ == -1 && pointerAt(x_, y_, width_, height_)) {
        currentOffsetTo_ = currentOffset_;
        currentStepScroll_ = stepScroll_;
        lastMouseY_ = GameCanvas::py;
        lastOffsetTo_ = currentOffset_;
        isPressKey_ = false;
      }
      if (lastMouseY_ != -1 && GameCanvas::isPointerMove) {
        setOffsets(lastMouseY_ + lastOffsetTo_ - GameCanvas::py);
        isPressKey_ = false;
      }
    } else if (IsPointerIn(x_, y_, width_, height_)) {
      currentStepScroll_ = stepScroll_;
      currentOffsetTo_ += GameCanvas::pXYScrollMouse < 0 ? stepScroll_ : -stepScroll_;
      isPressKey_ = false;
    }
    currentOffsetTo_ = std::clamp(currentOffsetTo_, 0, maxOffset());
  }

  void updateTap() {
    if (!pointerInside()) return;
    // A release that ends a drag chooses nothing.
    const bool dragEnd = GameCanvas::isPointerJustRelease && !GameCanvas::isPointerClick;
    if (dragEnd) return;
    GameCanvas::isPointerJustDown = false;
    if (GameScr::instance) GameScr::instance->isPointerDowning = false;
    // A press and release without movement.
    const bool select = GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick;
    if (!select || (lastMouseY_ != -1 && GameCanvas::py != lastMouseY_)) return;
    isPressKey_ = false;
    const int n = count();
    const int row = itemHeight_ > 0 ? (currentOffset_ + GameCanvas::py - y_) / itemHeight_ : -1;
    if (row >= 0 && row < n && row != currentItemIndex_) {
      currentItemIndex_ = row;
    } else if (AllowSelectNone || n == 0) {
      currentItemIndex_ = -1;
    }
    if (AllowSelectNone || currentItemIndex_ != -1) runSelected(kTapSelectDelayMs);
  }

  void updateUpDown() {
    const int n = count();
    const int h = currentItemIndex_;
    const int ih = itemHeight_;
    // The offsets that keep one row of margin above and below the row.
    const int a = (h - 2) * ih;
    const int b = (h - visibleRows() + 2) * ih;
    const int t = currentOffsetTo_;
    const bool canScroll = scrollable();
    if (CanvasKey::take(CanvasKey::up())) {
      if (h == -1 || h == 0) {
        currentItemIndex_ = n - 1;
        if (canScroll || h == 0) setOffsets((n - 2) * ih);
      } else {
        currentItemIndex_ = h - 1;
        if (canScroll) {
          if (isPressKey_) {
            if (a < t) setOffsets(a);
          } else if (t < b) {
            setOffsets(b - ih);
          } else if (t > a) {
            setOffsets(a);
          }
        }
      }
    } else if (CanvasKey::take(CanvasKey::down())) {
      if (n == 0) {
        // No row to highlight.
      } else if (h == -1 || h == n - 1) {
        currentItemIndex_ = 0;
        if (canScroll || h == n - 1) setOffsets(0);
      } else {
        currentItemIndex_ = h + 1;
        if (canScroll) {
          if (isPressKey_) {
            if (b > t) setOffsets(b);
          } else if (t < b) {
            setOffsets(b);
          } else if (t > a) {
            setOffsets(a + 2 * ih);
          }
        }
      }
    } else {
      return;
    }
    setOffsets(std::clamp(currentOffset_, 0, maxOffset()));
    currentOffsetTo_ = std::clamp(currentOffsetTo_, 0, maxOffset());
    isPressKey_ = true;
  }

  // Runs ItemSelected on the main thread once delayMs have passed, unless
  // the control is gone by then.
  void runSelected(int64_t delayMs) {
    const int64_t due = platform::Time::steadyMillis() + delayMs;
    std::weak_ptr<bool> alive = alive_;
    struct Waiter {
      std::weak_ptr<bool> alive;
      ScrollableMenuItems* self;
      int64_t due;
      void operator()() const {
        if (alive.expired()) return;
        if (platform::Time::steadyMillis() < due) {
          MainThreadDispatcher::Dispatch(*this);
          return;
        }
        if (self->ItemSelected) self->ItemSelected();
      }
    };
    MainThreadDispatcher::Dispatch(Waiter{std::move(alive), this, due});
  }

  std::shared_ptr<std::vector<T>> items_;
  // Expires with the control, so a pending choice of a dead control is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int itemHeight_ = kDefaultItemHeight;
  int currentItemIndex_ = -1;
  int stepScroll_ = kDefaultStepScroll;
  int currentOffset_ = 0;
  int currentOffsetTo_ = 0;
  int currentStepScroll_ = kDefaultStepScroll;
  int lastMouseY_ = -1;
  int lastOffsetTo_ = 0;
  bool isPressKey_ = false;
};

}  // namespace CLIENT_NS
