#pragma once
// The teleport menu: a list of other players per game server, kept in a
// small file both clients share, to teleport to with one choice. It adds the
// focused or nearest player, players by character id or everyone in the
// zone, removes them, lists the first five in a popup menu and all of them
// on a page of the main panel, and fills in the names of targets added by id
// once they are seen. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/travel/TeleportChar.h"
#include "mod/travel/TeleportStatus.h"

namespace CLIENT_NS {

class Panel;
class mGraphics;

class TeleportMenuMain {
 public:
  using Target = std::shared_ptr<TeleportChar>;

  // The short list's length.
  static constexpr size_t kShortListLength = 5;
  // The nearest player within this many pixels is offered when none is focused.
  static constexpr int kCandidateDistance = 70;
  // Names are filled in on every tick that divides evenly by this many
  // scaled ticks.
  static constexpr int kNameFillTicks = 60;

  // ---- the list (one per client instance) and its file
  // The targets, in the order of the file and of the short list.
  static inline std::vector<Target> listTeleportChars;
  // The same targets by name, rebuilt by the list page.
  static inline std::vector<Target> listTeleportChars_orderByName;
  // The file named by loadedFile has been read into the list.
  static inline bool isDataLoaded = false;
  static inline std::optional<std::string> loadedFile;
  // What the list page was last opened for.
  static inline TeleportStatus currentTeleportStatus = TeleportStatus::TeleportTo;

  // ---- the list file (TeleportMenuMainData.cpp)
  // "teleport_list_{address}_{port}" of the server in use.
  static std::string FileName();
  // Reads the current server's file once. When the server changed since the
  // list was read, the list is first saved under its own server's name and
  // then replaced by the new server's file (a failed save there is logged
  // and the old server's file stays as it was). A file that cannot be read
  // raises GameError (logged with its key) and leaves the list unread.
  static void LoadData();
  // Writes the list to the current server's file, reading that file first
  // when it has not been read: a file is never replaced unread. False when
  // the file could not be read or written (logged in one line; the old file
  // stays); never raises.
  static bool SaveData();
  // The file text: per target name,id,time| with "%", "," and "|" of the
  // name escaped.
  static std::string Serialize(const std::vector<Target>& targets);
  // The records of a file text, in file order; records without three
  // fields or with bad numbers are counted in skipped and left out.
  static std::vector<Target> Parse(std::string_view text, int& skipped);

  // ---- the menus (TeleportMenuMain.cpp)
  static void ShowMenu();
  // The first five targets, and "more" for the page when there are more.
  static void ShowListChars(TeleportStatus status);
  // The costume hook teleports; when it declines, the go-to-player request.
  static void TeleportToPlayer(int charId, bool isAutoUseYarden);
  // The name-ordered copy (the user's collation, stable), then the list
  // itself newest teleport first (stable).
  static void SortList();
  // Only the name-ordered copy.
  static void OrderByName();
  // Each game-screen update: fills in the names of targets added by id.
  static void Update();
  // The answer to the character-id prompt (TeleportMenuChatable).
  static void OnCharIdAnswer(const std::string& text, const std::string& to);

  // ---- the list page (TeleportMenuMainPanel.cpp)
  static void showTeleportCharListPanel();
  static void SetTabTeleportListPanel(Panel& panel);
  static void DoFireTeleportListPanel(Panel& panel);
  static void PaintTabHeader(Panel& panel, mGraphics& g);
  static void PaintTeleportListPanel(Panel& panel, mGraphics& g);

  // ---- shared by the menus and the page
  static bool Contains(const TeleportChar& target);
  static void TeleportTo(const Target& target);
  static void Remove(const Target& target);
};

}  // namespace CLIENT_NS
