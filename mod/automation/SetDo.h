#pragma once
// Equipment sets: groups of worn items the user remembers and puts on the own
// character or the disciple with one choice. A set holds, per item kind, the
// identity text of one item (ExtensionMethods::GetFullInfo), so wearing finds
// that very item again in the bag. The sets are edited on the set page, a
// custom page of the main panel (SetDoPanel.cpp, SetDoPaint.cpp), and kept in
// one file per account identity (SetDoData.cpp).
//
// Everything runs on the main thread, except the wearing threads
// (SetDoWearing), which read the sets and the item lists under the world lock.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Item;
class MenuBuilder;
class Panel;
class mGraphics;

class SetDo : public IActionListener, public std::enable_shared_from_this<SetDo> {
 public:
  // One entry: the item a set holds for one item kind.
  struct ItemSet {
    static constexpr int kNone = -1;
    std::string name;      // the template's name when the entry was made
    std::string fullName;  // the item's identity text; "" for a default entry
    int gender = kNone;    // the race the item is made for
    int type = kNone;      // the item kind

    ItemSet() = default;
    ItemSet(std::string name, std::string fullName, int gender, int type)
        : name(std::move(name)), fullName(std::move(fullName)), gender(gender), type(type) {}
    // From an item; a default entry for an item without identity.
    explicit ItemSet(const std::shared_ptr<Item>& item);
    bool operator==(const ItemSet&) const = default;
  };

  // ---- the numbers the sets dispatch on
  // Menus and the bubble list the first sets only.
  static constexpr size_t kMenuSets = 5;
  // The set page shows at most this many tabs.
  static constexpr int kMaxTabs = 4;
  // Item kinds below this one are worn by the disciple; the others are left.
  static constexpr int kPetWornTypes = 6;
  // The clear-all dialog's actions.
  static constexpr int ID_CLEAR_ALL = 2;
  static constexpr int ID_KEEP_ALL = 100;

  // The set's entries, at most one per item kind, and its name (absent or
  // empty: unnamed).
  std::vector<ItemSet> items;
  std::optional<std::string> Name;

  // ---- one set (main thread)
  // Nothing for an item without identity; replaces the entry of the item's
  // kind, else appends one.
  void AddOrReplaceItem(const std::shared_ptr<Item>& item);
  // Removes the entry of the item's kind.
  void RemoveItem(const std::shared_ptr<Item>& item);
  // An entry holds the item's identity text.
  bool HasItem(const std::shared_ptr<Item>& item) const;
  bool HasAnyItem() const { return !items.empty(); }
  // No entry is made for another race than the own character's (or, among
  // the kinds the disciple wears, the disciple's).
  bool CanWearForMe() const;
  bool CanWearForPet() const;
  // Starts a wearing thread, or tells of an entry of another race.
  void Wear();
  void WearForPet();

  // ---- all sets (main thread unless noted)
  static inline std::vector<std::shared_ptr<SetDo>> setDos;
  // The first set shown in the page's tab window.
  static inline int offset = 0;
  // The rows of the set page as last rebuilt: own worn items, bag, disciple's
  // worn items.
  static inline std::vector<std::shared_ptr<Item>> arrItemBody, arrItemBag, arrItemBodyPet;

  // The item's identity text; none for no item, an item without template or
  // with an option without template.
  static std::optional<std::string> IdentityOf(const std::shared_ptr<Item>& item);
  // A set's name when it has one, else its 1-based position.
  static std::string GetSetLabel(size_t index);
  // Appends a set with one entry per item.
  static void AddSet(std::string name, std::span<const std::shared_ptr<Item>> items);
  // The entries' names joined by ", ", trailing blanks and then commas cut.
  static std::string GetSetItems(const SetDo& set);
  // One wearing step (wearing thread): queues the request that moves the
  // entry's item from the bag to the own body (Panel::BAG_BODY) or the
  // disciple's (Panel::BAG_PET); false when it is worn, absent or the entry
  // is empty. GameError for another code.
  static bool GetItem(const ItemSet& itemSet, int type);

  // The set menu (chat "set", the backquote hotkey) and the disciple's one.
  static std::shared_ptr<MenuBuilder> BuildMenu();
  static std::shared_ptr<MenuBuilder> BuildMenuPetSet();
  static void ShowMenu();
  static void ShowMenuPetSet();
  // The clear-all dialog's listener.
  void perform(int idAction, const std::any& p) override;

  // ---- the set file (SetDoData.cpp)
  // "setdo_{user}_{ip}_{port}": the external account manager's identity
  // when it gave one, else the login this client last made (UseLogin);
  // none before either.
  static std::optional<std::string> FileKey();
  // A login goes out for user to host:port. Unless the external manager's
  // identity names the file, the sets of that login replace the ones in
  // memory (none while it has no file); the same login again keeps them.
  // Every change was saved when it was made, so nothing is lost.
  static void UseLogin(const std::string& user, const std::string& host, uint16_t port);
  static std::string Serialize(std::span<const std::shared_ptr<SetDo>> sets);
  // The sets of a file's text; none when it is not a list of sets.
  static std::optional<std::vector<std::shared_ptr<SetDo>>> Parse(std::string_view text);
  static void LoadData();
  // Writes the sets; a failed write is logged in one line and the old file
  // stays.
  static void SaveData();
  // The key a file that cannot be read is copied to.
  static std::string AsideKey(std::string_view key) { return std::string(key) + ".unreadable"; }

  // ---- the set page (SetDoPanel.cpp, SetDoPaint.cpp)
  static void ShowSetPanel();
  static void RefreshPanelTabName();
  static void SetTabSetPanel(Panel& panel);
  static int getItemCount();
  static bool IsCurrentPanelIsSetDoPanel();
  static void DoFireSetPanel(Panel& panel);
  static void PaintSetPanel(Panel& panel, mGraphics& g);
  // Every game-screen frame: the mouse wheel over the tab strip.
  static void Update();
  // The item of a page row, or none.
  static std::shared_ptr<Item> RowItem(int row);
  // The tab window's size for the current number of sets.
  static int TabCount();

  // Back to the start: no sets, offset 0, no rows, no login.
  static void Reset();

 private:
  // The file of the login this client last made (UseLogin); none before one.
  static inline std::optional<std::string> loginKey;
  // The menu item's action on the page: the item into or out of the set at
  // the current position (a new set on the new-set tab).
  static void ToggleItemInCurrentSet(const std::shared_ptr<Item>& item);
  static void LayOutTabs();
  void startWearing(int code);
};

}  // namespace CLIENT_NS
