/*
 * Tells on stderr why no window opens and returns 1 on both paths. An empty variable counts as
 * unset, and either DISPLAY or WAYLAND_DISPLAY is enough to pass the first test.
 */
#include "app/window_run.h"

#include <cstdio>
#include <cstdlib>

namespace app {

int RunWindow(const CommandLine&) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "pinpoint: there is no display to open a window on (DISPLAY is not set).\n"
                     "Run it on a desktop, under Xvfb, or headless: pinpoint --headless --script FILE\n");
        return 1;
    }
    std::fprintf(stderr, "pinpoint: the windowed game is not built yet\n");
    return 1;
}

}  // namespace app
