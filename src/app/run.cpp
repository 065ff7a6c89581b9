#include "app/run.h"

#include <cstdio>

namespace app {
int Run(int, char**) {
    std::fprintf(stderr, "pinpoint: not built yet\n");
    return 1;
}
}  // namespace app
