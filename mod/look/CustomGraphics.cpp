#include "mod/look/CustomGraphics.h"

namespace CLIENT_NS {

void CustomGraphics::PaintItemEffectInPanel(mGraphics&, int, int, int, int, const std::shared_ptr<Item>&) {}
void CustomGraphics::PaintItemOptions(mGraphics&, Panel&, const std::shared_ptr<Item>&, int) {}

}  // namespace CLIENT_NS
