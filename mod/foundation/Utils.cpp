/*
 * Answers one press of the back key by closing at most one layer, tested in a fixed order, and
 * hands the press to the client when no test matched.
 */
#include "mod/foundation/Utils.h"

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/MsgDlg.h"

namespace CLIENT_NS {

void Utils::CheckBackButtonPress() {
  if (GameCanvas::panel && GameCanvas::panel->isShow) {
    GameCanvas::panel->hide();
    return;
  }
  if (GameCanvas::panel2 && GameCanvas::panel2->isShow) {
    // hide drops the second panel: it lives on in this copy until it returns.
    const auto second = GameCanvas::panel2;
    second->hide();
    return;
  }
  // Swallows the press, so no dialog, chat line or menu closes while the box shows.
  if (InfoDlg::isShow) return;
  if (std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog)) {
    GameCanvas::endDlg();
    return;
  }
  if (ChatTextField::gI().isShow) {
    ChatTextField::gI().close();
    return;
  }
  if (GameCanvas::menu.showMenu) {
    GameCanvas::menu.doCloseMenu();
    return;
  }
  GameCanvas::checkBackButton();
}

}  // namespace CLIENT_NS
