/*
 * Runs the screen where a server is chosen and a login started, and keeps the server list behind
 * it. A list text is parsed into parallel arrays of names, addresses, ports and languages, which
 * ipSelect indexes, and a stored copy is written from them. loadScreen picks between two modes:
 * the button column built by initCommand and the data download drawn by paintDownload. Buttons and
 * menu items report back to perform by action id, while update runs the countdowns and delayed
 * login.
 */
#include "client/world/ServerListScreen.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/DataOutputStream.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerScr.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

namespace text = platform::text;

constexpr const char* kConfigFile = "server_config.txt";
constexpr size_t kMinListLength = 11;
// Characters of a Play caption that are kept before "..." is added, so the longest result has 26.
constexpr size_t kMaxPlayCaption = 23;

// A text slot that packs may leave unset.
const std::string& txt(const std::optional<std::string>& slot) {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return slot ? *slot : none;
}

// A decimal whole number of type T: blanks around it and one leading '+'
// allowed. Anything else throws.
template <class T>
T parseNumber(std::string_view piece, const char* what) {
  if (const auto value = platform::text::parseInt<T>(piece, platform::text::kLenient)) return *value;
  throw GameError(std::string("server list: bad ") + what + " '" + std::string(platform::text::trim(piece)) + "'");
}

// Counts decoded characters, not bytes, so a letter stored in several bytes counts once.
size_t charCount(std::string_view s) { return platform::utf8::decode(s).size(); }

// The record is tied to the position in the list, not to the server's name: index 2 reads
// "userAo2".
std::optional<std::string> guestAccount() {
  return Rms::loadRMSString("userAo" + std::to_string(ServerListScreen::ipSelect));
}

bool present(const std::optional<std::string>& record) { return record && !record->empty(); }

std::string serverCaption() {
  const int i = ServerListScreen::ipSelect;
  if (i < 0 || static_cast<size_t>(i) >= ServerListScreen::nameServer.size()) return "";
  return mResources::server + ": " + ServerListScreen::nameServer[static_cast<size_t>(i)];
}

void drawShadowed(mGraphics& g, const std::string& text, int x, int y, int align) {
  if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, text, x, y, align, mFont::tahoma_7_grey);
}

std::shared_ptr<LoginScr>& loginScreen() {
  if (!GameCanvas::loginScr) GameCanvas::loginScr = std::make_shared<LoginScr>();
  return GameCanvas::loginScr;
}

void loginWaitOrOffline() {
  if (Session_ME::gI().isConnected()) {
    GameCanvas::startWaitDlg();
  } else {
    GameCanvas::startOKDlg(mResources::maychutathoacmatsong.value_or(""));
  }
}

void setServerName() {
  const int i = ServerListScreen::ipSelect;
  if (i >= 0 && static_cast<size_t>(i) < ServerListScreen::nameServer.size()) {
    LoginScr::serverName = ServerListScreen::nameServer[static_cast<size_t>(i)];
  }
}

// The text of the first of the two server_config.txt files that exists; one
// that exists but cannot be read (a folder of that name, no permission)
// throws GameError naming it and why.
std::optional<std::string> readConfigFile() {
  // The relative path comes first, so a file in the working folder wins over the one in the Rms
  // location.
  for (const std::filesystem::path& path : {std::filesystem::path(kConfigFile), Rms::serverConfigPath()}) {
    std::error_code ec;
    auto bytes = platform::files::readAll(path, ec);
    if (bytes) return std::string(bytes->begin(), bytes->end());
    if (ec == std::errc::no_such_file_or_directory) continue;
    // A separate code keeps the read error in ec intact; if absolute fails, the path is shown as
    // it was given.
    std::error_code absoluteEc;
    const auto shown = std::filesystem::absolute(path, absoluteEc);
    throw GameError("cannot read " + (absoluteEc ? path : shown).string() + ": " + ec.message());
  }
  return std::nullopt;
}

// The start and the splash both read the file: a problem with it is said
// once, until the file reads again.
std::string reportedConfigProblem;

void reportConfigProblem(const GameError& e) {
  // The message itself is the key, so a different problem with the file is still logged.
  if (reportedConfigProblem == e.what()) return;
  reportedConfigProblem = e.what();
  platform::Log::warning(std::string("Failed to read server_config.txt: ") + e.what() +
                         "; the built-in server list is used");
}

}  // namespace

ServerListScreen::ServerListScreen() {
  mScreen::keyTouch = -1;
  // Must come before processInput, which reads the button column built here.
  initCommand();
  selected = 0;
  processInput();
  GameScr::loadCamera(true, -1, -1);
  GameScr::cmx = 0;
  GameScr::cmy = 0;
  TileMap::bgType = 0;
  loadScreen = true;
  GameCanvas::loadBG(0);
  const int hotlineY = mSystem::clientType == 1 && !GameCanvas::isTouch ? GameCanvas::h - 20 : 8;
  cmdCallHotline =
      std::make_shared<Command>("Gọi hotline", this, ACTION_HOTLINE, std::any{}, GameCanvas::w - 75, hotlineY);
  cmdUpdateServer = std::make_shared<Command>();
  // Captures nothing, so it does not depend on this screen staying alive. Text that does not parse
  // throws GameError from here.
  cmdUpdateServer->actionChat = [](const std::string& text) {
    if (!text.empty()) getServerList(text);
  };
  setLinkDefault(mSystem::LANGUAGE);
}

ServerListScreen::~ServerListScreen() {
  // The static commands must not outlive the screen they report to.
  for (auto* c : {&cmdDeleteRMS, &cmdDownload}) {
    // The listener test spares a command that a newer screen has already put in the slot.
    if (*c && (*c)->actionListener == this) c->reset();
  }
}

// Cuts by characters so that no UTF-8 letter is split. A caption of 30 characters becomes its
// first 23 and "...", while one of exactly 23 is left whole.
std::string ServerListScreen::playCaption(const std::string& account) {
  std::u32string text = platform::utf8::decode(txt(mResources::playAcc) + ": " + account);
  if (text.size() <= kMaxPlayCaption) return platform::utf8::encode(text);
  text.resize(kMaxPlayCaption);
  return platform::utf8::encode(text) + "...";
}

// ---- The list ---------------------------------------------------------------

void ServerListScreen::installDefaultList() {
  // All the slots get the same text, so after this setLinkDefault gives the same list for every
  // language and client type.
  for (std::string* s : {&linkDefault, &smartPhoneVN, &javaVN, &smartPhoneIn, &javaIn, &smartPhoneE, &javaE}) {
    *s = Strings::DEFAULT_IP_SERVERS;
  }
}

void ServerListScreen::loadLanguage(int8_t lang) {
  mResources::loadLanguague(lang);
  if (lang >= mResources::VIETNAM && lang <= mResources::INDONESIA) GameEvents::OnLoadLanguage(lang);
}

void ServerListScreen::setLinkDefault(int lang) {
  // smartPhoneVN stands for the whole group: when it is empty, none of the links are taken as
  // filled.
  if (smartPhoneVN.empty()) installDefaultList();
  const bool java = mSystem::clientType == 1;
  switch (lang) {
    case 1: linkDefault = java ? javaE : smartPhoneE; break;
    case 2: linkDefault = java ? javaIn : smartPhoneIn; break;
    default: linkDefault = java ? javaVN : smartPhoneVN; break;
  }
}

// Joins the lines with commas, so a list may be written one entry to a line. The lines "A:h:1:0",
// "# note", "0" and "0" become "A:h:1:0,0,0", which at 11 characters is just long enough. No
// usable list gives nullopt.
std::optional<std::string> ServerListScreen::configListText(std::string_view fileText) {
  std::string joined;
  bool first = true;
  for (const std::string_view raw : text::split(fileText, '\n')) {
    std::string_view line = text::trim(raw);
    // Left in place, the mark would hide a leading '#' or become part of the first server's name.
    if (first && line.starts_with("\xEF\xBB\xBF")) line = text::trim(line.substr(3));  // a byte-order mark
    first = false;
    if (line.empty() || line.starts_with("#")) continue;
    if (!joined.empty()) joined += ',';
    joined += line;
  }
  joined = std::string(text::trim(joined));
  // Only a rough test that this could be a list; parseServerList checks the entries themselves.
  if (joined.empty() || joined.find(':') == std::string::npos || charCount(joined) < kMinListLength) {
    return std::nullopt;
  }
  return joined;
}

// A missing file and a file without a usable list both give nullopt, while one that cannot be read
// throws GameError.
std::optional<std::string> ServerListScreen::configList() {
  const auto file = readConfigFile();
  return file ? configListText(*file) : std::nullopt;
}

// The config file goes first. linkDefault is used when there is no file, no usable list in it, or
// an error in reading or parsing it.
void ServerListScreen::loadIP() {
  try {
    if (const auto text = configList()) {
      platform::Log::info("Loaded dynamic server list from server_config.txt");
      getServerList(*text);
      // Cleared only after the list has parsed, so a file that keeps failing in the same way is
      // reported once.
      reportedConfigProblem.clear();
      return;
    }
    reportedConfigProblem.clear();
  } catch (const GameError& e) {
    reportConfigProblem(e);
  }
  // Outside the try block, so an error in this text reaches the caller.
  getServerList(linkDefault);
}

// Returns false when there is no file, no list, an error or no server in it, and then no
// connection has been started. It calls parseServerList rather than getServerList, so the stored
// copy is not rewritten and no dialog is closed.
bool ServerListScreen::connectToConfigList() {
  try {
    const auto text = configList();
    if (!text) {
      reportedConfigProblem.clear();
      return false;
    }
    parseServerList(*text);
  } catch (const GameError& e) {
    reportConfigProblem(e);
    return false;
  }
  reportedConfigProblem.clear();
  if (address.empty()) return false;
  ipSelect = validIndex(serverPriority);
  platform::Log::info("Connecting to the preferred server of server_config.txt");
  connectSelected();
  return true;
}

// ipSelect must already be a valid index, as nothing is checked here; connectToConfigList sees to
// it with its empty test and validIndex. The address and port are set before connect is called.
void ServerListScreen::connectSelected() {
  const auto i = static_cast<size_t>(ipSelect);
  GameMidlet::IP = address[i];
  GameMidlet::PORT = port[i];
  loadLanguage(language[i]);
  LoginScr::serverName = nameServer[i];
  GameCanvas::connect();
}

// The text is a row of comma pieces: servers as name:host:port:language, then the interface
// language, then the preferred index. "A:h1:100:0,B:h2:200:1,0,1" has four pieces, so count is 2,
// the interface language is 0 and the preferred server is B. Fields after the fourth are ignored.
void ServerListScreen::parseServerList(const std::string& text) {
  const std::vector<std::string_view> pieces = text::split(text::trim(text), ',');
  const size_t n = pieces.size();
  Res::outz("tem leng= " + std::to_string(n));
  if (n < 2) throw GameError("server list: fewer than 2 pieces");
  loadLanguage(parseNumber<int8_t>(pieces[n - 2], "interface language"));

  // The entries are built in locals and moved in at the end, so a throw halfway leaves the old
  // arrays whole and of equal length.
  const size_t count = n - 2;
  std::vector<std::string> names(count), hosts(count);
  std::vector<int16_t> ports(count);
  std::vector<int8_t> langs(count);
  std::array<int, 3> lengths{};
  for (size_t i = 0; i < count; ++i) {
    const std::vector<std::string_view> fields = text::split(text::trim(pieces[i]), ':');
    if (fields.size() < 4) throw GameError("server list: entry " + std::to_string(i) + " has fewer than 4 fields");
    names[i] = fields[0];
    hosts[i] = fields[1];
    ports[i] = parseNumber<int16_t>(fields[2], "port");
    langs[i] = parseNumber<int8_t>(fields[3], "language");
    // The value indexes lengths just below, which has three places.
    if (langs[i] < 0 || langs[i] > 2) throw GameError("server list: language outside 0..2");
    lengths[static_cast<size_t>(langs[i])] += 1;
  }
  // Not compared with the count here; validIndex does that when an index is chosen.
  const int8_t priority = parseNumber<int8_t>(pieces[n - 1], "server index");

  nameServer = std::move(names);
  address = std::move(hosts);
  port = std::move(ports);
  language = std::move(langs);
  hasConnected.assign(count, false);
  lengthServer = lengths;
  serverPriority = priority;
}

// A parse error leaves by exception before the other two steps, so the stored copy and an open
// dialog stay as they were.
void ServerListScreen::getServerList(const std::string& text) {
  parseServerList(text);
  saveIP();
  GameCanvas::endDlg();
}

void ServerListScreen::saveIP() {
  try {
    DataOutputStream out;
    out.writeByte(mResources::language);
    // The count comes before the entries and is one signed byte, so this layout has room for 127
    // servers. The order of the writes is the record's format, and whatever reads "ZQlink2" must
    // follow it.
    out.writeByte(static_cast<int8_t>(address.size()));
    for (size_t i = 0; i < address.size(); ++i) {
      out.writeUTF(nameServer[i]);
      out.writeUTF(address[i]);
      out.writeShort(port[i]);
      out.writeByte(language[i]);
    }
    out.writeByte(serverPriority);
    Rms::saveRMS("ZQlink2", out.toByteArray());
    // Reached only when the record was written, since a GameError above skips it.
    SplashScr::loadIP();
  } catch (const GameError&) {
    // The stored copy is only a copy, and the choice logs its own errors.
  }
}

// Tries i, then serverPriority, then 0. With three servers and a priority of 1, index 2 stays 2
// and 5 becomes 1; with a priority of 9, 5 becomes 0. An empty list also gives 0, so callers test
// address first.
int ServerListScreen::validIndex(int i) {
  const int n = static_cast<int>(address.size());
  if (i >= 0 && i < n) return i;
  if (serverPriority >= 0 && serverPriority < n) return serverPriority;
  return 0;
}

void ServerListScreen::doUpdateServer() {
  // The constructor is what fills cmdUpdateServer, so a screen has to exist before the command is
  // used.
  if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
  if (const auto update = cmdUpdateServer) update->perform(linkDefault);
}

void ServerListScreen::createDeleteRMS() {
  if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
  ServerListScreen* screen = GameCanvas::serverScreen.get();
  // A command that reports to another screen is replaced, so the button always works for the
  // current one.
  if (cmdDeleteRMS && cmdDeleteRMS->actionListener == screen) return;
  cmdDeleteRMS =
      std::make_shared<Command>("", screen, ACTION_ASK_DELETE_DATA, std::any{}, GameCanvas::w - 78, GameCanvas::h - 26);
}

void ServerListScreen::updateDeleteData() {
  // The local copy keeps the command alive even if its action empties or replaces the slot.
  if (const auto del = cmdDeleteRMS; del && del->isPointerPressInside()) del->performAction();
}

// ---- Choosing a server -----------------------------------------------------

void ServerListScreen::selectServer() {
  // update lowers this once per call and closes the dialog when it reaches 0, so the wait dialog
  // opened here lasts 30 updates at most.
  flagServer = 30;
  GameCanvas::startWaitDlg(mResources::PLEASEWAIT);
  if (Session_ME::gI().isConnected()) Session_ME::gI().close();
  if (!address.empty()) {
    ipSelect = validIndex(ipSelect);
    const auto i = static_cast<size_t>(ipSelect);
    GameMidlet::IP = address[i];
    GameMidlet::PORT = port[i];
    if (language[i] != mResources::language) loadLanguage(language[i]);
    LoginScr::serverName = nameServer[i];
  }
  // Runs after the index and language are set, because the captions and the guest record looked up
  // depend on both.
  initCommand();
  GameCanvas::connect();
}

// ---- Buttons ---------------------------------------------------------------

void ServerListScreen::initCommand() {
  const auto acc = Rms::loadRMSString("acc");
  const auto guest = guestAccount();
  // 1 means there is something to go on with: the first button then stands for that account, and a
  // separate new-game button joins the column.
  nCmdPlay = present(acc) || guest ? 1 : 0;
  std::string play = txt(mResources::playNew);
  if (present(acc)) {
    play = playCaption(*acc);
  } else if (guest) {
    play = txt(mResources::choitiep);
  }
  const auto make = [this](const std::string& caption, int action) {
    return std::make_shared<Command>(caption, this, action, std::any{});
  };
  cmd.clear();
  cmd.push_back(make(play, ACTION_PLAY));
  if (nCmdPlay == 1) cmd.push_back(make(txt(mResources::playNew), ACTION_NEW_GAME));
  cmd.push_back(make(mResources::change_account, ACTION_CHANGE_ACCOUNT));
  cmd.push_back(make(serverCaption(), ACTION_SERVER_GRID));
  cmd.push_back(make(mResources::option, ACTION_GRAPHICS_MENU));
  // The mod may name the Play button anew and add buttons of its own (with
  // their own listeners) before the column is laid out.
  GameEvents::OnServerListScreenInitCommand(*this);
  const int n = static_cast<int>(cmd.size());
  for (int i = 0; i < n; ++i) {
    Command& c = *cmd[static_cast<size_t>(i)];
    c.setType();
    // Centres the column on hh + 28 in steps of 30. With hh 120 and five buttons, the tops are 73,
    // 103, 133, 163 and 193.
    c.y = GameCanvas::hh + 28 - 15 * n + 30 * i;
    c.x = (GameCanvas::w - c.w) / 2;
  }
  // The column can be shorter than before, for instance without the new-game button, so the old
  // index is brought back into range.
  selected = std::clamp(selected, 0, n - 1);
}

// Buttons are found by id because their place varies: the server button is added at index 3 when
// nCmdPlay is 1, and at index 2 otherwise. The result can be null, and callers test for that.
std::shared_ptr<Command> ServerListScreen::button(int action) const {
  // A button the mod added answers to its own listener, whatever its id.
  for (const auto& c : cmd) {
    if (c->idAction == action && c->actionListener == this) return c;
  }
  return nullptr;
}

void ServerListScreen::processInput() {
  if (loadScreen) {
    // The fire key runs the focused button with its own listener.
    if (cmd.empty()) {
      center = std::make_shared<Command>("", this, 0, std::any{});
    } else {
      const auto& focused = *cmd[static_cast<size_t>(std::clamp(selected, 0, static_cast<int>(cmd.size()) - 1))];
      // Copies the button's listener, id and argument, so center goes stale when selected or cmd
      // changes, until processInput runs again.
      center = std::make_shared<Command>("", focused.actionListener, focused.idAction, focused.p);
    }
  } else {
    center = cmdDownload;
  }
}

// switchToMe and switchToMe2 both end here and differ only in whether a connection is started
// first.
void ServerListScreen::show(bool connect) {
  if (connect) GameCanvas::connect();
  GameScr::cmx = 0;
  initCommand();
  isWait = false;
  // Dropped so that loginScreen builds a fresh one for the next login.
  GameCanvas::loginScr.reset();
  // Set before processInput, which would otherwise tie the fire key to cmdDownload.
  loadScreen = true;
  TileMap::bgType = 0;
  GameCanvas::loadBG(0);
  bigOk = true;
  if (const auto server = button(ACTION_SERVER_GRID)) server->caption = serverCaption();
  processInput();
  if (const auto account = button(ACTION_CHANGE_ACCOUNT)) account->caption = mResources::change_account;
  if (const auto option = button(ACTION_GRAPHICS_MENU)) option->caption = mResources::option;
  mSystem::resetCurInapp();
  mScreen::switchToMe();
  // Raised last, when the buttons have their captions and the screen has been switched to.
  GameEvents::OnServerListScreenLoaded();
}

void ServerListScreen::switchToMe() { show(true); }

void ServerListScreen::switchToMe2() { show(false); }

// ---- Data-download mode ----------------------------------------------------

void ServerListScreen::init() {
  cmdDownload = std::make_shared<Command>(txt(mResources::taidulieu), this, ACTION_DOWNLOAD, std::any{});
  cmdDownload->setType();
  cmdDownload->isFocus = true;
  cmdDownload->x = GameCanvas::hw - cmdDownload->w / 2;
  // Sits 45 below the middle but at least 26 above the bottom edge: with h 120 and hh 60 it is 94,
  // not 105.
  cmdDownload->y = std::min(GameCanvas::hh + 45, GameCanvas::h - 26);
  if (!GameCanvas::isTouch) {
    selected = 0;
    processInput();
  }
}

void ServerListScreen::show2() {
  LoginScr::isLoggingIn = false;  // the download is the player's to start
  GameScr::cmx = 0;
  initCommand();
  // Must be false before init, whose processInput then gives the fire key to cmdDownload.
  loadScreen = false;
  percent = 0;
  // show leaves this true, and in download mode update would then drop cmdDownload at its next
  // call. percent is zeroed above for the same reason.
  bigOk = false;
  isGetData = false;
  p = 0;
  demPercent = 0;
  strWait = mResources::PLEASEWAIT;
  init();
  mScreen::switchToMe();
}

void ServerListScreen::cancel() {
  percent = 0;
  demPercent = 0;
  // Stays set until ACTION_DOWNLOAD starts the download again.
  stopDownload = true;
  show2();
  isGetData = false;
  if (cmdDownload) cmdDownload->isFocus = true;
  // On a touch device init does not call processInput, so the fire key could still hold the cancel
  // action set by ACTION_DOWNLOAD.
  center = std::make_shared<Command>("", this, ACTION_DOWNLOAD, std::any{});
}

// ---- Actions ---------------------------------------------------------------

void ServerListScreen::perform(int idAction, const std::any& /*p*/) {
  Res::outz("perform " + std::to_string(idAction));
  switch (idAction) {
    case ACTION_CONNECT: GameCanvas::connect(); break;
    case ACTION_CANCEL:
    case ACTION_CANCEL_DOWNLOAD: cancel(); break;
    case ACTION_DOWNLOAD:
      stopDownload = false;
      // The download button turns into a cancel button. This replaces the command that may be
      // running at this moment, which updateKey keeps alive through its own copy.
      cmdDownload = std::make_shared<Command>(txt(mResources::huy), this, ACTION_CANCEL_DOWNLOAD, std::any{});
      cmdDownload->setType();
      cmdDownload->x = GameCanvas::hw - cmdDownload->w / 2;
      cmdDownload->y = GameCanvas::isTouch ? GameCanvas::hh + 65 : GameCanvas::h - mScreen::cmdH - 1;
      right.reset();
      center = std::make_shared<Command>("", this, ACTION_CANCEL_DOWNLOAD, std::any{});
      // The data is requested once per download: a repeated action finds isGetData set, and cancel
      // clears it so that the next start asks again.
      if (!isGetData) {
        Service::gI().getResource(1, nullptr);
        cmdDownload->isFocus = true;
        isGetData = true;
      }
      break;
    case ACTION_PLAY: {
      Res::outz("toi day");
      // A copy of the shared_ptr, not a reference to the slot, so the login screen lives through
      // this case even if GameCanvas::loginScr is reset meanwhile.
      const auto login = loginScreen();
      login->switchToMe();
      if (present(Rms::loadRMSString("acc")) || present(guestAccount())) {
        login->doLogin();
      } else {
        GameCanvas::connect();
        Service::gI().login2("");
        loginWaitOrOffline();
      }
      setServerName();
      break;
    }
    // Takes the login2 way even when an account is stored, where ACTION_PLAY would log in with it.
    case ACTION_NEW_GAME: {
      const auto login = loginScreen();
      login->switchToMe();
      GameCanvas::connect();
      Service::gI().login2("");
      Res::outz("tao user ao");
      GameCanvas::startWaitDlg();
      setServerName();
      break;
    }
    case ACTION_SERVER_MENU: {
      doUpdateServer();
      // A list with one server or none opens no menu.
      if (nameServer.size() > 1) {
        MyVector<std::shared_ptr<Command>> items;
        for (const std::string& name : nameServer) {
          items.addElement(std::make_shared<Command>(name, this, ACTION_PICK_SERVER, std::any{}));
        }
        GameCanvas::menu.startAt(items, 0);
        if (!GameCanvas::isTouch) GameCanvas::menu.menuSelectedItem = ipSelect;
      }
      break;
    }
    case ACTION_PICK_SERVER:
      // The menu items were added in the order of nameServer, so the item's index is the server's
      // index. selectServer still passes it through validIndex.
      ipSelect = GameCanvas::menu.menuSelectedItem;
      selectServer();
      break;
    case ACTION_CHANGE_ACCOUNT: loginScreen()->switchToMe(); break;
    case ACTION_GRAPHICS_MENU: {
      const bool low = Rms::loadRMSInt("lowGraphic") == 1;
      MyVector<std::shared_ptr<Command>> items;
      items.addElement(std::make_shared<Command>((low ? "* " : "") + txt(mResources::cauhinhthap), this,
                                                 ACTION_LOW_GRAPHICS, std::any{}));
      items.addElement(std::make_shared<Command>((low ? "" : "* ") + txt(mResources::cauhinhcao), this,
                                                 ACTION_HIGH_GRAPHICS, std::any{}));
      GameCanvas::menu.startAt(items, 0);
      // Follows the order in which the items were added, low as 0 and high as 1, and so puts the
      // cursor on the setting marked with "* ".
      GameCanvas::menu.menuSelectedItem = low ? 0 : 1;
      break;
    }
    case ACTION_LOW_GRAPHICS:
    case ACTION_HIGH_GRAPHICS:
      Rms::saveRMSInt("lowGraphic", idAction == ACTION_LOW_GRAPHICS ? 1 : 0);
      GameCanvas::lowGraphic = idAction == ACTION_LOW_GRAPHICS;
      GameCanvas::startOK(mResources::plsRestartGame, GameCanvas::ACTION_RESTART, {});
      break;
    case ACTION_QUIT: GameMidlet::exit(); break;
    case ACTION_HOTLINE:
      // On a PC this opens the page in button mode at any time, but in download mode only while no
      // data has been requested.
      if ((!isGetData || loadScreen) && mSystem::clientType == mSystem::PC) GameMidlet::platformRequest(linkweb + "/");
      break;
    case ACTION_ASK_DELETE_DATA:
      GameCanvas::startYesNoDlg(txt(mResources::deletaDataNote),
                                std::make_shared<Command>(mResources::YES, this, ACTION_DELETE_DATA, std::any{}),
                                std::make_shared<Command>(mResources::NO, this, ACTION_KEEP_DATA, std::any{}));
      break;
    case ACTION_DELETE_DATA:
      // Values already read from the records stay in memory, hence the restart prompt that
      // follows.
      Rms::clearAll();
      GameCanvas::startOK(mResources::plsRestartGame, GameCanvas::ACTION_RESTART, {});
      break;
    case ACTION_KEEP_DATA:
      InfoDlg::hide();
      GameCanvas::currentDialog.reset();
      break;
    case ACTION_SERVER_GRID:
      if (!GameCanvas::serverScr) GameCanvas::serverScr = std::make_shared<ServerScr>();
      GameCanvas::serverScr->switchToMe();
      break;
    default: break;
  }
}

// ---- Tick, keys, paint -----------------------------------------------------

void ServerListScreen::update() {
  if (waitToLogin) {
    tWaitToLogin += 1;
    // The server is selected at update 50 and the login sent at 100, which leaves the connection
    // time to come up. selectServer sets flagServer to 30 and this same call lowers it to 29, so
    // the wait dialog closes at update 79, before the login.
    if (tWaitToLogin == 50) selectServer();
    if (tWaitToLogin == 100) {
      loginScreen()->doLogin();
      Service::gI().finishUpdate();
      waitToLogin = false;
      tWaitToLogin = 0;
    }
  }
  if (flagServer > 0) {
    flagServer -= 1;
    if (flagServer == 0) GameCanvas::endDlg();
  }
  for (size_t i = 0; i < cmd.size(); ++i) cmd[i]->isFocus = static_cast<int>(i) == selected;
  GameScr::cmx += 1;
  GameCanvas::updateBG();
  if (!loadScreen && (bigOk || percent >= 100)) cmdDownload.reset();
  mScreen::update();
}

void ServerListScreen::updateKey() {
  // An action may replace the current screen; keep this one alive until done.
  const auto self = weak_from_this().lock();
  updateDeleteData();
  if (const auto hotline = cmdCallHotline; hotline && hotline->isPointerPressInside()) hotline->performAction();
  if (loadScreen) {
    // An action such as choosing a server rebuilds cmd while this loop runs. The copy keeps both
    // the loop and the pressed button valid.
    const auto buttons = cmd;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const auto& c = buttons[i];
      if (!c->isPointerPressInside()) continue;
      platform::Log::info("Clicked button " + std::to_string(i) + ": " + c->caption +
                          " idAction=" + std::to_string(c->idAction));
      c->performAction();
    }
  } else if (const auto download = cmdDownload; download && download->isPointerPressInside()) {
    download->performAction();
  }
  if (!GameCanvas::isTouch && !cmd.empty()) {
    const int n = static_cast<int>(cmd.size());
    auto& pressed = GameCanvas::keyPressed;
    if (pressed[CanvasKey::PAD_DOWN] || pressed[CanvasKey::PAD_UP]) {
      // Wraps at both ends: with five buttons, up from 0 gives (0 + 4) % 5 = 4 and down from 4
      // gives 0. Down wins if both keys are set.
      selected = (selected + (pressed[CanvasKey::PAD_DOWN] ? 1 : n - 1)) % n;
      // Cleared so that one press moves the focus one step and the base class does not see the key
      // again.
      pressed[CanvasKey::PAD_DOWN] = pressed[CanvasKey::PAD_UP] = false;
      processInput();
    }
  }
  if (!isWait) mScreen::updateKey();
}

void ServerListScreen::paint(mGraphics& g) {
  if (loadScreen) {
    GameCanvas::paintBGGameScr(g);
  } else {
    g.setColor(0);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  }
  drawShadowed(g, linkweb, 5, 2, mFont::LEFT);
  drawShadowed(g, "v" + GameMidlet::DISPLAY_VERSION + "(" + std::to_string(mGraphics::zoomLevel) + ")", 5, 15,
               mFont::LEFT);
  if (cmdDeleteRMS) drawShadowed(g, txt(mResources::xoadulieu), GameCanvas::w - 2, GameCanvas::h - 15, mFont::RIGHT);
  if (loadScreen) {
    if (!GameCanvas::currentDialog) {
      const int n = static_cast<int>(cmd.size());
      // Places the title's centre 43 above the top of the first button, but never higher than 25.
      // With hh 120 and five buttons it is at 30 and the column starts at 73.
      g.drawImage(LoginScr::imgTitle, GameCanvas::hw, std::max(25, GameCanvas::hh - 15 * n - 15),
                  mGraphics::HCENTER | mGraphics::VCENTER);
      for (const auto& c : cmd) c->paint(g);
      if (const auto server = button(ACTION_SERVER_GRID); server && GameScr::imgRoomStat) {
        const int textW = mFont::tahoma_7b_dark ? mFont::tahoma_7b_dark->getWidth(server->caption) : 0;
        const int x = (GameCanvas::w - textW) / 2 - 10;
        // testConnect picks one of the 7-pixel icons stacked in the image, so 1 starts at row 7.
        // At -1 the icon at row 14 blinks instead, shown for 9 of every 20 ticks.
        if (testConnect != -1) {
          g.drawRegion(GameScr::imgRoomStat, 0, testConnect * 7, 7, 7, mGraphics::TRANS_NONE, x, server->y + 9,
                       mGraphics::TOP | mGraphics::LEFT);
        } else if (GameCanvas::gameTick % 20 >= 11) {
          g.drawRegion(GameScr::imgRoomStat, 0, 14, 7, 7, mGraphics::TRANS_NONE, x, server->y + 9,
                       mGraphics::TOP | mGraphics::LEFT);
        }
      }
    }
  } else {
    paintDownload(g);
  }
  mScreen::paint(g);
}

void ServerListScreen::paintDownload(mGraphics& g) {
  const auto& font = mFont::tahoma_7b_white;
  if (!bigOk) {
    g.drawImage(LoginScr::imgTitle, GameCanvas::hw, GameCanvas::hh - 32, mGraphics::HCENTER | mGraphics::VCENTER);
  }
  if (isGetData) {
    if (cmdDownload) cmdDownload->paint(g);
    if (font) {
      font->drawString(g, mResources::downloading_data + std::to_string(percent) + "%", GameCanvas::hw,
                       GameCanvas::hh + 24, mFont::CENTER);
    }
    const int x = GameCanvas::hw - 50;
    const int y = GameCanvas::hh + 45;
    g.setColor(0x7F7F7F);
    g.fillRect(x, y, 100, 5);
    g.setColor(0x4CC7F5);
    // The bar is 100 wide, one pixel for each percent, and the clamp keeps it inside its grey
    // track.
    g.fillRect(x, y, std::clamp(percent, 0, 100), 5);
  } else {
    if (font) font->drawString(g, txt(mResources::taidulieudechoi), GameCanvas::hw, GameCanvas::hh + 24, mFont::CENTER);
    if (cmdDownload) cmdDownload->paint(g);
  }
}

}  // namespace CLIENT_NS
