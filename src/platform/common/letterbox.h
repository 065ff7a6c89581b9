#pragma once
// Where the game's screen sits inside a larger area (a window, a render output): scaled to fit
// whole, centred, with bars on the two free sides.

namespace platform {

struct Letterbox {
    float offsetX = 0, offsetY = 0;  // top-left corner of the game's screen, outer pixels (y down)
    float scale = 1;                 // outer pixels per game pixel

    static Letterbox Fit(int outerWidth, int outerHeight, int screenWidth, int screenHeight);
};

}  // namespace platform
