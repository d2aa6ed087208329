#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// What a popup-menu entry runs when it is chosen. It takes a callback of any
// of four shapes, (index, caption, all captions), (index, caption), (index)
// or (), and keeps it in the full form, dropping what the callback does not
// take. A callback that fits several shapes is taken in the fullest one.
class MenuAction {
 public:
  using Captions = std::vector<std::string>;
  using Full = std::function<void(int, const std::string&, const Captions&)>;

  template <class F>
    requires std::invocable<F&, int, const std::string&, const Captions&>
  MenuAction(F f) : action_(std::move(f)) {}

  template <class F>
    requires(!std::invocable<F&, int, const std::string&, const Captions&> &&
             std::invocable<F&, int, const std::string&>)
  MenuAction(F f)
      : action_([f = std::move(f)](int selected, const std::string& caption, const Captions&) mutable {
          f(selected, caption);
        }) {}

  template <class F>
    requires(!std::invocable<F&, int, const std::string&> && std::invocable<F&, int>)
  MenuAction(F f) : action_([f = std::move(f)](int selected, const std::string&, const Captions&) mutable {
                      f(selected);
                    }) {}

  template <class F>
    requires(!std::invocable<F&, int> && std::invocable<F&>)
  MenuAction(F f) : action_([f = std::move(f)](int, const std::string&, const Captions&) mutable { f(); }) {}

  void Invoke(int selected, const std::string& caption, const Captions& captions) const {
    action_(selected, caption, captions);
  }

 private:
  Full action_;
};

}  // namespace CLIENT_NS
