/*
 * Brings the player back after a lost connection, as a state machine that Update advances frame by
 * frame. Watching turns into logging in when the connection is lost, logging in turns into going
 * back once the game screen is up on a live session, and going back ends in watching again, or in
 * a new countdown if the connection drops. OnGameScrUpdate supplies the return point that the last
 * stage steers to. All state is static.
 */
#include "mod/accounts/AutoLogin.h"

#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/ChatPopup.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/travel/ZiviController.h"
#include "platform/Text.h"

namespace CLIENT_NS {

void AutoLogin::Reset() {
  isEnabled = false;
  steps = STEP_WATCHING;
  lastTimeAttemptLogin = lastTimeUpdate = 0;
  lastMapID = lastZoneID = lastX = lastY = 0;
  recorded = false;
  clock = nullptr;
}

std::shared_ptr<const ModMenuItemBooleanConfig> AutoLogin::MenuItemConfig() {
  auto c = std::make_shared<ModMenuItemBooleanConfig>();
  c->ID = "AutoLogin_Toggle";
  c->Title = Strings::autoLoginTitle;
  c->Description = Strings::autoLoginDescription;
  c->GetValueFunc = [] { return isEnabled; };
  // Switching off midway freezes the current step; switching on again resumes from it, not from
  // watching.
  c->SetValueAction = [](bool value) { SetState(value); };
  return c;
}

int64_t AutoLogin::Now() { return clock ? clock() : mSystem::currentTimeMillis(); }

bool AutoLogin::IsConnectionLost() {
  if (!Session_ME::gI().isConnected()) return true;
  const auto& screen = GameCanvas::currentScreen;
  if (!screen) return true;
  if (screen == GameCanvas::serverScreen) return true;
  return std::dynamic_pointer_cast<LoginScr>(screen) != nullptr;
}

void AutoLogin::Update() {
  if (!isEnabled) return;
  if (steps == STEP_LOGGING_IN || steps == STEP_GOING_BACK) {
    const int64_t now = Now();
    // The gate holds only for logging in and going back; while watching, a loss is looked for in
    // every frame.
    if (now - lastTimeUpdate <= kTickGateMs) return;
    lastTimeUpdate = now;
    if (steps == STEP_LOGGING_IN) {
      AttemptLogin();
    } else {
      GotoLastMapAndZone();
    }
    return;
  }
  CheckForDisconnected();
}

void AutoLogin::OnGameScrUpdate() {
  // Recording stops outside the watching step; otherwise the place where the new login lands would
  // overwrite the point to return to.
  if (!isEnabled || steps != STEP_WATCHING) return;
  if (!Utils::IsGameTickBeat(kRecordTicks)) return;
  const Char& me = *Char::myCharz();
  lastMapID = TileMap::mapID;
  lastZoneID = TileMap::zoneID;
  lastX = me.cx;
  lastY = Utils::GetYGround(me.cx);
  recorded = true;
}

// The first attempt also waits the full countdown, since the attempt time is set to the moment of
// the loss.
void AutoLogin::StartCountdown() {
  lastTimeAttemptLogin = Now();
  if (GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
  ShowCountdown(lastTimeAttemptLogin);
  steps = STEP_LOGGING_IN;
}

void AutoLogin::ShowCountdown(int64_t now) {
  // Whole seconds only: 12,400 ms after the last attempt the dialog shows 30 - 12 = 18.
  const int64_t left = kRetrySeconds - (now - lastTimeAttemptLogin) / 1000;
  GameCanvas::startOKDlg(platform::text::format(Strings::autoLoginReattemptLoginIn, {std::to_string(left)}) + "!");
}

void AutoLogin::CheckForDisconnected() {
  if (IsConnectionLost()) StartCountdown();
}

void AutoLogin::AttemptLogin() {
  const auto& screen = GameCanvas::currentScreen;
  // Success is tested before the countdown, so a session that is back is not closed by the next
  // attempt. The null test keeps a missing screen from equalling a missing game screen.
  if (screen && screen == GameScr::instance && Session_ME::gI().isConnected()) {
    steps = STEP_GOING_BACK;
    return;
  }
  const int64_t now = Now();
  ShowCountdown(now);
  if (now - lastTimeAttemptLogin < kRetryMs) return;

  // Restarted before the login is tried, so a failed attempt is followed by another full wait.
  lastTimeAttemptLogin = now;
  if (std::dynamic_pointer_cast<LoginScr>(GameCanvas::currentScreen) && GameCanvas::serverScreen) {
    GameCanvas::serverScreen->switchToMe();
  }
  Session_ME::gI().close();
  Session_ME2::gI().close();
  if (!GameCanvas::loginScr) GameCanvas::loginScr = std::make_shared<LoginScr>();
  GameCanvas::connect();
  GameCanvas::loginScr->switchToMe();
  // The login the Play button makes: the remembered account, else this
  // server's guest account (whose login empties the remembered one).
  GameCanvas::loginScr->doLogin();
  GameCanvas::startWaitDlg();
}

// Does one correction per tick, in the order map, zone, place, and returns after each, so the next
// tick checks the result before moving on. Without a recorded point the character stays where the
// login put it.
void AutoLogin::GotoLastMapAndZone() {
  // A loss on the way back starts over.
  if (IsConnectionLost()) {
    StartCountdown();
    return;
  }
  if (recorded) {
    if (TileMap::mapID != lastMapID) {
      auto& travel = ZiviController::gI();
      // Travel spans many ticks; it is started only when idle, so a trip under way is not
      // restarted.
      if (!travel.IsActing()) travel.start(lastMapID);
      return;
    }
    if (TileMap::zoneID != lastZoneID) {
      Service::gI().requestChangeZone(lastZoneID, 0);
      return;
    }
    const Char& me = *Char::myCharz();
    if (Utils::Distance(me.cx, me.cy, lastX, lastY) > kArrivedDistance) {
      Utils::TeleportMyChar(lastX, lastY);
      return;
    }
  }
  Char::chatPopup.reset();
  ChatPopup::currChatPopup.reset();
  steps = STEP_WATCHING;
}

}  // namespace CLIENT_NS
