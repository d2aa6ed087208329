#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/TextLayout.h"

namespace CLIENT_NS {

// The labels one painter draws, laid out and kept from frame to frame: a
// label asked for again with the same text and style is not laid out again,
// and one that was not asked for during a frame is dropped at its end. What
// a label shows comes only from its text and style, so a painter whose rows
// change their wording needs nothing more than asking for the new text.
class TextLayouts {
 public:
  // The label laid out with style, kept until the end of the next frame
  // that does not ask for it.
  const TextLayout& get(const TextStyle& style, std::string_view text);
  // Drops the labels not asked for since the last call.
  void endFrame();
  void clear();
  // How many times a label was laid out (not found kept).
  int64_t layouts() const { return layouts_; }

 private:
  struct Kept {
    std::unique_ptr<TextLayout> layout;
    bool used = false;
  };
  std::vector<Kept> kept_;
  int64_t layouts_ = 0;
};

}  // namespace CLIENT_NS
