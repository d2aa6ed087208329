#pragma once
// The bulk account import's benchmark probe, compiled into the first
// instance only.
#include <string>

namespace Game1::bench {
// What the account screen does with text after its Import press, with the
// help's two patterns and a listed server chosen: the text prepared and
// read (on the calling thread, in place of the worker), the logins put
// into the emptied account list, and the list saved. The logins imported;
// the list is emptied again by the next call.
int importAccounts(const std::string& text);
}  // namespace Game1::bench
