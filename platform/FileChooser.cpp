#include "platform/FileChooser.h"

#include <deque>
#include <mutex>

#include "platform/FilePicker.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Made once and never destroyed: a waiting thread may still read them at
// exit.
struct Shared {
  std::mutex lock;
  std::deque<FileChooser::Action> queue;
  std::atomic<FilePicker*> picker{nullptr};
  // The last thread that pumped the queue: a main thread.
  std::atomic<std::thread::id> pumping{};
};
Shared& shared() {
  static Shared* s = new Shared();
  return *s;
}

}  // namespace

void FileChooser::RunOnMainThread(Action action) {
  const std::lock_guard hold(shared().lock);
  shared().queue.push_back(std::move(action));
}

size_t FileChooser::Pending() {
  const std::lock_guard hold(shared().lock);
  return shared().queue.size();
}

void FileChooser::Update() {
  Shared& s = shared();
  s.pumping.store(std::this_thread::get_id(), std::memory_order_relaxed);
  for (;;) {
    Action action;
    {
      const std::lock_guard hold(s.lock);
      if (s.queue.empty()) return;
      action = std::move(s.queue.front());
      s.queue.pop_front();
    }
    try {
      action();
    } catch (const GameError& e) {
      Log::error(std::string("file chooser: a main-thread action failed: ") + e.what());
    }
  }
}

bool FileChooser::onPumpingThread() {
  return shared().pumping.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void FileChooser::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds interval) {
  while (!done()) {
    if (!FilePicker::instance().hosted()) throw GameError("the window closed while the file picker was awaited");
    std::this_thread::sleep_for(interval);
  }
}

FilePicker* FileChooser::obtainPicker() {
  Shared& s = shared();
  if (FilePicker* p = s.picker.load(std::memory_order_acquire)) return p;
  RunOnMainThread([&s] { s.picker.store(&FilePicker::instance(), std::memory_order_release); });
  waitUntil([&s] { return s.picker.load(std::memory_order_acquire) != nullptr; }, kPoll);
  return s.picker.load(std::memory_order_acquire);
}

std::optional<std::vector<std::string>> FileChooser::Open(std::span<const std::string> mimeTypes) {
  if (!FilePicker::instance().hosted()) return std::nullopt;
  if (onPumpingThread()) {
    Log::error("file chooser: Open called on a main thread, where it would wait for ever");
    return std::nullopt;
  }
  struct Call {
    std::vector<std::string> types;
    std::atomic<bool> opened{false};
    std::vector<std::string> result;
    std::atomic<bool> published{false};
    void publish(std::vector<std::string> files) {
      result = std::move(files);
      published.store(true, std::memory_order_release);
    }
  };
  auto call = std::make_shared<Call>();
  call->types.assign(mimeTypes.begin(), mimeTypes.end());
  FilePicker* picker = obtainPicker();
  RunOnMainThread([call, picker] {
    try {
      picker->chooseFiles(call->types);
      call->opened.store(true, std::memory_order_release);
    } catch (const GameError&) {
      // The picker cannot start: the caller gets an empty list.
      call->publish({});
      throw;
    }
  });
  waitUntil([&call] { return call->opened.load(std::memory_order_acquire) ||
                             call->published.load(std::memory_order_acquire); }, kPoll);
  if (call->published.load(std::memory_order_acquire)) return call->result;
  // The watcher reads the picker's state on the main thread until it closes.
  std::exception_ptr failure;
  std::thread watcher([call, &failure] {
    try {
      while (GetStaticRunInUIThread<bool>([](FilePicker& p) { return p.isOpening(); })) {
        std::this_thread::sleep_for(kPickerPoll);
      }
      auto files = GetStaticRunInUIThread<std::optional<std::vector<std::string>>>(
          [](FilePicker& p) { return p.selectedFiles(); });
      call->publish(files ? std::move(*files) : std::vector<std::string>{});
    } catch (const GameError&) {
      failure = std::current_exception();
      call->publish({});
    }
  });
  try {
    waitUntil([&call] { return call->published.load(std::memory_order_acquire); }, kPoll);
  } catch (const GameError&) {
    watcher.join();
    throw;
  }
  watcher.join();
  if (failure) std::rethrow_exception(failure);
  return call->result;
}

}  // namespace platform
