/*
 * Turns a command's argument text into typed values and calls the bound operation with them. The
 * text is trimmed, split and counted, then each piece is converted to its parameter's type, with a
 * trailing variadic parameter gathering the remaining pieces into one array. A text that does not
 * fit and an operation that throws both end as false, which lets a caller try another command.
 */
#include "mod/foundation/BaseCommand.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "mod/foundation/CommandUtils.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// T sets the accepted range and also the alternative stored in out, which toArray later reads back
// by type. On failure out is left untouched.
template <class T>
bool toWhole(std::string_view piece, CommandValue& out) {
  const auto v = platform::text::parseInt<T>(piece, platform::text::kLenient);
  if (!v) return false;
  out = *v;
  return true;
}

bool toFraction(std::string_view piece, CommandValue& out) {
  const auto v = platform::text::parseFloat(piece, platform::text::kLenient);
  if (!v) return false;
  out = *v;
  return true;
}

// One bad piece fails the whole array, and out is written only after every piece has converted. No
// pieces at all give an empty array. T must be the type that convert stores for t, or std::get
// throws.
template <class T>
bool toArray(std::span<const std::string_view> pieces, ParameterType t, CommandValue& out) {
  std::vector<T> values;
  values.reserve(pieces.size());
  for (const auto piece : pieces) {
    CommandValue one;
    if (!BaseCommand::convert(piece, t, one)) return false;
    values.push_back(std::get<T>(std::move(one)));
  }
  out = std::move(values);
  return true;
}

bool convertArray(std::span<const std::string_view> pieces, ParameterType t, CommandValue& out) {
  switch (t) {
    case ParameterType::Int: return toArray<int32_t>(pieces, t, out);
    case ParameterType::Short: return toArray<int16_t>(pieces, t, out);
    case ParameterType::SByte: return toArray<int8_t>(pieces, t, out);
    case ParameterType::Float: return toArray<float>(pieces, t, out);
    case ParameterType::String: return toArray<std::string>(pieces, t, out);
    case ParameterType::Other: return false;
  }
  return false;
}

}  // namespace

bool BaseCommand::convert(std::string_view piece, ParameterType t, CommandValue& out) {
  switch (t) {
    case ParameterType::Int: return toWhole<int32_t>(piece, out);
    case ParameterType::Short: return toWhole<int16_t>(piece, out);
    case ParameterType::SByte: return toWhole<int8_t>(piece, out);
    case ParameterType::Float: return toFraction(piece, out);
    case ParameterType::String: out = std::string(piece); return true;
    case ParameterType::Other: return false;
  }
  return false;
}

void BaseCommand::preprocessingArgs(std::string& args) { args = std::string(platform::text::trimWhiteSpace(args)); }

// The pieces are views into args, so args must stay alive and unchanged until they are converted.
bool BaseCommand::checkCountArgs(const std::string& args, std::vector<std::string_view>& arguments) const {
  if (delimiter == 0) {
    arguments = {args};
  } else {
    std::string sep;
    platform::utf8::append(sep, delimiter);
    arguments = platform::text::split(args, sep);
  }
  const size_t n = parameterInfos.size();
  // The variadic parameter may receive nothing: with three parameters, the last variadic, two
  // pieces are enough and five also fit.
  if (n > 0 && parameterInfos.back().isParams) return arguments.size() + 1 >= n;
  return arguments.size() == n;
}

// Needs checkCountArgs to have passed, since the indexing and subspan are unchecked. For an int
// and a variadic int, the pieces 4, 7, 8 become two values: 4 and the array 7, 8.
bool BaseCommand::checkTypeArgs(std::span<const std::string_view> arguments,
                                std::vector<CommandValue>& parameters) const {
  const size_t n = parameterInfos.size();
  const bool variadic = n > 0 && parameterInfos.back().isParams;
  const size_t fixed = variadic ? n - 1 : n;
  for (size_t i = 0; i < fixed; ++i) {
    CommandValue v;
    if (!convert(arguments[i], parameterInfos[i].type, v)) return false;
    parameters.push_back(std::move(v));
  }
  if (variadic) {
    CommandValue rest;
    if (!convertArray(arguments.subspan(fixed), parameterInfos.back().type, rest)) return false;
    parameters.push_back(std::move(rest));
  }
  return true;
}

bool BaseCommand::canExecute(std::string args, std::vector<CommandValue>& parameters) const {
  parameters.clear();
  preprocessingArgs(args);
  // Needed for operations without parameters: with delimiter 0 even empty text counts as one
  // piece, which would not match zero parameters.
  if (args.empty() && parameterInfos.empty()) return true;
  std::vector<std::string_view> arguments;
  if (!checkCountArgs(args, arguments) || !checkTypeArgs(arguments, parameters)) {
    // A later piece can fail after earlier ones were stored, so the partial values are dropped.
    parameters.clear();
    return false;
  }
  return true;
}

bool BaseCommand::execute(std::string args) const {
  std::vector<CommandValue> values;
  if (!canExecute(std::move(args), values)) return false;
  return invoke(values);
}

bool BaseCommand::invoke(std::span<const CommandValue> values) const {
  if (!method || !method->invoke) return false;
  // Only exceptions derived from std::exception are turned into false; others pass through to the
  // caller.
  try {
    method->invoke(values);
    return true;
  } catch (const std::exception& e) {
    platform::Log::error("Loi " + methodFullName() + ": " + e.what());
    return false;
  }
}

std::string BaseCommand::methodFullName() const { return method ? CommandUtils::fullName(*method) : std::string(); }

}  // namespace CLIENT_NS
