// The presentation hooks: custom backgrounds behind the game screen, the
// skill cooldown sweep, the hidden interface, Vietnamese typing and reduced
// graphics. Each answers at once while its features are off, so the per-draw
// and per-object hooks cost a call and a test.
#include <memory>

#include "client/core/GameCanvas.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Skill.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/CustomGraphics.h"
#include "mod/look/GraphicsReducer.h"
#include "mod/look/HideGameUI.h"
#include "mod/look/PaintControllerButtons.h"
#include "mod/look/VietnameseInput.h"

namespace CLIENT_NS {
namespace {

// The cooldown sweep's box, centred on the icon, and its shades.
constexpr int kCooldownBox = 22;
const EngineColor kCooldownSweep{0, 0, 0, 0.6f};
const EngineColor kCannotUseSweep{1, 0, 0, 0.6f};
// The red flash of a skill that cannot be used yet: on for half of every
// six ticks.
constexpr int kFlashTicks = 6;

bool reducedAbove(ReduceGraphicsLevel level) {
  return static_cast<int>(GraphicsReducer::Level()) > static_cast<int>(level);
}

}  // namespace

bool GameEvents::OnMGraphicsDrawImage(const Image* image) {
  if (HideGameUI::isEnabled && !HideGameUI::ShouldDrawImage(image)) return true;
  return GraphicsReducer::IsEnabled() && !GraphicsReducer::ShouldDrawImage(image);
}

bool GameEvents::OnSkillPaint(const std::shared_ptr<Skill>& skill, int x, int y, mGraphics& g) {
  if (HideGameUI::isEnabled) return true;
  if (!skill) return false;
  skill->paintIcon(x, y, g);
  const int64_t left = skill->coolDownLeft();
  if (left <= 0 || skill->coolDown <= 0) return true;
  // The share still to wait, swept clockwise over the icon; red on the
  // flashes of a skill that cannot be used yet.
  const bool flash = skill->paintCanNotUseSkill && GameCanvas::gameTick % kFlashTicks < kFlashTicks / 2;
  const float share = static_cast<float>(left) / static_cast<float>(skill->coolDown);
  CustomGraphics::drawCooldownRect(g, static_cast<float>(x), static_cast<float>(y), kCooldownBox, kCooldownBox, share,
                                   flash ? kCannotUseSweep : kCooldownSweep);
  return true;
}

bool GameEvents::OnGameScrPaintSelectedSkill(GameScr& screen, mGraphics& g) {
  if (HideGameUI::isEnabled) return true;
  PaintControllerButtons::PaintSelectedSkill(screen, g);
  return false;
}

bool GameEvents::OnPaintBgGameScr(mGraphics& g) {
  const bool custom = CustomBackground::isEnabled && !CustomBackground::customBgs.empty();
  if (!custom && !GraphicsReducer::IsEnabled()) return false;
  g.setColor(0x000000);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  if (custom) CustomBackground::Paint(&g);
  return true;
}

bool GameEvents::OnTFieldKeyTyped(const std::string& text, std::string& result, int& caretPos, int inputType) {
  return VietnameseInput::ToVietnamese(text, result, caretPos, inputType);
}

// ---- Reduced graphics.
bool GameEvents::OnTileMapPaintTile(mGraphics& g) { return GraphicsReducer::OnTileMapPaintTile(g); }
bool GameEvents::OnTileMapPaintOutTile() { return GraphicsReducer::OnTileMapPaintOutTile(); }
bool GameEvents::OnGameScrPaintBgItem() { return GraphicsReducer::OnGameScrPaintBgItem(); }
bool GameEvents::OnBgItemPaint() { return GraphicsReducer::OnBgItemPaint(); }
bool GameEvents::OnGameScrPaintEffect() { return GraphicsReducer::OnGameScrPaintEffect(); }
bool GameEvents::OnEffectPaint() { return GraphicsReducer::OnEffectPaint(); }
bool GameEvents::OnServerEffectPaint() { return GraphicsReducer::OnServerEffectPaint(); }
bool GameEvents::OnBackgroundEffectAddEffect() { return GraphicsReducer::OnBackgroundEffectAddEffect(); }
bool GameEvents::OnBackgroundEffectInitCloud() { return GraphicsReducer::OnBackgroundEffectInitCloud(); }
bool GameEvents::OnBackgroundEffectPaintFog() { return GraphicsReducer::OnBackgroundEffectPaintFog(); }
bool GameEvents::OnBackgroundEffectPaintCloud2() { return GraphicsReducer::OnBackgroundEffectPaintCloud2(); }
bool GameEvents::OnBackgroundEffectUpdateFog() { return GraphicsReducer::OnBackgroundEffectUpdateFog(); }
bool GameEvents::OnBackgroundEffectUpdateCloud2() { return GraphicsReducer::OnBackgroundEffectUpdateCloud2(); }
bool GameEvents::OnCharPaint() { return GraphicsReducer::OnCharPaint(); }

bool GameEvents::OnCharPaintCharBody(Char& ch, mGraphics& g, int cx, int cy, int cdir, bool isPaintBag) {
  // The stand-ins begin at level 2; below it no shared owner is looked up.
  if (!reducedAbove(ReduceGraphicsLevel::Level1)) return false;
  return GraphicsReducer::OnCharPaintCharBody(ch.weak_from_this().lock(), g, cx, cy, cdir, isPaintBag);
}

bool GameEvents::OnCharPaintMount1(const Char& ch, mGraphics& g) { return GraphicsReducer::OnCharPaintMount1(ch, g); }
bool GameEvents::OnCharPaintMount2() { return GraphicsReducer::OnCharPaintMount2(); }
bool GameEvents::OnCharPaintEffect() { return GraphicsReducer::OnCharPaintEffect(); }
bool GameEvents::OnCharPaintEff_Pet() { return GraphicsReducer::OnCharPaintEff_Pet(); }
bool GameEvents::OnCharPaintEffFront() { return GraphicsReducer::OnCharPaintEffFront(); }
bool GameEvents::OnCharPaintEffBehind() { return GraphicsReducer::OnCharPaintEffBehind(); }
bool GameEvents::OnCharPaintAuraFront() { return GraphicsReducer::OnCharPaintAuraFront(); }
bool GameEvents::OnCharPaintAuraBehind() { return GraphicsReducer::OnCharPaintAuraBehind(); }
bool GameEvents::OnCharPaintSuperEffFront() { return GraphicsReducer::OnCharPaintSuperEffFront(); }
bool GameEvents::OnCharPaintSuperEffBehind() { return GraphicsReducer::OnCharPaintSuperEffBehind(); }
bool GameEvents::OnNpcPaint(Npc& npc, mGraphics& g) { return GraphicsReducer::OnNpcPaint(npc, g); }
bool GameEvents::OnMagicTreePaint(MagicTree& tree, mGraphics& g) { return GraphicsReducer::OnMagicTreePaint(tree, g); }
bool GameEvents::OnItemMapPaint(const ItemMap& item, mGraphics& g) { return GraphicsReducer::OnItemMapPaint(item, g); }
bool GameEvents::OnInfoMePaint(InfoMe& infoMe, mGraphics& g) { return GraphicsReducer::OnInfoMePaint(infoMe, g); }

}  // namespace CLIENT_NS
