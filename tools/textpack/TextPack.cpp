/*
 * Turns a tab-separated text pack into a C++ load() function that assigns those texts to declared
 * slots. parseSlots reads the slot declarations; parsePack checks the pack's rows against them,
 * gathers rows by slot and client type, and builds a Pack in the order the code is to be written.
 * emitCpp then prints that Pack without checking it again, so it relies on parsePack for complete
 * lists and for base values placed ahead of their variants. Bad input ends the parse through
 * fail(), which throws Error with the file name and, where there is one, the line.
 */
#include "tools/textpack/TextPack.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

namespace textpack {
namespace {

[[noreturn]] void fail(std::string_view file, int line, const std::string& message) {
  std::ostringstream out;
  out << file;
  if (line > 0) out << ':' << line;
  out << ": " << message;
  throw Error(out.str());
}

// Lines without their terminator; a trailing '\r' (CRLF files) is dropped.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // The bound includes text.size() so that a text ending in a newline yields one last empty line.
  // That line is dropped after the loop, as is the single empty line an empty text produces. Other
  // empty lines stay, which keeps line numbers right for messages.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// ASCII-style names: letters, digits and underscore, not starting with a digit. The name is later
// written unquoted into the generated C++ as the target of an assignment.
bool isIdentifier(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// Length of the UTF-8 sequence at s[i], or 0 when it is malformed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t utf8Length(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
  } else {
    // A continuation byte (0x80 to 0xBF) cannot start a sequence and ends up here, as do 0xF8 and
    // above.
    return 0;
  }
  if (i + n > s.size()) return 0;
  // Each continuation byte adds six bits. E2 82 AC starts with 2, becomes 2 * 64 + 2 = 130, then
  // 130 * 64 + 44 = 8364, which is U+20AC with length 3.
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Smallest code point that needs n bytes, indexed by n; entries 0 and 1 are fillers. C1 81
  // decodes to 0x41, below 0x80, so it is refused as overlong.
  static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// The text of one field: outer quotes removed, escapes and placeholders
// resolved, checked for UTF-8 and control characters.
std::string decodeText(std::string_view raw, std::string_view file, int line,
                       const std::map<std::string, std::string>& settings) {
  std::string_view body = raw;
  // Just the outermost pair is removed, so quotes inside the text need no escape. A field holding
  // a single quote character is too short for a pair and keeps it.
  if (body.size() >= 2 && body.front() == '"' && body.back() == '"') {
    body = body.substr(1, body.size() - 2);
  } else if (body.empty()) {
    fail(file, line, "empty text: write it as \"\"");
  } else if (body.front() == ' ' || body.back() == ' ') {
    fail(file, line, "a text that begins or ends with a blank must be written in double quotes");
  }

  std::string out;
  for (size_t i = 0; i < body.size();) {
    const char c = body[i];
    if (c == '\\') {
      if (i + 1 >= body.size()) fail(file, line, "text ends with a lone backslash");
      switch (body[i + 1]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default: fail(file, line, std::string("unknown escape \\") + body[i + 1]);
      }
      i += 2;
      continue;
    }
    // A brace starts a placeholder only when the name up to the next closing brace is made of
    // capitals and underscores. {0} or {name} therefore stays in the text as written, while an
    // all-capitals name absent from settings is an error.
    if (c == '{') {
      const size_t close = body.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view name = body.substr(i + 1, close - i - 1);
        const bool placeholder = !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
          return std::isupper(static_cast<unsigned char>(ch)) || ch == '_';
        });
        if (placeholder) {
          const auto it = settings.find(std::string(name));
          if (it == settings.end()) fail(file, line, "unknown placeholder {" + std::string(name) + "}");
          // The setting's value is copied as it stands: escapes or placeholders inside it are not
          // resolved, and the checks below do not see it.
          out += it->second;
          i = close + 1;
          continue;
        }
      }
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) fail(file, line, "control character in text (use \\n or \\t)");
    const size_t n = utf8Length(body, i);
    if (n == 0) fail(file, line, "text is not valid UTF-8");
    // The whole sequence is copied at once, so the loop never lands in the middle of a character.
    out.append(body.substr(i, n));
    i += n;
  }
  return out;
}

// A row key: name, optional @clientType, up to two [index] parts.
struct Key {
  std::string name;
  // -1 means the row has no @ part. Parsed numbers are never negative, so the two cannot be
  // confused.
  int clientType = -1;
  std::vector<int> indexes;
};

// Reads the key from left to right with one shared position i. For example name@3[1][2] gives the
// name, client type 3 and indexes 1 and 2. The @ part has to come before the indexes, since after
// the first bracket nothing but further brackets is accepted.
Key parseKey(std::string_view key, std::string_view file, int line) {
  Key k;
  size_t i = 0;
  while (i < key.size() && key[i] != '@' && key[i] != '[') ++i;
  k.name = std::string(key.substr(0, i));
  if (!isIdentifier(k.name)) fail(file, line, "bad slot name '" + std::string(key) + "'");
  // Reads digits at i and moves i past them. The limit of four digits keeps the value at 9999 or
  // less, so stoi cannot overflow.
  const auto number = [&](char what) {
    const size_t start = i;
    while (i < key.size() && std::isdigit(static_cast<unsigned char>(key[i]))) ++i;
    if (i == start || i - start > 4) fail(file, line, std::string("bad ") + what + " in '" + std::string(key) + "'");
    return std::stoi(std::string(key.substr(start, i - start)));
  };
  if (i < key.size() && key[i] == '@') {
    ++i;
    k.clientType = number('@');
  }
  while (i < key.size()) {
    if (key[i] != '[') fail(file, line, "bad key '" + std::string(key) + "'");
    ++i;
    k.indexes.push_back(number('['));
    if (i >= key.size() || key[i] != ']') fail(file, line, "bad key '" + std::string(key) + "'");
    ++i;
  }
  if (k.indexes.size() > 2) fail(file, line, "too many indexes in '" + std::string(key) + "'");
  return k;
}

// Number of indexes a row for this kind must carry; both text kinds take none.
int depthOf(SlotKind kind) {
  switch (kind) {
    case SlotKind::List: return 1;
    case SlotKind::Lists: return 2;
    default: return 0;
  }
}

// Rebuilds the key from its parsed numbers, so different spellings compare equal: a[01] and a[1]
// both become a[1] and count as duplicates.
std::string describe(const Key& k) {
  std::string s = k.name;
  if (k.clientType >= 0) s += "@" + std::to_string(k.clientType);
  for (int i : k.indexes) s += "[" + std::to_string(i) + "]";
  return s;
}

// Rows gathered for one (slot, client type) before they become an Assignment.
struct Collected {
  SlotKind kind;
  int clientType;
  std::string name;
  // Line of the first row seen for this entry. Errors about a gap or a lone variant point here, as
  // they belong to no single row.
  int firstLine;
  std::optional<std::string> text;
  std::map<int, std::map<int, std::string>> cells;  // lists: [i][j]; list: [i][0]
};

}  // namespace

// Reads one declaration per line and keeps their order, which is also the order in which parsePack
// lists missing slots.
std::vector<Slot> parseSlots(std::string_view text, std::string_view fileName) {
  // The opening bracket is part of each prefix, so MRES_LIST( does not match a line that starts
  // with MRES_LISTS(.
  static const std::pair<std::string_view, SlotKind> kMacros[] = {
      {"MRES_TEXT(", SlotKind::Text},
      {"MRES_NULL(", SlotKind::NullText},
      {"MRES_LIST(", SlotKind::List},
      {"MRES_LISTS(", SlotKind::Lists},
  };
  std::vector<Slot> slots;
  std::set<std::string> seen;
  int lineNo = 0;
  for (std::string_view line : splitLines(text)) {
    ++lineNo;
    if (const size_t comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
    line = trim(line);
    if (line.empty()) continue;
    std::optional<SlotKind> kind;
    for (const auto& [prefix, k] : kMacros) {
      if (line.substr(0, prefix.size()) == prefix) {
        kind = k;
        line.remove_prefix(prefix.size());
        break;
      }
    }
    if (!kind || line.back() != ')') fail(fileName, lineNo, "expected MRES_TEXT, MRES_NULL, MRES_LIST or MRES_LISTS");
    // The name ends at the first comma or closing bracket; further macro arguments are ignored
    // here.
    const std::string name(trim(line.substr(0, line.find_first_of(",)"))));
    if (!isIdentifier(name)) fail(fileName, lineNo, "bad slot name '" + name + "'");
    if (!seen.insert(name).second) fail(fileName, lineNo, "slot '" + name + "' declared twice");
    slots.push_back({name, *kind});
  }
  return slots;
}

// Works in passes: read all rows, check lists for gaps, check that the slots are covered, then
// build the assignments. The later checks need the complete set of rows, because rows of one slot
// may stand anywhere in the file and in any order.
Pack parsePack(std::string_view text, std::string_view fileName, const std::vector<Slot>& slots,
               const std::map<std::string, std::string>& settings) {
  std::unordered_map<std::string, SlotKind> kinds;
  for (const Slot& s : slots) kinds.emplace(s.name, s.kind);

  std::vector<Collected> collected;
  // Maps slot name and client type to a position in collected. It holds an index because
  // references into the vector would break when it grows.
  std::map<std::pair<std::string, int>, size_t> byKey;
  std::map<std::string, int> rowLines;  // full key -> line, for duplicates
  std::map<std::string, int> keptAt;
  Pack pack;

  int lineNo = 0;
  for (std::string_view line : splitLines(text)) {
    ++lineNo;
    // A # counts as a comment only in the first column; further on it is ordinary text.
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fail(fileName, lineNo, "expected slot, a tab, then the text");
    const std::string_view key = line.substr(0, tab);
    const std::string_view value = line.substr(tab + 1);
    if (value.find('\t') != std::string_view::npos) fail(fileName, lineNo, "second tab in row (write a tab in a text as \\t)");

    // The exclamation mark cannot occur in a slot name, so this key never hides a slot. The value
    // is taken as a bare name, without quotes or escapes being resolved.
    if (key == "!keep") {
      const std::string name(value);
      if (!kinds.contains(name)) fail(fileName, lineNo, "unknown slot '" + name + "'");
      if (!keptAt.emplace(name, lineNo).second) fail(fileName, lineNo, "slot '" + name + "' kept twice");
      // Kept slots get no assignment, so the generated load() leaves them untouched.
      pack.kept.push_back(name);
      continue;
    }

    const Key k = parseKey(key, fileName, lineNo);
    const auto kind = kinds.find(k.name);
    if (kind == kinds.end()) fail(fileName, lineNo, "unknown slot '" + k.name + "'");
    const int depth = depthOf(kind->second);
    if (static_cast<int>(k.indexes.size()) != depth) {
      fail(fileName, lineNo,
           "'" + k.name + "' " +
               (depth == 0 ? "is a text slot: no index" : depth == 1 ? "is a list: write " + k.name + "[i]" : "is a list of lists: write " + k.name + "[i][j]"));
    }
    const std::string full = describe(k);
    if (const auto [it, fresh] = rowLines.emplace(full, lineNo); !fresh) {
      fail(fileName, lineNo, "'" + full + "' assigned twice (first on line " + std::to_string(it->second) + ")");
    }

    // The size before the push is the index the new entry will get, so the push must follow
    // directly when the key is new.
    const auto [slot, fresh] = byKey.emplace(std::pair{k.name, k.clientType}, collected.size());
    if (fresh) collected.push_back({kind->second, k.clientType, k.name, lineNo, {}, {}});
    Collected& c = collected[slot->second];
    std::string decoded = decodeText(value, fileName, lineNo, settings);
    if (depth == 0) {
      c.text = std::move(decoded);
    } else {
      // A plain list stores its text in column 0 of each row, which lets both list kinds share the
      // same cells and the same gap check.
      c.cells[k.indexes[0]][depth == 2 ? k.indexes[1] : 0] = std::move(decoded);
    }
  }

  // Lists without gaps.
  for (const Collected& c : collected) {
    const auto where = describe({c.name, c.clientType, {}});
    int i = 0;
    // The map runs in ascending order, so the first index that differs from the counter reveals
    // the gap. With rows [0] and [2], the counter is 1 when index 2 comes up, and [1] is reported.
    for (const auto& [index, inner] : c.cells) {
      if (index != i) fail(fileName, c.firstLine, where + "[" + std::to_string(i) + "] is missing");
      int j = 0;
      for (const auto& cell : inner) {
        if (cell.first != j) {
          fail(fileName, c.firstLine, where + "[" + std::to_string(i) + "][" + std::to_string(j) + "] is missing");
        }
        ++j;
      }
      ++i;
    }
  }

  // Every slot exactly once: assigned or kept.
  std::vector<std::string> missing;
  for (const Slot& s : slots) {
    // Only the row without a client type counts as assigning the slot; a variant alone does not.
    const bool assigned = byKey.contains({s.name, -1});
    const auto kept = keptAt.find(s.name);
    if (assigned && kept != keptAt.end()) fail(fileName, kept->second, "slot '" + s.name + "' is both assigned and kept");
    if (!assigned && kept == keptAt.end()) missing.push_back(s.name);
  }
  for (const Collected& c : collected) {
    // A variant needs a base value for the other client types. This also catches a variant of a
    // kept slot, which the loop above lets through.
    if (c.clientType >= 0 && !byKey.contains({c.name, -1})) {
      fail(fileName, c.firstLine, "variant '" + c.name + "@" + std::to_string(c.clientType) + "' without the slot itself");
    }
  }
  // Missing slots are gathered and reported together, with at most 20 names but the full count.
  if (!missing.empty()) {
    std::string list;
    for (size_t i = 0; i < missing.size() && i < 20; ++i) list += (i ? ", " : "") + missing[i];
    if (missing.size() > 20) list += ", ...";
    fail(fileName, 0, std::to_string(missing.size()) + " slot(s) missing: " + list);
  }

  // Appends cells in map order, which matches their indexes only because the gap check has already
  // passed.
  const auto toAssignment = [](const Collected& c) {
    Assignment a;
    a.slot = c.name;
    a.kind = c.kind;
    a.clientType = c.clientType;
    if (c.text) a.text = *c.text;
    for (const auto& [i, inner] : c.cells) {
      if (c.kind == SlotKind::List) {
        a.list.push_back(inner.at(0));
      } else {
        auto& row = a.lists.emplace_back();
        for (const auto& cell : inner) row.push_back(cell.second);
      }
    }
    return a;
  };
  // Each base assignment is followed by its variants. The generated code runs top to bottom, so a
  // variant placed first would be overwritten by the base value.
  for (const Collected& c : collected) {
    if (c.clientType >= 0) continue;
    pack.assignments.push_back(toAssignment(c));
    for (const Collected& v : collected) {
      if (v.clientType >= 0 && v.name == c.name) pack.assignments.push_back(toAssignment(v));
    }
  }
  return pack;
}

// Escapes the four characters that would end or alter the literal; other bytes, UTF-8 included,
// pass through unchanged. The text a"b becomes "a\"b".
std::string cppLiteral(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string emitCpp(const Pack& pack, std::string_view className, std::string_view sourceName,
                    std::string_view header) {
  const auto joined = [](const std::vector<std::string>& items) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + cppLiteral(items[i]);
    return s;
  };
  // mSystem is named in the generated code only in the client type tests, so its header is
  // included only when a variant exists.
  const bool variants = std::any_of(pack.assignments.begin(), pack.assignments.end(),
                                    [](const Assignment& a) { return a.clientType >= 0; });
  std::ostringstream out;
  out << "// Generated by textpack from " << sourceName << ". Edit the pack, not this file.\n"
      << "#include \"";
  // An empty header selects the default path built from the class name.
  if (header.empty()) {
    out << "client/text/" << className << ".h";
  } else {
    out << header;
  }
  out << "\"\n";
  if (variants) out << "#include \"client/core/mSystem.h\"\n";
  out << "\nnamespace CLIENT_NS {\n\nvoid " << className << "::load() {\n";
  for (const Assignment& a : pack.assignments) {
    std::string indent = "  ";
    // A variant is wrapped in a runtime test, so it replaces the base value just assigned only on
    // the matching client type.
    if (a.clientType >= 0) {
      out << "  if (mSystem::clientType == " << a.clientType << ") {\n";
      indent = "    ";
    }
    out << indent << a.slot << " = ";
    switch (a.kind) {
      case SlotKind::Text:
      case SlotKind::NullText: out << cppLiteral(a.text); break;
      case SlotKind::List: out << "std::vector<std::string>{" << joined(a.list) << "}"; break;
      case SlotKind::Lists: {
        out << "std::vector<std::vector<std::string>>{";
        // Each inner list gets its own braces, so rows may differ in length.
        for (size_t i = 0; i < a.lists.size(); ++i) out << (i ? ", " : "") << "{" << joined(a.lists[i]) << "}";
        out << "}";
        break;
      }
    }
    out << ";\n";
    if (a.clientType >= 0) out << "  }\n";
  }
  out << "}\n\n}  // namespace CLIENT_NS\n";
  return out.str();
}

}  // namespace textpack
