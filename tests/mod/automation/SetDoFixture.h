#pragma once
// Equipment sets under test: gear made by hand (a template with name, kind
// and race, options named "#"), the own character's body and bag, the
// disciple's body, and the sets and their file back at their start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Rms.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "mod/automation/SetDo.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/support/Items.h"

namespace modtest {

using namespace CLIENT_NS;

// A worn-kind item: template name, kind and race, with options as id and value.
inline std::shared_ptr<Item> gear(const std::string& name, int type, int gender = 0,
                                  std::initializer_list<std::pair<int, int>> options = {}) {
  auto i = item(0, type, options);
  i->template_->name = name;
  i->template_->gender = static_cast<int8_t>(gender);
  i->template_->description = name + " description";
  i->quantity = 1;
  return i;
}

// Sets, page rows and the account identity cleared before and after.
class SetDoState {
 public:
  SetDoState() { clear(); }
  ~SetDoState() { clear(); }
  SetDoState(const SetDoState&) = delete;
  SetDoState& operator=(const SetDoState&) = delete;

  static void clear() {
    SetDo::Reset();
    Utils::server = nullptr;
    Utils::username.clear();
    std::error_code ec;
    std::filesystem::remove_all(Utils::dataPath(), ec);
  }
  // The account identity that names the set file.
  static void identity(const std::string& user, const std::string& ip = "127.0.0.1", int port = 14445) {
    Utils::username = user;
    Utils::server = {{"ip", ip}, {"port", port}};
  }
  static std::filesystem::path fileOf(const std::string& key) { return Utils::dataPath() / Rms::escapeKey(key); }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

// The own bag as slots, each item's slot index set.
inline void bagOf(std::vector<std::shared_ptr<Item>> items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]) items[i]->indexUI = static_cast<int>(i);
  }
  Char::myCharz()->arrItemBag = std::move(items);
}

}  // namespace modtest
