#include "app/desktop/window_size.h"

#include <algorithm>
#include <cmath>

namespace app {

// What a window manager's frame and title bar take, at most, around the client area.
static constexpr int kFrameWidth = 16, kFrameHeight = 48;

WindowSize FitWindow(int screenWidth, int screenHeight, int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return {screenWidth, screenHeight};
    const double room = std::min(double(usableWidth - kFrameWidth) / screenWidth, double(usableHeight - kFrameHeight) / screenHeight);
    const double scale = std::clamp(room, 0.0, 1.0);
    return {std::max(1, int(std::floor(screenWidth * scale + 1e-6))), std::max(1, int(std::floor(screenHeight * scale + 1e-6)))};
}

}  // namespace app
