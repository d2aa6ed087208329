#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// The flight between planets: a full-screen craft over two layers of
// streaks that speed up, while the server moves the character. The flight
// lasts maxTime seconds; when the craft has crossed the screen the client
// asks once to arrive (Service::transportNow) and the next map entry shows
// the game screen. A player holding gems may pay to fly faster (type 0
// only), which shortens the local flight; nothing else is sent.
//
// One per instance (gI); the transport command sets the flight and shows it.
class TransportScr : public mScreen, public IActionListener {
 public:
  // Action ids of perform.
  enum Action : int {
    ACTION_FASTER = 1,
    ACTION_FASTER_YES = 2,
    ACTION_FASTER_NO = 3,
  };
  // Flight types.
  static constexpr int8_t TYPE_SHIP = 0;        // the ship through the night sky
  static constexpr int8_t TYPE_SPACECRAFT = 1;  // the spacecraft through the day sky
  // Streaks per layer.
  static constexpr int n = 20;
  // The streaks' speed: its start, its cap and its cap while sped up.
  static constexpr int kStartSpeed = 5;
  static constexpr int kMaxSpeed = 25;
  static constexpr int kMaxFastSpeed = 80;
  // A streak at this x or further left comes back at the right edge.
  static constexpr int kStreakWrapX = -21;
  // The craft has arrived this far past the screen's half width.
  static constexpr int kArrivalPastHalf = 30;
  // Craft pictures (logical size, before their transform).
  static constexpr int kShipW = 72, kShipH = 95;
  static constexpr int kSpacecraftW = 144, kSpacecraftH = 79;

  static inline std::shared_ptr<TransportScr> instance;
  static TransportScr& gI() {
    if (!instance) instance = std::make_shared<TransportScr>();
    return *instance;
  }
  // Loaded on the first show.
  static inline std::shared_ptr<Image> ship, taungam;

  // Lays out the streaks for the current screen size.
  TransportScr();

  int8_t type = TYPE_SHIP;
  int speed = kStartSpeed;
  // The slow layer and the fast layer.
  std::array<int, n> posX{}, posY{}, posX2{}, posY2{};
  // Horizontal base of the craft, and its offset.
  int cmx = 0;
  int currSpeed = 0;
  // Whole seconds since the screen was opened, and the flight's length.
  int16_t time = 0, maxTime = 0;
  // Millisecond stamps of the seconds counter.
  int64_t last = 0, curr = 0;
  // The player paid to speed up; the arrival request has been sent.
  bool isSpeed = false;
  bool transNow = false;

  // Loads the pictures, offers "faster" (type 0, gems held) and restarts the
  // craft; the seconds counter is the transport command's.
  void switchToMe() override;
  void update() override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

 private:
  // The craft's x on screen.
  int craftX() const { return cmx + currSpeed; }
  void moveStreaks();
  void paintStreaks(mGraphics& g, const std::array<int, n>& xs, const std::array<int, n>& ys, int w, int h,
                    int colour) const;

  std::shared_ptr<Command> cmdFaster_;
};

}  // namespace CLIENT_NS
