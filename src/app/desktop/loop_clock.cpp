#include "app/desktop/loop_clock.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/sdl/sdl_includes.h"

namespace app {

double SdlLoopClock::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void SdlLoopClock::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool SdlLoopClock::WaitForEvent(double seconds) {
    // Whole milliseconds, rounded up so a deadline is never woken for just before it.
    constexpr double kLongest = 3600;  // a wait past that simply begins again
    const int ms = seconds < 0 ? -1 : int(std::ceil(std::min(seconds, kLongest) * 1000));
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

}  // namespace app
