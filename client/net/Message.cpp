/*
 * Keeps each message one-directional: the constructors without data create just a writer, the one
 * with data just a reader. reader and writer throw GameError when asked for the absent side.
 */
#include "client/net/Message.h"

#include "platform/GameError.h"

namespace CLIENT_NS {

Message::Message() : dos(std::in_place) {}

Message::Message(int command) : command(static_cast<int8_t>(command)), dos(std::in_place) {}

Message::Message(int8_t command) : command(command), dos(std::in_place) {}

Message::Message(int8_t command, std::vector<int8_t> data) : command(command), dis(std::in_place, std::move(data)) {}

myReader& Message::reader() {
  if (!dis) throw GameError("message has no reader");
  return *dis;
}

myWriter& Message::writer() {
  if (!dos) throw GameError("message has no writer");
  return *dos;
}

// A received message has no writer, so this yields an empty vector, not its payload.
std::vector<int8_t> Message::getData() const { return dos ? dos->getData() : std::vector<int8_t>{}; }

int32_t Message::readInt3Byte() { return reader().readInt(); }

}  // namespace CLIENT_NS
