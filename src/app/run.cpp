/*
 * Turns the command line into a mode and the mode into an exit code. Parsing has a try block of
 * its own, so a bad argument prints its reason with the usage text and no mode starts. The chosen
 * mode's runner then supplies the result, while missing shipped data gives 2 without the usage
 * text.
 */
#include "app/run.h"

#include <cstdio>
#include <stdexcept>

#include "app/loop/command_line.h"
#include "app/author/author_run.h"
#include "app/headless/headless_run.h"
#include "app/desktop/window_run.h"
#include "app/loop/session.h"
#include "app/loop/shipped_data.h"
#include "check/content_check.h"
#include "check/validate_run.h"
#include "probes/window_probes.h"

namespace app {

namespace {

// The checker with the window's own picture decoder, for the author mode's list of problems.
std::vector<engine::Problem> TheChecker(const std::vector<std::filesystem::path>& roots) {
    // The codec is a temporary that lives until CheckContent returns.
    return check::CheckContent(roots, *MakePictureCodec());
}

}  // namespace

int Run(int argc, char** argv) {
    CommandLine c;
    try {
        c = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "pinpoint: %s\n\n%s", e.what(), Usage());
        return 2;
    }
    try {
        switch (c.mode) {
            case CommandLine::Mode::Help: std::printf("%s", Usage()); return 0;
            case CommandLine::Mode::Headless: return RunHeadless(c);
            case CommandLine::Mode::Validate: return check::RunValidate(c);
            case CommandLine::Mode::Window: return RunWindow(c, {.started = WindowProbesFor(c)});
            case CommandLine::Mode::Author: return RunAuthor(c, TheChecker, WindowProbesFor(c));
        }
    } catch (const ShippedDataMissing& e) {
        std::fprintf(stderr, "pinpoint: %s\n", e.what());
        return 2;
    }
    // Reached only when the mode matches no case above.
    return 2;
}

}  // namespace app
