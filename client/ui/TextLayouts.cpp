#include "client/ui/TextLayouts.h"

#include <algorithm>

namespace CLIENT_NS {

const TextLayout& TextLayouts::get(const TextStyle& style, std::string_view text) {
  // A painter draws a handful of labels: a scan is cheaper than a lookup
  // structure that would allocate.
  for (Kept& k : kept_) {
    if (k.layout->isFor(style, text)) {
      k.used = true;
      return *k.layout;
    }
  }
  Kept k{std::make_unique<TextLayout>(), true};
  k.layout->set(style, text);
  ++layouts_;
  kept_.push_back(std::move(k));
  return *kept_.back().layout;
}

void TextLayouts::endFrame() {
  std::erase_if(kept_, [](const Kept& k) { return !k.used; });
  for (Kept& k : kept_) k.used = false;
}

void TextLayouts::clear() { kept_.clear(); }

}  // namespace CLIENT_NS
