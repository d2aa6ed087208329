#pragma once
// The in-game account manager: the list of saved logins with the character
// last played with each, the selection the next login takes, and the screen
// that edits them. All state is static, one copy per client instance; main
// thread only.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "mod/accounts/Account.h"
#include "mod/accounts/Server.h"
#include "mod/look/ScrollableMenuItems.h"

namespace CLIENT_NS {

class Command;
class Image;
struct ModMenuItemFunctionConfig;

class InGameAccountManager : public mScreen, public IActionListener {
 public:
  // The two files, in the common mod data folder both clients share.
  static constexpr std::string_view kAccountsFile = "account_manager_accounts";
  static constexpr std::string_view kSelectedIndexFile = "account_manager_selected_account_index";
  // Where an unreadable accounts file is copied before a save replaces it
  // (a number follows, the first free one).
  static constexpr std::string_view kUnreadableCopyPrefix = "account_manager_accounts_unreadable_";
  static constexpr std::string_view kAddUserAoItemId = "AddUserAoToAccountManager";

  // The screen's command actions.
  static constexpr int kActionClose = 1;
  static constexpr int kActionAdd = 2;
  static constexpr int kActionPasswordEye = 13;
  static constexpr int kActionMoveUp = 14;
  static constexpr int kActionMoveDown = 15;
  static constexpr int kActionImport = 16;
  static constexpr int kActionImportHelp = 17;

  // The account list's settings.
  static constexpr int kAccountRowHeight = 34;
  static constexpr int kAccountStepScroll = 70;
  // The snapshot is taken every this many game ticks (times the time scale).
  static constexpr int kSnapshotTicks = 60;

  // ---- state ----
  // The saved logins in the user's order; the account list shares it.
  static inline std::shared_ptr<std::vector<Account>> accounts = std::make_shared<std::vector<Account>>();
  // Position in accounts of the login the next connection takes; -1 none.
  static inline int32_t selectedAccountIndex = -1;
  // The server for the next connection, set with the selection.
  static inline std::optional<Server> SelectedServer;
  // One listed server per entry of the client's server list (the screen).
  static inline std::vector<Server> defaultServers;
  // The custom server being edited on the screen.
  static inline std::optional<Server> customServer;
  // Avatar small images by id (the screen).
  static inline std::map<int32_t, std::shared_ptr<Image>> icons;
  // Race badges and the icons of the screen's image commands.
  static inline std::shared_ptr<Image> earthOverlay, sylvaOverlay, korranOverlay;
  static inline std::shared_ptr<Image> add, addMultiple, hide, show, up, down, help;
  // The screen's account list; made by OnStart.
  static inline std::unique_ptr<ScrollableMenuItems<Account>> scrollableMenuAccounts;
  // The screen's three close commands and its image commands.
  static inline std::shared_ptr<Command> cmdCloseTop, cmdCloseEdit, cmdCloseImport;
  static inline std::shared_ptr<Command> cmdAdd, cmdPasswordEye, cmdImport, cmdImportHelp, cmdMoveUp, cmdMoveDown;

  // The selected account, or null; valid until the list changes.
  static Account* SelectedAccount();

  // ---- entry points ----
  // Start-up: icons scaled to the zoom, the files read, the list made.
  static void OnStart();
  // Saves both files; a failure is logged.
  static void OnCloseAndPause();
  // The screen's layout after a change of screen size.
  static void UpdateSizeAndPos();
  // No selection, then both files saved.
  static void ResetSelectedAccountIndex();
  // Adds the client's quick-play login of the chosen server to the list and
  // selects it.
  static void AddUserAoToAccountManager();
  // The mod menu's item that runs AddUserAoToAccountManager.
  static std::shared_ptr<ModMenuItemFunctionConfig> AddUserAoMenuItem();
  // Copies my character and disciple into the selected account when it is
  // of the given connection and of the user the client last logged in as.
  static void SnapshotSelectedAccount(const std::string& host, uint16_t port);

  // ---- files ----
  // Reads the list and the selection. An unreadable accounts file is logged
  // and leaves the list empty; it is copied aside before the next save.
  static void LoadDataAccounts();
  // Writes both files (GameError when that fails; the list is unchanged).
  // When the other client saved since this one last read or wrote, its list
  // is taken first and this client's snapshots and login times carried into
  // it.
  static void SaveDataAccounts();
  // Takes the file again when another client changed it since this one last
  // read or wrote it (before the menu adds, when the screen opens).
  static void ReloadIfChanged();

  // Remembers that this client changed the account's snapshot or login
  // time, so a reload of the file carries them over.
  static void MarkTouched(const Account& account);

  // Every field back to its state before start-up (a new client session).
  static void ResetState();

  // ---- the screen ----
  static std::shared_ptr<InGameAccountManager> gI();
  // Shows the screen over the current one; the back key returns.
  void ShowScreen();
  void switchToMe() override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

  // The screen that was current when this one was shown.
  std::shared_ptr<mScreen> lastScreen;

 private:
  // Class set-up: the textures, the close commands, the empty list.
  static void SetUp();
  static void MakeCommands();
  static void PaintAccount(mGraphics& g, int index, int x, int y, int width, int height);
  // Forgets what the file held when last read or written.
  static void ForgetFileState();
};

}  // namespace CLIENT_NS
