#pragma once
#include <utility>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// A small companion that follows the own character: a few small images
// played in turn.
class PetFollow {
 public:
  int cmx = 0, cmy = 0;  // map position
  int dir = 1;
  int f = 0;
  std::vector<int> smallID;  // small-image ids of its frames
  // The image the server names, its frame order and frame size.
  int imgId = -1;
  std::vector<int> frames;
  int fW = 0, fH = 0;
  void SetImg(int id, std::vector<int> frameOrder, int w, int h) {
    imgId = id;
    smallID = {id};
    frames = std::move(frameOrder);
    fW = w;
    fH = h;
  }
  // Leaves its owner.
  void remove() { smallID.clear(); }

  void update() {
    if (!smallID.empty()) f = (f + 1) % static_cast<int>(smallID.size() * 4);
  }
  void paint(mGraphics& g);
};

}  // namespace CLIENT_NS
