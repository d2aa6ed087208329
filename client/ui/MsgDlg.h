#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/Dialog.h"

namespace CLIENT_NS {

class Command;
class Scroll;
class mFont;
class mGraphics;

// The message dialog: rows of coloured, aligned text parsed from the row
// markup, with item icons and quantities, rules, a scroller for long texts,
// a wait spinner, a self-closing timer and the reward-opening effect.
//
// Row markup, per source row (rows split at "\n", "\r" removed):
//   "|" colour "|" [align "|"]  colour (carried to later rows) and alignment
//                               0 left, 1 right, 2 centre
//   "[icon:" id "]"              small-image icon at the row's left
//   "x" number " " name          quantity token and name (icon rows)
//   "--"...                      a horizontal rule
class MsgDlg : public Dialog {
 public:
  static constexpr int EFF_MAX_TICK = 30;

  std::vector<std::string> info;
  std::vector<std::shared_ptr<mFont>> fonts;
  std::vector<int> aligns;
  std::vector<int> iconIDs;
  std::vector<std::string> qtyStrs;
  std::vector<std::string> nameStrs;
  std::vector<bool> isGoldList;
  std::shared_ptr<Scroll> scr;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  int itemH = 13;
  bool isWait = false;
  int h = 0;
  int padLeft = 35;
  // Milliseconds at which the dialog closes itself; -1 never.
  int64_t time = -1;
  bool isOpenReward = false;
  int effTick = 0;

  MsgDlg();

  void setInfo(const std::string& text, std::shared_ptr<Command> left, std::shared_ptr<Command> center,
               std::shared_ptr<Command> right);
  // Keeps the current buttons, the wait flag and the timer.
  void setInfo(const std::string& text);
  void show() override;
  // A please-wait message without buttons that closes itself after 5 s.
  void pleasewait();
  void update() override;
  void paint(mGraphics& g) override;
  // The box's top edge: above the soft keys, at least 10 from the top.
  int boxTop() const;

  // The row font of a colour code.
  static std::shared_ptr<mFont> getFont(int color);
  // Symbols replaced by the plain marks the fonts have; other characters
  // outside the fonts' range and control characters (but CR, LF) dropped.
  static std::string sanitizeString(std::string_view s);

  // One source row of the markup, read.
  struct MarkupRow {
    // What is shown: the row without its prefix and icon tag.
    std::string text;
    // The colour code of its prefix, which later rows keep.
    std::optional<int> colour;
    // The alignment of its prefix; without one the default applies.
    std::optional<int> align;
    // The id in the icon tag; -1 without a tag.
    int icon = -1;
    // The text starts as a list item ("-", "+", ">", "[*]" or "*").
    bool listItem = false;
  };
  // A prefix or tag whose number does not parse stays in the text.
  static MarkupRow parseRow(std::string_view row);
  // The quantity form of a display row, "x" digits " " name: the token up to
  // the blank and the trimmed name; nothing for any other text.
  struct Quantity {
    std::string qty;
    std::string name;
  };
  static std::optional<Quantity> parseQuantity(std::string_view line);

 private:
  void setupInfo(const std::string& text, std::shared_ptr<Command> left, std::shared_ptr<Command> center,
                 std::shared_ptr<Command> right);
  void placeButtons(int top);
  void paintRow(mGraphics& g, size_t idx, int rowX, int rowY, int rowW, int rowH);
  void paintRewardEffect(mGraphics& g);
};

}  // namespace CLIENT_NS
