#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Char.h"
#include "client/world/NpcTemplate.h"

namespace CLIENT_NS {

class EffectCharPaint;

// A non-player character: a character drawn from its template's parts, with
// its name above it.
class Npc : public Char {
 public:
  // Shop kinds.
  static constexpr int BINH_KHI = 0;
  static constexpr int PHONG_CU = 1;
  static constexpr int TRANG_SUC = 2;
  static constexpr int DUOC_PHAM = 3;
  static constexpr int TAP_HOA = 4;
  static constexpr int THU_KHO = 5;
  static constexpr int DA_LUYEN = 6;

  static inline std::vector<std::shared_ptr<NpcTemplate>> arrNpcTemplate;
  static inline bool gumoEff = false;
  static inline int tGumoEff = 0;
  // Frames of the task mark over the NPC of the current task step (none
  // until the game data holds them); each NPC's indexEffTask walks them.
  static inline std::shared_ptr<EffectCharPaint> effTask;
  static inline int shock_x = 0, shock_y = 0, shock_scr = 0;

  std::shared_ptr<NpcTemplate> template_;  // `template` (a keyword here)
  int npcId = 0;
  bool isFocus = true;
  int sys = 0;
  int duaHauIndex = 0;
  int dyEff = 0;
  std::vector<int> duahau;
  int seconds = 0;
  int64_t last = 0, cur = 0;
  int idItem = 0;

  // An NPC of template arrNpcTemplate[templateId] (none when npcId is -1 or
  // the id lies outside the table) standing at (cx, cy) in the given state.
  Npc(int npcId, int status, int cx, int cy, int templateId, int avatar);

  // Drops the task marks of the zone's NPCs.
  static void clearEffTask();

  // Template id, or -1 without a template.
  int templateId() const { return template_ ? template_->npcTemplateId : -1; }
  // The growth stage of a planted NPC and the seconds until the next one.
  void setStatus(int8_t status, int time);
  void update() override;
  void paint(mGraphics& g) override;
  void paintShadow(mGraphics& g) override;
  void paintName(mGraphics& g);
};

}  // namespace CLIENT_NS
