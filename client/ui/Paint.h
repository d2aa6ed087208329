#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Command;
class Image;
class mGraphics;

// Interface colours and the painters of the standard frames: the soft-key
// bar, the framed box, the ornamented pop-up box and the plain panel frame.
class Paint {
 public:
  static constexpr int COLORBACKGROUND = 0xF0E6C3;
  static constexpr int COLORLIGHT = 0xF9FF4A;
  static constexpr int COLORDARK = 0x3C1400;
  static constexpr int COLORBORDER = 0xE84F00;
  static constexpr int COLORFOCUS = 0xFFFFFF;
  // Height of the soft-key bar; the canvas makes it 15 on short screens.
  static inline int hTab = 24;
  // Width of the last soft-key caption measured by paintCmdBar.
  static inline int lenCaption = 0;
  // Pop-up ornaments: four corners, then the top and bottom centre pieces.
  static inline std::array<std::shared_ptr<Image>, 6> goc{};
  static inline std::shared_ptr<Image> imgCheck;

  // Loads the ornaments (and the check mark on first use).
  static void loadbg();
  void paintCmdBar(mGraphics& g, const std::shared_ptr<Command>& left, const std::shared_ptr<Command>& center,
                   const std::shared_ptr<Command>& right);
  void paintTabSoft(mGraphics&) {}
  void paintFrameSimple(int x, int y, int w, int h, mGraphics& g);
  void paintFrame(int x, int y, int w, int h, mGraphics& g);
  void paintInputDlg(mGraphics& g, int x, int y, int w, int h, const std::vector<std::string>& str);
  void paintPopUp(int x, int y, int w, int h, mGraphics& g);
};

}  // namespace CLIENT_NS
