#pragma once
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/GameError.h"

namespace platform {

class FilePicker;

// Lets a background thread ask the user for files: it opens the picker
// through the main thread, waits until it has closed and returns the chosen
// full paths. One for the process: both clients pump its queue every frame.
//
// The threads hand values over by publishing with release and polling with
// acquire; the action queue is guarded by a lock and each action runs outside
// it.
class FileChooser {
 public:
  using Action = std::function<void()>;
  static constexpr auto kPoll = std::chrono::milliseconds(100);
  static constexpr auto kPickerPoll = std::chrono::milliseconds(200);

  // Blocks its background caller until the picker closes: the chosen files,
  // an empty list when the user cancelled or the picker could not open or
  // gave no list, nothing at once when no picker exists (no window runs).
  // Refused (nothing, logged) on a thread that pumps the queue: it would
  // wait for ever. GameError when the window goes away while it waits.
  static std::optional<std::vector<std::string>> Open(std::span<const std::string> mimeTypes);

  static void RunOnMainThread(Action action);
  // Runs the queued actions in order until the queue is empty, each in its
  // own guard: a failing one is logged and the rest still run.
  static void Update();
  // The number of actions waiting.
  static size_t Pending();

  // Reads a value of the picker on the main thread and waits for it; a
  // failed read raises GameError naming the failure.
  template <class T>
  static T GetStaticRunInUIThread(std::function<T(FilePicker&)> read);

 private:
  static FilePicker* obtainPicker();
  // Polls every interval until done() holds; GameError when the window has
  // gone.
  static void waitUntil(const std::function<bool()>& done, std::chrono::milliseconds interval);
  static bool onPumpingThread();
};

template <class T>
T FileChooser::GetStaticRunInUIThread(std::function<T(FilePicker&)> read) {
  struct Read {
    T value{};
    std::string error;
    std::atomic<bool> done{false};
  };
  FilePicker* picker = obtainPicker();
  auto r = std::make_shared<Read>();
  RunOnMainThread([r, picker, read] {
    try {
      r->value = read(*picker);
    } catch (const GameError& e) {
      r->error = e.what();
      if (r->error.empty()) r->error = "unknown failure";
    }
    r->done.store(true, std::memory_order_release);
  });
  waitUntil([&r] { return r->done.load(std::memory_order_acquire); }, kPoll);
  if (!r->error.empty()) throw GameError("reading the file picker failed: " + r->error);
  return r->value;
}

}  // namespace platform
