#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Message;

// Where the dispatcher sends one incoming command, or one sub-command of an
// envelope.
struct MessageRoute {
  enum class Table : uint8_t {
    C2,          // Controller2, before the dispatcher's tables
    First,       // the dispatcher's first table (envelopes included)
    Second,      // the dispatcher's second table
    NotLogin,    // sub-commands of Cmd::NOT_LOGIN
    NotMap,      // sub-commands of Cmd::NOT_MAP
    SubCommand,  // sub-commands of Cmd::SUB_COMMAND
  };
  using Handler = void (*)(Message&);

  Table table;
  int8_t command;
  Handler handler;
  const char* pending;  // null when the handler is built
};

}  // namespace CLIENT_NS
