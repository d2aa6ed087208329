/*
 * Keeps the clan message list in order and draws its rows. addMessage replaces or inserts a row
 * and clears finished bean requests on its way, update refreshes a row's age, and paint lays a row
 * out in two lines according to its type.
 */
#include "client/ui/ClanMessage.h"

#include "client/core/GameCanvas.h"
#include "client/core/RovinUtil.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/world/Member.h"

namespace CLIENT_NS {
namespace {

// Lines of a row: the name, then the text under it.
constexpr int kNameY = 1;
constexpr int kTextY = 11;
constexpr int kIndent = 3;

const std::shared_ptr<mFont>& nameFont(int role) {
  switch (role) {
    case Member::ROLE_LEADER: return mFont::tahoma_7b_red;
    case Member::ROLE_CO_LEADER: return mFont::tahoma_7b_green;
    case Member::ROLE_MEMBER: return mFont::tahoma_7b_green2;
    default: return mFont::tahoma_7b_dark;
  }
}

void draw(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int x, int y, int align) {
  if (font) font->drawString(g, text, x, y, align);
}

// Rows that are not requests have 0 of 0 by default; without the first test they would count as
// complete and be removed.
bool isComplete(const ClanMessage& m) { return m.maxCap != 0 && m.recieve == m.maxCap; }

}  // namespace

void ClanMessage::addMessage(const std::shared_ptr<ClanMessage>& cm, int index, bool upToTop) {
  if (!cm) return;
  auto& list = vMessage;
  for (int i = 0; i < list.size();) {
    const auto row = list.elementAt(i);
    // Tested before completeness, so a finished request that gets a new version is replaced in its
    // place and not dropped. The walk ends here, and finished rows further down stay.
    if (row && row->id == cm->id) {
      list.removeElementAt(i);
      list.insertElementAt(cm, upToTop ? 0 : i);
      return;
    }
    if (row && isComplete(*row)) {
      list.removeElementAt(i);
      // Leaves i alone, because the removal has moved the next row into this place.
      continue;
    }
    ++i;
  }
  if (index == -1) {
    list.addElement(cm);
  } else {
    list.insertElementAt(cm, 0);
  }
  // One row is added per call, so one removal is enough: a new top row over 20 others pushes out
  // the last.
  if (list.size() > kMaxMessages) list.removeElementAt(list.size() - 1);
}

std::string ClanMessage::requestCount() const {
  return " (" + std::to_string(recieve) + "/" + std::to_string(maxCap) + ")";
}

void ClanMessage::paint(mGraphics& g, int x, int y) {
  const auto& name = nameFont(role);
  const std::string ago = RovinUtil::getTimeAgo(timeAgo) + " " + mResources::ago;
  switch (type) {
    case TYPE_CHAT: {
      draw(name, g, playerName, x + kIndent, y + kNameY, mFont::LEFT);
      if (!chat.empty()) {
        // Shows only the first line, with dots when more follow.
        const std::string first = chat.size() > 1 ? chat[0] + "..." : chat[0];
        draw(color != 0 ? mFont::tahoma_7_red : mFont::tahoma_7_grey, g, first, x + kIndent, y + kTextY, mFont::LEFT);
      }
      const int listWidth = GameCanvas::panel ? GameCanvas::panel->wScroll : Panel::WIDTH_PANEL;
      draw(mFont::tahoma_7_grey, g, ago, x + listWidth - kIndent, y + kNameY, mFont::RIGHT);
      break;
    }
    case TYPE_REQUEST_PEA:
      draw(name, g, playerName + requestCount(), x + kIndent, y + kNameY, mFont::LEFT);
      draw(mFont::tahoma_7_blue, g, mResources::request_pea + " " + ago, x + kIndent, y + kTextY, mFont::LEFT);
      break;
    case TYPE_REQUEST_JOIN:
      draw(name, g, playerName, x + kIndent, y + kNameY, mFont::LEFT);
      draw(mFont::tahoma_7_blue, g, mResources::request_join_clan, x + kIndent, y + kTextY, mFont::LEFT);
      break;
    default: break;
  }
}

void ClanMessage::update() {
  // Without a sending time the age keeps its earlier value.
  if (time == 0) return;
  // Milliseconds become seconds before the subtraction: a clock of 1000090000 and a time of
  // 1000030 give 60.
  timeAgo = static_cast<int>(static_cast<int32_t>(mSystem::currentTimeMillis() / 1000 - time));
}

void ClanMessage::perform(int, const std::any&) {}

}  // namespace CLIENT_NS
