#pragma once
// Turns the client's language packs (tab-separated text files, one per
// language) into C++ that assigns the text table's slots. Build-time tool:
// every fault in a pack is an Error naming the file and line.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace textpack {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SlotKind { Text, NullText, List, Lists };

struct Slot {
  std::string name;
  SlotKind kind;
};

// The table's slots, read from the X-macro list (MRES_TEXT(name),
// MRES_NULL(name), MRES_LIST(name, ...), MRES_LISTS(name, ...); // comments).
std::vector<Slot> parseSlots(std::string_view text, std::string_view fileName);

// One store into a slot: a text, a list, or a list of lists.
struct Assignment {
  std::string slot;
  SlotKind kind = SlotKind::Text;
  int clientType = -1;  // >= 0: stored only when mSystem::clientType equals it
  std::string text;
  std::vector<std::string> list;
  std::vector<std::vector<std::string>> lists;
};

struct Pack {
  // In the order of the file; each client-type variant right after its slot.
  std::vector<Assignment> assignments;
  // Slots the pack leaves as the previous pack set them.
  std::vector<std::string> kept;
};

// Parses and checks a pack: every slot assigned exactly once (or kept), lists
// without gaps, texts valid UTF-8, blank-edged texts quoted, {NAME}
// placeholders taken from settings.
Pack parsePack(std::string_view text, std::string_view fileName, const std::vector<Slot>& slots,
               const std::map<std::string, std::string>& settings);

// C++ source defining `className::load()` inside namespace CLIENT_NS; it
// includes header, by default "client/text/<className>.h".
std::string emitCpp(const Pack& pack, std::string_view className, std::string_view sourceName,
                    std::string_view header = {});

// A C++ string literal for the UTF-8 text.
std::string cppLiteral(std::string_view text);

}  // namespace textpack
