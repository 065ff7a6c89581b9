#pragma once
// The pinpoint program run as a player or a content author runs it, for tests of what it says
// and how it ends.
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1;  // exit status; -1 when it ended by a signal
    std::string out;  // standard output
    std::string err;  // standard error
};

// `pinpoint ARGS...`, each argument passed as it is.
ProgramRun RunPinpoint(const std::vector<std::string>& args);

}  // namespace testing_support
