#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// The server list and the start screen of the login road: the play, new
// game, account, server and option buttons, the connection marker, the
// "delete data" corner and the data-download mode.
//
// Server-list text: comma-separated pieces, "name:address:port:language"
// per server, then the interface language and the preferred server index
// (-1: a random server of the interface language). Every load
// (getServerList) stores the list in "ZQlink2", chooses a server and
// connects (SplashScr::loadIP).
// The list is static: one per client instance.
class ServerListScreen : public mScreen, public IActionListener {
 public:
  ServerListScreen();
  ~ServerListScreen() override;

  // Action ids of perform: the buttons, the menus and the dialogs of this
  // screen.
  enum Action : int {
    ACTION_CANCEL = 1,
    ACTION_DOWNLOAD = 2,
    ACTION_PLAY = 3,
    ACTION_CANCEL_DOWNLOAD = 4,
    ACTION_SERVER_MENU = 5,
    ACTION_PICK_SERVER = 6,  // the server menu's entries
    ACTION_CHANGE_ACCOUNT = 7,
    ACTION_GRAPHICS_MENU = 8,
    ACTION_LOW_GRAPHICS = 9,
    ACTION_HIGH_GRAPHICS = 10,
    ACTION_QUIT = 12,
    ACTION_HOTLINE = 13,
    ACTION_ASK_DELETE_DATA = 14,
    ACTION_DELETE_DATA = 15,
    ACTION_KEEP_DATA = 16,
    ACTION_SERVER_GRID = 17,
    ACTION_CONNECT = 1000,
    ACTION_NEW_GAME = 10100,
  };

  // The server list: one entry per server.
  static inline std::vector<std::string> nameServer;
  static inline std::vector<std::string> address;
  static inline std::vector<int16_t> port;
  static inline std::vector<int8_t> language;
  // Per server: tried after a failed first connection.
  static inline std::vector<bool> hasConnected;
  // Servers of language 0, 1 and 2.
  static inline std::array<int, 3> lengthServer{};
  static inline int8_t serverPriority = 0;
  static inline int ipSelect = 0;
  // The default list text and the defaults per language and client kind;
  // all hold the built-in list once installed.
  static inline std::string linkDefault;
  static inline std::string smartPhoneVN, javaVN, smartPhoneIn, javaIn, smartPhoneE, javaE;
  // The game's web address, shown on the list and opened by its web button.
  static inline std::string linkweb;
  static inline std::shared_ptr<Command> cmdUpdateServer, cmdDeleteRMS, cmdDownload;
  // Focused button (keyboard control).
  static inline int selected = 0;
  // The base command keys are not processed.
  static inline bool isWait = false;
  // True: the button list is shown; false: the data-download mode.
  static inline bool loadScreen = true;
  // Reconnect and log in again after a server request, counted in ticks.
  static inline bool waitToLogin = false;
  static inline int tWaitToLogin = 0;
  // Ticks left before the wait dialog of a server change closes.
  static inline int flagServer = 0;
  // -1 unknown, 0 failed, 2 connected.
  static inline int testConnect = -1;
  // Data-download mode state.
  static inline bool stopDownload = false;
  static inline bool isGetData = false;
  static inline bool bigOk = false;
  static inline int percent = 0;
  static inline int demPercent = 0;
  static inline int p = 0;
  static inline std::string strWait;
  // Files announced by the resource download.
  static inline int nBig = 0;

  // The button list.
  std::vector<std::shared_ptr<Command>> cmd;
  std::shared_ptr<Command> cmdCallHotline;
  // 1 when a remembered or guest account exists.
  int nCmdPlay = 0;

  // Sets the built-in list as the default list of every language.
  static void installDefaultList();
  // "Play: " and the account, cut to the button's 23 characters.
  static std::string playCaption(const std::string& account);
  // "server_config.txt" (working directory, then the application folder)
  // when it holds a list, else the default list; then getServerList.
  static void loadIP();
  // The list text of the first "server_config.txt" that exists (working
  // directory, then the application folder), when it holds a list. A file
  // that cannot be read throws GameError.
  static std::optional<std::string> configList();
  // The start of an install that never chose a server: when a
  // server_config.txt holds a list, it replaces the list and its preferred
  // server is connected to; no choice is stored ("svselect"), that is the
  // working connection's. False, with nothing changed, when no file holds a
  // usable list.
  static bool connectToConfigList();
  // Connects to entry ipSelect: the game address, the entry's language and
  // the login screen's server name.
  static void connectSelected();
  // The list text of a server_config.txt: lines trimmed, empty and "#" lines
  // skipped, the rest joined with ","; none when the result is not a list
  // (no ":" or under 11 characters).
  static std::optional<std::string> configListText(std::string_view fileText);
  // Parses the text into the list, then saveIP and closes any dialog. A
  // malformed text throws GameError and leaves the list as it was.
  static void getServerList(const std::string& text);
  // The parse alone: applies the interface language and replaces the list.
  static void parseServerList(const std::string& text);
  // Stores the list in "ZQlink2", then chooses a server and connects.
  static void saveIP();
  // i when it is an index of the list, else the preferred index when it is
  // one, else 0.
  static int validIndex(int i);
  // Makes the screen if needed and parses the default list again.
  static void doUpdateServer();
  static void setLinkDefault(int lang);
  // The client's texts in one of its languages, and the mod's texts with
  // them; any other value changes no texts.
  static void loadLanguage(int8_t lang);
  static void createDeleteRMS();
  // Runs the delete-data corner when it was tapped.
  static void updateDeleteData();

  // Connects, then shows the button list.
  void switchToMe() override;
  // Shows the button list without connecting.
  void switchToMe2();
  // Enters the data-download mode.
  void show2();
  // Stops a download under way and goes back to the download prompt.
  void cancel();
  // Closes the connection and connects to the server at ipSelect.
  void selectServer();
  void initCommand();
  void processInput();
  void perform(int idAction, const std::any& p) override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;

 private:
  void show(bool connect);
  void init();
  void paintDownload(mGraphics& g);
  std::shared_ptr<Command> button(int action) const;
};

}  // namespace CLIENT_NS
