#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"
#include "client/world/Effect2.h"

namespace CLIENT_NS {

class Command;
class Image;
class Npc;
class Scroll;
class mGraphics;

// A speech bubble near the bottom of the screen, kept in the effect list
// while it lives: an NPC's words, an NPC dialogue of several lines
// (currChatPopup), a big server message with its own scroller
// (serverChatPopUp), or the panel's item detail.
//
// Bubble rows: "--" a rule; "|" colour "|" [align "|"] text, the colour
// carried to later rows; "<" seconds ">" text a timer row.
class ChatPopup : public Effect2, public IActionListener, public std::enable_shared_from_this<ChatPopup> {
 public:
  int sayWidth = 100;
  int delay = 0;
  int sayRun = 0;
  std::vector<std::string> says;
  int cx = 0, cy = 0, ch = 0;
  int lim = 0;
  std::shared_ptr<Npc> c;
  int currentLine = 0;
  std::vector<std::string> lines;
  std::shared_ptr<Command> cmdNextLine;
  std::shared_ptr<Command> cmdMsg1, cmdMsg2;
  bool isShopDetail = false;
  int8_t starSlot = 0, maxStarSlot = 0;
  int mH = 10;
  int second = 0;
  int nMaxslot_duoi = 0, nMaxslot_tren = 0, nslot_duoi = 0;
  std::shared_ptr<Image> imgStar;
  int strY = 0;
  int iconID = 0;
  bool isClip = false;
  int pxx = 0, pyy = 0;

  // The shared one-second clock of timer rows.
  static inline int64_t curr = 0, last = 0;
  static inline std::shared_ptr<ChatPopup> currChatPopup;
  static inline std::shared_ptr<ChatPopup> serverChatPopUp;
  static inline std::optional<std::string> nextMultiChatPopUp;
  static inline std::shared_ptr<Npc> nextChar;
  static inline std::shared_ptr<Scroll> scr;
  static inline bool isHavePetNpc = false;
  // Ticks during which the next-line button is ignored.
  static inline int performDelay = 0;
  static inline int numSlot = 7;
  static inline int cmyText = 0;

  static std::shared_ptr<ChatPopup> addChatPopup(const std::string& chat, int howLong, std::shared_ptr<Npc> c);
  static std::shared_ptr<ChatPopup> addChatPopupWithIcon(const std::string& chat, int howLong, std::shared_ptr<Npc> c,
                                                         int idIcon);
  static void addChatPopupMultiLine(const std::string& chat, int howLong, std::shared_ptr<Npc> c);
  static void addNextPopUpMultiLine(const std::string& strNext, std::shared_ptr<Npc> next);
  static void addBigMessage(const std::string& chat, int howLong, std::shared_ptr<Npc> c);

  // Places and times the bubble; a bubble whose time is out (or an NPC
  // bubble replaced by a newer one) removes itself from the effect lists, so
  // callers iterate those lists by index or over a copy.
  void update() override;
  void paint(mGraphics& g) override;
  // 8000 next line or close; 1001 close the big message; 1000 open the link
  // given as argument (http and https only), then close the big message.
  void perform(int idAction, const std::any& p) override;
  // Keys and taps for the open dialogue, big message or item detail.
  void updateKey();
  // The bubble drawn inside another frame, scrolled by offset.
  void paintRada(mGraphics& g, int offset);
  void paintCmd(mGraphics& g);
  void doKeyText(int d);
  // A timer row's text, "<" n ">" text: the seconds left, a blank and the
  // text. The count runs down on the shared clock and starts again at n.
  std::string timerText(std::string_view row);

 private:
  void paintRows(mGraphics& g);
  void paintStars(mGraphics& g);
  void removeFromEffects();
  static void closeBigMessage();
};

}  // namespace CLIENT_NS
