#pragma once
// The window's first size: the game's screen, scaled down whole to fit the display's usable
// area, leaving room for the window's frame and title bar.

namespace app {

struct WindowSize {
    int width = 0, height = 0;
};

// `usableWidth` x `usableHeight`: the display minus panels; 0 or less when unknown (the screen
// size is kept). Never larger than the screen, never smaller than 1 pixel a side.
WindowSize FitWindow(int screenWidth, int screenHeight, int usableWidth, int usableHeight);

}  // namespace app
