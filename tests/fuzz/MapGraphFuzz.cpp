// The map graph's link files: whatever a link or chain text holds, reading
// it refuses with GameError at a bad line or adds links that start on a map
// of the graph (a link line's to a map id), and a route search over the graph gives a chain of its own
// links from the start to the end. The input is a selector byte
// (fuzzinputs::MapText), the graph's size less one (a byte: 1 to 256 maps),
// the start and end of the route (a byte each), then the text.
#include <cstdint>
#include <string_view>

#include "mod/travel/ZiviAlgorithm.h"
#include "mod/travel/ZiviData.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::MapText;
using fuzzsupport::require;

bool holds(const ZiviData& graph, const MapNext& link) {
  if (link.mapStart < 0 || link.mapStart >= graph.size()) return false;
  for (const MapNext& l : graph.links[static_cast<size_t>(link.mapStart)]) {
    if (l == link) return true;
  }
  return false;
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const auto kind = static_cast<MapText>(data[0] % static_cast<uint8_t>(MapText::Count));
  ZiviData graph(data[1] + 1);
  const int from = data[2], to = data[3];
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
  fuzzsupport::refusing([&] {
    if (kind == MapText::Links) {
      graph.LoadLinks(text, "links");
    } else {
      graph.LoadLinksAutoWaypoint(text, "chain");
    }
  });
  for (int m = 0; m < graph.size(); ++m) {
    for (const MapNext& l : graph.links[static_cast<size_t>(m)]) {
      require(l.mapStart == m, "a link starts on the map that lists it");
      // A chain's neighbour is linked to whatever id it is; the route search
      // passes over a target that is no map of the graph.
      require(kind == MapText::Chain || l.to >= 0, "a link line leads to a map id");
    }
  }
  const auto route = ZiviAlgorithm::findWay(graph, from, to);
  if (!route) return 0;
  require(!route->empty() && route->front().mapStart == from && route->back().to == to,
          "a route runs from its start to its end");
  for (size_t i = 0; i < route->size(); ++i) {
    require(holds(graph, (*route)[i]), "a route is made of the graph's links");
    if (i > 0) require((*route)[i - 1].to == (*route)[i].mapStart, "a route's links follow each other");
  }
  return 0;
}
