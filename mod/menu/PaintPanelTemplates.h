#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;
class mFont;
class mGraphics;

// The painting that the custom pages share: a one-line tab header, and rows
// of a caption over a description.
class PaintPanelTemplates {
 public:
  static constexpr int kHeaderLineColour = 0xCE5E0C;
  static constexpr int kRowColour = 0xE7DFD2, kSelectedRowColour = 0xF9FF4A;

  // header in the band of the tab buttons, over a one-pixel line; only while
  // the panel shows.
  static void PaintTabHeaderTemplate(Panel& panel, mGraphics& g, std::string_view header);

  // One row per element of collection: getCaption(element) (after "3. " for
  // the third row when captionIndex is set) over getDescription(element).
  // Nothing but the clip is set when collection is null or its count is not
  // the panel's row count (the list changed since its tab was set up).
  template <std::ranges::random_access_range Collection, class Caption, class Description>
  static void PaintCollectionCaptionAndDescriptionTemplate(Panel& panel, mGraphics& g, const Collection* collection,
                                                           Caption getCaption, Description getDescription,
                                                           bool captionIndex) {
    const auto at = [collection](size_t i) -> decltype(auto) {
      return *std::next(std::ranges::begin(*collection), static_cast<std::ptrdiff_t>(i));
    };
    paintCaptionRows(
        panel, g, collection ? static_cast<long>(std::ranges::size(*collection)) : -1,
        [&](size_t i) { return std::string(getCaption(at(i))); },
        [&](size_t i) { return std::string(getDescription(at(i))); }, captionIndex);
  }

  // The same rows over count elements, each filled with rowColour(row)
  // (which sees panel.selected itself).
  using RowColour = std::function<int(size_t row)>;
  static void PaintColouredRows(Panel& panel, mGraphics& g, long count,
                                const std::function<std::string(size_t)>& caption,
                                const std::function<std::string(size_t)>& description, bool captionIndex,
                                const RowColour& rowColour) {
    paintCaptionRows(panel, g, count, caption, description, captionIndex, rowColour);
  }

 // text and then tail as font draws them in width logical pixels: whole
  // when they fit, else text cut at its end, blanks trimmed, with "..." and
  // the tail after it, so that a label keeps its value. When the tail with
  // "..." does not fit either, the whole is cut so: "..." alone when not one
  // character fits, nothing when not even that does.
  static std::string fitted(mFont& font, std::string_view text, int width, std::string_view tail = {});

 // A row's caption: "{0}. " filled with row + 1 before it when numbered.
  static std::string rowCaption(size_t row, std::string_view caption, bool numbered);

 private:
  // count -1: no collection.
  static void paintCaptionRows(Panel& panel, mGraphics& g, long count, const std::function<std::string(size_t)>& caption,
                               const std::function<std::string(size_t)>& description, bool captionIndex,
                               const RowColour& rowColour = {});
};

}  // namespace CLIENT_NS
