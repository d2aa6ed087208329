#pragma once
// The running process: its id and the arguments it was started with (the
// program name left out), which main records at start.
#include <string>
#include <string_view>
#include <vector>

namespace platform::process {

int id();
// Keeps the process's memory, which holds passwords and keys, out of core
// files and other processes: no core file at any size (the hard limit too,
// so no child can raise it) and, on Linux, not dumpable, which also keeps
// same-user processes from reading its memory. False when either could not
// be set.
bool keepOutOfCoreDumps();
void setArguments(std::vector<std::string> args);
std::vector<std::string> arguments();

}  // namespace platform::process
