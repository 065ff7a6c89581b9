/*
 * Refuses a missing content folder with status 2, then picks one run: contact sheets before
 * anything else, headless when a script is given, otherwise the window.
 */
#include "app/author/author_run.h"

#include <cstdio>
#include <system_error>

#include "app/author/author_session.h"
#include "app/author/contact_sheets.h"
#include "app/desktop/window_run.h"
#include "app/headless/headless_run.h"

namespace app {

int RunAuthor(const CommandLine& given, const ContentChecker& check, const WindowProbes& probes) {
    std::error_code ec;
    if (!std::filesystem::is_directory(given.authorDir, ec)) {
        std::fprintf(stderr, "pinpoint: no content folder \"%s\"\n", given.authorDir.string().c_str());
        return 2;
    }
    CommandLine c = given;
    c.data = c.authorDir;  // laid over the shipped data, as --data is
    if (c.authorCheck) return WriteContactSheets(c, check);
    // The hooks keep this pointer's address and fill it once the session has started, so it must
    // outlive the run.
    author::AuthorOverlay* overlay = nullptr;
    ShellHooks hooks = AuthorHooks(c.authorDir, &overlay, check);
    if (!c.script.empty()) return RunHeadless(c, hooks);
    hooks.started = ThenAttach(std::move(hooks.started), probes);
    return RunWindow(c, hooks);
}

}  // namespace app
