/*
 * Turns three texts into links, chains and groups of map ids and answers queries by scanning them.
 * MapGraph::shipped reads the texts from the resource store and hands them to parse, which cuts
 * each into trimmed content lines and converts their words to ints. Errors carry the text's name
 * and line number. The queries compute their results anew on each call, so they follow changes to
 * the public vectors.
 */
#include "tools/world/MapGraph.h"

#include <algorithm>

#include "platform/Resources.h"
#include "platform/Text.h"

namespace scripted {

namespace {

namespace tx = platform::text;

// A link line has at least its start, target and type.
constexpr size_t kLinkPieces = 3;

// The content lines of a text with their line numbers: trimmed, neither
// empty nor a comment.
struct Line {
  size_t number;
  std::string_view text;
};
std::vector<Line> contentLines(std::string_view text) {
  std::vector<Line> out;
  const auto all = tx::lines(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const auto line = tx::trim(all[i]);
    // The number counts from 1 and includes skipped lines: after a comment and a blank line, the
    // first content line is number 3.
    if (!line.empty() && line.front() != '#') out.push_back({i + 1, line});
  }
  return out;
}

[[noreturn]] void bad(std::string_view source, size_t line, const std::string& why) {
  throw std::runtime_error(std::string(source) + ":" + std::to_string(line) + ": " + why);
}

std::vector<int> numbers(const std::vector<std::string_view>& pieces, std::string_view source, size_t line) {
  std::vector<int> out;
  for (const auto piece : pieces) {
    const auto v = tx::parseInt<int>(piece, tx::kLenient);
    if (!v) bad(source, line, "'" + std::string(piece) + "' is not a whole number");
    out.push_back(*v);
  }
  return out;
}

}  // namespace

MapGraph MapGraph::parse(std::string_view links, std::string_view chains, std::string_view groups) {
  MapGraph g;
  for (const auto& [number, text] : contentLines(links)) {
    const auto pieces = tx::words(text, " \t");
    // Lines of one or two pieces are dropped before conversion, so words in them raise no error.
    // From three pieces on every piece must be a number, even on a line that is dropped below.
    if (pieces.size() < kLinkPieces) continue;
    const auto v = numbers(pieces, kLinksText, number);
    if (v[0] < 0 || v[1] < 0) continue;
    if (v[2] < static_cast<int>(LinkType::Exit) || v[2] > static_cast<int>(LinkType::Position)) continue;
    // The line "0 39 1 5 2" gives a link from 0 to 39 of type NpcMenu with info {5, 2}; exactly
    // three pieces leave info empty.
    g.links.push_back({v[0], v[1], static_cast<LinkType>(v[2]), std::vector<int>(v.begin() + 3, v.end())});
  }
  for (const auto& [number, text] : contentLines(chains)) {
    auto chain = numbers(tx::words(text, " \t"), kChainsText, number);
    if (std::any_of(chain.begin(), chain.end(), [](int m) { return m < 0; })) bad(kChainsText, number, "a negative map");
    g.chains.push_back(std::move(chain));
  }
  const auto lines = contentLines(groups);
  // Captions and id lines alternate among the content lines, so comments and blank lines may stand
  // between them. A caption must not itself start with '#', or the pairing shifts by one.
  for (size_t i = 0; i < lines.size(); i += 2) {
    if (i + 1 >= lines.size()) bad(kGroupsText, lines[i].number, "a caption without its line of maps");
    auto ids = numbers(tx::words(lines[i + 1].text, " "), kGroupsText, lines[i + 1].number);
    if (std::any_of(ids.begin(), ids.end(), [](int m) { return m < 0; })) {
      bad(kGroupsText, lines[i + 1].number, "a negative map");
    }
    g.groups.push_back(std::move(ids));
  }
  return g;
}

MapGraph MapGraph::shipped() {
  const auto read = [](std::string_view path) {
    auto text = platform::Resources::readText(path);
    if (!text) throw std::runtime_error(std::string(path) + ": no such resource");
    return std::move(*text);
  };
  // The three strings are temporaries that live until parse returns, long enough for the views it
  // works on; the graph keeps only numbers.
  return parse(read(kLinksText), read(kChainsText), read(kGroupsText));
}

std::set<int> MapGraph::maps() const {
  std::set<int> out;
  for (const auto& l : links) {
    out.insert(l.from);
    out.insert(l.to);
  }
  for (const auto& c : chains) out.insert(c.begin(), c.end());
  for (const auto& g : groups) out.insert(g.begin(), g.end());
  return out;
}

std::vector<MapGraph::Neighbour> MapGraph::neighbours(int map) const {
  std::vector<Neighbour> out;
  // The first sighting of a neighbour decides its side. With chains {1, 2, 3} and {3, 2}, map 2
  // gets 1 as west and 3 as east; the second chain's 3 as west is ignored.
  const auto add = [&](int m, bool west) {
    if (m == map) return;
    if (std::none_of(out.begin(), out.end(), [m](const Neighbour& n) { return n.map == m; })) out.push_back({m, west});
  };
  for (const auto& c : chains) {
    for (size_t k = 0; k < c.size(); ++k) {
      if (c[k] != map) continue;
      if (k > 0) add(c[k - 1], true);
      if (k + 1 < c.size()) add(c[k + 1], false);
    }
  }
  return out;
}

}  // namespace scripted
