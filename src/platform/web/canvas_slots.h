#pragma once
// The numbers the canvas renderer writes for each item of a frame, by name. The page reads them
// by the same names: the site builder (src/app/web/make_site.py) reads this enum and writes it
// into the page's script, so the two sides cannot drift apart. Append new slots before kCount.
namespace platform::canvas {

enum Slot : int {
    kKind,                          // 0 a quad, 1 a text
    kX0, kY0, kX1, kY1, kX2, kY2, kX3, kY3,  // corners bottom-left, bottom-right, top-right, top-left (y up)
    kRed, kGreen, kBlue, kAlpha,
    kClipOn, kClipLeft, kClipBottom, kClipRight, kClipTop,
    kPicture,                       // the picture's number, -1 for a plain colour
    kText,                          // the text's number, -1 for a quad
    kTextWidth, kTextHeight,        // a text's rectangle in screen pixels
    kTextSize,                      // its font's whole pixel size
    kTextLayout,                    // its alignment times 2, plus 1 when it wraps
    kCount
};

// The page's drawing loop steps through a frame by this many numbers an item.
static_assert(kCount == 24, "a new slot changes the frame's width: the page picks it up from this enum when the site is built");

}  // namespace platform::canvas
