// The script driver built to WebAssembly, run under node on the machine's files: the same game
// logic as the native driver, for the tests that compare the two.
#include <cstdio>
#include <stdexcept>

#include "app/loop/command_line.h"
#include "app/headless/headless_run.h"

int main(int argc, char** argv) {
    app::CommandLine c;
    try {
        c = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "pinpoint: %s\n\n%s", e.what(), app::Usage());
        return 2;
    }
    if (c.mode == app::CommandLine::Mode::Help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (c.mode != app::CommandLine::Mode::Headless) {
        std::fprintf(stderr, "pinpoint: this build plays driver scripts only (--headless --script FILE)\n");
        return 2;
    }
    return app::RunHeadless(c);
}
