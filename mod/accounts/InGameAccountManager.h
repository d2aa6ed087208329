#pragma once
// The in-game account manager: the list of saved logins with the character
// last played with each, the selection the next login takes, and the screen
// that edits them. All state is static, one copy per client instance; main
// thread only.
#include <any>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "client/ui/TField.h"
#include "mod/accounts/Account.h"
#include "mod/accounts/AccountImport.h"
#include "mod/accounts/Server.h"
#include "mod/look/ComboBox.h"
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
  // Saves both files; a failure is logged in one line and the game goes on.
  static void OnCloseAndPause();
  // The screen's layout after a change of screen size.
  static void UpdateSizeAndPos();
  // No selection, then both files saved (a failure is logged and shown).
  static void ResetSelectedAccountIndex();
  // Adds the client's quick-play login of the chosen server to the list and
  // selects it.
  static void AddUserAoToAccountManager();
  // The mod menu's item that runs AddUserAoToAccountManager.
  static std::shared_ptr<ModMenuItemFunctionConfig> AddUserAoMenuItem();
  // Copies my character and disciple into the selected account when it is
  // of the given connection and of the user the client last logged in as.
  static void SnapshotSelectedAccount(const std::string& host, uint16_t port);

  // ---- the login road (through the account hooks) ----
  // What selecting a login writes into the client's login records ("acc"
  // and "pass"): the Play button then logs in, and OnLogin puts the
  // selected login in their place. The password never goes into them.
  static constexpr std::string_view kPlaceholderUser = "acc";
  static constexpr std::string_view kPlaceholderPassword = "pass";
  // The login request's kind of a quick-play login (0 is a registered one).
  static constexpr int8_t kQuickPlayLoginType = 1;
  // A login request is about to go out. The placeholders become the
  // selected login's user name, password and kind; a login of the selected
  // user name counts as that login's; a login typed for another user drops
  // the selection; a quick-play login of another user drops it and empties
  // the login records. The selected login's last-login time becomes now.
  static void OnLogin(std::string& username, std::string& password, int8_t& type);
  // The main connection is about to be made: once after a selection, the
  // selected login's server takes the place of host and port, becomes the
  // client's target for later connections (GameMidlet) and, when listed,
  // the chosen server of the list.
  static void OnSessionConnecting(std::string& host, uint16_t& port);
  // The server list's Play button names the selected login's character (its
  // user name before the first snapshot); the account screen's button is
  // added last.
  static void OnServerListScreenInitCommand(std::vector<std::shared_ptr<Command>>& buttons);
  // The selected login's server as the account screen names it: a custom
  // one's name, a listed one's list name; none without a selection.
  static std::optional<std::string> SelectedServerName();
  // The selected login is a quick-play one.
  static bool IsSelectedUnregistered();
  // Where a login's server is: a custom one's host and port, a listed one's
  // from the client's server list; none for an index outside the list.
  static std::optional<std::pair<std::string, uint16_t>> Endpoint(const Server& server);

  // ---- files ----
  // Reads the list and the selection. An unreadable accounts file is logged
  // and leaves the list empty; it is copied aside before the next save.
  static void LoadDataAccounts();
  // Writes both files as this client holds them (GameError, logged in one
  // line, when that fails; the list is unchanged and the old files stay). The other client's saves are taken when the
  // screen opens and at a pause (ReloadIfChanged), never in the middle of an
  // edit on the screen.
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
  void switchToMe() override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;
  void perform(int idAction, const std::any& p) override;

  // ---- the screen: dialogs, layout and commands ----
  // The action ids of the screen's commands.
  enum CommandType {
    CloseAccountManager = 1,
    AddAccount = 2,
    EditAccount = 3,
    ConfirmDeleteAccount = 4,
    DeleteAccount = 5,
    SelectAccountToLogin = 6,
    OpenAccountManager = 7,
    FinishInputAccount = 8,
    CloseInputAccount = 9,
    EditCustomServer = 10,
    FinishEditCustomServer = 11,
    CancelEditCustomServer = 12,
    ToggleHidePassword = 13,
    MoveAccountUp = 14,
    MoveAccountDown = 15,
    ImportAccounts = 16,
    HelpImportAccounts = 17,
    FinishImportAccounts = 18,
    CloseImportAccounts = 19,
  };
  // The client's action that closes a dialog without a listener.
  static constexpr int kActionCloseDialog = 2001;
  static constexpr int TITLE_HEIGHT = 30;
  static constexpr int ACCOUNT_HEIGHT = 34;
  static constexpr int X_LIST_ACCOUNTS = 50;
  static constexpr int Y_LIST_ACCOUNTS = 30;
  static constexpr int DEFAULT_STEP_SCROLL = 70;
  static constexpr int WIDTH_ACCOUNT_INFO = 160;
  static constexpr int INPUT_ACCOUNT_WIDTH = 200;
  static constexpr int INPUT_ACCOUNT_HEIGHT = 180;
  static constexpr int IMPORT_ACCOUNTS_WIDTH = 250;
  static constexpr int IMPORT_ACCOUNTS_HEIGHT = 215;
  // How far the card slides in one update.
  static constexpr int kCardSlideStep = 50;
  // The card's frame reaches this far past its content.
  static constexpr int kCardWidth = 200;

  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
  };
  static Area GetAccountsArea(bool withTitle);
  static Area GetInputAccountArea(bool withTitle);
  static Area GetImportAccountsArea(bool withTitle);
  static void UpdateButtonsPos();

  static inline bool isSwitchedToMe = false;
  static inline bool isAddingAccount = false, isEditingAccount = false;
  static inline bool isEditingCustomServer = false, isImportingAccounts = false;
  static inline int currentAccountInfoX = 0;
  static inline std::unique_ptr<ComboBox> selectServer;
  static inline std::unique_ptr<TField> tfUser, tfPass;
  static inline std::unique_ptr<TField> tfCustomServerName, tfCustomServerAddress, tfCustomServerPort;
  static inline std::unique_ptr<TField> tfInputDataImportAccounts, tfInputRegexMatchLinesImportAccounts,
      tfInputRegexMatchAccountInfoImportAccounts;
  static inline std::shared_ptr<Command> editAccount, deleteAccount, selectAccountToLogin;
  static inline std::shared_ptr<Command> finishInputAccount, cancelInputAccount;
  static inline std::shared_ptr<Command> editCustomServer, finishEditCustomServer, cancelEditCustomServer;
  static inline std::shared_ptr<Command> finishImportAccounts, cancelImportAccounts;

  void keyPress(int keyCode) override;
  bool typesIntoField() const override;

  // What an import's worker hands to the main thread at its end: the counts
  // and the accounts made, in the order of the data.
  struct ImportResult {
    AccountImport::Counts counts;
    std::vector<Account> accounts;
  };
  // The worker's run: each login made into an account (a shared listed
  // server copied from servers); stop, once set, ends the run before its
  // next entry.
  static ImportResult RunImport(const AccountImport& import, const std::vector<Server>& servers,
                                const std::atomic<bool>& stop);
  // The accounts of an import into the list as one insertion each would put
  // them: after the highlighted row, the last first; else at the end, in
  // order. A selection at or after that place moves with them.
  static void InsertImported(std::vector<Account> imported);
  // An import runs: its wait dialog is shown and its stop flag kept.
  static bool IsImportRunning() { return importStop_ != nullptr; }

 private:
  void UpdateKeyMain();
  void UpdateKeyInputAccount();
  void UpdateKeyEditCustomServer();
  void UpdateKeyImportAccounts();
  static TField* FocusedField();
  // The custom entry is chosen and the list closed: the left button edits
  // the custom server instead of saving.
  static bool IsCustomEntryChosen();
  // Saves the list; a failure is logged (once) and shown in a dialog.
  static void SaveAndReport();
  static void StartImport();
  static void FinishImport(ImportResult result);
  // The stop flag of the import under way; none between imports.
  static inline std::shared_ptr<std::atomic<bool>> importStop_;
  // Where a new login goes: after the highlighted row, else at the end; a
  // selection at or after it moves with its login.
  static void InsertAccount(Account account);
  static void PaintListAccounts(mGraphics& g);
  static void PaintCurrentAccountInfo(mGraphics& g);
  static void PaintInputAccount(mGraphics& g);
  static void PaintEditCustomServer(mGraphics& g);
  static void PaintImportAccounts(mGraphics& g);
  static void EnsureSmallImage(int32_t id);
  // Commands 16 to 19.
  static void PerformImport(int idAction);
  // Class set-up: the textures, the close commands, the empty list.
  static void SetUp();
  static void MakeCommands();
  static void PaintAccount(mGraphics& g, int index, int x, int y, int width, int height);
  // Forgets what the file held when last read or written.
  static void ForgetFileState();
};

}  // namespace CLIENT_NS
