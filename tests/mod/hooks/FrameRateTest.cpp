/*
 * Drives the frame rate counter by setting its static tallies and the platform clock directly. A
 * measurement stays open until a quarter second of unscaled time has gathered; the update then
 * turns frames per second into a rounded number and a text, and starts counting again.
 */
#include <gtest/gtest.h>

#include "mod/hooks/GameEvents.h"
#include "platform/Time.h"

namespace {

using CLIENT_NS::GameEvents;

class FrameRate : public testing::Test {
 protected:
  void TearDown() override { platform::Time::reset(); }
  // Counts `frames` frames over `seconds` of unscaled time, the last frame
  // taking a quarter second, so the window closes on it.
  static void window(int frames, float seconds) {
    // The update counts its own frame and adds its quarter second, so both tallies start short by
    // that much. For 99 frames in 2 s they are 98 and 1.75.
    GameEvents::fpsFrameCount = frames - 1;
    GameEvents::fpsTimeElapsed = seconds - 0.25f;
    platform::Time::beginFrame(0.25f);
    GameEvents::UpdateFPS();
  }
};

TEST_F(FrameRate, RatesRoundHalfToEvenAndAbove300ShowAsMore) {
  struct Case {
    int frames;
    float seconds;
    int fps;
    const char* text;
  };
  const Case cases[] = {
      {99, 2.0f, 50, "FPS: 50"},                              // 49.5
      {97, 2.0f, 48, "FPS: 48"},                              // 48.5
      {59, 2.0f, 30, "FPS: 30"},                              // 29.5
      {601, 2.0f, 300, "FPS: 300"},                           // 300.5
      {602, 2.0f, 301, "FPS: >300"}, {1, 4.0f, 0, "FPS: 0"},  // 0.25
  };
  for (const auto& c : cases) {
    // 97 / 2 = 48.5 goes down to the even 48, while 59 / 2 = 29.5 goes up to 30. 300.5 becomes 300
    // and still shows as a number; 301 is the first to show as ">300", though currentFPS keeps the
    // real value.
    window(c.frames, c.seconds);
    EXPECT_EQ(GameEvents::currentFPS, c.fps) << c.frames << " frames in " << c.seconds << " s";
    EXPECT_EQ(GameEvents::fpsString, c.text);
    EXPECT_EQ(GameEvents::fpsFrameCount, 0) << "a new window opens";
    EXPECT_EQ(GameEvents::fpsTimeElapsed, 0.0f);
  }
}

TEST_F(FrameRate, CountsUnscaledTimeAndKeepsTheRateUntilAQuarterSecondPassed) {
  // At double speed, scaled time would reach a quarter second after 7 frames. Twelve frames add up
  // to 0.24 s unscaled, and the thirteenth brings 0.26 s: 13 / 0.26 = 50.
  platform::Time::setTimeScale(2.0f);
  GameEvents::fpsFrameCount = 0;
  GameEvents::fpsTimeElapsed = 0;
  GameEvents::currentFPS = 60;
  GameEvents::fpsString = "FPS: 60";
  for (int i = 0; i < 12; ++i) {
    platform::Time::beginFrame(0.02f);
    GameEvents::UpdateFPS();
  }
  EXPECT_EQ(GameEvents::fpsString, "FPS: 60") << "0.24 s: the window is still open";
  platform::Time::beginFrame(0.02f);
  GameEvents::UpdateFPS();
  EXPECT_EQ(GameEvents::currentFPS, 50) << "13 frames of 20 ms whatever the time scale";
}

}  // namespace
