/*
 * Runs the content check on one folder from the command line: the problems and their count go to
 * standard output, a bad folder argument to standard error, and the return value carries the
 * outcome.
 */
#include "check/validate_run.h"

#include <cstdio>

#include "app/loop/session.h"
#include "check/content_check.h"

namespace check {

int RunValidate(const app::CommandLine& c) {
    std::error_code ec;
    // Passing ec makes a path that cannot be examined yield false instead of throwing.
    if (!std::filesystem::is_directory(c.validateDir, ec)) {
        std::fprintf(stderr, "pinpoint: no content folder \"%s\"\n", c.validateDir.string().c_str());
        return 2;
    }
    auto pictures = app::MakePictureCodec();  // the window's own decoder
    auto problems = CheckContent({c.validateDir, app::ShippedData()}, *pictures);
    for (auto& p : problems) std::printf("%s\n", p.Line().c_str());
    if (problems.empty()) {
        std::printf("content is clean\n");
        return 0;
    }
    std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return 1;
}

}  // namespace check
