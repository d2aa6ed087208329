#pragma once
// The map graph the client ships (the texts "TextData/LinkMapsZivi",
// "TextData/AutoLinkMapsWaypoint" and "TextData/GroupMapsZivi" of the
// resource store, docs/data-formats.md), read the way a world reads it to lay
// out its maps: the links between maps, the exit chains and the maps of the
// destination groups. Written from the format description, independently of
// the client's reader.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scripted {

struct MapGraph {
  // How a link is taken (the link text's type).
  enum class LinkType { Exit = 0, NpcMenu = 1, NpcList = 2, Position = 3 };
  struct Link {
    int from = 0, to = 0;
    LinkType type = LinkType::Exit;
    // NPC menu: the NPC, then the menu entries chosen in turn; destination
    // list: the NPC, the menu entry and the list's row; position: x, y.
    std::vector<int> info;
  };

  // The link text's links, in reading order (types other than the four
  // above are left out: no world lays them out).
  std::vector<Link> links;
  // The exit chains: the maps of a chain are neighbours, each joined to the
  // ones beside it by an exit.
  std::vector<std::vector<int>> chains;
  // The map ids of each destination group.
  std::vector<std::vector<int>> groups;

  // Every map a link, a chain or a group names.
  std::set<int> maps() const;
  // A map's chain neighbours in reading order (each once), with the side
  // the chain puts it on: before the map in its chain (west) or after (east).
  struct Neighbour {
    int map = 0;
    bool west = false;
  };
  std::vector<Neighbour> neighbours(int map) const;

  // The three texts; `source` names them in errors. A piece that is not a
  // whole number, a negative map id, or a group caption without its id line
  // throws std::runtime_error "<text>:<line>: <why>".
  static MapGraph parse(std::string_view links, std::string_view chains, std::string_view groups);
  // The texts of the resource store; a missing one throws std::runtime_error.
  static MapGraph shipped();

  static constexpr std::string_view kLinksText = "TextData/LinkMapsZivi";
  static constexpr std::string_view kChainsText = "TextData/AutoLinkMapsWaypoint";
  static constexpr std::string_view kGroupsText = "TextData/GroupMapsZivi";
};

}  // namespace scripted
