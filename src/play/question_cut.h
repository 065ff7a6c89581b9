#pragma once
// How much of a question the band under the picture shows. The band draws its text no smaller
// than a phone can read; a question too long for it at that size is cut between characters and
// ends with an ellipsis (the question panel, a tap away, shows it whole). Each renderer lays texts
// out with fonts of its own, so the cut reckons with generous widths: full-width characters
// (Chinese, Japanese) an em each, others as the widest common letters of the game's fonts, and
// lines broken at spaces as the renderers break them.
#include <string>
#include <string_view>

namespace Varo {

// `text` when it fits a `width` x `height` box at `fontSize` (all in layout units), else its
// longest start that fits with "…" after it.
std::string CutToFit(std::string_view text, float width, float height, float fontSize);

}  // namespace Varo
