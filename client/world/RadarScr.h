#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IActionListener.h"
#include "client/world/Info_RadaScr.h"

namespace CLIENT_NS {

class ChatPopup;
class Command;
class mGraphics;

// The card radar: the own cards as the server lists them, one row each
// (icon, name, rank, level, amounts, a mark while in use), the chosen
// card's details in a bubble beside the list. Up and down or a tap choose a
// card; use (or stop, for a card in use) asks the server, whose answer
// marks the card; back shows the game screen again. A card not owned yet
// (level 0) cannot be used.
class RadarScr : public mScreen, public IActionListener {
 public:
  enum Action : int {
    ACTION_USE = 1,
    ACTION_BACK = 2,
  };
  // The first byte of Service::SendRada: ask for the cards, use a card, stop
  // using it.
  static constexpr int kAskCards = 0, kUseCard = 1, kStopCard = 2;
  // Rows: their left edge, the top of the first, height and gap.
  static constexpr int kListX = 6, kListY = 24, kRowH = 28, kRowGap = 2;
  // Colours of the screen, a row, the chosen row and the in-use mark.
  static constexpr int kBackColour = 0x1C2A38, kRowColour = 0xE8DCC0, kChosenColour = 0xF8C860, kInUseColour = 0x30B040;
  // Width of the in-use mark at a row's left edge.
  static constexpr int kMarkW = 4;

  static inline std::shared_ptr<RadarScr> instance;
  static RadarScr& gI() {
    if (!instance) instance = std::make_shared<RadarScr>();
    return *instance;
  }

  static inline MyVector<std::shared_ptr<Info_RadaScr>> list;
  // The cards in use.
  static inline MyVector<std::shared_ptr<Info_RadaScr>> listUse;
  // Cards owned (with a level) and cards in all.
  static inline int num = 0, numMax = 0;

  // The chosen row and the list's scroll offset (pixels).
  int selected = 0;
  int cmy = 0;
  std::shared_ptr<Command> cmdUse, cmdBack;

  RadarScr();

  static std::shared_ptr<Info_RadaScr> find(int16_t id);
  // The server's card list: it replaces the lists and the radar is shown.
  static void SetRadarScr(MyVector<std::shared_ptr<Info_RadaScr>> cards);
  static void SetListUse();
  static void SetNum();
  // Asks the server for the cards; its answer shows the radar.
  static void request();
  // A card changed: the commands and the bubble follow (when shown).
  static void refresh();

  // The chosen card, or null.
  std::shared_ptr<Info_RadaScr> chosen() const;
  // The list's width and the top of row i on screen.
  static int listWidth();
  int rowY(int i) const;

  void perform(int idAction, const std::any& p) override;
  void update() override;
  void updateKey() override;
  void paint(mGraphics& g) override;

 private:
  void show();
  void choose(int row);
  // The use command's caption and the chosen card's bubble.
  void renew();
  void paintRow(mGraphics& g, const Info_RadaScr& card, int y, bool isChosen);
  int visibleRows() const;
  static int bubbleWidth();

  std::shared_ptr<ChatPopup> detail;
};

}  // namespace CLIENT_NS
