/*
 * Opens byte resources by putting Main::res before the path, with no separator added.
 */
#include "client/net/MyStream.h"

#include "client/core/Main.h"

namespace CLIENT_NS {

std::optional<DataInputStream> MyStream::readFile(const std::string& path) {
  return DataInputStream::getResourceAsStream(Main::res + path);
}

}  // namespace CLIENT_NS
