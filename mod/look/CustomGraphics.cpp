/*
 * Builds the cooldown sector's mesh through the one shared UIImage, whose size, share and colour
 * are overwritten on each call, and draws it at once under the context's clip.
 */
#include "mod/look/CustomGraphics.h"

#include "client/ui/mGraphics.h"
#include "mod/look/UIImage.h"
#include "platform/Renderer.h"

namespace CLIENT_NS {

void CustomGraphics::drawCooldownRect(const mGraphics& g, float x, float y, float w, float h, float value,
                                      const EngineColor& color) {
  UIImage* image = UIImage::image.get();
  platform::Renderer* renderer = platform::Renderer::current();
  if (!image || !renderer) return;
  const auto z = static_cast<float>(mGraphics::zoomLevel);
  image->width = z * w;
  image->height = z * h;
  image->fillAmount = value;
  image->color = color;
  // The point is scaled first and the translation added as it stands: x 10 at zoom 2 with
  // translateX 5 gives 25.
  const float cx = z * x + (g.isTranslate ? static_cast<float>(g.translateX) : 0.0f);
  const float cy = z * y + (g.isTranslate ? static_cast<float>(g.translateY) : 0.0f);
  const auto mesh = image->PopulateMesh(cx, cy);
  if (mesh.empty()) return;
  const auto saved = renderer->clip();
  if (g.isClip) {
    // The clip was set under the translation in force then, as for every painter.
    const int dx = g.isTranslate ? g.clipTX : 0, dy = g.isTranslate ? g.clipTY : 0;
    renderer->setClip(platform::Rect{g.clipX + dx, g.clipY + dy, g.clipW, g.clipH});
  }
  renderer->drawTriangles(mesh);
  // Callers' later drawing depends on the renderer's clip, so the one found before is put back.
  renderer->setClip(saved);
}

}  // namespace CLIENT_NS
