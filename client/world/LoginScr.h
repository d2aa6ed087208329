#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "client/ui/Image.h"
#include "client/ui/TField.h"

namespace CLIENT_NS {

class Command;
class mGraphics;

// The account screen: an account and a password field. OK remembers what
// was typed and goes back to the server list, whose play button logs in
// with doLogin. It also registers a new account, counts down a login wait
// the server imposed, and after a successful login stores or forgets the
// account (savePass). The password records are stored protected and never
// logged.
class LoginScr : public mScreen, public IActionListener {
 public:
  LoginScr();

  // Name of the chosen server.
  static inline std::string serverName;
  static inline std::shared_ptr<Image> imgTitle;
  // While set the screen ignores its keys and dialogs are not drawn.
  static inline bool isContinueToLogin = false;
  // A login request is outstanding: from the request (Service::login,
  // login2) until the game or the character creation shows, the server
  // refuses, delays or answers it with a text, or the connection ends.
  static inline bool isLoggingIn = false;
  // While logging in the server has this long after the request, and after
  // each message it sends, for its next message; else the login has timed
  // out (steady clock, platform::Time).
  static constexpr int64_t kLoginAnswerTimeoutMs = 15000;
  static inline int64_t lastLoginAnswer = 0;
  // Seconds left of a login wait the server imposed, and its clock (ms).
  static inline int16_t timeLogin = 0;
  static inline int64_t lastTimeLogin = 0;
  static inline int64_t currTimeLogin = 0;
  // A data set still to come from the server in this login.
  static inline bool isUpdateAll = false;
  static inline bool isUpdateData = false;
  static inline bool isUpdateMap = false;
  static inline bool isUpdateSkill = false;
  static inline bool isUpdateItem = false;

  std::shared_ptr<TField> tfUser = std::make_shared<TField>(this);
  std::shared_ptr<TField> tfPass = std::make_shared<TField>(this);
  // 0 the account field is focused, 1 the password field.
  int focus = 0;
  // Remember the account.
  bool isCheck = true;
  // Register mode.
  bool isRes = false;
  std::shared_ptr<Command> cmdLogin, cmdCheck, cmdFogetPass, cmdRes, cmdMenu, cmdBackFromRegister, cmdOK,
      cmdCallHotline;
  // Ticks left before a pending registration is given up.
  int t = 20;
  bool isRegistering = false;
  // Password sent with the last registration.
  std::string passRe;
  bool isFAQ = false;
  int tipid = -1;
  // The login in progress uses the guest account.
  bool isLogin2 = false;
  // Title drop-in.
  int v = 2, g = 0, ylogo = -40, dir = 1;
  // Vertical slide of the form.
  int yL = -50, defYL = 0;
  // Form: left and top of its frame, frame and field widths.
  int xLog = 0, yLog = 0, frameW = 180, wC = 160;

  // The scenery behind the login road's forms: a background from the clock
  // and the camera at its start; then a pixel to the right every tick,
  // starting again after three screen widths.
  static void prepareBackground();
  static void scrollBackground();

  // A login request went out: the login is outstanding from now.
  static void loginSent();
  // A message came from the server.
  static void heardFromServer();
  // The login is outstanding and the server sent nothing for
  // kLoginAnswerTimeoutMs. Messages still waiting in a session's queue
  // count as sent: a stalled main thread is no silent server.
  static bool loginTimedOut();

  // Why a registration of these texts is refused: the text to show, or none.
  static std::optional<std::string> registrationProblem(const std::string& account, const std::string& password);

  void switchToMe() override;
  void unLoad() override;
  // Logs in with the remembered account, else the guest account of the
  // chosen server.
  void doLogin();
  // After a successful login: stores the account, or forgets it.
  void savePass();
  // Stores what the fields hold as the remembered account: the account
  // trimmed, the password as typed.
  void rememberFields();
  // The tool list's change of account: a guest is asked first (the panel's
  // actions answer); otherwise back to this screen and the main session
  // closed.
  void backToRegister();
  void actRegister();
  void actRegisterLeft();
  // The screen's own command ids (perform's idAction).
  enum Action : int {
    ACTION_CALL_HOTLINE = 13,
    ACTION_OPEN_LINK = 1000,  // argument: the address
    ACTION_CLOSE_REGISTER_DIALOG = 1001,
    ACTION_FORGOT_PASSWORD = 1003,
    ACTION_SELECT_SERVER = 1004,
    ACTION_WEBSITE = 1005,
    ACTION_REMEMBER = 2001,
    ACTION_REGISTER = 2002,
    ACTION_MENU = 2003,
    ACTION_REGISTER_NEW = 2004,
    ACTION_OK = 2008,
    ACTION_SEND_REGISTER = 4000,
    ACTION_BACK_FROM_REGISTER = 10021,
  };
  void perform(int idAction, const std::any& p) override;
  void update() override;
  void updateKey() override;
  void keyPress(int keyCode) override;
  // Every key goes to the focused field.
  bool typesIntoField() const override { return true; }
  void paint(mGraphics& gr) override;

 private:
  bool guestOutsideRegister() const { return isLogin2 && !isRes; }
  void focusField(int index, bool withKeyboard);
  void updateFields();
  void layout();
  void checkRegister();
  void sendRegister();
};

}  // namespace CLIENT_NS
