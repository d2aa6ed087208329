/*
 * Each worker pass sends one line of the chat file, and the popup menu built here switches the
 * worker and opens its settings. A pass keeps its file reading outside the world lock, so slow
 * storage cannot hold up the game.
 */
#include "mod/automation/AutoChat.h"

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "platform/Text.h"

namespace CLIENT_NS {

void AutoChat::update(int) {
  // With the line "hello" and 42 drawn, the chat gets "pzk42: hello".
  const auto line = Setup::chatLine();
  if (!line) return;
  const WorldLock hold;
  Service::gI().chat(Setup::kMarker + std::to_string(Res::random(kMarkMin, kMarkEnd)) + ": " + *line);
}

void AutoChat::toggleFromMenu() {
  auto& worker = gI();
  worker.toggle();
  // Asked after the flip: a worker acting now was just switched on and has nothing to clean up.
  if (worker.IsActing()) return;
  Setup::clearStringTrash();
  if (GameScr::info1) GameScr::info1->addInfo(Strings::autoChatDisabled + "!", 0);
}

void AutoChat::showMenu() {
  MenuBuilder::make()
      ->addItem(Strings::autoChatTitle + ": \n" + Strings::OnOffStatus(gI().IsActing()), [] { toggleFromMenu(); })
      .addItem(Strings::inputContent, [] { Setup::openTextPrompt(); })
      .addItem(platform::text::format(Strings::delaySeconds, {Setup::delaySeconds(Setup::delayAutoChat)}),
               [] { Setup::openDelayPrompt(); })
      .addItem(Strings::viewContent,
               [] {
                 // Runs when the entry is chosen, so the dialog shows the file as it is then; no
                 // dialog opens if it cannot be read.
                 const auto lines = Setup::readLines();
                 if (!lines) return;
                 std::string text;
                 for (const auto& l : *lines) text += (text.empty() ? "" : "\n") + l;
                 GameCanvas::startOKDlg(Strings::autoChatContent + ":\n" + text);
               })
      .start();
}

}  // namespace CLIENT_NS
