#pragma once
#include <functional>
#include <string_view>

// Faults in how the program uses its own parts: a wait that could never end,
// a call from a thread that must not make it. The caller refuses the call and
// reports it here; the report is an error line in the log, and a handler (a
// test process installs one) can turn it into a test failure.
namespace platform::Fault {

void report(std::string_view text);

// The handler called after the log line, on the reporting thread; an empty
// function removes it. Returns the handler it replaced.
using Handler = std::function<void(std::string_view)>;
Handler setHandler(Handler handler);

}  // namespace platform::Fault
