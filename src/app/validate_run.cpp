/*
 * Prints one line to stderr and returns 2, whatever its options.
 */
#include "app/validate_run.h"

#include <cstdio>

namespace app {

int RunValidate(const CommandLine&) {
    std::fprintf(stderr, "pinpoint: the content checker is not built yet\n");
    return 2;
}

}  // namespace app
