#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionBase.h"

namespace CLIENT_NS {

// Base of a background feature T (class T : public ThreadAction<T>), whose
// action is one piece of work on a fresh thread per start. Each feature class
// has one instance per client instance, gI, made on first use.
template <class T>
class ThreadAction : public ThreadActionBase {
 public:
  static T& gI() {
    static const std::shared_ptr<T> instance = std::make_shared<T>();
    return *instance;
  }

 protected:
  ThreadAction() : ThreadActionBase(typeid(T)) {}
};

}  // namespace CLIENT_NS
