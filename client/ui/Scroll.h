#pragma once
#include <array>

#include "client/core/Tab.h"
#include "client/ui/ScrollResult.h"

namespace CLIENT_NS {

// The vertical list scroller: pointer presses, drags and flicks become a
// scroll offset (cmy) with easing and coasting; taps and long presses select
// a row. Owners call updateKey and updatecm once per tick.
class Scroll {
 public:
  int cmtoX = 0, cmtoY = 0;
  int cmx = 0, cmy = 0;
  int cmvx = 0, cmvy = 0;
  int cmdx = 0, cmdy = 0;
  int xPos = 0, yPos = 0, width = 0, height = 0;
  int cmxLim = 0, cmyLim = 0;
  int pointerDownTime = 0;
  // Pointer y at the press; -1000 once the press made a selection.
  int pointerDownFirstX = 0;
  // The last three pointer y values, newest first.
  std::array<int, 3> pointerDownLastX{};
  bool pointerIsDowning = false;
  bool isDownWhenRunning = false;
  // Coasting speed: +-1000 after a flick, decaying.
  int cmRun = 0;
  int selectedItem = 0;
  int ITEM_SIZE = 0;
  int nITEM = 0;
  int ITEM_PER_LINE = 0;
  bool styleUPDOWN = true;

  // Stores the layout and recomputes the limits; the offsets stay.
  void setStyle(int nItem, int ITEM_SIZE, int xPos, int yPos, int width, int height, bool styleUPDOWN,
                int ITEM_PER_LINE);
  void clear();
  // Glides so that the row at offset to sits in the middle.
  void moveTo(int to);
  // One tick of coasting and easing.
  void updatecm();
  // One tick of pointer handling.
  ScrollResult updateKey();

  // The motion every scrolling list shares. One tick of a fling of speed
  // run (hundredths of a pixel per tick) moving the target to within
  // 0..lim, and at with it while inside; the speed loses a tenth a tick and
  // ends below a ninth of 1000.
  static void coast(int& to, int& at, int& run, int lim);
  // One tick of easing at toward to: a quarter of the gap, the fraction kept
  // in a 4-bit remainder.
  static void ease(int to, int& at, int& step, int& remainder);

 private:
  int rowAt(int base) const;
};

}  // namespace CLIENT_NS
