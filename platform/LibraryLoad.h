#pragma once
#include <chrono>
#include <future>
#include <mutex>
#include <type_traits>

namespace platform {

// One load of a library's function table (Table has a default constructor
// and bool load()), on a thread of its own when started early so that the
// starter goes on meanwhile, or by the first caller that needs it. The load
// ends before the program's exit goes past this object.
template <class Table>
class LibraryLoad {
  // The table is never destroyed: what holds its functions may end after
  // every other static object.
  static_assert(std::is_trivially_destructible_v<Table>);

 public:
  // Starts the load on its own thread (once).
  void start() {
    std::lock_guard lock(mutex_);
    if (loading_.valid()) return;
    loading_ = std::async(std::launch::async, [] {
                 static Table table;
                 return table.load() ? static_cast<const Table*>(&table) : nullptr;
               }).share();
  }
  // The loaded table, waiting for a load under way or loading now; null
  // when the library or one of its functions is missing.
  const Table* get() {
    start();
    return current().get();
  }
  // The loaded table if a load has ended, without waiting or loading.
  const Table* ifLoaded() {
    const auto loading = current();
    if (!loading.valid() || loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return loading.get();
  }

 private:
  std::shared_future<const Table*> current() {
    std::lock_guard lock(mutex_);
    return loading_;
  }
  std::mutex mutex_;
  std::shared_future<const Table*> loading_;
};

}  // namespace platform
