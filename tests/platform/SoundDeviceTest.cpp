// A machine without a sound device: the application says so in one info
// line, and the system's sound library prints none of its own.
#include "platform/SoundDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/LogCapture.h"

namespace {

TEST(SoundDevice, ANoDeviceIsOneInfoLineHoweverOftenAndForWhateverItIsAsked) {
  testsupport::LogCapture log;
  platform::SoundDevice::noDevice("sounds", "no card");
  platform::SoundDevice::noDevice("video sound", "no card");
  platform::SoundDevice::noDevice("sounds", "");
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 1u) << log.all();
  EXPECT_EQ(lines[0].level, platform::Log::Level::Info);
  EXPECT_NE(lines[0].text.find("sounds"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("no card"), std::string::npos) << lines[0].text;
}

// Against the real driver of this machine: only where it is the ALSA one and
// finds no device, which is the case the application meets.
TEST(SoundDevice, TheDriversOwnMessagesStayOffStderrWhenNoDeviceOpens) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no ALSA driver: " << SDL_GetError();
  struct Quit {
    ~Quit() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
  } quit;
  std::FILE* captured = std::tmpfile();
  ASSERT_NE(captured, nullptr);
  std::fflush(stderr);
  const int savedStderr = dup(STDERR_FILENO);
  ASSERT_GE(savedStderr, 0);
  dup2(fileno(captured), STDERR_FILENO);
  platform::SoundDevice::quietDriverMessages();
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  if (id != 0) {
    SDL_CloseAudioDevice(id);
    std::fclose(captured);
    GTEST_SKIP() << "this machine has a sound device";
  }
  std::string printed;
  std::rewind(captured);
  for (int c; (c = std::fgetc(captured)) != EOF;) printed += static_cast<char>(c);
  std::fclose(captured);
  EXPECT_EQ(printed, "") << "the driver printed its own lines";
}

}  // namespace
