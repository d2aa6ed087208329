#pragma once
#include <string_view>

namespace platform::SoundDevice {

// Before a sound device is opened, after the audio subsystem is up: the
// system's sound library (when the audio driver has loaded it) keeps its
// own error messages to itself instead of printing them, as it does by
// default, line after line on stderr each time a device it cannot find is
// asked for.
void quietDriverMessages();

// A device that could not be opened, for what (the game's sounds, a
// video's): one info line for the whole run, however often it is tried.
void noDevice(std::string_view what, std::string_view error);

}  // namespace platform::SoundDevice
