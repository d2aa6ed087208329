#pragma once
// The static operations that chat commands, hotkeys and full-name chat lines
// can run: each one's class path, name, typed parameter list and a thunk that
// calls it with converted values, and the chat keywords and hotkey bound to it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "client/core/Tab.h"
#include "platform/GameError.h"

namespace CLIENT_NS {

// The parameter types a command argument converts to; Other has no
// conversion from text, so an operation taking one never runs from a line.
enum class ParameterType { Int, Short, SByte, Float, String, Other };

struct ParameterInfo {
  ParameterType type = ParameterType::Other;  // the element type for a variable-length list
  bool isParams = false;                      // the last parameter takes all remaining arguments

  bool operator==(const ParameterInfo&) const = default;
};

// One converted argument: a value of a parameter type, or the array that a
// variable-length last parameter receives.
using CommandValue = std::variant<int32_t, int16_t, int8_t, float, std::string, std::vector<int32_t>,
                                  std::vector<int16_t>, std::vector<int8_t>, std::vector<float>,
                                  std::vector<std::string>>;

struct CommandMethod {
  std::string classPath;  // the class's full name after the instance prefix, e.g. "Mod.Utils"
  std::string name;
  std::vector<ParameterInfo> parameters;
  // Calls the operation with one value per parameter, of the parameters' types.
  void (*invoke)(std::span<const CommandValue> values) = nullptr;
  std::vector<std::string> keywords;  // chat bindings, in registration order
  char16_t hotkey = 0;                // 0: no hotkey binding
  std::string hotkeyArgs;             // the hotkey's preset argument text
};

namespace command_detail {

template <class T>
struct Param {
  static constexpr ParameterInfo info{ParameterType::Other, false};
  using Held = void;
};
template <ParameterType P, class H>
struct Scalar {
  static constexpr ParameterInfo info{P, false};
  using Held = H;
};
template <>
struct Param<int32_t> : Scalar<ParameterType::Int, int32_t> {};
template <>
struct Param<int16_t> : Scalar<ParameterType::Short, int16_t> {};
template <>
struct Param<int8_t> : Scalar<ParameterType::SByte, int8_t> {};
template <>
struct Param<float> : Scalar<ParameterType::Float, float> {};
template <>
struct Param<std::string> : Scalar<ParameterType::String, std::string> {};
template <>
struct Param<std::string_view> : Scalar<ParameterType::String, std::string> {};
template <class T>
  requires(!std::is_void_v<typename Param<T>::Held> && !Param<T>::info.isParams)
struct Param<std::vector<T>> {
  static constexpr ParameterInfo info{Param<T>::info.type, true};
  using Held = std::vector<typename Param<T>::Held>;
};
template <class T>
  requires(!std::is_void_v<typename Param<T>::Held> && !Param<T>::info.isParams)
struct Param<std::span<const T>> : Param<std::vector<T>> {};

// The value handed to a parameter of type P.
template <class P>
P argument(const CommandValue& value) {
  using D = std::remove_cvref_t<P>;
  using Held = typename Param<D>::Held;
  if constexpr (std::is_void_v<Held>) {
    throw GameError("command: no conversion to this parameter type");
  } else if constexpr (std::is_same_v<D, Held>) {
    return std::get<Held>(value);  // a reference parameter binds to the held value
  } else {
    return D(std::get<Held>(value));  // a view of it: std::string_view, std::span
  }
}

template <class... A>
std::vector<ParameterInfo> infosOf() {
  std::vector<ParameterInfo> infos{Param<std::remove_cvref_t<A>>::info...};
  // Only the last parameter can take the remaining arguments.
  for (size_t i = 0; i + 1 < infos.size(); ++i) {
    if (infos[i].isParams) infos[i] = ParameterInfo{};
  }
  return infos;
}

template <auto F>
struct Thunk;
template <class R, class... A, R (*F)(A...)>
struct Thunk<F> {
  static std::vector<ParameterInfo> parameters() { return infosOf<A...>(); }
  static void invoke(std::span<const CommandValue> values) {
    if (values.size() != sizeof...(A)) throw GameError("command: wrong number of values");
    call(values, std::index_sequence_for<A...>{});
  }
  template <size_t... I>
  static void call([[maybe_unused]] std::span<const CommandValue> values, std::index_sequence<I...>) {
    F(argument<A>(values[I])...);
  }
};

}  // namespace command_detail

// The table row of static operation F.
template <auto F>
CommandMethod commandMethod(std::string classPath, std::string name, std::vector<std::string> keywords = {},
                            char16_t hotkey = 0) {
  using T = command_detail::Thunk<F>;
  return CommandMethod{std::move(classPath), std::move(name), T::parameters(), &T::invoke, std::move(keywords), hotkey,
                       {}};
}

}  // namespace CLIENT_NS
