// The mod's data files: whatever they hold, the equipment-set file reads as
// sets or as none (and sets written back read as themselves), the chat
// history reads as a list of lines or is moved aside (and a list written
// back reads as itself), and the automatic-chat file gives its lines, a
// line to send and a delay above zero; nothing but GameError is raised.
// The input is a selector byte (fuzzinputs::ModData) and the file's bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "mod/automation/SetDo.h"
#include "mod/automation/Setup.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/HistoryChat.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::ModData;
using fuzzsupport::require;

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void removeWithCopies(const std::filesystem::path& path) {
  std::error_code ec;
  for (const char* suffix : {"", ".bad", ".tmp"}) {
    auto p = path;
    p += suffix;
    std::filesystem::remove(p, ec);
  }
}

void equipmentSets(std::string_view text) {
  const auto sets = SetDo::Parse(text);
  if (!sets) return;
  const std::string written = SetDo::Serialize(*sets);
  const auto again = SetDo::Parse(written);
  require(again.has_value(), "written sets read back");
  require(SetDo::Serialize(*again) == written, "written sets read as themselves");
}

void chatHistory(std::string_view bytes) {
  const auto path = Utils::PathChatHistory();
  writeFile(path, bytes);
  const auto asList = HistoryChat::readIfList();
  const auto lines = HistoryChat::read();
  if (asList) require(lines == *asList, "a history that is a list reads as that list");
  if (!lines.empty()) {
    fuzzsupport::refusing([&] {
      HistoryChat::write(lines);
      require(HistoryChat::read() == lines, "a written history reads as itself");
    });
  }
  removeWithCopies(path);
}

void autoChat(std::string_view bytes) {
  const auto path = Utils::PathAutoChat();
  writeFile(path, bytes);
  const auto lines = Setup::readLines();
  const auto line = Setup::chatLine();
  if (line) require(lines && !lines->empty() && lines->front() == *line, "the line sent is the file's first");
  Setup::loadFile();
  require(Setup::delayAutoChat > 0, "the delay stays above zero");
  removeWithCopies(path);
}

}  // namespace

void fuzzsupport::setUpTarget() {
  std::error_code ec;
  std::filesystem::create_directories(Utils::dataPath(), ec);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto kind = static_cast<ModData>(data[0] % static_cast<uint8_t>(ModData::Count));
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  fuzzsupport::refusing([&] {
    switch (kind) {
      case ModData::EquipmentSets: equipmentSets(rest); break;
      case ModData::ChatHistory: chatHistory(rest); break;
      case ModData::AutoChat: autoChat(rest); break;
      case ModData::Count: break;
    }
  });
  return 0;
}
