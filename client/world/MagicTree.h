#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

class Image;

// The magic bean tree of the own home: an NPC of template 4 that the map
// entry makes and the game screen keeps as GameScr::magicTree. It stands and
// is drawn like any NPC. The server sends its level, beans and growth timer.
class MagicTree : public Npc {
 public:
  static constexpr int kTemplateId = 4;
  MagicTree(int npcId, int status, int cx, int cy, int templateId, int avatar)
      : Npc(npcId, status, cx, cy, templateId, avatar) {}

  // Painted as an NPC, or by reduced graphics as its stand-in.
  void paint(mGraphics& g) override;

  // A ripe bean on the tree; none until loaded.
  static inline std::shared_ptr<Image> imgPea;

  int id = 0;
  std::string name;
  int level = 0;
  int currPeas = 0, maxPeas = 0;  // beans on the tree, and room for
  std::string strInfo;            // shown with the tree
  int seconds = 0;                // until the next bean or the upgrade's end
  int64_t lastSeconds = 0;        // when seconds was set
  std::vector<int> peaPostionX, peaPostionY;  // bean places on the tree
  bool isUpdate = false;          // upgrading
  bool isUpdateTree = false;      // an upgrade is running
  bool isPeasEffect = false;      // the bean effect plays
};

}  // namespace CLIENT_NS
