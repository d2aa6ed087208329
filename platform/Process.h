#pragma once
// The running process: its id and the arguments it was started with (the
// program name left out), which main records at start.
#include <string>
#include <string_view>
#include <vector>

namespace platform::process {

int id();
void setArguments(std::vector<std::string> args);
std::vector<std::string> arguments();

}  // namespace platform::process
