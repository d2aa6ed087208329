// textpack: generates one language pack's C++ from its tab-separated file.
//   textpack --slots <mResourcesSlots.def> --class <T1> --pack <T1.tsv>
//            --out <T1.cpp> [--header <path of the class's header>]
//            [--set NAME=VALUE]...
// Exits 1 with "file:line: message" on the first fault of the pack.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "tools/textpack/TextPack.h"

namespace {

// Binary mode passes the file's bytes on without newline translation on any platform. The Error
// thrown here is caught in main and ends the run with exit code 1.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw textpack::Error(path + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  // The text goes into a sibling .tmp file, so the target is replaced by the rename and is never
  // itself open for writing.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw textpack::Error(path + ": cannot write");
  }
  // The block above has ended, so the stream is closed by now; Windows can refuse to rename a file
  // that is still open.
  std::filesystem::rename(tmp, path);
}

int usage() {
  std::cerr << "usage: textpack --slots DEF --class NAME --pack TSV --out CPP [--header H] [--set NAME=VALUE]...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string slotsPath, className, packPath, outPath, header;
  std::map<std::string, std::string> settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every option takes a value, so a lone last argument is a usage error, exit code 2.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--slots") {
      slotsPath = value;
    } else if (arg == "--class") {
      className = value;
    } else if (arg == "--pack") {
      packPath = value;
    } else if (arg == "--out") {
      outPath = value;
    } else if (arg == "--header") {
      header = value;
    } else if (arg == "--set") {
      const size_t eq = value.find('=');
      // Splits at the first '=': A=b=c sets A to "b=c", and A= sets it to empty. A repeated name
      // keeps its last value.
      if (eq == std::string::npos || eq == 0) return usage();
      settings[value.substr(0, eq)] = value.substr(eq + 1);
    } else {
      return usage();
    }
  }
  if (slotsPath.empty() || className.empty() || packPath.empty() || outPath.empty()) return usage();

  try {
    const auto slots = textpack::parseSlots(readFile(slotsPath), slotsPath);
    const auto pack = textpack::parsePack(readFile(packPath), packPath, slots, settings);
    // emitCpp runs before writeFile is entered, so a fault in the pack leaves the existing output
    // untouched.
    writeFile(outPath, textpack::emitCpp(pack, className, std::filesystem::path(packPath).filename().string(), header));
  } catch (const std::exception& e) {
    std::cerr << "textpack: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
