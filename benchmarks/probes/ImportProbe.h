#pragma once
// The bulk account import's benchmark probe, compiled into the first
// instance only.
#include <string>

namespace Game1::bench {
// What the account screen does with text after its Import press, with the
// help's two patterns and a listed server chosen: the text prepared and
// read (on the calling thread, in place of the worker), the logins put
// into the empty account list, and the list saved. The logins imported and
// the steps' times.
struct ImportTimes {
  int imported = 0;
  double readMs = 0;    // prepared and read, as the worker does
  double insertMs = 0;  // into the list, on the main thread
  double saveMs = 0;    // the list written, on the main thread
};
ImportTimes importAccounts(const std::string& text);
// Empties the account list again.
void forgetAccounts();
}  // namespace Game1::bench
